/*
 * Builds an OpenSSL key from the raw bytes of a public key and encrypts one message with it. Both
 * numbers are checked first, then packed into a parameter list from which the key is made; a
 * context on that key does the encryption. No key is kept between calls, so each call imports it
 * anew.
 */
#include "engine/base/rsa.h"

#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "engine/base/openssl_support.h"

namespace kv {
namespace {

using openssl::Owned;
using openssl::Require;
using Number = Owned<BIGNUM, BN_free>;
using Key = Owned<EVP_PKEY, EVP_PKEY_free>;
using Context = Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free>;

// The library would take any exponent: 1 leaves the message readable, and an even one makes it
// impossible to decrypt.
Number ReadKeyPart(ByteSpan bytes, std::string_view name) {
  Number number(BN_bin2bn(bytes.data(), static_cast<int>(bytes.size()), nullptr));
  Require(number != nullptr);
  // An empty span reads as zero, which is even and so is refused here too.
  if (!BN_is_odd(number.get()) || BN_is_one(number.get())) {
    throw Error(ErrorKind::Argument, "the {} must be an odd number above 1", name);
  }
  return number;
}

Key Import(const RsaPublicKey& key) {
  const Number modulus = ReadKeyPart(key.modulus, "modulus");
  const Number exponent = ReadKeyPart(key.exponent, "exponent");

  // The builder keeps pointers to the two numbers, not copies, so both must live until
  // OSSL_PARAM_BLD_to_param has run.
  const Owned<OSSL_PARAM_BLD, OSSL_PARAM_BLD_free> builder(OSSL_PARAM_BLD_new());
  Require(builder && OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_N, modulus.get()) &&
          OSSL_PARAM_BLD_push_BN(builder.get(), OSSL_PKEY_PARAM_RSA_E, exponent.get()));
  const Owned<OSSL_PARAM, OSSL_PARAM_free> parts(OSSL_PARAM_BLD_to_param(builder.get()));

  const Context context(EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr));
  EVP_PKEY* imported = nullptr;
  Require(parts && context && EVP_PKEY_fromdata_init(context.get()) > 0 &&
          EVP_PKEY_fromdata(context.get(), &imported, EVP_PKEY_PUBLIC_KEY, parts.get()) > 0);
  return Key(imported);
}

}  // namespace

Bytes RsaEncrypt(const RsaPublicKey& key, ByteSpan message) {
  const Key imported = Import(key);
  const Context context(EVP_PKEY_CTX_new_from_pkey(nullptr, imported.get(), nullptr));
  Require(context && EVP_PKEY_encrypt_init(context.get()) > 0 &&
          EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING) > 0);

  // The padded result fills the whole modulus: a 2048-bit key gives 256 bytes and takes at most
  // 245 of message. So nothing is trimmed afterwards, and `size` mainly tells the library the
  // buffer's capacity.
  Bytes encrypted(EVP_PKEY_get_size(imported.get()));
  std::size_t size = encrypted.size();
  Require(EVP_PKEY_encrypt(context.get(), encrypted.data(), &size, message.data(), message.size()) >
          0);
  return encrypted;
}

}  // namespace kv
