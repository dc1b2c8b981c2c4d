/*
 * Generates a P-256 key and a certificate signed with it, and installs both in a server context.
 * The certificate is also kept as PEM text, which a client can be given as its trusted root.
 * Sessions for accepted sockets are then made from that context.
 */
#include "support/tls_identity.h"

#include <openssl/x509v3.h>

#include <stdexcept>

namespace kv {
namespace {

constexpr long kDaySeconds = 24L * 60 * 60;

OpenSslPointer<X509> SelfSigned(EVP_PKEY* key, const std::string& name) {
  OpenSslPointer<X509> certificate(X509_new(), X509_free);
  X509* x509 = certificate.get();
  X509_set_version(x509, X509_VERSION_3);
  // Valid from a day ago until a day ahead, which leaves room for clocks that differ.
  X509_gmtime_adj(X509_getm_notBefore(x509), -kDaySeconds);
  X509_gmtime_adj(X509_getm_notAfter(x509), kDaySeconds);
  X509_set_pubkey(x509, key);
  X509_NAME_add_entry_by_txt(X509_get_subject_name(x509), "CN", MBSTRING_ASC,
                             reinterpret_cast<const unsigned char*>(name.c_str()), -1, -1, 0);
  // Issuer and subject are the same in a self-signed certificate.
  X509_set_issuer_name(x509, X509_get_subject_name(x509));
  // The "IP:" or "DNS:" prefix is the syntax of this extension, and picks the kind of name that a
  // client compares.
  const OpenSslPointer<X509_EXTENSION> names(
      X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, name.c_str()),
      X509_EXTENSION_free);
  X509_add_ext(x509, names.get(), -1);
  // The signature covers the fields above, so it comes after them.
  X509_sign(x509, key, EVP_sha256());
  return certificate;
}

}  // namespace

TlsIdentity::TlsIdentity(const std::string& name) {
  const OpenSslPointer<EVP_PKEY> key(EVP_PKEY_Q_keygen(nullptr, nullptr, "EC", "P-256"),
                                     EVP_PKEY_free);
  const auto certificate = SelfSigned(key.get(), name);
  if (SSL_CTX_use_certificate(context_.get(), certificate.get()) != 1 ||
      SSL_CTX_use_PrivateKey(context_.get(), key.get()) != 1) {
    throw std::runtime_error("cannot make a certificate for " + name);
  }

  const OpenSslPointer<BIO> memory(BIO_new(BIO_s_mem()), BIO_free_all);
  PEM_write_bio_X509(memory.get(), certificate.get());
  // The memory BIO knows how many bytes wait in it, which sizes the string exactly.
  pem_.resize(BIO_ctrl_pending(memory.get()));
  BIO_read(memory.get(), pem_.data(), static_cast<int>(pem_.size()));
}

OpenSslPointer<SSL> TlsIdentity::NewSession(int socket) const {
  OpenSslPointer<SSL> session(SSL_new(context_.get()), SSL_free);
  // The session does not take ownership of the socket; the caller still closes it.
  SSL_set_fd(session.get(), socket);
  SSL_set_accept_state(session.get());
  return session;
}

}  // namespace kv
