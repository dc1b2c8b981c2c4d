/*
 * Drives several chat clients inside one process and compares what each of them hears with the
 * expected lines. An Ear turns listener callbacks into text, and a Player ties one to a client. A
 * call returns its error code at once, while its answer and its effect on other clients' ears come
 * when the engine steps, so a test makes its calls, steps, and then takes the lines. Clients find
 * each other by user and room name with no server between them; only the download test starts one,
 * on the loopback address.
 */
#include "engine/device/im/in_process_im.h"

#include <fmt/format.h>

#include <string>
#include <vector>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "support/engine.h"
#include "support/loopback_server.h"

namespace kv {
namespace {

// Writes down what one client hears, a line each.
class Ear : public LoginListen,
            public ChatRoomListen,
            public MessageListen,
            public DownloadListen,
            public AudioPlayListen {
 public:
  // In the order of arrival. Tests read it directly to show that nothing has come yet, and use
  // Take to empty it as well.
  std::vector<std::string> heard;

  void OnLogin(ErrorCode code, const std::string& user) override {
    Hear("login {} {}", code, user);
  }
  void OnLogout() override { Hear("logout"); }
  void OnKickOff() override { Hear("kicked off"); }
  void OnJoinRoom(ErrorCode code, const std::string& room) override {
    Hear("joined {} {}", code, room);
  }
  void OnLeaveRoom(ErrorCode code, const std::string& room) override {
    Hear("left {} {}", code, room);
  }
  void OnLeaveAllRooms(ErrorCode code) override { Hear("left all {}", code); }
  void OnUserJoinChatRoom(const std::string& room, const std::string& user) override {
    Hear("{} came into {}", user, room);
  }
  void OnUserLeaveChatRoom(const std::string& room, const std::string& user) override {
    Hear("{} went out of {}", user, room);
  }
  // A callback with an empty body leaves no line, so a test that expects an exact list does not
  // notice if it is called.
  void OnGetRoomMemberCount(ErrorCode, const std::string&, int) override {}
  void OnSendMessageStatus(std::uint64_t id, ErrorCode code, std::uint32_t sent, bool forbidden,
                           int reason, std::uint64_t forbidEnd) override {
    // The time differs from run to run, so it is checked against a lower bound and kept out of the
    // line.
    EXPECT_GT(sent, 1'600'000'000U);
    Hear("sent {} {} {} {} {}", id, code, forbidden, reason, forbidEnd);
  }
  void OnRecvMessage(const IMMessage& m) override {
    EXPECT_GT(m.createTime, 1'600'000'000);
    std::string body;
    // The body is read only as the type the message declares. Other types are still written down,
    // with an empty body.
    if (m.bodyType == MessageBodyType::Text) body = m.BodyAs<TextMessageBody>().content;
    if (m.bodyType == MessageBodyType::Gift) {
      const auto gift = m.BodyAs<GiftMessageBody>();
      body = fmt::format("{}x{} for {} {}", gift.giftCount, gift.giftID, gift.anchor,
                         gift.param.ToJsonString());
    }
    // The number in brackets is the chat type: the tests below see 1 for a private chat and 2 for
    // a room.
    Hear("got {} from {} to {} ({}): {}", m.requestID, m.senderID, m.receiverID, m.chatType, body);
  }
  void OnRecvNewMessage(ChatType chatType, const std::string& target) override {
    Hear("news {} {}", chatType, target);
  }
  void OnStartSendAudioMessage(std::uint64_t, ErrorCode, const std::string&, const std::string&,
                               int) override {}
  void OnSendAudioMessageStatus(std::uint64_t, ErrorCode, const std::string&, const std::string&,
                                int, std::uint32_t, bool, int, std::uint64_t) override {}
  void OnStopAudioSpeechStatus(ErrorCode, std::uint64_t, const std::string&, int, int,
                               const std::string&, const std::string&) override {}
  void OnQueryHistoryMessage(ErrorCode, const std::string&, int,
                             const std::vector<IMMessage>&) override {}
  void OnQueryRoomHistoryMessageFromServer(ErrorCode, const std::string&, int,
                                           const std::vector<IMMessage>&) override {}
  void OnAccusationResultNotify(int, const std::string&, std::uint32_t) override {}
  void OnGetForbiddenSpeakInfo(ErrorCode code, const std::vector<std::string>& rooms) override {
    Hear("forbidden {} {}", code, rooms.size());
  }
  void OnGetRecognizeSpeechText(std::uint64_t, ErrorCode, const std::string&) override {}
  void OnBlockUser(ErrorCode code, const std::string& user, bool block) override {
    Hear("block {} {} {}", code, user, block);
  }
  void OnUnBlockAllUser(ErrorCode code) override { Hear("unblock all {}", code); }
  void OnGetBlockUsers(ErrorCode code, const std::vector<std::string>& users) override {
    // Joined by commas, so the whole list becomes one field: "blocked 0 ann,eve".
    Hear("blocked {} {}", code, fmt::format("{}", fmt::join(users, ",")));
  }
  void OnRecordVolumeChange(float) override {}
  void OnDownload(ErrorCode, const IMMessage&, const std::string&) override {}
  void OnDownloadByUrl(ErrorCode code, const std::string& url, const std::string& path) override {
    Hear("downloaded {} {} {}", code, url, path);
  }
  void OnPlayCompletion(ErrorCode, const std::string&) override {}
  void OnGetMicrophoneStatus(AudioDeviceStatus status) override { Hear("microphone {}", status); }

  // What it heard since last asked.
  std::vector<std::string> Take() { return std::exchange(heard, {}); }

 private:
  // Codes and other enumerations as their numbers.
  template <class T>
  static auto Plain(const T& value) {
    // Decided at compile time, so ErrorCode::Success is written as 0 while texts and numbers pass
    // through unchanged.
    if constexpr (std::is_enum_v<T>) {
      return static_cast<int>(value);
    } else {
      return value;
    }
  }
  template <class... Args>
  void Hear(std::string_view format, const Args&... args) {
    // make_format_args refers to its arguments without copying them, so the converted values need
    // a named place that lasts until vformat is done.
    const auto values = std::make_tuple(Plain(args)...);
    heard.push_back(std::apply(
        [&](const auto&... plain) { return fmt::vformat(format, fmt::make_format_args(plain...)); },
        values));
  }
};

// The client is given the address of the ear, so a Player must stay where it was built and not be
// copied or moved.
struct Player {
  // Connects the ear but neither initialises nor logs in, for tests that start from that state.
  Player() {
    im.SetLoginListen(&ear);
    im.SetChatRoomListen(&ear);
    im.SetMessageListen(&ear);
    im.SetDownloadListen(&ear);
    im.SetAudioPlayListen(&ear);
  }

  // Initialised and logged in, with the answer already heard.
  explicit Player(const std::string& user) : Player() {
    // The calls succeed here, but the "login 0 ..." line arrives with the next step. A test either
    // clears it with Settle or expects it first.
    EXPECT_EQ(im.Init("app key", "app secret", ServerZone::China), ErrorCode::Success);
    EXPECT_EQ(im.Login(user, "password", "token"), ErrorCode::Success);
  }

  InProcessIm im;
  Ear ear;
};

class InProcessImTest : public Engine {
 protected:
  // Steps one frame, and then takes what each heard.
  static void Settle(std::initializer_list<Player*> players) {
    // One step serves every client. A player that is not in the list keeps its lines.
    Step();
    for (Player* player : players) player->ear.heard.clear();
  }

  std::uint64_t SendText(Player& player, const std::string& to, ChatType type,
                         const std::string& text, ErrorCode expected = ErrorCode::Success) {
    // Starts at a value that is not 0, so a refused call that left the id untouched would be
    // noticed: tests expect 0 then.
    std::uint64_t id = 99;
    EXPECT_EQ(player.im.SendTextMessage(to, type, text, "", id), expected);
    return id;
  }
};

TEST_F(InProcessImTest, LoginIsAnsweredInALaterFrame) {
  Player ann;
  EXPECT_EQ(ann.im.Login("ann", "", ""), ErrorCode::NotInit);
  // A refused Init leaves the client as it was, and the next one can still succeed.
  EXPECT_EQ(ann.im.Init("", "secret", ServerZone::China), ErrorCode::InvalidParam);
  EXPECT_EQ(ann.im.Init("key", "secret", ServerZone::China), ErrorCode::Success);
  EXPECT_EQ(ann.im.Login("", "", ""), ErrorCode::InvalidParam);
  EXPECT_EQ(ann.im.Logout(), ErrorCode::NotLogin);

  EXPECT_EQ(ann.im.Login("ann", "pw", "token"), ErrorCode::Success);
  // The client counts as logged in from the moment of the call, before the answer is heard. The
  // refused second login adds no line of its own.
  EXPECT_EQ(ann.im.Login("ann", "pw", "token"), ErrorCode::AlreadyLogin);
  EXPECT_THAT(ann.ear.heard, IsEmpty());
  Step();
  EXPECT_THAT(ann.ear.Take(), ElementsAre("login 0 ann"));

  EXPECT_EQ(ann.im.Logout(), ErrorCode::Success);
  Step();
  EXPECT_THAT(ann.ear.Take(), ElementsAre("logout"));
}

TEST_F(InProcessImTest, TheSameUserLoggingInElsewhereKicksTheFirstOff) {
  Player first("ann");
  first.im.JoinChatRoom("hall");
  Player bob("bob");
  bob.im.JoinChatRoom("hall");
  Settle({&first, &bob});

  // A second client takes over the name. The first one's place in the room is given up and not
  // passed on, which is why bob hears ann leave.
  Player second("ann");
  Step();
  EXPECT_THAT(first.ear.Take(), ElementsAre("kicked off"));
  EXPECT_THAT(bob.ear.Take(), ElementsAre("ann went out of hall"));
  EXPECT_EQ(first.im.JoinChatRoom("hall"), ErrorCode::NotLogin);
  // The name now belongs to the second client, so the message goes there and the first hears
  // nothing.
  SendText(bob, "ann", ChatType::PrivateChat, "which one?");
  Step();
  EXPECT_THAT(first.ear.Take(), IsEmpty());
  // The login line came with the earlier step and was not taken then, so it stands before the
  // message.
  EXPECT_THAT(second.ear.Take(), ElementsAre("login 0 ann", HasSubstr("from bob to ann (1)")));
}

TEST_F(InProcessImTest, RoomMessagesReachTheOtherMembersInOrder) {
  Player ann("ann");
  Player bob("bob");
  Player cid("cid");
  EXPECT_EQ(ann.im.JoinChatRoom("hall"), ErrorCode::Success);
  bob.im.JoinChatRoom("hall");
  Step();
  // Ann was in the room first and hears bob arrive. Her own entry is told to her as "joined", not
  // as "came into".
  EXPECT_THAT(ann.ear.Take(), ElementsAre("login 0 ann", "joined 0 hall", "bob came into hall"));
  Settle({&bob, &cid});

  // Cid is logged in but never joined the room, so the message is refused with no id.
  EXPECT_EQ(SendText(cid, "hall", ChatType::RoomChat, "hi", ErrorCode::NotInRoom), 0U);
  const std::uint64_t first = SendText(ann, "hall", ChatType::RoomChat, "one");
  const std::uint64_t second = SendText(ann, "hall", ChatType::RoomChat, "two");
  EXPECT_GT(second, first);
  // Up to 2 to the power of 53 a double holds every whole number exactly, so an id below it
  // survives being stored as one.
  EXPECT_LT(second, std::uint64_t{1} << 53);
  EXPECT_THAT(bob.ear.heard, IsEmpty());
  Step();
  // A sender hears how the sending went but does not get the message back.
  EXPECT_THAT(ann.ear.Take(), ElementsAre(fmt::format("sent {} 0 false 0 0", first),
                                          fmt::format("sent {} 0 false 0 0", second)));
  EXPECT_THAT(bob.ear.Take(), ElementsAre(fmt::format("got {} from ann to hall (2): one", first),
                                          fmt::format("got {} from ann to hall (2): two", second)));
  EXPECT_THAT(cid.ear.Take(), IsEmpty());

  // Leaving takes effect with the call, though its answer comes a step later: a second attempt is
  // already refused, and the message sent next no longer reaches bob.
  EXPECT_EQ(bob.im.LeaveChatRoom("hall"), ErrorCode::Success);
  EXPECT_EQ(bob.im.LeaveChatRoom("hall"), ErrorCode::NotInRoom);
  SendText(ann, "hall", ChatType::RoomChat, "anyone?");
  Step();
  EXPECT_THAT(bob.ear.Take(), ElementsAre("left 0 hall"));
  EXPECT_THAT(ann.ear.Take(), ElementsAre("bob went out of hall", HasSubstr("sent")));
}

TEST_F(InProcessImTest, APrivateMessageReachesItsUserOrReportsThemOffline) {
  Player ann("ann");
  Player bob("bob");
  Settle({&ann, &bob});

  const std::uint64_t id = SendText(ann, "bob", ChatType::PrivateChat, "psst");
  // Nobody is logged in as dan. The call itself still succeeds, and the failure arrives later as
  // code 6 in the status.
  const std::uint64_t lost = SendText(ann, "dan", ChatType::PrivateChat, "hello?");
  // One fault in each case: no receiver, an unknown chat type, no text.
  for (const auto& [to, type, text] : {std::tuple{"", ChatType::PrivateChat, "x"},
                                       {"bob", ChatType::Unknown, "x"},
                                       {"bob", ChatType::PrivateChat, ""}}) {
    EXPECT_EQ(SendText(ann, to, type, text, ErrorCode::InvalidParam), 0U);
  }
  Step();
  EXPECT_THAT(bob.ear.Take(), ElementsAre(fmt::format("got {} from ann to bob (1): psst", id)));
  EXPECT_THAT(ann.ear.Take(), ElementsAre(fmt::format("sent {} 0 false 0 0", id),
                                          fmt::format("sent {} 6 false 0 0", lost)));
  // Bob can mark the message he received as read, but not the one that went to dan.
  EXPECT_EQ(bob.im.SetMessageRead(id, true), ErrorCode::Success);
  EXPECT_EQ(bob.im.SetMessageRead(lost, true), ErrorCode::InvalidParam);
}

TEST_F(InProcessImTest, ABlockedUserNoLongerReachesTheOneWhoBlocked) {
  Player ann("ann");
  Player bob("bob");
  ann.im.JoinChatRoom("hall");
  bob.im.JoinChatRoom("hall");
  EXPECT_EQ(bob.im.BlockUser("ann", true), ErrorCode::Success);
  // Blocking a user who is not logged in works too, and the list asked for in the same frame
  // already has both names.
  bob.im.BlockUser("eve", true);
  bob.im.GetBlockUsers();
  Step();
  // A superset is enough, since bob's ear also holds the lines for his login and the room.
  EXPECT_THAT(bob.ear.Take(), testing::IsSupersetOf({"block 0 ann true", "blocked 0 ann,eve"}));
  Settle({&ann});

  SendText(ann, "bob", ChatType::PrivateChat, "hey");
  SendText(ann, "hall", ChatType::RoomChat, "hey all");
  Step();
  // The block covers both the private message and the one to the room they share.
  EXPECT_THAT(bob.ear.Take(), IsEmpty());
  // The sender is told code 0 both times, so the block cannot be seen from the status.
  EXPECT_THAT(ann.ear.Take(), ElementsAre(HasSubstr(" 0 false"), HasSubstr(" 0 false")));

  // Lifting the block works for messages sent from then on. The two held back earlier do not turn
  // up later, as only "again" is heard.
  bob.im.UnBlockAllUser();
  SendText(ann, "bob", ChatType::PrivateChat, "again");
  Step();
  EXPECT_THAT(bob.ear.Take(), ElementsAre("unblock all 0", HasSubstr(": again")));
}

TEST_F(InProcessImTest, WhileReceivingIsPausedMessagesAreOnlyAnnounced) {
  Player ann("ann");
  Player bob("bob");
  ann.im.JoinChatRoom("hall");
  bob.im.JoinChatRoom("hall");
  Settle({&ann, &bob});

  bob.im.OnPause(true);
  SendText(ann, "bob", ChatType::PrivateChat, "one");
  SendText(ann, "hall", ChatType::RoomChat, "two");
  Step();
  // The news names the place to look: the sender for a private message and the room for a room
  // message.
  EXPECT_THAT(bob.ear.Take(), ElementsAre("news 1 ann", "news 2 hall"));
  // Resuming delivers nothing by itself. The messages held meanwhile come with the next step, in
  // the order they were sent.
  bob.im.OnResume();
  EXPECT_THAT(bob.ear.heard, IsEmpty());
  Step();
  EXPECT_THAT(bob.ear.Take(), ElementsAre(HasSubstr(": one"), HasSubstr(": two")));
}

TEST_F(InProcessImTest, AGiftGoesToTheRoomWithItsParameters) {
  Player ann("ann");
  Player bob("bob");
  ann.im.JoinChatRoom("hall");
  bob.im.JoinChatRoom("hall");
  Settle({&ann, &bob});

  ExtraGifParam param;
  param.nickname = "Ann";
  param.score = 12;
  std::uint64_t serial = 7;
  // Arguments 3 and 2 are the gift and the count, so the line below reads "2x3".
  EXPECT_EQ(ann.im.SendGift("bob", "hall", 3, 2, param, serial), ErrorCode::Success);
  EXPECT_GT(serial, 0U);
  // A count of 0 is refused, and the number from the successful call is set back to 0.
  EXPECT_EQ(ann.im.SendGift("bob", "hall", 3, 0, param, serial), ErrorCode::InvalidParam);
  EXPECT_EQ(serial, 0U);
  // Ann never joined the lobby, so the room is refused even though the gift itself is valid.
  EXPECT_EQ(ann.im.SendGift("bob", "lobby", 3, 1, param, serial), ErrorCode::NotInRoom);
  Step();
  // Bob gets the gift as a member of the room, with chat type 2, and is also named inside the body
  // as the one it is for.
  EXPECT_THAT(bob.ear.Take(),
              ElementsAre(HasSubstr(R"((2): 2x3 for bob {"nickname":"Ann","server_area":"")")));
}

TEST_F(InProcessImTest, WhatNeedsTheOutsideServiceOrAMicrophoneFailsAtOnce) {
  Player ann("ann");
  Settle({&ann});
  // The file must exist: playback checks for it first and reports FileNotExist for a missing one,
  // and only then the lack of an audio device.
  const auto audio = folder.Write("voice.amr", "#!AMR\n");
  std::uint64_t id = 5;
  // The calls are made while the list is being built, in the order written, so the index in a
  // failure message is the position of the call.
  const std::vector<std::pair<ErrorCode, ErrorCode>> calls = {
      {ann.im.SendAudioMessage("bob", ChatType::PrivateChat, id), ErrorCode::NoAudioDevice},
      {ann.im.SendOnlyAudioMessage("bob", ChatType::PrivateChat, id), ErrorCode::NoAudioDevice},
      {ann.im.StopAudioMessage(""), ErrorCode::NoAudioDevice},
      {ann.im.CancleAudioMessage(), ErrorCode::NoAudioDevice},
      {ann.im.StartAudioSpeech(id, true), ErrorCode::NoAudioDevice},
      {ann.im.StopAudioSpeech(), ErrorCode::NoAudioDevice},
      {ann.im.StartPlayAudio(audio.string()), ErrorCode::NoAudioDevice},
      {ann.im.StartPlayAudio("missing.wav"), ErrorCode::FileNotExist},
      {ann.im.ConvertAMRToWav(audio.string(), "out.wav"), ErrorCode::NotSupported},
      {ann.im.DownloadAudioFile(1, "out.amr"), ErrorCode::NoService},
      {ann.im.Accusation("bob", ChatType::PrivateChat, 1, "rude", ""), ErrorCode::NoService},
      {ann.im.QueryNotice(), ErrorCode::NoService},
      {ann.im.TranslateText("hi", LanguageCode::English, LanguageCode::Auto, nullptr),
       ErrorCode::NoService},
      {ann.im.GetMicrophoneStatus(), ErrorCode::Success},
      {ann.im.GetForbiddenSpeakInfo(), ErrorCode::Success},
      {ann.im.StopPlayAudio(), ErrorCode::Success},
      {ann.im.SetSpeechRecognizeLanguage(SpeechLanguage::English), ErrorCode::Success},
      {ann.im.SetSpeechRecognizeLanguage(static_cast<SpeechLanguage>(6)), ErrorCode::InvalidParam},
  };
  for (std::size_t i = 0; i < calls.size(); ++i) {
    EXPECT_EQ(calls[i].first, calls[i].second) << "call " << i;
  }
  // It began as 5, so the failed audio calls that take it have reset it.
  EXPECT_EQ(id, 0U);
  EXPECT_FALSE(ann.im.IsPlaying());
  Step();
  // Only two of the calls have an answer to hear, and they come in the order of the calls.
  EXPECT_THAT(ann.ear.Take(), ElementsAre("microphone 3", "forbidden 0 0"));
}

TEST_F(InProcessImTest, AFileIsDownloadedByItsAddress) {
  const LoopbackServer server([](const LoopbackServer::Request& request, auto& client) {
    // An unknown path gets the same body with status 404, so a client that ignored the status
    // would save a file.
    client.Respond(request.path == "/voice" ? 200 : 404, "RIFF....WAVE");
  });
  Player ann;
  // Downloading needs Init but no login: this client never logs in.
  EXPECT_EQ(ann.im.DownloadFileByUrl(server.Url("/voice"), "x"), ErrorCode::NotInit);
  ann.im.Init("key", "secret", ServerZone::Singapore);
  EXPECT_EQ(ann.im.SetDownloadDir((folder.Path() / "downloads").string()), ErrorCode::Success);

  // The folders a and b do not exist yet, so the download has to create them.
  const std::string deep = (folder.Path() / "a/b/voice.wav").string();
  EXPECT_EQ(ann.im.DownloadFileByUrl(server.Url("/voice"), deep), ErrorCode::Success);
  // A bare name is placed in the download folder, but the callback reports it just as it was
  // given.
  EXPECT_EQ(ann.im.DownloadFileByUrl(server.Url("/voice"), "here.wav"), ErrorCode::Success);
  // Starting a download that will fail still returns Success. The failure comes through the
  // callback, as code 11.
  EXPECT_EQ(ann.im.DownloadFileByUrl(server.Url("/gone"), deep + ".2"), ErrorCode::Success);
  // The number of frames a transfer takes is not fixed, so the test waits for all three answers.
  StepUntil([&] { return ann.ear.heard.size() == 3; });
  // The downloads may finish in any order.
  EXPECT_THAT(ann.ear.Take(), testing::UnorderedElementsAre(
                                  fmt::format("downloaded 0 {} {}", server.Url("/voice"), deep),
                                  fmt::format("downloaded 0 {} here.wav", server.Url("/voice")),
                                  fmt::format("downloaded 11 {} {}.2", server.Url("/gone"), deep)));
  EXPECT_EQ(ReadFile(deep), "RIFF....WAVE");
  EXPECT_EQ(ReadFile(folder.Path() / "downloads/here.wav"), "RIFF....WAVE");
  // The failed download leaves no file behind, and the log mentions it once.
  EXPECT_FALSE(FileExists(deep + ".2"));
  EXPECT_EQ(log.Count("a chat download failed"), 1);
}

TEST_F(InProcessImTest, TheAudioCacheIsAFolderThatCanBeEmptied) {
  // Set before the client is made, so the default cache folder lies below it.
  Application::persistentDataPath = folder.Path().string();
  InProcessIm im;
  EXPECT_EQ(im.GetAudioCachePath(), (folder.Path() / "AudioCache").string());
  const auto cached = folder.Write("voices/1.amr", "#!AMR\n");
  im.SetAudioCachePath((folder.Path() / "voices").string());
  EXPECT_EQ(im.GetAudioCachePath(), (folder.Path() / "voices").string());
  // Clearing applies to the folder chosen just above, and removes a file that the client did not
  // put there.
  EXPECT_TRUE(im.ClearAudioCachePath());
  EXPECT_FALSE(FileExists(cached));
}

TEST(ExtraGifParams, TravelAsJsonWithEveryValueAText) {
  // The quotes in the name must be escaped on the way out, while characters outside ASCII are
  // written as they are.
  ExtraGifParam param{"Ann \"A\"", "north", "城", 10, 3, 1, "✨"};
  const std::string json = param.ToJsonString();
  EXPECT_EQ(json, R"({"nickname":"Ann \"A\"","server_area":"north","location":"城","score":"10",)"
                  R"("level":"3","vip_level":"1","extra":"✨"})");
  ExtraGifParam read;
  read.ParseFromJsonString(json);
  EXPECT_EQ(read, param);

  // Reading is more lenient than writing: a number may come bare or as a text, so 5 and "-2" are
  // both accepted.
  read.ParseFromJsonString(R"({"score": 5, "level": "-2", "vip_level": 0})");
  // The object still held Ann's values. Texts that the JSON lacks become empty, and do not keep
  // what was there.
  EXPECT_EQ(read, (ExtraGifParam{"", "", "", 5, -2, 0, ""}));
}

TEST(ExtraGifParams, RejectWhatIsNotOfTheirForm) {
  // In turn: not an object, no score, a fraction, a word, an empty text for a number, a name that
  // is not a text, a number beyond 32 bits, and no JSON at all.
  for (const std::string_view json : {
           R"([1, 2])",
           R"({"level": "1", "vip_level": "1"})",
           R"({"score": "1.5", "level": "1", "vip_level": "1"})",
           R"({"score": "ten", "level": "1", "vip_level": "1"})",
           R"({"score": 1, "level": "", "vip_level": "1"})",
           R"({"score": 1, "level": 1, "vip_level": 1, "nickname": 4})",
           R"({"score": 1e12, "level": 1, "vip_level": 1})",
           R"(not json)",
       }) {
    ExtraGifParam param{"kept", "", "", 1, 2, 3, ""};
    EXPECT_THROW(param.ParseFromJsonString(json), Error) << json;
    // A failed parse leaves the name it found, even in the case where the JSON has a nickname of
    // its own.
    EXPECT_EQ(param.nickname, "kept");
  }
}

}  // namespace
}  // namespace kv
