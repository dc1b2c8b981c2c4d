// Every kind of transfer against every kind of server.
#include <optional>

#include "engine/web/http.h"
#include "host/net/http_fixture.h"

namespace kv {
namespace {

using Security = LoopbackServer::Security;

const std::string kBody = LongBody();
const std::string kPart = kBody.substr(0, 3000);
const std::string kOldFile = "an older file";
const std::string kAnnouncement = "HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n";

struct ServerCase {
  std::string name;
  LoopbackServer::Handler handler = {};  // without one, nobody listens
  Security security = Security::Plain;
  bool stalls = false;

  std::optional<std::string> body = {};  // none when the transfer fails
  int size = -1;                         // what a size query gives
  std::string errorPage = {};
  std::optional<std::string> partial = {};  // what arrives before a failure in the body
  bool failsFileDownloads = false;
};

void PrintTo(const ServerCase& server, std::ostream* out) { *out << server.name; }

LoopbackServer::Handler RedirectingTo(LoopbackServer::Handler target) {
  return [=](const Request& request, Connection& client) {
    if (request.path == "/moved") return target(request, client);
    client.Respond(302, "see there", "Location: /moved\r\nLast-Modified: not this one\r\n");
  };
}

std::vector<ServerCase> ServerCases() {
  const auto whole = Answering(200, kBody);
  const std::string chunks = Chunked(kBody);
  return {
      {.name = "Whole", .handler = whole, .body = kBody, .size = 20000},
      {.name = "Empty", .handler = Answering(200, ""), .body = "", .size = 0},
      {.name = "Chunked", .handler = Saying(chunks), .body = kBody},
      {.name = "EndedByClosing",
       .handler = Saying("HTTP/1.0 200 OK\r\n\r\n" + kBody),
       .body = kBody},
      {.name = "InterimAnswer",
       .handler = Saying("HTTP/1.1 100 Continue\r\n\r\n" + kAnnouncement + kBody),
       .body = kBody,
       .size = 20000},
      {.name = "BadDate",
       .handler = Answering(200, kBody, "Last-Modified: soon\r\n"),
       .body = kBody,
       .size = 20000,
       .failsFileDownloads = true},

      {.name = "Refused"},
      {.name = "NotFound", .handler = Answering(404, "gone"), .errorPage = "gone"},
      {.name = "Broken", .handler = Answering(500, "sorry"), .errorPage = "sorry"},
      {.name = "Unsatisfiable", .handler = Answering(416, "")},
      {.name = "RangeUnasked",
       .handler = Answering(206, "00", "Content-Range: bytes 0-1/20000\r\n"),
       .errorPage = "00"},

      {.name = "Redirect", .handler = RedirectingTo(whole), .body = kBody, .size = 20000},
      {.name = "RedirectToChunked", .handler = RedirectingTo(Saying(chunks)), .body = kBody},
      {.name = "RedirectLoop", .handler = Answering(302, "", "Location: /\r\n")},
      {.name = "RedirectToFile", .handler = Answering(302, "", "Location: file:///etc/passwd\r\n")},

      {.name = "HangsUp", .handler = Saying("")},
      {.name = "HeadersCutShort", .handler = Saying("HTTP/1.1 200 OK\r\nServer: test\r\n")},
      {.name = "CutShort",
       .handler = Saying(kAnnouncement + kPart),
       .size = 20000,
       .partial = kPart},
      {.name = "ChunksCutShort",
       .handler = Saying(chunks.substr(0, chunks.rfind("0\r\n\r\n"))),
       .partial = kBody},
      {.name = "Silent", .handler = Saying("", &Connection::Stall), .stalls = true},
      {.name = "Stalled",
       .handler = Saying(kAnnouncement + kPart, &Connection::Stall),
       .stalls = true,
       .size = 20000,
       .partial = kPart},

      {.name = "Trusted",
       .handler = whole,
       .security = Security::TrustedCertificate,
       .body = kBody,
       .size = 20000},
      {.name = "Untrusted", .handler = whole, .security = Security::UntrustedCertificate},
      {.name = "WrongHostName", .handler = whole, .security = Security::WrongHostName},
  };
}

constexpr std::string_view kStartAll = R"(
  blocks = {HttpGetEx = '', HttpPostEx = ''}
  local function collect(who) return function(block) blocks[who] = blocks[who] .. block end end
  local function done(who) return note(who, 'done'), failure(who) end
  local form = Engine.WebForm()
  form:AddBinaryData('file', 'content', 'a.jpg', 'image/jpeg')

  KvHttpClient.HttpGet(url, done('HttpGet'))
  KvHttpClient.HttpPost(url, 'data', done('HttpPost'))
  KvHttpClient.Post(url, form, done('Post'))
  KvHttpClient.HttpGetEx(url, collect('HttpGetEx'), done('HttpGetEx'))
  KvHttpClient.HttpPostEx(url, 'data', collect('HttpPostEx'), done('HttpPostEx'))
  for _, who in ipairs{'Download', 'DownloadTyped'} do
    KvHttpClient[who](url, dir .. '/' .. who, note(who, 'done'), function() end, failure(who))
  end
  KvHttpLuaTool.DoRequest(url, done('DoRequest'))
  toolSize = KvHttpLuaTool.Download(url, dir .. '/Tool', note('Tool', 'done'), nil, failure('Tool')))";

class HttpServers : public HttpGame, public testing::WithParamInterface<ServerCase> {
 protected:
  void CheckWholeBodyRequests() {
    for (const char* who : {"HttpGet", "HttpPost", "Post"}) {
      EXPECT_EQ(HeardThrough(who), expected.body ? DoneWithBody() : "failed(WHY)") << who;
    }
  }

  void CheckBlockTransfers() {
    const std::string arrived = expected.body.value_or(expected.partial.value_or(""));
    EXPECT_EQ(HeardThrough("HttpGetEx"),
              expected.body ? fmt::format("done(200, {})", arrived.size()) : "failed(404, WHY)");
    EXPECT_EQ(HeardThrough("HttpPostEx"),
              expected.body ? fmt::format("done({})", arrived.size()) : "failed(WHY)");
    EXPECT_TRUE(Eval<std::string>("blocks.HttpGetEx") == arrived);
    EXPECT_TRUE(Eval<std::string>("blocks.HttpPostEx") == arrived);
  }

  void CheckFileDownloads() {
    const bool succeeds = expected.body && !expected.failsFileDownloads;
    for (const char* who : {"Download", "DownloadTyped"}) {
      SCOPED_TRACE(who);
      EXPECT_EQ(HeardThrough(who),
                succeeds ? fmt::format("done({})", expected.size) : "failed(WHY)");
      EXPECT_TRUE(Saved(who) == (succeeds ? *expected.body : expected.partial.value_or(kOldFile)));
    }
  }

  void CheckScriptTool() {
    const std::string calls =
        expected.body ? DoneWithBody() : fmt::format("failed(WHY) done({})", expected.errorPage);
    EXPECT_EQ(HeardThrough("DoRequest", "done"), calls);
    EXPECT_EQ(HeardThrough("Tool", "done"), calls);
    EXPECT_TRUE(Saved("Tool") == expected.body.value_or(kOldFile));
    EXPECT_EQ(Eval<int>("toolSize"), expected.size);
  }

  void CheckSizeQueries() {
    const std::size_t lines = log.Lines().size();
    EXPECT_EQ(Eval<int>("KvHttpLuaTool.GetDownloadFileSize(url)"), expected.size);
    EXPECT_EQ(log.Lines().size(), lines);
    EXPECT_EQ(Eval<int>("KvHttpClient.GetDownloadFileSize(url)"), expected.size);
    EXPECT_EQ(log.Lines().size() - lines, expected.body || expected.partial ? 0U : 1U);
  }

  std::string DoneWithBody() const { return expected.body == kBody ? "done(BODY)" : "done()"; }

  const ServerCase& expected = GetParam();
};

TEST_P(HttpServers, EachTransferEndsWithJustItsCallbacks) {
  if (expected.stalls) HttpSettings::stallTimeout = 500ms;
  const LoopbackServer server(expected.handler, expected.security);
  Set("url", expected.handler ? server.Url() : LoopbackServer::RefusingUrl());
  for (const char* file : {"Download", "DownloadTyped", "Tool"}) folder.Write(file, kOldFile);

  Run(kStartAll);
  for (const char* who : {"HttpGet", "HttpPost", "Post", "Download", "DoRequest"}) {
    EXPECT_EQ(Heard(who), "") << who << " answered inside the call";
  }
  CheckWholeBodyRequests();
  CheckBlockTransfers();
  CheckFileDownloads();
  CheckScriptTool();
  CheckSizeQueries();
}

INSTANTIATE_TEST_SUITE_P(All, HttpServers, testing::ValuesIn(ServerCases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kv
