// The scripts' road to the chat and voice service: static calls that forward to IMAPI, and a
// component that hears the service and turns a chosen set of its news into events for one script
// function, which gets the event's name and then its values.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/device/im/im_api.h"
#include "engine/scene/behaviour.h"
#include "script/script_function.h"

namespace kv {

// A script that calls one of the listener operations gets exactly what the service's call would
// give. Each key, secret, password and token goes straight to the service.
class YoumeIm : public Behaviour,
                public AudioPlayListen,
                public ChatRoomListen,
                public ContactListen,
                public DownloadListen,
                public FriendListen,
                public LocationListen,
                public LoginListen,
                public MessageListen,
                public NoticeListen,
                public ReconnectListen,
                public UserProfileListen {
  KV_TYPE(Behaviour)

 public:
  ~YoumeIm() override;

  // The component created last.
  static YoumeIm* GetInstance() { return instance.Get(); }
  static void RegYoumeLuaCallback(ScriptFunction callback);
  static void ReleaseYoumeLuaCallback();

  // Makes this component the service's listener of every kind, then initialises the service.
  ErrorCode Init(const std::string& appKeyStr, const std::string& appSecretStr,
                 ServerZone serverZone);

  // Forwards (youme_im_forwards.cpp). Request ids come back after the code; the value given in
  // is not read.
  static ErrorCode Login(const std::string& userId, const std::string& userPasswd,
                         const std::string& strToken);
  static ErrorCode Logout();
  static ErrorCode JoinChatRoom(const std::string& chatRoomId);
  static ErrorCode LeaveChatRoom(const std::string& chatRoomId);
  static ErrorCode LeaveAllChatRooms();
  static ErrorCode SendTextMessage(const std::string& chatRoomId, ChatType chatType,
                                   const std::string& content, const std::string& strAttachParam,
                                   std::uint64_t* iRequestID);
  static ErrorCode SendAudioMessage(const std::string& chatRoomId, ChatType chatType,
                                    std::uint64_t* iRequestID);
  static ErrorCode SendOnlyAudioMessage(const std::string& chatRoomId, ChatType chatType,
                                        std::uint64_t* iRequestID);
  static ErrorCode UserEndSendVoice(const std::string& paramStr);
  static ErrorCode UserCancelSendVoice();
  static void CancleAudioMessage();
  static ErrorCode StartPlayAudio(const std::string& strPath);
  static ErrorCode StopPlayAudio();
  static bool IsPlaying();
  static void SetVolume(float volume);
  static ErrorCode SetSpeechRecognizeLanguage(SpeechLanguage language);
  static ErrorCode SetOnlyRecognizeSpeechText(bool recognition);
  static ErrorCode StartAudioSpeech(bool translate, std::uint64_t* iRequestID);
  static ErrorCode StopAudioSpeech();
  static ErrorCode GetMicrophoneStatus();
  static ErrorCode SetDownloadAudioMessageSwitch(bool download);
  static ErrorCode DownloadAudioFile(std::uint64_t iRequestId, const std::string& strSavePath);
  static ErrorCode DownloadFileByUrl(const std::string& strFromUrl, const std::string& strSavePath);
  static ErrorCode SetDownloadDir(const std::string& path);
  static void SetAudioCachePath(const std::string& cachePath);
  static std::string GetAudioCachePath();
  static bool ClearAudioCachePath();
  static ErrorCode ConvertAMRToWav(const std::string& amrFilePath, const std::string& wavFielPath);
  static ErrorCode SetMessageRead(std::uint64_t messageID, bool read);
  static ErrorCode BlockUser(const std::string& userID, bool block);
  static ErrorCode UnBlockAllUser();
  static ErrorCode GetBlockUsers();
  static ErrorCode Accusation(const std::string& userID, ChatType source, int reason,
                              const std::string& description, const std::string& extraParam);
  static ErrorCode QueryNotice();
  static ErrorCode GetForbiddenSpeakInfo();
  // "OnPause" to the scripts: the component's own OnPause is the engine's.
  static void PauseIm(bool pauseReceiveMessage);
  static void OnResume();
  // extParamJson is an ExtraGifParam's JSON text; one that it rejects raises before anything is
  // sent.
  static ErrorCode SendGift(const std::string& strAnchorId, const std::string& strChannel,
                            int iGiftID, int iGiftCount, const std::string& extParamJson,
                            std::uint64_t* serial);
  // callback(error code, translated text, source language, destination language), once.
  static void TranslateText(const std::string& text, LanguageCode destLangCode,
                            LanguageCode srcLangCode, ScriptFunction callback);

  // Raises "DebugLogCallback" with the text.
  void DebugLogCallback(const std::string& text);

  // The listener operations that raise events (youme_im_events.cpp).
  void OnLogin(ErrorCode errorcode, const std::string& userID) override;
  void OnLogout() override;
  void OnKickOff() override;
  void OnJoinRoom(ErrorCode errorcode, const std::string& roomID) override;
  void OnLeaveRoom(ErrorCode errorcode, const std::string& roomID) override;
  void OnLeaveAllRooms(ErrorCode errorcode) override;
  void OnSendMessageStatus(std::uint64_t requestID, ErrorCode errorcode, std::uint32_t sendTime,
                           bool isForbidRoom, int reasonType, std::uint64_t forbidEndTime) override;
  void OnRecvMessage(const IMMessage& message) override;
  void OnRecvNewMessage(ChatType chatType, const std::string& targetID) override;
  void OnStartSendAudioMessage(std::uint64_t requestID, ErrorCode errorcode,
                               const std::string& text, const std::string& audioPath,
                               int audioTime) override;
  void OnSendAudioMessageStatus(std::uint64_t requestID, ErrorCode errorcode,
                                const std::string& text, const std::string& audioPath,
                                int audioTime, std::uint32_t sendTime, bool isForbidRoom,
                                int reasonType, std::uint64_t forbidEndTime) override;
  void OnStopAudioSpeechStatus(ErrorCode errorcode, std::uint64_t requestID,
                               const std::string& downloadPath, int audioTime, int fileSize,
                               const std::string& localPath, const std::string& text) override;
  void OnPlayCompletion(ErrorCode errorcode, const std::string& path) override;
  void OnGetMicrophoneStatus(AudioDeviceStatus status) override;
  void OnDownload(ErrorCode errorcode, const IMMessage& message,
                  const std::string& savePath) override;
  void OnDownloadByUrl(ErrorCode errorcode, const std::string& fromUrl,
                       const std::string& savePath) override;

  // Those that raise nothing.
  void OnUserJoinChatRoom(const std::string& /*roomID*/, const std::string& /*userID*/) override {}
  void OnUserLeaveChatRoom(const std::string& /*roomID*/, const std::string& /*userID*/) override {}
  void OnGetRoomMemberCount(ErrorCode /*errorcode*/, const std::string& /*roomID*/,
                            int /*count*/) override {}
  void OnGetContact(ErrorCode /*errorcode*/,
                    const std::vector<std::string>& /*contacts*/) override {}
  void OnGetUserInfo(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                     const std::string& /*userInfo*/) override {}
  void OnQueryUserStatus(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                         bool /*online*/) override {}
  void OnFindUser(ErrorCode /*errorcode*/, const std::vector<std::string>& /*users*/) override {}
  void OnRequestAddFriend(ErrorCode /*errorcode*/, const std::string& /*userID*/) override {}
  void OnBeRequestAddFriendNotify(const std::string& /*userID*/,
                                  const std::string& /*comments*/) override {}
  void OnBeAddFriendNotify(const std::string& /*userID*/,
                           const std::string& /*comments*/) override {}
  void OnDealBeRequestAddFriend(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                                const std::string& /*comments*/, int /*dealResult*/) override {}
  void OnRequestAddFriendResultNotify(const std::string& /*userID*/,
                                      const std::string& /*comments*/,
                                      int /*dealResult*/) override {}
  void OnDeleteFriend(ErrorCode /*errorcode*/, const std::string& /*userID*/) override {}
  void OnBeDeleteFriendNotify(const std::string& /*userID*/) override {}
  void OnBlackFriend(ErrorCode /*errorcode*/, int /*type*/,
                     const std::string& /*userID*/) override {}
  void OnQueryFriends(ErrorCode /*errorcode*/, int /*type*/, int /*startIndex*/,
                      const std::vector<std::string>& /*friends*/) override {}
  void OnQueryFriendRequestList(ErrorCode /*errorcode*/, int /*startIndex*/,
                                const std::vector<std::string>& /*requests*/) override {}
  void OnUpdateLocation(ErrorCode /*errorcode*/, double /*longitude*/,
                        double /*latitude*/) override {}
  void OnGetNearbyObjects(ErrorCode /*errorcode*/, const std::vector<std::string>& /*users*/,
                          int /*startDistance*/, int /*endDistance*/) override {}
  void OnGetDistance(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                     int /*distance*/) override {}
  void OnQueryHistoryMessage(ErrorCode /*errorcode*/, const std::string& /*targetID*/,
                             int /*remain*/, const std::vector<IMMessage>& /*messages*/) override {}
  void OnQueryRoomHistoryMessageFromServer(ErrorCode /*errorcode*/, const std::string& /*roomID*/,
                                           int /*remain*/,
                                           const std::vector<IMMessage>& /*messages*/) override {}
  void OnAccusationResultNotify(int /*result*/, const std::string& /*userID*/,
                                std::uint32_t /*accusationTime*/) override {}
  void OnGetForbiddenSpeakInfo(ErrorCode /*errorcode*/,
                               const std::vector<std::string>& /*forbiddenRooms*/) override {}
  void OnGetRecognizeSpeechText(std::uint64_t /*requestID*/, ErrorCode /*errorcode*/,
                                const std::string& /*text*/) override {}
  void OnBlockUser(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                   bool /*block*/) override {}
  void OnUnBlockAllUser(ErrorCode /*errorcode*/) override {}
  void OnGetBlockUsers(ErrorCode /*errorcode*/,
                       const std::vector<std::string>& /*users*/) override {}
  void OnRecordVolumeChange(float /*volume*/) override {}
  void OnRecvNotice(std::uint64_t /*noticeID*/, int /*noticeType*/,
                    const std::string& /*channelID*/, const std::string& /*content*/) override {}
  void OnCancelNotice(std::uint64_t /*noticeID*/, const std::string& /*channelID*/) override {}
  void OnStartReconnect() override {}
  void OnRecvReconnectResult(ErrorCode /*result*/) override {}
  void OnQueryUserInfo(ErrorCode /*errorcode*/, const std::string& /*userID*/,
                       const std::string& /*nickname*/) override {}
  void OnSetUserInfo(ErrorCode /*errorcode*/) override {}
  void OnSwitchUserOnlineState(ErrorCode /*errorcode*/) override {}
  void OnSetPhotoUrl(ErrorCode /*errorcode*/, const std::string& /*photoUrl*/) override {}
  void OnUserInfoChangeNotify(const std::string& /*userID*/) override {}

 private:
  void OnCreate() override;

  // Calls the event function, when one is registered, with the name and the values.
  template <class... Values>
  static void Raise(std::string_view name, const Values&... values) {
    if (const ScriptFunction callback = youmeImLuaCallback) callback(name, values...);
  }
  // Takes the component away from the service once it is gone.
  static void StopListening(const YoumeIm* component);

  static inline Handle<YoumeIm> instance;
  static inline ScriptFunction youmeImLuaCallback;
  static inline const YoumeIm* listening_ = nullptr;  // the component that Init registered
};

}  // namespace kv
