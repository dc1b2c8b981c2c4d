#include "host/resources/kv_securety.h"

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/md5.h"
#include "engine/base/rsa.h"

namespace kv {

const Type KvSecurety::kType = Describe<KvSecurety>("KvSecurety");

std::string KvSecurety::Md5Sum(ByteSpan inputBytes) { return Md5Of(inputBytes); }

std::string KvSecurety::FileMd5Sum(std::string_view fileName) {
  try {
    return Md5OfFile(fileName);
  } catch (const Error& error) {
    throw Error(error.Kind(), "FileMd5Sum() fail,error:{}", error.what());
  }
}

Bytes KvSecurety::RSAPublicEnc(ByteSpan n, ByteSpan e, ByteSpan text) {
  try {
    return RsaEncrypt({.modulus = n, .exponent = e}, text);
  } catch (const Error& error) {
    throw Error(error.Kind(), "RSAPublicEnc() fail,error:{}", error.what());
  }
}

}  // namespace kv
