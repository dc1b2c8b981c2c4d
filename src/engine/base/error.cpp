/*
 * An exception becomes one line of text here, with its kind in front if it is an Error and
 * "Internal" if it is of another class.
 */
#include "engine/base/error.h"

namespace kv {
namespace {

std::string_view NameOf(ErrorKind kind) {
  switch (kind) {
    case ErrorKind::Argument: return "Argument";
    case ErrorKind::NullReference: return "NullReference";
    case ErrorKind::DestroyedObject: return "DestroyedObject";
    case ErrorKind::InvalidCast: return "InvalidCast";
    case ErrorKind::InvalidOperation: return "InvalidOperation";
    case ErrorKind::OutOfRange: return "OutOfRange";
    case ErrorKind::NotFound: return "NotFound";
    case ErrorKind::Format: return "Format";
    case ErrorKind::Io: return "Io";
    case ErrorKind::Network: return "Network";
    case ErrorKind::NotSupported: return "NotSupported";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

}  // namespace

std::string FullDescription(const std::exception& error) {
  // The cast gives null for other exceptions, so a std::runtime_error saying "x" reads
  // "InternalError: x".
  const auto* ours = dynamic_cast<const Error*>(&error);
  return fmt::format("{}Error: {}", ours ? NameOf(ours->Kind()) : "Internal", error.what());
}

}  // namespace kv
