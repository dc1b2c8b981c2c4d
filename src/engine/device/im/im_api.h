// The chat and voice service: login, rooms, messages, gifts, voice, downloads and translation.
// Each call answers at once with a code; what the service reports later comes to the listeners.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/device/im/extra_gif_param.h"
#include "engine/device/im/im_listeners.h"
#include "engine/device/im/im_types.h"

namespace kv {

// Main thread only. The keys, secrets, passwords and tokens that it is given are never logged or
// kept.
class IMAPI {
 public:
  // The one last installed, else the service inside this process (in_process_im.h).
  static IMAPI& Instance();
  static void Install(std::unique_ptr<IMAPI> api);

  IMAPI() = default;
  IMAPI(const IMAPI&) = delete;
  IMAPI& operator=(const IMAPI&) = delete;
  virtual ~IMAPI() = default;

  // One listener of each kind, or null for none. A listener must be taken away before it dies.
  virtual void SetAudioPlayListen(AudioPlayListen* listen) = 0;
  virtual void SetChatRoomListen(ChatRoomListen* listen) = 0;
  virtual void SetContactListen(ContactListen* listen) = 0;
  virtual void SetDownloadListen(DownloadListen* listen) = 0;
  virtual void SetFriendListen(FriendListen* listen) = 0;
  virtual void SetLocationListen(LocationListen* listen) = 0;
  virtual void SetLoginListen(LoginListen* listen) = 0;
  virtual void SetMessageListen(MessageListen* listen) = 0;
  virtual void SetNoticeListen(NoticeListen* listen) = 0;
  virtual void SetReconnectListen(ReconnectListen* listen) = 0;
  virtual void SetUserProfileListen(UserProfileListen* listen) = 0;

  virtual ErrorCode Init(const std::string& appKey, const std::string& appSecret,
                         ServerZone serverZone) = 0;

  virtual ErrorCode Login(const std::string& userID, const std::string& password,
                          const std::string& token) = 0;
  virtual ErrorCode Logout() = 0;

  virtual ErrorCode JoinChatRoom(const std::string& chatRoomID) = 0;
  virtual ErrorCode LeaveChatRoom(const std::string& chatRoomID) = 0;
  virtual ErrorCode LeaveAllChatRooms() = 0;

  // Those that take a request id fill it in, and leave it 0 when they fail at once. Ids stay
  // below 2^53, so scripts hold them exactly.
  virtual ErrorCode SendTextMessage(const std::string& receiverID, ChatType chatType,
                                    const std::string& content, const std::string& attachParam,
                                    std::uint64_t& requestID) = 0;
  virtual ErrorCode SendGift(const std::string& anchorID, const std::string& channel, int giftID,
                             int giftCount, const ExtraGifParam& param, std::uint64_t& serial) = 0;

  // Voice messages: recording starts with one of the first two, and StopAudioMessage sends it.
  virtual ErrorCode SendAudioMessage(const std::string& receiverID, ChatType chatType,
                                     std::uint64_t& requestID) = 0;
  virtual ErrorCode SendOnlyAudioMessage(const std::string& receiverID, ChatType chatType,
                                         std::uint64_t& requestID) = 0;
  virtual ErrorCode StopAudioMessage(const std::string& param) = 0;
  virtual ErrorCode CancleAudioMessage() = 0;

  virtual ErrorCode StartPlayAudio(const std::string& path) = 0;
  virtual ErrorCode StopPlayAudio() = 0;
  virtual bool IsPlaying() = 0;
  virtual void SetVolume(float volume) = 0;  // from 0 to 1

  // Speech recognition.
  virtual ErrorCode SetSpeechRecognizeLanguage(SpeechLanguage language) = 0;
  virtual ErrorCode SetOnlyRecognizeSpeechText(bool recognition) = 0;
  virtual ErrorCode StartAudioSpeech(std::uint64_t& requestID, bool translate) = 0;
  virtual ErrorCode StopAudioSpeech() = 0;
  virtual ErrorCode GetMicrophoneStatus() = 0;

  virtual ErrorCode SetDownloadAudioMessageSwitch(bool download) = 0;
  virtual ErrorCode DownloadAudioFile(std::uint64_t requestID, const std::string& savePath) = 0;
  virtual ErrorCode DownloadFileByUrl(const std::string& fromUrl, const std::string& savePath) = 0;
  virtual ErrorCode SetDownloadDir(const std::string& path) = 0;

  virtual void SetAudioCachePath(const std::string& path) = 0;
  virtual std::string GetAudioCachePath() = 0;
  virtual bool ClearAudioCachePath() = 0;
  virtual ErrorCode ConvertAMRToWav(const std::string& amrFilePath,
                                    const std::string& wavFilePath) = 0;

  virtual ErrorCode SetMessageRead(std::uint64_t messageID, bool read) = 0;

  // A blocked user's messages no longer reach this one.
  virtual ErrorCode BlockUser(const std::string& userID, bool block) = 0;
  virtual ErrorCode UnBlockAllUser() = 0;
  virtual ErrorCode GetBlockUsers() = 0;

  virtual ErrorCode Accusation(const std::string& userID, ChatType source, int reason,
                               const std::string& description, const std::string& extraParam) = 0;
  virtual ErrorCode QueryNotice() = 0;
  virtual ErrorCode GetForbiddenSpeakInfo() = 0;

  // With `pauseReceiveMessage` the messages that come meanwhile are only announced, through
  // OnRecvNewMessage, and OnResume delivers them.
  virtual void OnPause(bool pauseReceiveMessage) = 0;
  virtual void OnResume() = 0;

  // The callback is called once with the answer, unless the call fails at once.
  virtual ErrorCode TranslateText(const std::string& text, LanguageCode destLangCode,
                                  LanguageCode srcLangCode,
                                  std::shared_ptr<TranslateCallback> callback) = 0;
};

}  // namespace kv
