// The exception that engine and host throw: a kind and a message.
#pragma once

#include <fmt/core.h>

#include <stdexcept>
#include <string>
#include <string_view>

namespace kv {

enum class ErrorKind {
  Argument,
  NullReference,
  DestroyedObject,
  InvalidCast,
  InvalidOperation,
  OutOfRange,
  NotFound,
  Format,  // a file or text that is not what it should be
  Io,
  Network,
  NotSupported,
};

class Error : public std::runtime_error {
 public:
  Error(ErrorKind kind, const std::string& message) : std::runtime_error(message), kind_(kind) {}

  template <class First, class... Rest>
  Error(ErrorKind kind, fmt::format_string<First, Rest...> format, First&& first, Rest&&... rest)
      : Error(kind, fmt::vformat(format, fmt::make_format_args(first, rest...))) {}

  ErrorKind Kind() const { return kind_; }

 private:
  ErrorKind kind_;
};

// Kind and message together, as in "InvalidCastError: arg 1 is not type of Transform".
std::string FullDescription(const std::exception& error);

}  // namespace kv
