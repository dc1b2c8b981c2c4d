// A small HTTP server on 127.0.0.1 that says exactly the bytes that a test wants said.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kv {

class LoopbackServer {
 public:
  struct Request {
    std::string method;
    std::string path;
    std::map<std::string, std::string> headers;  // by lower-case name
    std::string body;
  };

  class Connection {
   public:
    virtual void Send(std::string_view bytes) = 0;
    // A whole response with its length. Each extra header ends in "\r\n".
    void Respond(int status, std::string_view body, std::string_view extraHeaders = {});
    virtual void Close() = 0;  // otherwise the connection stays open for the next request
    virtual void Stall() = 0;  // says nothing until the client hangs up or the server ends

   protected:
    ~Connection() = default;
  };

  // Runs on the connection's own thread.
  using Handler = std::function<void(const Request&, Connection&)>;
  enum class Security { Plain, TrustedCertificate, UntrustedCertificate, WrongHostName };

  // For the trusted certificate and the wrong host name, it sets HttpSettings to trust its signer.
  explicit LoopbackServer(Handler handler, Security security = Security::Plain);
  ~LoopbackServer();

  std::string Url(std::string_view path = "/") const;
  static std::string RefusingUrl();  // where nobody listens

  std::vector<Request> Requests() const;  // so far
  int ConnectionCount() const;

 private:
  class Listener;
  std::unique_ptr<Listener> listener_;
};

}  // namespace kv
