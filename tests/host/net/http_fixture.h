// The game, with a script that writes down the callbacks of its transfers.
#pragma once

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/stat.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/files.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace kv {

using Request = LoopbackServer::Request;
using Connection = LoopbackServer::Connection;

// 20,000 bytes of valid text, with NULs, in which no two stretches are alike.
inline std::string LongBody() {
  std::string body;
  for (int i = 0; i < 2500; ++i) body += fmt::format("{:05}é{}", i, '\0');
  return body;
}

// A "Last-Modified" of the server's, and the last-write time of a file that it matches.
inline const std::string kModified = "Last-Modified: Sun, 09 Sep 2001 01:46:40 GMT\r\n";
inline constexpr timespec kModifiedAt{1'000'000'000, 0};

inline LoopbackServer::Handler Answering(int status, std::string body, std::string headers = {}) {
  return [=](const Request&, Connection& client) { client.Respond(status, body, headers); };
}

inline LoopbackServer::Handler Saying(std::string bytes,
                                      void (Connection::*then)() = &Connection::Close) {
  return [=](const Request&, Connection& client) {
    client.Send(bytes);
    (client.*then)();
  };
}

inline std::string Chunked(std::string_view body, std::string_view headers = {}) {
  return fmt::format(
      "HTTP/1.1 200 OK\r\nTransfer-Encoding: chunked\r\n{}\r\n{:x}\r\n{}\r\n0\r\n\r\n", headers,
      body.size(), body);
}

class HttpGame : public Game {
 protected:
  // `note(who, name)` makes a callback that adds "name(arguments)" to what `who` has heard, with
  // BODY for the long body. `failure(who)` makes one that has WHY for any text that is not empty.
  void SetUp() override {
    Run(R"lua(
      heard = setmetatable({}, {__index = function(all, who) all[who] = {}; return all[who] end})
      function note(who, name, show)
        return function(...)
          local values = {...}
          for i, value in ipairs(values) do
            values[i] = show and show(value) or value == BODY and 'BODY' or value
          end
          table.insert(heard[who], name .. '(' .. table.concat(values, ', ') .. ')')
        end
      end
      function failure(who)
        return note(who, 'failed', function(v) return type(v) == 'string' and #v > 0 and 'WHY' end)
      end)lua");
    Set("BODY", LongBody());
    Set("dir", folder.Path().string());
  }

  void Set(std::string_view global, const std::string& value) {
    Eval<ScriptFunction>(fmt::format("function(value) {} = value end", global))(value);
  }

  std::string Heard(std::string_view who) {
    return Eval<std::string>(fmt::format("table.concat(heard['{}'], ' ')", who));
  }
  // Waits for the callback of that name, and a little more for any that should not follow.
  std::string HeardThrough(std::string_view who, std::string_view last = "") {
    StepUntil([&] { return Heard(who).find(fmt::format("{}(", last)) != std::string::npos; });
    Step(2);
    return Heard(who);
  }

  std::string Saved(std::string_view name) const { return ReadFile(folder.Path() / name); }
  void Save(std::string_view name, std::string_view content, timespec writtenAt) const {
    const timespec times[] = {writtenAt, writtenAt};
    ASSERT_EQ(utimensat(AT_FDCWD, folder.Write(name, content).c_str(), times, 0), 0);
  }
};

}  // namespace kv
