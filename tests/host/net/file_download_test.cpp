/*
 * Downloads to files and checks what ends up on disk together with what the script hears. The
 * parameterized test puts a file in place first and finds out whether the download keeps or
 * replaces it, telling the two apart by content. The other tests cover progress, missing folders
 * and targets that cannot be written.
 */
#include <future>

#include "host/net/http_fixture.h"
#include "support/file_size_limit.h"

namespace kv {
namespace {

const std::string kBody = LongBody();
// Unlike the body, so that the result shows whether it was kept.
const std::string kKept(3000, 'k');

class FileDownloads : public HttpGame {
 protected:
  // The file's name is also the key its end is heard under, while progress has a key of its own.
  void Start(const LoopbackServer& server, std::string_view file = "file") {
    Set("url", server.Url());
    Run(fmt::format(R"(KvHttpClient.Download(url, dir .. '/{0}', note('{0}', 'done'),
                                             note('progress', 'at'), failure('{0}')))",
                    file));
  }
};

// What the file at hand counts for. The servers' answers to a range are in the table of servers.
struct PresentCase {
  // By default the file has the server's modification time but only 3000 of the 20000 bytes, so it
  // must be replaced. A case names just what differs.
  std::string name;
  std::string present = kKept;
  timespec writtenAt = kModifiedAt;
  LoopbackServer::Handler server = Answering(200, kBody, kModified);

  std::string heard = "done(20000)";
  std::string saved = kBody;
};

// Supplies the test's name as well, so names must be unique and made of letters, digits or
// underscores.
void PrintTo(const PresentCase& present, std::ostream* out) { *out << present.name; }

std::vector<PresentCase> PresentCases() {
  // As long as the body but different in content, so a needless download would show. Twice this
  // length, it would leave a tail behind if it were merely written over.
  const std::string full(kBody.size(), 'k');
  return {
      {.name = "AlreadyWhole", .present = full, .saved = full},
      {.name = "Empty", .present = ""},
      {.name = "WrittenAtAnotherTime",
       .present = full + full,
       .writtenAt = {kModifiedAt.tv_sec, 500'000'000}},
      {.name = "NoLengthAnnounced",
       .server = Saying(Chunked(kBody, kModified)),
       .heard = "done(-1)"},
  };
}

class FilePresent : public FileDownloads, public testing::WithParamInterface<PresentCase> {};

TEST_P(FilePresent, IsKeptOnlyWhenItIsTheWholeBody) {
  const PresentCase& present = GetParam();
  Save("file", present.present, present.writtenAt);
  const LoopbackServer server(present.server);

  Start(server);
  EXPECT_EQ(HeardThrough("file"), present.heard);
  EXPECT_TRUE(Saved("file") == present.saved);
  for (Request& request : server.Requests()) EXPECT_FALSE(request.headers.contains("range"));
}

INSTANTIATE_TEST_SUITE_P(All, FilePresent, testing::ValuesIn(PresentCases()),
                         testing::PrintToStringParamName());

TEST_F(FileDownloads, ReportsProgressOnceForWhatWasWrittenAndMakesTheFolder) {
  std::promise<void> goOn;
  const LoopbackServer server([&](const Request&, Connection& client) {
    client.Send("HTTP/1.1 200 OK\r\nContent-Length: 20000\r\n\r\n" + kKept);
    // A future can be taken from the promise only once, so this server must get a single request.
    goOn.get_future().wait();
    client.Send(kBody.substr(kKept.size()));
  });

  Start(server, "new/folder/file");
  EXPECT_EQ(HeardThrough("progress"), "at(3000, 20000)");
  EXPECT_EQ(Saved("new/folder/file"), kKept);
  goOn.set_value();
  EXPECT_EQ(HeardThrough("new/folder/file"), "done(20000)");
}

TEST_F(FileDownloads, AFileThatCannotBeWrittenIsAFailure) {
  const LoopbackServer server(Answering(200, kBody));
  // Makes "taken" a folder and "taken/file" a file, so the first target is a folder and the second
  // would need a file to be one.
  folder.Write("taken/file", "");
  for (const char* file : {"taken", "taken/file/below"}) {
    Start(server, file);
    EXPECT_EQ(HeardThrough(file), "failed(WHY)");
  }

  // One byte short of the body, so the file can be opened and only the end of the writing fails.
  const FileSizeLimit fullDisk(kBody.size() - 1);
  Start(server);
  EXPECT_EQ(HeardThrough("file"), "failed(WHY)");
}

}  // namespace
}  // namespace kv
