/*
 * Tests the chat component from both sides: events that a service raises must reach one registered
 * Lua function as a name followed by values, and calls from Lua must reach the service with the
 * expected arguments. Chat records the events as text in a Lua table, which Events() reads and
 * empties. Some of its tests call the listener methods directly, others use an in-process service
 * whose answers come in later frames. ChatForwards installs a strict mock before the component
 * exists and checks arguments, returned codes and request ids.
 */
#include "host/platform/youme_im.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/im/in_process_im.h"
#include "support/game.h"

namespace kv {
namespace {

using testing::_;
using testing::DoAll;
using testing::Return;
using testing::SaveArg;
using testing::SetArgReferee;

// The largest integer below 2^53, 9007199254740991: a double holds it and every smaller natural
// number exactly. An id that lost precision on its way through Lua would show up as a different
// number.
constexpr std::uint64_t kBigId = (std::uint64_t{1} << 53) - 1;

// An id handed in by reference, which the forward has set to 0.
auto Zeroed() { return testing::Eq(std::uint64_t{0}); }

// Keeps each event as one line: its name and values, texts quoted.
constexpr std::string_view kHearEvents = R"(
  events = {}
  function show(...)
    local shown = {}
    for i = 1, select("#", ...) do
      local value = select(i, ...)
      if type(value) == "string" then
        value = ("%q"):format(value)
      elseif type(value) == "number" and value == math.floor(value) then
        value = ("%.0f"):format(value)
      end
      shown[i] = tostring(value)
    end
    return table.concat(shown, " ")
  end
  function hear(...) events[#events + 1] = show(...) end
  YoumeIm.RegYoumeLuaCallback(hear)
  im = Engine.SceneObject("im"):AddComponent(YoumeIm))";

class Chat : public Game {
 protected:
  // show() keeps differences visible that tostring would blur. %q quotes texts, so "5" and 5 stay
  // apart, and writes a zero byte as \0; %.0f prints large ids without an exponent; select("#")
  // also counts nil values. The function is registered before the component is created, so an
  // event raised during creation would be recorded as well.
  void SetUp() override { Run(kHearEvents); }

  YoumeIm& Component() { return *YoumeIm::GetInstance(); }
  std::vector<std::string> Events() {
    std::vector<std::string> events;
    // Lua tables count from 1. The length is asked for again in each round, and the table is
    // emptied at the end so that the next check sees only new events.
    for (int i = 1; i <= Eval<int>("#events"); ++i) {
      events.push_back(Eval<std::string>(fmt::format("events[{}]", i)));
    }
    Run("events = {}");
    return events;
  }
};

IMMessage Message(MessageBodyType bodyType, MessageBody body = {}) {
  // The id is one below kBigId and shows as 9007199254740990; the room chat type shows as 2. A
  // change to these values has to be followed in the expected lines.
  return {kBigId - 1, "ann", "hall", 1'700'000'001, ChatType::RoomChat, bodyType, std::move(body)};
}

struct EventCase {
  std::function<void(YoumeIm&)> listen;  // as the service calls it
  std::string heard;
};

TEST_F(Chat, EveryEventReachesTheScriptWithItsValuesInOrder) {
  // Id 3 and count 2 come out as numbers followed by the chat type, the name "bob" is left out,
  // and the extra parameters become one JSON text in which even numbers are quoted: score 10 is
  // written as "10".
  const GiftMessageBody gift{3, 2, "bob", {"Ann", "north", "", 10, 4, 1, ""}};
  const std::vector<EventCase> cases = {
      {[](YoumeIm& im) { im.OnLogin(ErrorCode::Success, "ann"); }, R"("OnLogin" 0 "ann")"},
      {[](YoumeIm& im) { im.OnLogout(); }, R"("OnLogout")"},
      {[](YoumeIm& im) { im.OnKickOff(); }, R"("OnKickOff")"},
      {[](YoumeIm& im) { im.OnJoinRoom(ErrorCode{5}, "hall"); }, R"("OnJoinRoom" 5 "hall")"},
      {[](YoumeIm& im) { im.OnLeaveRoom(ErrorCode::Success, "hall"); },
       R"("OnLeaveRoom" 0 "hall")"},
      {[](YoumeIm& im) { im.OnLeaveAllRooms(ErrorCode{1007}); }, R"("OnLeaveAllRooms" 1007)"},
      {[](YoumeIm& im) {
         im.OnSendMessageStatus(kBigId, ErrorCode::Success, 4'000'000'000U, true, 3, kBigId - 9);
       },
       R"("OnSendMessageStatus" 9007199254740991 0 4000000000 true 3 9007199254740982)"},
      {[](YoumeIm& im) {
         im.OnRecvMessage(Message(MessageBodyType::Text, TextMessageBody{"你好 🎉", "attached"}));
       },
       R"("ReceiveTxtMessageCallback" 9007199254740990 "ann" "hall" 1700000001 "你好 🎉" 2)"},
      {[](YoumeIm& im) {
         // The content is binary, so the zero byte must not cut it short. The expected line is no
         // raw string because it needs the byte FF itself, which %q leaves as it is.
         im.OnRecvMessage(Message(MessageBodyType::Custom, CustomMessageBody{{'a', 0, 0xff}}));
       },
       "\"ReceiveCustomMessageCallback\" 9007199254740990 \"ann\" \"hall\" 1700000001 "
       "\"a\\0\xff\" 2"},
      {[](YoumeIm& im) { im.OnRecvMessage(Message(MessageBodyType::Emoji)); },
       R"("ReceiveEmojiMessageCallback" 9007199254740990 "ann" "hall" 1700000001 2)"},
      {[](YoumeIm& im) { im.OnRecvMessage(Message(MessageBodyType::Image)); },
       R"("ReceiveImageMessageCallback" 9007199254740990 "ann" "hall" 1700000001 2)"},
      {[](YoumeIm& im) {
         im.OnRecvMessage(Message(MessageBodyType::Voice, VoiceMessageBody{"hello", "extra", 4}));
       },
       R"("ReceiveVoiceMessageCallback" 9007199254740990 "ann" "hall" 1700000001 "hello" 2 4 )"
       R"("extra")"},
      {[](YoumeIm& im) { im.OnRecvMessage(Message(MessageBodyType::Video)); },
       R"("ReceiveVideoMessageCallback" 9007199254740990 "ann" "hall" 1700000001 2)"},
      {[](YoumeIm& im) {
         im.OnRecvMessage(
             Message(MessageBodyType::File, FileMessageBody{"map.png", 2048, FileType::Image}));
       },
       R"("ReceiveFileMessageCallback" 9007199254740990 "ann" "hall" 1700000001 "map.png" 2048 )"
       R"(2 2)"},
      {[&](YoumeIm& im) { im.OnRecvMessage(Message(MessageBodyType::Gift, gift)); },
       R"("ReceiveGiftMessageCallback" 9007199254740990 "ann" "hall" 1700000001 3 2 2 )"
       R"("{\"nickname\":\"Ann\",\"server_area\":\"north\",\"location\":\"\",\"score\":\"10\",)"
       R"(\"level\":\"4\",\"vip_level\":\"1\",\"extra\":\"\"}")"},
      {[](YoumeIm& im) { im.OnRecvNewMessage(ChatType::PrivateChat, "bob"); },
       R"("OnRecvNewMessage" 1 "bob")"},
      {[](YoumeIm& im) {
         // The service passes the request id first, but Lua hears the code first: 11 and Success
         // become 0 11.
         im.OnStartSendAudioMessage(11, ErrorCode::Success, "words", "/voice.amr", 5);
       },
       R"("StartSendAudioCallback" 0 11 "words" "/voice.amr" 5)"},
      {[](YoumeIm& im) {
         // The last three arguments, true, 1 and 99, do not reach Lua.
         im.OnSendAudioMessageStatus(11, ErrorCode{9}, "words", "/voice.amr", 5, 1'700'000'002U,
                                     true, 1, 99);
       },
       R"("SendAudioMessageCallback" 9 11 "words" "/voice.amr" 5 1700000002)"},
      {[](YoumeIm& im) {
         im.OnStopAudioSpeechStatus(ErrorCode::Success, 12, "http://files/v", 6, 4096, "/v.amr",
                                    "heard");
       },
       R"("OnStopAudioSpeechStatus" 0 12 "http://files/v" 6 4096 "/v.amr" "heard")"},
      {[](YoumeIm& im) { im.OnPlayCompletion(ErrorCode::Success, "/v.wav"); },
       R"("OnPlayCompletion" 0 "/v.wav")"},
      {[](YoumeIm& im) { im.OnGetMicrophoneStatus(AudioDeviceStatus::NoAuthority); },
       R"("OnGetMicrophoneStatus" 1)"},
      {[](YoumeIm& im) {
         im.OnDownload(ErrorCode::Success, Message(MessageBodyType::Voice), "/saved.amr");
       },
       R"("DownloadCallback" 0 "/saved.amr" 9007199254740990)"},
      {[](YoumeIm& im) { im.OnDownloadByUrl(ErrorCode{11}, "http://files/f", "/f"); },
       R"("DownloadByUrlCallback" 11 "http://files/f" "/f")"},
  };
  ASSERT_EQ(cases.size(), 23U);
  for (const EventCase& event : cases) {
    event.listen(Component());
    EXPECT_THAT(Events(), ElementsAre(event.heard));
  }
}

TEST_F(Chat, AScriptCallingAListenerOperationGetsWhatTheServiceWouldGive) {
  // Plain Lua tables take the place of the service's structures, and absent fields become empty
  // texts or 0, as the gift's line shows. Five calls give three lines, because the joining of
  // another user and a history query raise no event.
  Run(R"(
    im:OnRecvMessage({ requestID = 5, senderID = "ann", receiverID = "bob", createTime = 7,
                       chatType = 1, bodyType = 1, content = "hi" })
    im:OnRecvMessage({ requestID = 6, bodyType = 8, giftID = 3, giftCount = 1,
                       param = '{"score": 1, "level": 2, "vip_level": 3}' })
    im:OnUserJoinChatRoom("hall", "bob")
    im:OnQueryHistoryMessage(0, "ann", 0, { { requestID = 1, bodyType = 1 } })
    im:OnGetMicrophoneStatus(3))");
  EXPECT_THAT(Events(), ElementsAre(R"("ReceiveTxtMessageCallback" 5 "ann" "bob" 7 "hi" 1)",
                                    HasSubstr(R"("ReceiveGiftMessageCallback" 6 "" "" 0 3 1 0 )"),
                                    R"("OnGetMicrophoneStatus" 3)"));
}

TEST_F(Chat, MessagesOfNoKnownKindRaiseNothing) {
  Component().OnRecvMessage(Message(MessageBodyType::Unknown));
  Component().OnRecvMessage(Message(MessageBodyType{9}));
  Run("im:OnRecvMessage({ requestID = 1, bodyType = 9, content = 'new' })");
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Chat, OnlyTheLatestFunctionHearsUntilItIsReleased) {
  // Registering replaces the previous function; it does not add a second one. first would not stay
  // 0 if both were called.
  Run(R"(first = 0
         YoumeIm.RegYoumeLuaCallback(function() first = first + 1 end)
         YoumeIm.RegYoumeLuaCallback(hear))");
  Component().OnLogin(ErrorCode::Success, "ann");
  Component().DebugLogCallback("note");
  EXPECT_THAT(Events(), ElementsAre(R"("OnLogin" 0 "ann")", R"("DebugLogCallback" "note")"));
  EXPECT_TRUE(Eval<bool>("first == 0"));

  Run("YoumeIm.ReleaseYoumeLuaCallback()");
  Component().OnLogin(ErrorCode::Success, "ann");
  EXPECT_THAT(Events(), IsEmpty());
}

TEST_F(Chat, TheServiceInThisProcessAnswersInLaterFrames) {
  // A second client in the same process plays the other user. It joins the hall first, so it is
  // there when ann arrives and can write to her later.
  InProcessIm bob;
  bob.Init("key", "secret", ServerZone::China);
  bob.Login("bob", "", "");
  bob.JoinChatRoom("hall");
  Run(R"(assert(im == YoumeIm.GetInstance())
         assert(im:Init("key", "secret", 0) == 0)
         assert(YoumeIm.Login("ann", "password", "token") == 0)
         assert(YoumeIm.JoinChatRoom("hall") == 0)
         code, id = YoumeIm.SendTextMessage("bob", 1, "psst", "", 0))");
  EXPECT_TRUE(Eval<bool>("code == 0 and id > 0"));
  // The calls return code 0 and the id at once, but the events wait for the next frame.
  EXPECT_THAT(Events(), IsEmpty());
  Step();
  const auto id = Eval<std::uint64_t>("id");
  EXPECT_THAT(Events(), ElementsAre(R"("OnLogin" 0 "ann")", R"("OnJoinRoom" 0 "hall")",
                                    HasSubstr(fmt::format(R"("OnSendMessageStatus" {} 0 )", id))));

  std::uint64_t said = 0;
  bob.SendTextMessage("hall", ChatType::RoomChat, "hello", "", said);
  Step();
  // Between the room and the text stands the creation time, which differs from run to run, so the
  // line is checked at its start and its end.
  EXPECT_THAT(Events(),
              ElementsAre(AllOf(
                  HasSubstr(fmt::format(R"("ReceiveTxtMessageCallback" {} "bob" "hall")", said)),
                  testing::EndsWith(R"("hello" 2)"))));
}

TEST_F(Chat, AComponentThatIsGoneHearsNoMore) {
  Run(R"(im:Init("key", "secret", 0)
         Engine.Object.DestroyImmediate(im))");
  Step();
  // Raises a login event after the component is gone. A listener pointer left in the service would
  // now lead to a destroyed object.
  IMAPI::Instance().Login("ann", "", "");
  Step();
  EXPECT_THAT(Events(), IsEmpty());
  EXPECT_TRUE(Eval<bool>("YoumeIm.GetInstance() == nil"));
}

// Stands in for the chat service and records what it is asked. A pure virtual method added to
// IMAPI has to be added here too, or the class stays abstract and cannot be created. The positions
// of arguments matter as well: the expectations below name them by index when they fill in an id
// or save a value.
class MockIm : public IMAPI {
 public:
  MOCK_METHOD(void, SetAudioPlayListen, (AudioPlayListen*), (override));
  MOCK_METHOD(void, SetChatRoomListen, (ChatRoomListen*), (override));
  MOCK_METHOD(void, SetContactListen, (ContactListen*), (override));
  MOCK_METHOD(void, SetDownloadListen, (DownloadListen*), (override));
  MOCK_METHOD(void, SetFriendListen, (FriendListen*), (override));
  MOCK_METHOD(void, SetLocationListen, (LocationListen*), (override));
  MOCK_METHOD(void, SetLoginListen, (LoginListen*), (override));
  MOCK_METHOD(void, SetMessageListen, (MessageListen*), (override));
  MOCK_METHOD(void, SetNoticeListen, (NoticeListen*), (override));
  MOCK_METHOD(void, SetReconnectListen, (ReconnectListen*), (override));
  MOCK_METHOD(void, SetUserProfileListen, (UserProfileListen*), (override));
  MOCK_METHOD(ErrorCode, Init, (const std::string&, const std::string&, ServerZone), (override));
  MOCK_METHOD(ErrorCode, Login, (const std::string&, const std::string&, const std::string&),
              (override));
  MOCK_METHOD(ErrorCode, Logout, (), (override));
  MOCK_METHOD(ErrorCode, JoinChatRoom, (const std::string&), (override));
  MOCK_METHOD(ErrorCode, LeaveChatRoom, (const std::string&), (override));
  MOCK_METHOD(ErrorCode, LeaveAllChatRooms, (), (override));
  // The id is argument 4, counting from 0, and the expectation that fills it in relies on that
  // index.
  MOCK_METHOD(ErrorCode, SendTextMessage,
              (const std::string&, ChatType, const std::string&, const std::string&,
               std::uint64_t&),
              (override));
  MOCK_METHOD(ErrorCode, SendGift,
              (const std::string&, const std::string&, int, int, const ExtraGifParam&,
               std::uint64_t&),
              (override));
  MOCK_METHOD(ErrorCode, SendAudioMessage, (const std::string&, ChatType, std::uint64_t&),
              (override));
  MOCK_METHOD(ErrorCode, SendOnlyAudioMessage, (const std::string&, ChatType, std::uint64_t&),
              (override));
  MOCK_METHOD(ErrorCode, StopAudioMessage, (const std::string&), (override));
  MOCK_METHOD(ErrorCode, CancleAudioMessage, (), (override));
  MOCK_METHOD(ErrorCode, StartPlayAudio, (const std::string&), (override));
  MOCK_METHOD(ErrorCode, StopPlayAudio, (), (override));
  MOCK_METHOD(bool, IsPlaying, (), (override));
  MOCK_METHOD(void, SetVolume, (float), (override));
  MOCK_METHOD(ErrorCode, SetSpeechRecognizeLanguage, (SpeechLanguage), (override));
  MOCK_METHOD(ErrorCode, SetOnlyRecognizeSpeechText, (bool), (override));
  // Here the id comes first, while scripts pass the flag first and the id second.
  MOCK_METHOD(ErrorCode, StartAudioSpeech, (std::uint64_t&, bool), (override));
  MOCK_METHOD(ErrorCode, StopAudioSpeech, (), (override));
  MOCK_METHOD(ErrorCode, GetMicrophoneStatus, (), (override));
  MOCK_METHOD(ErrorCode, SetDownloadAudioMessageSwitch, (bool), (override));
  MOCK_METHOD(ErrorCode, DownloadAudioFile, (std::uint64_t, const std::string&), (override));
  MOCK_METHOD(ErrorCode, DownloadFileByUrl, (const std::string&, const std::string&), (override));
  MOCK_METHOD(ErrorCode, SetDownloadDir, (const std::string&), (override));
  MOCK_METHOD(void, SetAudioCachePath, (const std::string&), (override));
  MOCK_METHOD(std::string, GetAudioCachePath, (), (override));
  MOCK_METHOD(bool, ClearAudioCachePath, (), (override));
  MOCK_METHOD(ErrorCode, ConvertAMRToWav, (const std::string&, const std::string&), (override));
  MOCK_METHOD(ErrorCode, SetMessageRead, (std::uint64_t, bool), (override));
  MOCK_METHOD(ErrorCode, BlockUser, (const std::string&, bool), (override));
  MOCK_METHOD(ErrorCode, UnBlockAllUser, (), (override));
  MOCK_METHOD(ErrorCode, GetBlockUsers, (), (override));
  MOCK_METHOD(ErrorCode, Accusation,
              (const std::string&, ChatType, int, const std::string&, const std::string&),
              (override));
  MOCK_METHOD(ErrorCode, QueryNotice, (), (override));
  MOCK_METHOD(ErrorCode, GetForbiddenSpeakInfo, (), (override));
  MOCK_METHOD(void, OnPause, (bool), (override));
  MOCK_METHOD(void, OnResume, (), (override));
  MOCK_METHOD(ErrorCode, TranslateText,
              (const std::string&, LanguageCode, LanguageCode, std::shared_ptr<TranslateCallback>),
              (override));
};

// The forwards, against a service that says what it was asked.
class ChatForwards : public Chat {
 protected:
  // The mock has to be installed before Chat::SetUp creates the component. sdk is taken before the
  // move, since owned is empty afterwards. The mock is strict and has no expectations yet, so
  // creating the component must not call the service.
  void SetUp() override {
    auto owned = std::make_unique<testing::StrictMock<MockIm>>();
    sdk = owned.get();
    IMAPI::Install(std::move(owned));
    Chat::SetUp();
  }

  // Not owned: the mock was handed to IMAPI, and this pointer is valid only as long as the mock
  // lives there.
  testing::StrictMock<MockIm>* sdk = nullptr;
};

TEST_F(ChatForwards, InitMakesTheComponentEveryListenerAndThenInitialises) {
  YoumeIm* im = &Component();
  // Every expectation set while this object lives must be met in the order written, so all eleven
  // listeners are in place before Init runs.
  testing::InSequence order;
  EXPECT_CALL(*sdk, SetAudioPlayListen(im));
  EXPECT_CALL(*sdk, SetChatRoomListen(im));
  EXPECT_CALL(*sdk, SetContactListen(im));
  EXPECT_CALL(*sdk, SetDownloadListen(im));
  EXPECT_CALL(*sdk, SetFriendListen(im));
  EXPECT_CALL(*sdk, SetLocationListen(im));
  EXPECT_CALL(*sdk, SetLoginListen(im));
  EXPECT_CALL(*sdk, SetMessageListen(im));
  EXPECT_CALL(*sdk, SetNoticeListen(im));
  EXPECT_CALL(*sdk, SetReconnectListen(im));
  EXPECT_CALL(*sdk, SetUserProfileListen(im));
  // The 3 from Lua is HongKong, and the service's code 42 has to come back unchanged.
  EXPECT_CALL(*sdk, Init("key", "secret", ServerZone::HongKong)).WillOnce(Return(ErrorCode{42}));
  EXPECT_TRUE(Eval<bool>("im:Init('key', 'secret', 3) == 42"));
  testing::Mock::VerifyAndClearExpectations(sdk);
  // Destroying the component has to reset all eleven listeners; a pointer left behind could be
  // called after the object is gone.
  EXPECT_CALL(*sdk, SetAudioPlayListen(nullptr));
  EXPECT_CALL(*sdk, SetChatRoomListen(nullptr));
  EXPECT_CALL(*sdk, SetContactListen(nullptr));
  EXPECT_CALL(*sdk, SetDownloadListen(nullptr));
  EXPECT_CALL(*sdk, SetFriendListen(nullptr));
  EXPECT_CALL(*sdk, SetLocationListen(nullptr));
  EXPECT_CALL(*sdk, SetLoginListen(nullptr));
  EXPECT_CALL(*sdk, SetMessageListen(nullptr));
  EXPECT_CALL(*sdk, SetNoticeListen(nullptr));
  EXPECT_CALL(*sdk, SetReconnectListen(nullptr));
  EXPECT_CALL(*sdk, SetUserProfileListen(nullptr));
  Run("Engine.Object.DestroyImmediate(im)");
  Step();
}

TEST_F(ChatForwards, RequestIdsComeBackAfterTheCodeAsTheServiceFilledThemIn) {
  // The script passes 77 as the id, but the service must see 0; what it writes there is returned
  // after the code.
  EXPECT_CALL(*sdk, SendTextMessage("hall", ChatType::RoomChat, "hi", "attached", Zeroed()))
      .WillOnce(DoAll(SetArgReferee<4>(kBigId), Return(ErrorCode::Success)));
  // The id comes back even with a code other than Success: 9 and 31 give "9 31".
  EXPECT_CALL(*sdk, StartAudioSpeech(Zeroed(), true))
      .WillOnce(DoAll(SetArgReferee<0>(31), Return(ErrorCode{9})));
  EXPECT_CALL(*sdk, SendAudioMessage("bob", ChatType::PrivateChat, Zeroed()))
      .WillOnce(DoAll(SetArgReferee<2>(32), Return(ErrorCode::Success)));
  EXPECT_CALL(*sdk, SendOnlyAudioMessage("bob", ChatType::PrivateChat, Zeroed()))
      .WillOnce(DoAll(SetArgReferee<2>(33), Return(ErrorCode::Success)));
  Run(R"(answers = {
           show(YoumeIm.SendTextMessage("hall", 2, "hi", "attached", 77)),
           show(YoumeIm.StartAudioSpeech(true, 77)),
           show(YoumeIm.SendAudioMessage("bob", 1, 77)),
           show(YoumeIm.SendOnlyAudioMessage("bob", 1, 0)) })");
  EXPECT_EQ(Eval<std::string>("table.concat(answers, ', ')"),
            "0 9007199254740991, 9 31, 0 32, 0 33");
}

TEST_F(ChatForwards, AGiftsParametersAreReadBeforeAnythingIsSent) {
  ExtraGifParam sent;
  EXPECT_CALL(*sdk, SendGift("anchor", "hall", 3, 2, _, Zeroed()))
      .WillOnce(DoAll(SaveArg<4>(&sent), SetArgReferee<5>(kBigId), Return(ErrorCode::Success)));
  // Numbers may be given as JSON numbers or as texts: "9", 2 and "1" become 9, 2 and 1. Absent
  // text fields stay empty.
  Run(R"(code, serial = YoumeIm.SendGift("anchor", "hall", 3, 2,
           '{"nickname": "Ann", "score": "9", "level": 2, "vip_level": "1"}', 5))");
  EXPECT_EQ(Eval<std::string>("show(code, serial)"), "0 9007199254740991");
  EXPECT_EQ(sent, (ExtraGifParam{"Ann", "", "", 9, 2, 1, ""}));

  // The only expected SendGift call has been used up, so a second one would fail the test; the
  // missing level must raise its error before sending. An absent level is thus an error where
  // absent texts are not.
  EXPECT_THAT(ErrorOf(R"(YoumeIm.SendGift("anchor", "hall", 3, 2, '{"score": 9}', 0))"),
              HasSubstr("level"));
}

TEST_F(ChatForwards, ATranslationIsAnsweredOnceWithTheSourceLanguageFirst) {
  std::shared_ptr<TranslateCallback> answer;
  // Lua's 3 is English and 1 is simplified Chinese, so the request names the target first. The
  // answer comes in the opposite order, source before target, which shows as 1 3.
  EXPECT_CALL(*sdk,
              TranslateText("你好", LanguageCode::English, LanguageCode::ChineseSimplified, _))
      .Times(2)
      .WillRepeatedly(DoAll(SaveArg<3>(&answer), Return(ErrorCode::Success)));
  Run(R"(YoumeIm.TranslateText("你好", 3, 1, function(...) translated = show(...) end))");
  ASSERT_TRUE(answer);
  answer->OnTranslateTextComplete(ErrorCode::Success, "hello", LanguageCode::ChineseSimplified,
                                  LanguageCode::English);
  EXPECT_EQ(Eval<std::string>("translated"), R"(0 "hello" 1 3)");

  Run(R"(YoumeIm.TranslateText("你好", 3, 1, nil))");
  // Without a function the service still gets a callback object, and answering it must do nothing.
  answer->OnTranslateTextComplete(ErrorCode::Success, "hello", LanguageCode::ChineseSimplified,
                                  LanguageCode::English);
}

TEST_F(ChatForwards, OtherCallsPassTheirValuesOnAsTheyAre) {
  EXPECT_CALL(*sdk, StopAudioMessage("param")).WillOnce(Return(ErrorCode{1}));
  // Two script functions lead to this one service call; UserCancelSendVoice returns the code,
  // while CancleAudioMessage returns nothing.
  EXPECT_CALL(*sdk, CancleAudioMessage()).Times(2).WillRepeatedly(Return(ErrorCode{2}));
  EXPECT_CALL(*sdk, DownloadAudioFile(kBigId, "/save")).WillOnce(Return(ErrorCode{3}));
  // 0.25 is exact in binary, so the float comparison needs no tolerance.
  EXPECT_CALL(*sdk, SetVolume(0.25F));
  EXPECT_CALL(*sdk, IsPlaying()).WillOnce(Return(true));
  EXPECT_CALL(*sdk, GetAudioCachePath()).WillOnce(Return("/cache"));
  EXPECT_CALL(*sdk, Accusation("eve", ChatType::RoomChat, 4, "rude", "{}"))
      .WillOnce(Return(ErrorCode{5}));
  EXPECT_CALL(*sdk, SetMessageRead(kBigId, true)).WillOnce(Return(ErrorCode::Success));
  EXPECT_CALL(*sdk, OnPause(true));
  EXPECT_CALL(*sdk, OnResume());
  Run(R"(answers = {
           show(YoumeIm.UserEndSendVoice("param")),
           show(YoumeIm.UserCancelSendVoice()),
           show(YoumeIm.CancleAudioMessage()),
           show(YoumeIm.DownloadAudioFile(9007199254740991, "/save")),
           show(YoumeIm.SetVolume(0.25)),
           show(YoumeIm.IsPlaying()),
           show(YoumeIm.GetAudioCachePath()),
           show(YoumeIm.Accusation("eve", 2, 4, "rude", "{}")),
           show(YoumeIm.SetMessageRead(9007199254740991, true)),
           show(YoumeIm.OnPause(true)),
           show(YoumeIm.OnResume()) })");
  // An empty place stands for a call that returns no value; the two at the end belong to OnPause
  // and OnResume.
  EXPECT_EQ(Eval<std::string>("table.concat(answers, ',')"), R"(1,2,,3,,true,"/cache",5,0,,)");
}

}  // namespace
}  // namespace kv
