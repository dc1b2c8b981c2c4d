// Encryption with an RSA public key.
#pragma once

#include "engine/base/bytes.h"

namespace kv {

// Both numbers are unsigned and big-endian; leading zero bytes do not count.
struct RsaPublicKey {
  ByteSpan modulus;
  ByteSpan exponent;
};

// RSAES-PKCS1-v1_5. The result is as long as the modulus, and the message must be at least 11 bytes
// shorter. Throws for a longer message or a malformed key.
Bytes RsaEncrypt(const RsaPublicKey& key, ByteSpan message);

}  // namespace kv
