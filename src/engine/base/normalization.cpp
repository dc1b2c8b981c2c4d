/*
 * Turns the requested form into utf8proc option flags, lets utf8proc build the normalised text in
 * one call, and copies that into a string.
 */
#include "engine/base/normalization.h"

#include <utf8proc.h>

#include <cstdlib>
#include <memory>

#include "engine/base/bytes.h"
#include "engine/base/error.h"

namespace kv {

std::string Normalize(std::string_view text, NormalizationForm form) {
  int options = UTF8PROC_STABLE;
  switch (form) {
    case NormalizationForm::FormC: options |= UTF8PROC_COMPOSE; break;
    case NormalizationForm::FormD: options |= UTF8PROC_DECOMPOSE; break;
    case NormalizationForm::FormKC: options |= UTF8PROC_COMPOSE | UTF8PROC_COMPAT; break;
    case NormalizationForm::FormKD: options |= UTF8PROC_DECOMPOSE | UTF8PROC_COMPAT; break;
    // Reached when a number outside the enumeration was cast to it, such as 3.
    default: throw Error(ErrorKind::Argument, "no normalization form {}", static_cast<int>(form));
  }
  utf8proc_uint8_t* result = nullptr;
  const auto length = utf8proc_map(AsBytes(text).data(), std::ssize(text), &result,
                                   static_cast<utf8proc_option_t>(options));
  // utf8proc allocates the result with malloc, so free must release it, also when the lines below
  // throw.
  const std::unique_ptr<utf8proc_uint8_t, decltype(&std::free)> owned(result, &std::free);
  // A negative length is an error code, and must be caught before the cast makes it a huge size.
  if (length < 0) throw Error(ErrorKind::Format, "cannot normalize: {}", utf8proc_errmsg(length));
  return std::string(reinterpret_cast<const char*>(result), static_cast<std::size_t>(length));
}

}  // namespace kv
