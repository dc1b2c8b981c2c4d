// Ownership and errors for the files that call OpenSSL.
#pragma once

#include <openssl/err.h>

#include <memory>

#include "engine/base/error.h"

namespace kv::openssl {

template <auto kFree>
struct Free {
  void operator()(auto* object) const { kFree(object); }
};

template <class T, auto kFree>
using Owned = std::unique_ptr<T, Free<kFree>>;

// Throws with the library's own reason. Its error queue is left empty for the thread's next user.
inline void Require(bool succeeded) {
  if (succeeded) return;
  const char* reason = ERR_reason_error_string(ERR_peek_error());
  ERR_clear_error();
  throw Error(ErrorKind::InvalidOperation, reason ? reason : "the cryptography library failed");
}

}  // namespace kv::openssl
