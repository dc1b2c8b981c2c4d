/*
 * Checks the MD5 and RSA functions that scripts see. Digests are compared with published vectors,
 * and the digest of a file with that of the same bytes in memory. For RSA the fixture makes its
 * own key pair, gives scripts only the public numbers and decrypts with the private key in C++, so
 * a round trip proves the padding and the byte order as well.
 */
#include <fmt/format.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/rsa.h>

#include "engine/base/openssl_support.h"
#include "support/game.h"

namespace kv {
namespace {

using Digests = Game;

TEST_F(Digests, MatchTheVectorsOfRfc1321) {
  const std::pair<std::string, const char*> cases[] = {
      {"", "d41d8cd98f00b204e9800998ecf8427e"},
      {"a", "0cc175b9c0f1b6a831c399e269772661"},
      {"abc", "900150983cd24fb0d6963f7d28e17f72"},
      {"message digest", "f96b697d7cb7938d525a2f31aaf161d0"},
      {"abcdefghijklmnopqrstuvwxyz", "c3fcd3d76192e4007dfb496cca67e13b"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789",
       "d174ab98d277d9f5a5611c2c9f419d9f"},
      {"12345678901234567890123456789012345678901234567890123456789012345678901234567890",
       "57edf4a22be3c955ac49da2e2107b67a"},
  };
  for (const auto& [text, digest] : cases) {
    const std::string file = folder.Write("input", text);
    EXPECT_EQ(Eval<std::string>("KvSecurety.Md5Sum('" + text + "')"), digest);
    EXPECT_EQ(Eval<std::string>("KvSecurety.FileMd5Sum([[" + file + "]])"), digest);
  }
}

TEST_F(Digests, CoverEveryByteOfALongBinaryFile) {
  // The content has 3 * 100001 = 300003 bytes, an odd size that leaves a partial block at the end,
  // and its NULs would cut it short if it were treated as a C string.
  Run(R"(path, bytes = Engine.Application.persistentDataPath .. "/long", ("\0\255x"):rep(100001)
         KvIO.SaveFile(path, bytes))");
  EXPECT_TRUE(Eval<bool>("KvSecurety.FileMd5Sum(path) == KvSecurety.Md5Sum(bytes)"));
}

TEST_F(Digests, OfNothingAreErrors) {
  EXPECT_THAT(ErrorOf("KvSecurety.FileMd5Sum('/no/file')"),
              HasSubstr("FileMd5Sum() fail,error:/no/file: cannot read: No such file"));
  EXPECT_THAT(ErrorOf("KvSecurety.FileMd5Sum('/')"), HasSubstr("FileMd5Sum() fail,error:"));
  EXPECT_THAT(ErrorOf("KvSecurety.Md5Sum(nil)"), HasSubstr("string"));
}

// Scripts find the public half of a fresh 1024-bit key in `n` and `e`.
class Rsa : public Game {
 protected:
  static constexpr std::size_t kKeySize = 128;

  void SetUp() override {
    BIGNUM* modulus = nullptr;
    ASSERT_TRUE(EVP_PKEY_get_bn_param(key_.get(), OSSL_PKEY_PARAM_RSA_N, &modulus));
    Bytes bytes(kKeySize);
    // The modulus of a 1024-bit key has its top bit set, so BN_bn2bin(), which writes no leading
    // zeros, fills exactly 128 bytes.
    BN_bn2bin(modulus, bytes.data());
    BN_free(modulus);
    // The bytes 1, 0, 1 are the exponent 65537, the one EVP_RSA_gen() gives its keys.
    Run(fmt::format("n, e = string.char({}), string.char(1, 0, 1)", fmt::join(bytes, ",")));
  }

  std::string Encrypt(const std::string& arguments) {
    return Eval<std::string>("KvSecurety.RSAPublicEnc(" + arguments + ")");
  }

  std::string Decrypt(std::string_view encrypted) {
    const openssl::Owned<EVP_PKEY_CTX, EVP_PKEY_CTX_free> context(
        EVP_PKEY_CTX_new(key_.get(), nullptr));
    EVP_PKEY_decrypt_init(context.get());
    EVP_PKEY_CTX_set_rsa_padding(context.get(), RSA_PKCS1_PADDING);
    Bytes message(kKeySize);
    // Goes in as the room in the buffer and comes back as the length of the message.
    std::size_t size = message.size();
    EXPECT_EQ(encrypted.size(), kKeySize);
    EXPECT_EQ(EVP_PKEY_decrypt(context.get(), message.data(), &size, AsBytes(encrypted).data(),
                               encrypted.size()),
              1);
    return std::string(AsText(message).substr(0, size));
  }

 private:
  openssl::Owned<EVP_PKEY, EVP_PKEY_free> key_{EVP_RSA_gen(kKeySize * 8)};
};

TEST_F(Rsa, ThePrivateKeyRecoversTheMessage) {
  EXPECT_EQ(Decrypt(Encrypt(R"(n, e, "\0pass\255")")), std::string("\0pass\xff", 6));
  EXPECT_EQ(Decrypt(Encrypt("n, e, ''")), "");
  // PKCS #1 v1.5 padding takes at least 11 bytes, which leaves 128 - 11 = 117 for the message.
  EXPECT_EQ(Decrypt(Encrypt("n, e, ('x'):rep(117)")), std::string(117, 'x'));
  EXPECT_EQ(Decrypt(Encrypt(R"("\0" .. n, "\0" .. e, "leading zeros")")), "leading zeros");
  // The padding is random, so equal messages encrypt differently.
  EXPECT_NE(Encrypt("n, e, 'same'"), Encrypt("n, e, 'same'"));
}

TEST_F(Rsa, ALongMessageOrAMalformedKeyIsAnError) {
  // One byte above the limit fails, and so does even an empty message under the one-byte modulus
  // 7, which has no room for the padding. Appending '\2' makes the modulus even. Repeating `n` 100
  // times gives 102,400 bits, more than OpenSSL accepts.
  const std::pair<std::string, std::string> cases[] = {
      {"n, e, ('x'):rep(118)", "data too large for key size"},
      {"'', e, 'x'", "the modulus must be"},
      {R"(n .. '\2', e, 'x')", "the modulus must be"},
      {"n, '', 'x'", "the exponent must be"},
      {R"(n, '\1', 'x')", "the exponent must be"},
      {R"(n, '\4', 'x')", "the exponent must be"},
      {"e, n, 'x'", "bad e value"},
      {R"('\7', '\3', '')", "data too large for key size"},
      {"n:rep(100), e, 'x'", "modulus too large"},
  };
  for (const auto& [arguments, reason] : cases) {
    EXPECT_THAT(ErrorOf("KvSecurety.RSAPublicEnc(" + arguments + ")"),
                HasSubstr("RSAPublicEnc() fail,error:" + reason));
  }
}

}  // namespace
}  // namespace kv
