// Lets a test match what a step throws.
#pragma once

#include <exception>
#include <string>

#include "engine/base/error.h"

namespace kv {

// The kind and message of the exception, as in "FormatError: ...".
template <class Step>
std::string FailureOf(Step&& step) {
  try {
    step();
  } catch (const std::exception& error) {
    return FullDescription(error);
  }
  return "nothing was thrown";
}

}  // namespace kv
