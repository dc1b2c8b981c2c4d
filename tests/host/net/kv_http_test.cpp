/*
 * Tests the HTTP requests of scripts and those of the host, which share the need for something to
 * run on. The script tests write all callbacks under the one key 'it', so what is heard also shows
 * their order. The host test calls KvHttp directly, first with no component attached and then with
 * the game's host.
 */
#include "host/net/kv_http.h"

#include "host/core/kv_game_main.h"
#include "host/net/http_fixture.h"

namespace kv {
namespace {

using KvHttpUtils::KvHttp;

class ScriptHttp : public HttpGame {
 protected:
  void Download(const LoopbackServer& server, std::string_view file) {
    Set("url", server.Url());
    Run(fmt::format(R"(KvHttpLuaTool.Download(url, dir .. '/{}', note('it', 'done'),
                                              note('it', 'at'), failure('it')))",
                    file));
  }
};

TEST_F(ScriptHttp, ADownloadReportsAtOnceAndEveryHalfSecondOfGameTime) {
  // Announces 8 bytes, sends 2 and stalls, so progress stands at 2 / 8 = 0.25 and the download
  // stays open.
  const LoopbackServer server(
      Saying("HTTP/1.1 200 OK\r\nContent-Length: 8\r\n\r\nab", &Connection::Stall));
  Download(server, "file");
  EXPECT_EQ(Eval<int>("#heard.it"), 1);
  Advance(1.2s);
  // The report made in the call, plus those at 0.5 and 1.0 seconds, makes three.
  EXPECT_EQ(Eval<int>("#heard.it"), 3);

  Run("Engine.Time.timeScale = 0");
  Advance(2s);
  EXPECT_EQ(Eval<int>("#heard.it"), 3);

  Run("Engine.Time.timeScale = 1");
  StepUntil([this] { return Heard("it").ends_with("at(2, 0.25)"); });
}

TEST_F(ScriptHttp, ADownloadTellsOfAnUnwritableFileBeforeItsLastCallbacks) {
  const LoopbackServer server(Answering(200, LongBody()));
  Download(server, "new/file");
  // The leading parenthesis demands an earlier callback before the final report.
  EXPECT_THAT(HeardThrough("it", "done"), testing::EndsWith(") at(20000, 1) done(BODY)"));
  EXPECT_THAT(Heard("it"), testing::Not(HasSubstr("failed")));

  Run("heard.it = nil");
  // "new/file" is a file by now, so nothing can be created below it. The script still gets the
  // whole body.
  Download(server, "new/file/below");
  EXPECT_THAT(HeardThrough("it", "done"), testing::EndsWith("failed(WHY) at(20000, 1) done(BODY)"));
  log.TakeErrors();
}

TEST_F(ScriptHttp, ARestartEndsTheOldRequestsAndTheNewHostCarriesNewOnes) {
  const LoopbackServer server(Answering(404, "gone"));
  Set("url", server.Url());
  Run("KvHttpLuaTool.DoRequest(url, function() print('stale') end)");
  Restart();

  // The restart brought a fresh Lua state, so the helpers and globals have to be defined again.
  SetUp();
  Set("url", server.Url());
  Run("KvHttpLuaTool.DoRequest(url, note('it', 'done'))");
  EXPECT_EQ(HeardThrough("it"), "done(gone)");
  EXPECT_EQ(log.Count("stale"), 0);
}

TEST_F(ScriptHttp, HostRequestsNeedAComponentToRunOn) {
  const LoopbackServer server(Answering(500, "sorry"));
  std::vector<std::variant<std::string, Bytes>> answers;
  const KvHttpUtils::CSOnComplete keep = [&](const auto& answer) { answers.push_back(answer); };
  KvHttp& http = KvHttp::GetInstance();

  http.DoCSRequest(server.Url(), keep, keep, {});
  http.DoRequest(server.Url(), {}, Eval<ScriptFunction>("note('it', 'failed')"));
  EXPECT_EQ(http.Download(server.Url(), "file", {}, {}, {}), -1);
  EXPECT_EQ(Heard("it"), "failed(Warning : Attached Monobehaviour is NULL!)");
  // Exactly one of the two callbacks was called. Emptying the list lets the answers below start at
  // index 0.
  EXPECT_EQ(std::exchange(answers, {}).size(), 1U);
  EXPECT_EQ(server.ConnectionCount(), 0);

  http.SetAttached(KvGameMain::GetInstance());
  http.DoCSRequest(server.Url(), keep, keep, AsBytes("data"));
  StepUntil([&] { return answers.size() == 2; });
  // An error status calls both callbacks: first one with a text that names the status, then one
  // with the body.
  EXPECT_THAT(std::get<std::string>(answers[0]), HasSubstr("500"));
  EXPECT_EQ(AsText(std::get<Bytes>(answers[1])), "sorry");
  EXPECT_EQ(server.Requests().at(0).body, "data");
}

}  // namespace
}  // namespace kv
