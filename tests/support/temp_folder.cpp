/*
 * Makes a uniquely named folder under a parent that exists already, fills it on request, and
 * deletes the whole tree on destruction.
 */
#include "support/temp_folder.h"

#include <cstdlib>
#include <string>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace kv {

TempFolder::TempFolder(const std::filesystem::path& parent) {
  std::string name = parent / "kvhost-XXXXXX";
  // mkdtemp writes the chosen letters over the Xs, so the name is final only after this call.
  if (!mkdtemp(name.data())) throw Error(ErrorKind::Io, "cannot make {}", name);
  path_ = name;
}

TempFolder::~TempFolder() {
  // With an error code remove_all reports failures here instead of throwing from a destructor.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::filesystem::path TempFolder::Write(const std::filesystem::path& name,
                                        std::string_view content) const {
  std::filesystem::path file = path_ / name;
  std::filesystem::create_directories(file.parent_path());
  ReplaceFile(file, content);
  return file;
}

}  // namespace kv
