// One line on standard error that tells how far packing is. It shows on a terminal only.
#pragma once

#include <cstddef>
#include <string_view>

namespace kv {

class Progress {
 public:
  explicit Progress(std::size_t total);
  Progress(const Progress&) = delete;
  Progress& operator=(const Progress&) = delete;
  ~Progress();  // clears the line, for an error to stand alone

  void Begin(std::string_view bundle);
  void Finish(std::size_t packed) const;

 private:
  void Show(std::string_view text) const;

  bool onTerminal_;
  std::size_t total_;
  std::size_t begun_ = 0;
};

}  // namespace kv
