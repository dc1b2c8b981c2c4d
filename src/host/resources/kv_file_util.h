// The host's readers and writers of whole files, for any thread. Failures are logged, never thrown.
#pragma once

#include <mutex>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/bytes.h"

namespace kv::KvResourseModule {

class KvFileUtil {
 public:
  // Makes the path's folders, as far as the first "//". A last name with a dot is taken for a file.
  static void Mkdir(std::string_view absolute_path);

  // Each makes the file's folder and answers whether it wrote. A failure leaves the old file whole.
  static bool WriteRawFile(std::string_view absolute_path, std::optional<ByteSpan> buffer);
  static bool WriteTextFile(std::string_view absolute_path, std::optional<std::string_view> data);
  static bool AppendTextFile(std::string_view absolute_path, std::string_view append_data);

  // None for a missing file, which is not logged, and after a failure.
  static std::optional<Bytes> ReadRawFile(std::string_view absolute_path);
  static std::optional<std::string> ReadTextFile(std::string_view absolute_path);

 private:
  template <class Write>
  static bool WriteLocked(std::string_view absolute_path, Write write);

  // Recursive, because a listener of the log may write a file when it hears of a failed write.
  static inline std::recursive_mutex stream_write_lock;
};

}  // namespace kv::KvResourseModule
