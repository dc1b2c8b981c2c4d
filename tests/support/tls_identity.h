// A fresh key and a self-signed certificate, for a test server.
#pragma once

#include <openssl/ssl.h>

#include <memory>
#include <string>

namespace kv {

template <class T>
using OpenSslPointer = std::unique_ptr<T, void (*)(T*)>;

class TlsIdentity {
 public:
  // The name is written like "IP:127.0.0.1" or "DNS:example.test".
  explicit TlsIdentity(const std::string& name);

  const std::string& CertificatePem() const { return pem_; }
  OpenSslPointer<SSL> NewSession(int socket) const;

 private:
  OpenSslPointer<SSL_CTX> context_{SSL_CTX_new(TLS_server_method()), SSL_CTX_free};
  std::string pem_;
};

}  // namespace kv
