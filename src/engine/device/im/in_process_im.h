// The chat service inside this process, which reaches no outside service: login, rooms, blocking,
// and messages and gifts between the users who are logged in here. Each object is one client; all
// clients of the process share the users and rooms, so that a test, or a game that plays several
// users, can talk to itself.
//
// Listeners hear from it on the main thread, in a later frame. Message and gift ids count up from
// 1 for the whole process. Recording, voice messages, speech recognition, playing voice, AMR
// conversion, accusations, notices and translation need the outside service or a microphone and
// fail at once with their own codes; DownloadFileByUrl really downloads.
#pragma once

#include <memory>

#include "engine/device/im/im_api.h"

namespace kv {

class InProcessIm : public IMAPI {
 public:
  InProcessIm();
  ~InProcessIm() override;

  void SetAudioPlayListen(AudioPlayListen* listen) override;
  void SetChatRoomListen(ChatRoomListen* listen) override;
  void SetContactListen(ContactListen* listen) override;
  void SetDownloadListen(DownloadListen* listen) override;
  void SetFriendListen(FriendListen* listen) override;
  void SetLocationListen(LocationListen* listen) override;
  void SetLoginListen(LoginListen* listen) override;
  void SetMessageListen(MessageListen* listen) override;
  void SetNoticeListen(NoticeListen* listen) override;
  void SetReconnectListen(ReconnectListen* listen) override;
  void SetUserProfileListen(UserProfileListen* listen) override;

  ErrorCode Init(const std::string& appKey, const std::string& appSecret,
                 ServerZone serverZone) override;
  // A user logged in on another client is kicked off there. No account is checked: the users of
  // one process are all this machine's.
  ErrorCode Login(const std::string& userID, const std::string& password,
                  const std::string& token) override;
  ErrorCode Logout() override;

  ErrorCode JoinChatRoom(const std::string& chatRoomID) override;
  ErrorCode LeaveChatRoom(const std::string& chatRoomID) override;
  ErrorCode LeaveAllChatRooms() override;

  // The sender hears OnSendMessageStatus; the receiver, or every other member of the room, gets
  // the message unless it has blocked the sender.
  ErrorCode SendTextMessage(const std::string& receiverID, ChatType chatType,
                            const std::string& content, const std::string& attachParam,
                            std::uint64_t& requestID) override;
  // A gift goes to the room `channel`, as a room message of its own kind.
  ErrorCode SendGift(const std::string& anchorID, const std::string& channel, int giftID,
                     int giftCount, const ExtraGifParam& param, std::uint64_t& serial) override;

  ErrorCode SendAudioMessage(const std::string& receiverID, ChatType chatType,
                             std::uint64_t& requestID) override;
  ErrorCode SendOnlyAudioMessage(const std::string& receiverID, ChatType chatType,
                                 std::uint64_t& requestID) override;
  ErrorCode StopAudioMessage(const std::string& param) override;
  ErrorCode CancleAudioMessage() override;

  ErrorCode StartPlayAudio(const std::string& path) override;
  ErrorCode StopPlayAudio() override;
  bool IsPlaying() override;
  void SetVolume(float volume) override;

  ErrorCode SetSpeechRecognizeLanguage(SpeechLanguage language) override;
  ErrorCode SetOnlyRecognizeSpeechText(bool recognition) override;
  ErrorCode StartAudioSpeech(std::uint64_t& requestID, bool translate) override;
  ErrorCode StopAudioSpeech() override;
  // Answers through OnGetMicrophoneStatus: there is no microphone here.
  ErrorCode GetMicrophoneStatus() override;

  ErrorCode SetDownloadAudioMessageSwitch(bool download) override;
  ErrorCode DownloadAudioFile(std::uint64_t requestID, const std::string& savePath) override;
  // A relative save path is taken below the download folder, once one is set. The file's folder
  // is made when missing.
  ErrorCode DownloadFileByUrl(const std::string& fromUrl, const std::string& savePath) override;
  ErrorCode SetDownloadDir(const std::string& path) override;

  // By default "AudioCache" under the data folder.
  void SetAudioCachePath(const std::string& path) override;
  std::string GetAudioCachePath() override;
  bool ClearAudioCachePath() override;
  ErrorCode ConvertAMRToWav(const std::string& amrFilePath,
                            const std::string& wavFilePath) override;

  // For a message that this client has received.
  ErrorCode SetMessageRead(std::uint64_t messageID, bool read) override;

  ErrorCode BlockUser(const std::string& userID, bool block) override;
  ErrorCode UnBlockAllUser() override;
  ErrorCode GetBlockUsers() override;

  ErrorCode Accusation(const std::string& userID, ChatType source, int reason,
                       const std::string& description, const std::string& extraParam) override;
  ErrorCode QueryNotice() override;
  // Nobody is forbidden to speak here, so the answer is an empty list.
  ErrorCode GetForbiddenSpeakInfo() override;

  void OnPause(bool pauseReceiveMessage) override;
  void OnResume() override;

  ErrorCode TranslateText(const std::string& text, LanguageCode destLangCode,
                          LanguageCode srcLangCode,
                          std::shared_ptr<TranslateCallback> callback) override;

  struct Client;

 private:
  std::shared_ptr<Client> client_;
};

}  // namespace kv
