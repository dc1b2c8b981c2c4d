#include <fcntl.h>
#include <sys/stat.h>

#include <future>

#include "host/net/http_fixture.h"
#include "support/file_size_limit.h"

namespace kv {
namespace {

const std::string kBody = LongBody();
const std::string kModified = "Last-Modified: Sun, 09 Sep 2001 01:46:40 GMT\r\n";
constexpr timespec kModifiedAt{1'000'000'000, 0};

// Unlike the body, so that the result shows whether it was kept.
const std::string kKept(3000, 'k');
const std::string kRest = kBody.substr(kKept.size());
const std::string kRestRange = "Content-Range: bytes 3000-19999/20000\r\n";

class FileDownloads : public HttpGame {
 protected:
  void Start(const LoopbackServer& server, std::string_view file = "file") {
    Set("url", server.Url());
    Run(fmt::format(R"(KvHttpClient.Download(url, dir .. '/{0}', note('{0}', 'done'),
                                             note('progress', 'at'), failure('{0}')))",
                    file));
  }
};

struct ResumeCase {
  std::string name;
  std::string present = kKept;
  timespec writtenAt = kModifiedAt;
  LoopbackServer::Handler whole = Answering(200, kBody, kModified);
  LoopbackServer::Handler ranged = {};  // without one, no range may be asked for

  std::string heard = "done(20000)";
  std::string saved = kBody;
};

void PrintTo(const ResumeCase& resume, std::ostream* out) { *out << resume.name; }

std::vector<ResumeCase> ResumeCases() {
  const std::string full(kBody.size(), 'k');
  return {
      {.name = "RangeHonoured",
       .ranged = Answering(206, kRest, kRestRange),
       .saved = kKept + kRest},
      {.name = "RangeIgnored", .ranged = Answering(200, kBody, kModified)},
      {.name = "WrongRange",
       .ranged =
           Answering(206, kBody.substr(0, kRest.size()), "Content-Range: bytes 0-16999/20000\r\n")},
      {.name = "Unsatisfiable", .ranged = Answering(416, "")},
      {.name = "ChangedMeanwhile",
       .ranged =
           Answering(206, kRest, kRestRange + "Last-Modified: Mon, 10 Sep 2001 00:00:00 GMT\r\n")},
      {.name = "RestShorterThanItsRange",
       .ranged = Answering(206, "few", kRestRange),
       .heard = "failed(WHY)",
       .saved = kKept + "few"},
      {.name = "AlreadyWhole", .present = full, .saved = full},
      {.name = "EmptyFile", .present = ""},
      {.name = "OtherTime", .present = full + full, .writtenAt = {kModifiedAt.tv_sec, 500'000'000}},
      {.name = "NoLength", .whole = Saying(Chunked(kBody, kModified)), .heard = "done(-1)"},
  };
}

class Resuming : public FileDownloads, public testing::WithParamInterface<ResumeCase> {};

TEST_P(Resuming, KeepsOnlyWhatBelongsToTheBody) {
  const ResumeCase& resume = GetParam();
  const timespec times[] = {resume.writtenAt, resume.writtenAt};
  ASSERT_EQ(utimensat(AT_FDCWD, folder.Write("file", resume.present).c_str(), times, 0), 0);
  const LoopbackServer server([&](const Request& request, Connection& client) {
    const bool ranged = resume.ranged && request.headers.contains("range");
    (ranged ? resume.ranged : resume.whole)(request, client);
  });

  Start(server);
  EXPECT_EQ(HeardThrough("file"), resume.heard);
  EXPECT_TRUE(Saved("file") == resume.saved);
  std::string ranges;
  for (Request& request : server.Requests()) ranges += request.headers["range"];
  EXPECT_EQ(ranges, resume.ranged ? "bytes=3000-" : "");
}

INSTANTIATE_TEST_SUITE_P(All, Resuming, testing::ValuesIn(ResumeCases()),
                         testing::PrintToStringParamName());

TEST_F(FileDownloads, ReportsProgressOnceForWhatWasWrittenAndMakesTheFolder) {
  std::promise<void> goOn;
  const LoopbackServer server([&](const Request&, Connection& client) {
    client.Send("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n" + kKept);
    goOn.get_future().wait();
    client.Send(kRest);
  });

  Start(server, "new/folder/file");
  EXPECT_EQ(HeardThrough("progress"), "at(3000, 20000)");
  EXPECT_EQ(Saved("new/folder/file"), kKept);
  goOn.set_value();
  EXPECT_EQ(HeardThrough("new/folder/file"), "done(20000)");
}

TEST_F(FileDownloads, AFileThatCannotBeWrittenIsAFailure) {
  const LoopbackServer server(Answering(200, kBody));
  folder.Write("taken/file", "");
  for (const char* file : {"taken", "taken/file/below"}) {
    Start(server, file);
    EXPECT_EQ(HeardThrough(file), "failed(WHY)");
  }

  const FileSizeLimit fullDisk(kBody.size() - 1);
  Start(server);
  EXPECT_EQ(HeardThrough("file"), "failed(WHY)");
}

}  // namespace
}  // namespace kv
