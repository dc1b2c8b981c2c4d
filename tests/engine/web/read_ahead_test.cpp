/*
 * Sends one 6 MB body through a loopback server in three HTTP framings, over a plain and a
 * certificate-backed connection, and checks that a slow reader gets it back unchanged. The server
 * writes the whole response and closes, while the client takes at most 64 bytes at a time.
 */
#include <fmt/core.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

#include "engine/web/http_stream.h"
#include "support/loopback_server.h"

namespace kv {
namespace {

using Security = LoopbackServer::Security;

// Small blocks make the reader the slower side, so the transfer is held back again and again.
std::string ReadSlowly(const std::string& url) {
  HttpStream stream(url, {});
  stream.AwaitResponse();
  std::string body;
  std::array<std::uint8_t, 64> block{};
  while (const std::size_t count = stream.Read(block)) body += AsText({block.data(), count});
  return body;
}

TEST(HttpReadAhead, LosesNothingOfABodyThatComesFasterThanItIsRead) {
  std::string body(6'000'000, '\0');
  // The default seed gives the same bytes in every run.
  std::ranges::generate(body, std::minstd_rand());
  const std::map<std::string, std::string> framings = {
      {"/announced", fmt::format("Content-Length: {}\r\n\r\n{}", body.size(), body)},
      {"/chunked",
       fmt::format("Transfer-Encoding: chunked\r\n\r\n{:x}\r\n{}\r\n0\r\n\r\n", body.size(), body)},
      {"/until-closed", "Connection: close\r\n\r\n" + body}};
  const auto serve = [&](const auto& request, auto& connection) {
    connection.Send("HTTP/1.1 200 OK\r\n" + framings.at(request.path));
    connection.Close();
  };

  for (const Security security : {Security::Plain, Security::TrustedCertificate}) {
    const LoopbackServer server(serve, security);
    for (const auto& [path, framing] : framings) {
      // Comparing inside EXPECT_TRUE keeps a failure from printing millions of bytes; the address
      // names the case.
      EXPECT_TRUE(ReadSlowly(server.Url(path)) == body) << server.Url(path);
    }
  }
}

}  // namespace
}  // namespace kv
