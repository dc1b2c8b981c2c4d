/*
 * Both functions push their input through one Digest, which wraps OpenSSL's incremental hashing,
 * so a file can be hashed chunk by chunk.
 */
#include "engine/base/md5.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/md5.h>

#include <array>

#include "engine/base/files.h"
#include "engine/base/openssl_support.h"

namespace kv {
namespace {

using openssl::Require;

class Digest {
 public:
  // The context is allocated before this body runs, and a failed allocation leaves it null, so it
  // is tested first.
  Digest() { Require(context_ && EVP_DigestInit_ex(context_.get(), EVP_md5(), nullptr)); }

  void Add(ByteSpan bytes) {
    Require(EVP_DigestUpdate(context_.get(), bytes.data(), bytes.size()));
  }

  // Call it once and last: a finalised context takes no more bytes.
  std::string Finish() {
    std::array<std::uint8_t, MD5_DIGEST_LENGTH> digest{};
    Require(EVP_DigestFinal_ex(context_.get(), digest.data(), nullptr));
    // Two digits with a leading zero for each byte: 10 gives "0a", which keeps the length at 32.
    return fmt::format("{:02x}", fmt::join(digest, ""));
  }

 private:
  openssl::Owned<EVP_MD_CTX, EVP_MD_CTX_free> context_{EVP_MD_CTX_new()};
};

}  // namespace

std::string Md5Of(ByteSpan bytes) {
  Digest digest;
  digest.Add(bytes);
  return digest.Finish();
}

std::string Md5OfFile(const std::filesystem::path& path) {
  Digest digest;
  ReadFileInChunks(path, [&](std::string_view chunk) { digest.Add(AsBytes(chunk)); });
  return digest.Finish();
}

}  // namespace kv
