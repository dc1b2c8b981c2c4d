#include "support/nginx.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <fstream>
#include <random>

#include "engine/base/error.h"
#include "engine/base/files.h"

namespace kv {
namespace {

// Without a master there is one process, which keeps its user and leaves no worker behind when it
// is killed. Every path that it writes to is in the scratch folder, so it needs no privileges.
constexpr std::string_view kConfiguration = R"(
  daemon off;
  master_process off;
  pid nginx.pid;
  error_log stderr notice;
  events {{}}
  http {{
    log_format answer '$uri $status $body_bytes_sent';
    access_log /dev/stdout answer;
    client_body_temp_path temp;
    fastcgi_temp_path temp;
    proxy_temp_path temp;
    scgi_temp_path temp;
    uwsgi_temp_path temp;
    sendfile on;
    server {{
      listen 127.0.0.1:{};
      root site;
      limit_rate $arg_rate;
    }}
  }})";

// Logged once the listening sockets are open.
constexpr std::string_view kReadyNotice = "event method";

// Debian's place for it is on root's PATH only.
std::string Program() { return FileExists("/usr/sbin/nginx") ? "/usr/sbin/nginx" : "nginx"; }

// nginx cannot pick a free port. A socket that is bound but does not listen keeps the system from
// giving its port to another test, and still lets nginx have it.
class ReservedPort {
 public:
  ReservedPort() {
    const int yes = 1;
    setsockopt(socket_, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    address_.sin_family = AF_INET;
    address_.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    auto* address = reinterpret_cast<sockaddr*>(&address_);
    socklen_t size = sizeof address_;
    if (bind(socket_, address, size) != 0 || getsockname(socket_, address, &size) != 0) {
      throw Error(ErrorKind::Network, "no free port: {}", std::strerror(errno));
    }
  }
  ReservedPort(const ReservedPort&) = delete;
  ReservedPort& operator=(const ReservedPort&) = delete;
  ~ReservedPort() { close(socket_); }

  int Number() const { return ntohs(address_.sin_port); }

 private:
  int socket_ = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_in address_ = {};
};

}  // namespace

Nginx::Nginx() {
  const ReservedPort port;
  port_ = port.Number();
  MakeFolder(folder_.Path() / "site");
  const auto configuration = folder_.Write("nginx.conf", fmt::format(kConfiguration, port_));
  server_.emplace(std::vector<std::string>{Program(), "-e", "stderr", "-p", folder_.Path(), "-c",
                                           configuration});
  server_->AwaitOutput(kReadyNotice);
}

std::filesystem::path Nginx::Publish(std::string_view name, std::size_t size) const {
  std::filesystem::path path = folder_.Path() / "site" / name;
  std::ofstream file(path, std::ios::binary);
  std::mt19937_64 random(size);
  std::array<std::uint64_t, 8192> block;
  for (std::size_t written = 0; written < size; written += sizeof block) {
    std::ranges::generate(block, std::ref(random));
    file.write(reinterpret_cast<const char*>(block.data()),
               static_cast<std::streamsize>(std::min(sizeof block, size - written)));
  }
  if (!file.flush()) throw Error(ErrorKind::Io, "cannot write {}", path.string());
  return path;
}

std::string Nginx::Url(std::string_view name) const {
  return fmt::format("http://127.0.0.1:{}/{}", port_, name);
}

void Nginx::AwaitAnswer(std::string_view answer) {
  server_->AwaitOutput(fmt::format("{}\n", answer));
}

}  // namespace kv
