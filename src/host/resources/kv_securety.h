// Digests and public-key encryption for the scripts, which supply the keys.
#pragma once

#include <string>
#include <string_view>

#include "engine/base/bytes.h"
#include "engine/scene/behaviour.h"

namespace kv {

class KvSecurety : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Both give 32 lower-case hexadecimal digits.
  static std::string Md5Sum(ByteSpan inputBytes);
  static std::string FileMd5Sum(std::string_view fileName);

  // Modulus and exponent are big-endian. The padding (PKCS #1 v1.5) takes 11 bytes of the modulus.
  static Bytes RSAPublicEnc(ByteSpan n, ByteSpan e, ByteSpan text);
};

}  // namespace kv
