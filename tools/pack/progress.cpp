/*
 * Keeps one status line current by returning to its start and erasing it before each new text;
 * only the closing summary ends in a line break, so it survives the destructor's clearing.
 */
#include "pack/progress.h"

#include <fmt/core.h>
#include <unistd.h>

#include <cstdio>

namespace kv {

Progress::Progress(std::size_t total) : onTerminal_(isatty(STDERR_FILENO) != 0), total_(total) {}

Progress::~Progress() { Show(""); }

void Progress::Begin(std::string_view bundle) {
  // Cut short, because a line that wraps cannot be written over.
  Show(fmt::format("[{}/{}] {:.60}", ++begun_, total_, bundle));
}

void Progress::Finish(std::size_t packed) const {
  // The count of packed bundles must not exceed the total, since the unsigned subtraction would
  // wrap.
  Show(fmt::format("Bundles: {} packed, {} unchanged\n", packed, total_ - packed));
}

void Progress::Show(std::string_view text) const {
  constexpr std::string_view kClearLine = "\r\x1b[K";
  if (onTerminal_) std::fputs(fmt::format("{}{}", kClearLine, text).c_str(), stderr);
}

}  // namespace kv
