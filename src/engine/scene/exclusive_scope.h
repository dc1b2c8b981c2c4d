// Guards work that must not be begun again from inside itself.
#pragma once

#include <utility>

#include "engine/base/error.h"

namespace kv {

class ExclusiveScope {
 public:
  // Throws the complaint when another scope holds the flag.
  ExclusiveScope(bool& busy, const char* complaint) : busy_(busy) {
    if (std::exchange(busy_, true)) throw Error(ErrorKind::InvalidOperation, complaint);
  }
  ExclusiveScope(const ExclusiveScope&) = delete;
  ExclusiveScope& operator=(const ExclusiveScope&) = delete;
  ~ExclusiveScope() { busy_ = false; }

 private:
  bool& busy_;
};

}  // namespace kv
