/*
 * Serves HTTP/1.1 over real sockets, plain or with TLS, on threads of its own. The Listener
 * accepts on one thread and gives each connection a Visit, which holds its socket and thread.
 * There a Peer parses the requests, and Serve records each one and passes it to the test's
 * handler, until either side closes. Shutting down relies on interrupting sockets to wake blocked
 * threads, and on the order of members to join those threads before the things they use are gone.
 */
#include "support/loopback_server.h"

#include <arpa/inet.h>
#include <fmt/format.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <csignal>
#include <list>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <utility>

#include "engine/base/text.h"
#include "engine/web/http.h"
#include "support/temp_folder.h"
#include "support/tls_identity.h"

namespace kv {
namespace {

using Request = LoopbackServer::Request;
using Security = LoopbackServer::Security;

// Owns the descriptor and closes it once, which is why it cannot be copied.
class Socket {
 public:
  explicit Socket(int descriptor = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0))
      : descriptor_(descriptor) {}
  Socket(const Socket&) = delete;
  Socket& operator=(const Socket&) = delete;
  ~Socket() { close(descriptor_); }

  int Get() const { return descriptor_; }
  // Wakes the thread that is blocked on it.
  void Interrupt() const { shutdown(descriptor_, SHUT_RDWR); }

  int BindToFreePort() const {
    sockaddr_in address = {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t size = sizeof address;
    auto* general = reinterpret_cast<sockaddr*>(&address);
    // The zeroed address asks for port 0, so the system picks a free one, and getsockname reads
    // back which.
    if (bind(descriptor_, general, size) != 0 || getsockname(descriptor_, general, &size) != 0) {
      throw std::system_error(errno, std::generic_category(), "cannot bind to loopback");
    }
    return ntohs(address.sin_port);
  }

 private:
  int descriptor_;
};

// They are the whole process's, so that several servers can be trusted at once.
const TlsIdentity* IdentityFor(Security security) {
  if (security == Security::Plain) return nullptr;
  static const TlsIdentity kTrusted("IP:127.0.0.1");
  static const TlsIdentity kUntrusted("IP:127.0.0.1");
  static const TlsIdentity kMisnamed("DNS:elsewhere.test");
  // Returns before the settings are touched, so this kind of server adds no trust.
  if (security == Security::UntrustedCertificate) return &kUntrusted;

  static const TempFolder kFolder;
  // The misnamed certificate is in the file too, so that a client accepts its signer and objects
  // to the host name alone.
  static const std::string kFile =
      kFolder.Write("trusted.pem", kTrusted.CertificatePem() + kMisnamed.CertificatePem());
  HttpSettings::trustedCertificates = kFile;
  return security == Security::TrustedCertificate ? &kTrusted : &kMisnamed;
}

// Threads that this one starts inherit it; the code under test keeps the signal.
void BlockBrokenPipeSignal() {
  // With the signal blocked, writing to a connection that the client has closed fails with an
  // error instead of ending the process.
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGPIPE);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

// The server's end of one connection, used by that connection's thread alone and so without a
// lock. It borrows the descriptor, which the Visit closes. Bytes that arrive beyond the current
// request wait in unread_ for the next.
class Peer final : public LoopbackServer::Connection {
 public:
  Peer(int socket, const TlsIdentity* identity) : socket_(socket) {
    const int on = 1;
    setsockopt(socket, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    if (identity) tls_ = identity->NewSession(socket);
  }

  void Send(std::string_view bytes) override {
    while (!bytes.empty()) {
      // One write may take only part of the bytes, so the loop drops what went out and goes on.
      // After a failure the rest is dropped, and the handler is not told.
      const ssize_t sent = tls_
                               ? SSL_write(tls_.get(), bytes.data(), static_cast<int>(bytes.size()))
                               : send(socket_, bytes.data(), bytes.size(), 0);
      if (sent <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(sent));
    }
  }

  void Close() override {
    // Serve closes once more after a handler that has closed already, so a second call does
    // nothing.
    if (std::exchange(closed_, true)) return;
    if (tls_) SSL_shutdown(tls_.get());
    // Ends only the sending side: the client still gets what was sent, and then sees the end.
    shutdown(socket_, SHUT_WR);
  }

  void Stall() override {
    while (Receive()) unread_.clear();
  }

  // Gives nothing once the connection is closed or the client hangs up, even halfway through a
  // request, which is then not recorded.
  std::optional<Request> NextRequest() {
    const auto first = closed_ ? std::nullopt : NextLine();
    if (!first) return std::nullopt;
    Request request;
    // For "GET /a HTTP/1.1" the first space is at 3 and the last at 6, so pathStart is 4, the
    // method "GET" and the path the 2 characters "/a".
    const std::size_t pathStart = first->find(' ') + 1;
    request.method = first->substr(0, pathStart - 1);
    request.path = first->substr(pathStart, first->rfind(' ') - pathStart);
    // An empty optional differs from "" as well, so a lost connection enters the loop and leaves
    // at the check inside.
    for (auto line = NextLine(); line != ""; line = NextLine()) {
      if (!line) return std::nullopt;
      const std::size_t colon = line->find(':');
      // A header without a value gives npos here; cut down to the line's length, it makes substr
      // give an empty string instead of throwing.
      const std::size_t value = std::min(line->find_first_not_of(' ', colon + 1), line->size());
      request.headers[ToLower(line->substr(0, colon))] = line->substr(value);
    }

    const auto announced = request.headers.find("content-length");
    const std::size_t size = announced == request.headers.end() ? 0 : std::stoul(announced->second);
    while (unread_.size() < size) {
      if (!Receive()) return std::nullopt;
    }
    request.body = Take(size);
    return request;
  }

 private:
  bool Receive() {
    std::array<char, 16384> block{};
    const ssize_t count = tls_ ? SSL_read(tls_.get(), block.data(), block.size())
                               : recv(socket_, block.data(), block.size(), 0);
    if (count > 0) unread_.append(block.data(), static_cast<std::size_t>(count));
    return count > 0;
  }

  // The skipped bytes are removed but not returned: NextLine passes 2 to drop the line's end.
  std::string Take(std::size_t count, std::size_t skipped = 0) {
    std::string taken = unread_.substr(0, count);
    unread_.erase(0, count + skipped);
    return taken;
  }

  std::optional<std::string> NextLine() {
    constexpr std::string_view kEnd = "\r\n";
    while (unread_.find(kEnd) == std::string::npos) {
      if (!Receive()) return std::nullopt;
    }
    return Take(unread_.find(kEnd), kEnd.size());
  }

  int socket_;
  OpenSslPointer<SSL> tls_{nullptr, SSL_free};
  std::string unread_;
  bool closed_ = false;
};

}  // namespace

class LoopbackServer::Listener {
 public:
  Listener(Handler handler, Security security)
      : handler_(std::move(handler)), identity_(IdentityFor(security)) {
    origin = fmt::format("{}://127.0.0.1:{}", identity_ ? "https" : "http", door_.BindToFreePort());
    listen(door_.Get(), SOMAXCONN);
    // Started last, when the socket listens and the members that the thread uses are ready.
    acceptor_ = std::jthread([this] { Accept(); });
  }
  // The interrupt makes accept4 fail, which ends Accept. As the last member, acceptor_ is then
  // joined first, while the handler, the socket and the requests still exist.
  ~Listener() { door_.Interrupt(); }

  std::vector<Request> Requests() const {
    const std::lock_guard lock(mutex_);
    return requests_;
  }

  std::string origin;
  std::atomic<int> connectionCount = 0;

 private:
  struct Visit {
    explicit Visit(int descriptor) : socket(descriptor) {}
    // Wakes a Serve that is blocked on the socket; the thread, declared last, is then joined
    // before the socket closes.
    ~Visit() { socket.Interrupt(); }

    Socket socket;
    std::atomic<bool> ended = false;
    std::jthread thread;
  };

  void Accept() {
    BlockBrokenPipeSignal();
    // A list keeps its elements in place, and each Serve holds a reference to its visit. Leaving
    // this function destroys the visits, and so ends and joins every connection.
    std::list<Visit> visits;
    for (int client = 0; (client = accept4(door_.Get(), nullptr, nullptr, SOCK_CLOEXEC)) >= 0;) {
      ++connectionCount;
      visits.remove_if([](const Visit& visit) { return visit.ended.load(); });
      Visit& visit = visits.emplace_back(client);
      visit.thread = std::jthread([this, &visit] { Serve(visit); });
    }
  }

  void Serve(Visit& visit) {
    Peer peer(visit.socket.Get(), identity_);
    while (const auto request = peer.NextRequest()) {
      // Recorded before the handler answers, so a test that has its response also finds the
      // request.
      Record(*request);
      handler_(*request, peer);
    }
    peer.Close();
    // Comes last, since Accept may now remove the visit; the join there still waits until the peer
    // is destroyed.
    visit.ended = true;
  }

  void Record(const Request& request) {
    const std::lock_guard lock(mutex_);
    requests_.push_back(request);
  }

  Handler handler_;
  const TlsIdentity* identity_;
  Socket door_;
  mutable std::mutex mutex_;
  std::vector<Request> requests_;
  std::jthread acceptor_;
};

void LoopbackServer::Connection::Respond(int status, std::string_view body,
                                         std::string_view extraHeaders) {
  Send(fmt::format("HTTP/1.1 {} Status\r\nContent-Length: {}\r\n{}\r\n{}", status, body.size(),
                   extraHeaders, body));
}

LoopbackServer::LoopbackServer(Handler handler, Security security)
    : listener_(std::make_unique<Listener>(std::move(handler), security)) {}

LoopbackServer::~LoopbackServer() = default;

std::string LoopbackServer::Url(std::string_view path) const {
  return listener_->origin + std::string(path);
}

std::string LoopbackServer::RefusingUrl() {
  static const Socket kReserved;  // stays bound, so that no other test's server gets the port
  // The socket is bound but never listens, so connections to it are refused.
  static const int kPort = kReserved.BindToFreePort();
  return fmt::format("http://127.0.0.1:{}/", kPort);
}

std::vector<Request> LoopbackServer::Requests() const { return listener_->Requests(); }

int LoopbackServer::ConnectionCount() const { return listener_->connectionCount; }

}  // namespace kv
