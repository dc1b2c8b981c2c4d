/*
 * Follows a transfer frame by frame, from the call that starts it to its last callback. Start
 * completes and runs a KvHttpClient call, and Frames then records what each frame adds. An
 * expected list is therefore a timetable, whose first entry belongs to the call itself and whose
 * empty strings are frames without a callback.
 */
#include <future>

#include "host/net/http_fixture.h"

namespace kv {
namespace {

class BlockTransfers : public HttpGame {
 protected:
  // What was heard inside the call and in each frame after it, up to the transfer's end.
  std::vector<std::string> Frames() {
    std::vector<std::string> frames;
    StepUntil([&] {
      frames.push_back(Heard("ex"));
      // Clears the list so that the next entry holds one frame's callbacks only.
      Run("heard.ex = nil");
      return frames.back().find("done") != std::string::npos;
    });
    return frames;
  }

  // `call` ends before its closing parenthesis, because the callbacks are appended as its last
  // arguments. string.len makes a block show up as its size.
  void Start(const LoopbackServer& server, std::string_view call) {
    Set("url", server.Url());
    Run(fmt::format(R"(KvHttpClient.{}, note('ex', 'block', string.len), note('ex', 'done'),
                       failure('ex')))",
                    call));
  }
};

TEST_F(BlockTransfers, GetHandsOverOneBlockAFrameAndSpendsAFrameOnTheEnd) {
  const LoopbackServer server(Answering(201, LongBody()));
  Start(server, "HttpGetEx(url");
  EXPECT_THAT(Frames(),
              ElementsAre("block(8192)", "block(8192)", "block(3616)", "", "done(201, 20000)"));

  const LoopbackServer empty(Answering(200, ""));
  Start(empty, "HttpGetEx(url");
  EXPECT_THAT(Frames(), ElementsAre("", "done(200, 0)"));
}

TEST_F(BlockTransfers, PostSendsOneBlockAFrameAndThenReadsTheAnswer) {
  const LoopbackServer server(Answering(200, "thanks"));
  Start(server, "HttpPostEx(url, BODY:sub(1, 2500)");
  // Sending 2500 bytes takes up the first three entries, so the answer's six bytes arrive in the
  // fourth.
  EXPECT_THAT(Frames(), ElementsAre("", "", "", "block(6)", "", "done(6)"));
  Start(server, "HttpPostEx(url, ''");
  EXPECT_THAT(Frames(), ElementsAre("block(6)", "", "done(6)"));

  const auto requests = server.Requests();
  ASSERT_EQ(requests.size(), 2U);
  EXPECT_EQ(requests[0].body, LongBody().substr(0, 2500));
  for (const Request& request : requests) {
    EXPECT_EQ(request.method, "POST");
    EXPECT_FALSE(request.headers.contains("content-type"));
  }
}

TEST_F(BlockTransfers, ABlockIsOnTheWireInItsOwnFrame) {
  std::promise<void> arrived;
  const LoopbackServer server([&](const Request&, Connection&) { arrived.set_value(); });
  Start(server, "HttpPostEx(url, BODY:sub(1, 2049)");
  Step();
  EXPECT_THAT(server.Requests(), IsEmpty());
  Step();
  // The wait runs no frames, so the last block must have left in the Step above.
  EXPECT_EQ(arrived.get_future().wait_for(30s), std::future_status::ready);
}

TEST_F(BlockTransfers, AMissingCallbackEndsTheTransferInTheLog) {
  const LoopbackServer server(Answering(200, "block"));
  Set("url", server.Url());
  // Without a block callback, neither of the other two may be called.
  Run("KvHttpClient.HttpGetEx(url, nil, note('ex', 'done'), failure('ex'))");
  Step(5);
  EXPECT_EQ(Heard("ex"), "");
  EXPECT_EQ(log.TakeErrors().size(), 1U);
}

}  // namespace
}  // namespace kv
