// Every kind of transfer against every kind of server.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "engine/web/http.h"
#include "host/net/http_fixture.h"

namespace kv {
namespace {

using Security = LoopbackServer::Security;

// The body is 20000 bytes long; the announcement, the ranges and the sizes in the cases count on
// that.
const std::string kBody = LongBody();
const std::string kPart = kBody.substr(0, 3000);
const std::string kOldFile = "an older file";
const std::string kAnnouncement = "HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n";
// Where a server answers ranges, the downloads find this start of a file, unlike the body's start.
const std::string kKept(3000, 'k');
// 17000 bytes, from offset 3000 to 19999. Joined to kKept they make 20000 bytes that differ from
// kBody at the start, so a resumed file can be told from one fetched whole.
const std::string kRest = kBody.substr(kKept.size());
const std::string kRestRange = "Content-Range: bytes 3000-19999/20000\r\n";

// One server's behaviour and what the transfers should make of it. The defaults describe a plain
// server whose transfers fail with no data, no error page and no known size, so a case names just
// what differs.
struct ServerCase {
  std::string name;
  LoopbackServer::Handler handler = {};  // without one, nobody listens
  Security security = Security::Plain;
  bool stalls = false;

  std::optional<std::string> body = {};  // none when the transfer fails
  int size = -1;                         // what a size query gives
  std::string errorPage = {};
  std::optional<std::string> partial = {};  // what arrives before a failure in the body
  // Set where Download and DownloadTyped fail although the requests that gather the body in memory
  // succeed, as with an unreadable date.
  bool failsFileDownloads = false;
  bool answersRanges = false;  // then the downloads find kKept, written at the time of kModified
  std::optional<std::string> downloaded = {};  // what the downloads leave, when not the body
};

// Supplies the test name's suffix through PrintToStringParamName, so case names must be unique and
// made of letters, digits or underscores.
void PrintTo(const ServerCase& server, std::ostream* out) { *out << server.name; }

// libcurl says how many milliseconds it tried to connect, which differs between two transfers.
std::string WithoutNumbers(std::string_view text) {
  std::string shape;
  for (const char c : text) {
    const bool digit = c >= '0' && c <= '9';
    // A run of digits becomes a single '#': "after 12 ms" and "after 7 ms" both turn into "after #
    // ms". A digit is dropped when the shape already ends in '#'.
    if (!digit || shape.empty() || shape.back() != '#') shape += digit ? '#' : c;
  }
  return shape;
}

// Sends "/moved" on to the target and redirects any other path there. The lambda copies the
// target, so the handler can outlive this call.
LoopbackServer::Handler RedirectingTo(LoopbackServer::Handler target) {
  return [=](const Request& request, Connection& client) {
    if (request.path == "/moved") return target(request, client);
    // Neither this text nor this date may reach a result. The same kind of unreadable date makes
    // file downloads fail in the BadDate case, yet they are expected to succeed after a redirect.
    client.Respond(302, "see there", "Location: /moved\r\nLast-Modified: not this one\r\n");
  };
}

// Sends the whole body with kModified, and answers a request for a range with `rest`.
LoopbackServer::Handler AnsweringRanges(LoopbackServer::Handler rest) {
  const auto whole = Answering(200, kBody, kModified);
  // The choice is made anew for each request, so a download that rejects the ranged answer can ask
  // again without a range and get the whole body.
  return [=](const Request& request, Connection& client) {
    (request.headers.contains("range") ? rest : whole)(request, client);
  };
}

std::vector<ServerCase> ServerCases() {
  const auto whole = Answering(200, kBody);
  // ChunksCutShort drops the closing zero chunk from this text: the full body arrives, but its end
  // is never confirmed, so the transfer counts as failed.
  const std::string chunks = Chunked(kBody);
  // A size query needs the headers alone. That is why CutShort and Stalled have size 20000 though
  // their bodies fail, and why Chunked and EndedByClosing, which announce no length, keep -1
  // though theirs succeed. Among the range cases, RangeHonoured ends with the kept start and the
  // rest joined. RangeIgnored, WrongRange, RangeUnsatisfiable and ChangedMeanwhile end with the
  // whole body instead. RestShorterThanItsRange fails after appending, which leaves 3000 + 3 =
  // 3003 bytes.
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

      {.name = "RangeHonoured",
       .handler = AnsweringRanges(Answering(206, kRest, kRestRange)),
       .body = kBody,
       .size = 20000,
       .answersRanges = true,
       .downloaded = kKept + kRest},
      {.name = "RangeIgnored",
       .handler = AnsweringRanges(Answering(200, kBody, kModified)),
       .body = kBody,
       .size = 20000,
       .answersRanges = true},
      {.name = "WrongRange",
       .handler = AnsweringRanges(
           Answering(206, kBody.substr(0, kRest.size()), "Content-Range: bytes 0-16999/20000\r\n")),
       .body = kBody,
       .size = 20000,
       .answersRanges = true},
      {.name = "RangeUnsatisfiable",
       .handler = AnsweringRanges(Answering(416, "")),
       .body = kBody,
       .size = 20000,
       .answersRanges = true},
      {.name = "ChangedMeanwhile",
       .handler = AnsweringRanges(
           Answering(206, kRest, kRestRange + "Last-Modified: Mon, 10 Sep 2001 00:00:00 GMT\r\n")),
       .body = kBody,
       .size = 20000,
       .answersRanges = true},
      {.name = "RestShorterThanItsRange",
       .handler = AnsweringRanges(Answering(206, "few", kRestRange)),
       .body = kBody,
       .size = 20000,
       .failsFileDownloads = true,
       .answersRanges = true,
       .downloaded = kKept + "few"},

      {.name = "Trusted",
       .handler = whole,
       .security = Security::TrustedCertificate,
       .body = kBody,
       .size = 20000},
      {.name = "Untrusted", .handler = whole, .security = Security::UntrustedCertificate},
      {.name = "WrongHostName", .handler = whole, .security = Security::WrongHostName},
  };
}

// Starts the transfers side by side, each noting its outcome under its own name. done(who) returns
// two functions, and as the last argument Lua passes both, the success and the failure callback.
// The blocks start as '' so that a transfer without data still compares as an empty text. The
// first HttpGet is there for its raw error text, which CheckTexture looks for in the log.
constexpr std::string_view kStartAll = R"(
  blocks = {HttpGetEx = '', HttpPostEx = ''}
  local function collect(who) return function(block) blocks[who] = blocks[who] .. block end end
  local function done(who) return note(who, 'done'), failure(who) end
  KvHttpClient.HttpGet(url, function() end, function(text) webError = text end)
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
  KvSpriteManager.Instance():GetTextureFromPath(url, dir .. '/Texture',
                                                note('Texture', 'done', function(t) return t.width end))
  KvHttpLuaTool.DoRequest(url, done('DoRequest'))
  toolSize = KvHttpLuaTool.Download(url, dir .. '/Tool', note('Tool', 'done'), nil, failure('Tool')))";

// Holds one check for each group of transfers that kStartAll began. The checks read the case from
// expected and wait for the notes they need.
class HttpServers : public HttpGame, public testing::WithParamInterface<ServerCase> {
 protected:
  void CheckWholeBodyRequests() {
    for (const char* who : {"HttpGet", "HttpPost", "Post"}) {
      EXPECT_EQ(HeardThrough(who), expected.body ? DoneWithBody() : "failed(WHY)") << who;
    }
  }

  void CheckBlockTransfers() {
    // The whole body, or what came before the failure, or nothing. For CutShort the blocks must
    // add up to the first 3000 bytes even though the transfer then fails.
    const std::string arrived = expected.body.value_or(expected.partial.value_or(""));
    // HttpGetEx reports 404 for any failure here, also for a 500 or a refused connection.
    // HttpPostEx passes no status at all.
    EXPECT_EQ(HeardThrough("HttpGetEx"),
              expected.body ? fmt::format("done(200, {})", arrived.size()) : "failed(404, WHY)");
    EXPECT_EQ(HeardThrough("HttpPostEx"),
              expected.body ? fmt::format("done({})", arrived.size()) : "failed(WHY)");
    // Comparing inside EXPECT_TRUE keeps 20000 characters out of the failure message.
    EXPECT_TRUE(Eval<std::string>("blocks.HttpGetEx") == arrived);
    EXPECT_TRUE(Eval<std::string>("blocks.HttpPostEx") == arrived);
  }

  void CheckFileDownloads(const LoopbackServer& server) {
    const bool succeeds = expected.body && !expected.failsFileDownloads;
    const std::string before = expected.answersRanges ? kKept : kOldFile;
    for (const char* who : {"Download", "DownloadTyped"}) {
      SCOPED_TRACE(who);
      // A finished download hands over the announced length, not the bytes written, so Chunked
      // gives done(-1).
      EXPECT_EQ(HeardThrough(who),
                succeeds ? fmt::format("done({})", expected.size) : "failed(WHY)");
      // The file holds the case's own text if it names one, else the body on success, else the
      // part that arrived, else what was there before. CutShort thus replaces the old file by 3000
      // bytes, while NotFound and BadDate leave it alone.
      EXPECT_TRUE(Saved(who) == expected.downloaded.value_or(
                                    succeeds ? *expected.body : expected.partial.value_or(before)));
    }
    // Nothing else asks for a range.
    std::vector<std::string> ranges;
    for (Request& request : server.Requests()) {
      if (request.headers.contains("range")) ranges.push_back(request.headers["range"]);
    }
    // One range request for each of the two downloads, starting at 3000, the length of kKept. A
    // second try after a bad ranged answer must come without a range, or more would be counted.
    const std::vector<std::string> asked(expected.answersRanges ? 2 : 0, "bytes=3000-");
    EXPECT_EQ(ranges, asked);
  }

  // Like HttpGet's, its failure is only logged, and then nothing is kept.
  void CheckTexture() {
    if (expected.body) {
      EXPECT_EQ(HeardThrough("Texture"), "done(100)");  // the body is no image
      // The callback is no sign that the file has been written, so the file is waited for
      // separately.
      StepUntil([&] { return FileExists(folder.Path() / "Texture"); });
      EXPECT_TRUE(Saved("Texture") == *expected.body);
      return;
    }
    StepUntil([&] { return Eval<bool>("webError ~= nil"); });
    const std::string error = WithoutNumbers(Eval<std::string>("webError"));
    // Looks for the same failure as HttpGet's in the log. Digits are collapsed on both sides,
    // since the two transfers may have measured different times.
    StepUntil([&] {
      return std::ranges::any_of(log.Lines(), [&](const std::string& line) {
        return WithoutNumbers(line).find(error) != std::string::npos;
      });
    });
    // Gives a late callback or file the chance to appear before their absence is checked.
    Step(2);
    EXPECT_EQ(Heard("Texture"), "");
    EXPECT_FALSE(FileExists(folder.Path() / "Texture"));
  }

  // This tool calls the done callback after a failure too, with the error page as its text:
  // NotFound gives "failed(WHY) done(gone)". Unlike the client's downloads, it leaves the old file
  // in place when a body breaks off.
  void CheckScriptTool() {
    const std::string calls =
        expected.body ? DoneWithBody() : fmt::format("failed(WHY) done({})", expected.errorPage);
    EXPECT_EQ(HeardThrough("DoRequest", "done"), calls);
    EXPECT_EQ(HeardThrough("Tool", "done"), calls);
    EXPECT_TRUE(Saved("Tool") == expected.body.value_or(kOldFile));
    EXPECT_EQ(Eval<int>("toolSize"), expected.size);
  }

  // Both queries give the same number but differ in logging: the tool's stays silent, and the
  // client's adds one line when the request itself failed. A body that breaks off later, or a
  // missing length as with Chunked, adds none.
  void CheckSizeQueries() {
    const std::size_t lines = log.Lines().size();
    EXPECT_EQ(Eval<int>("KvHttpLuaTool.GetDownloadFileSize(url)"), expected.size);
    EXPECT_EQ(log.Lines().size(), lines);
    EXPECT_EQ(Eval<int>("KvHttpClient.GetDownloadFileSize(url)"), expected.size);
    EXPECT_EQ(log.Lines().size() - lines, expected.body || expected.partial ? 0U : 1U);
  }

  // The cases have kBody or an empty text as their body; the notes show the long one as BODY.
  std::string DoneWithBody() const { return expected.body == kBody ? "done(BODY)" : "done()"; }

  const ServerCase& expected = GetParam();
};

TEST_P(HttpServers, EachTransferEndsWithJustItsCallbacks) {
  // Shortens the wait for servers that stop sending, which otherwise would have to run out at its
  // usual length.
  if (expected.stalls) HttpSettings::stallTimeout = 500ms;
  const LoopbackServer server(expected.handler, expected.security);
  Set("url", expected.handler ? server.Url() : LoopbackServer::RefusingUrl());
  folder.Write("Tool", kOldFile);
  for (const char* file : {"Download", "DownloadTyped"}) {
    if (expected.answersRanges) {
      // The kept part carries the time that the server states in kModified; a matching time is
      // what makes a download resume.
      Save(file, kKept, kModifiedAt);
    } else {
      folder.Write(file, kOldFile);
    }
  }
  Step();  // for the sprite cache to be there

  Run(kStartAll);
  // Callbacks must not run before the starting call has returned, even for a refused connection.
  for (const char* who : {"HttpGet", "HttpPost", "Post", "Download", "DoRequest", "Texture"}) {
    EXPECT_EQ(Heard(who), "") << who << " answered inside the call";
  }
  CheckWholeBodyRequests();
  CheckBlockTransfers();
  CheckFileDownloads(server);
  CheckTexture();
  CheckScriptTool();
  // Comes last because it counts log lines: an error logged by a transfer still under way would
  // spoil the count.
  CheckSizeQueries();
}

INSTANTIATE_TEST_SUITE_P(All, HttpServers, testing::ValuesIn(ServerCases()),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace kv
