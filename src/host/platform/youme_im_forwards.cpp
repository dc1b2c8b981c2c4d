// The static calls, each passed on to the service as it is.
#include <memory>
#include <utility>

#include "host/platform/youme_im.h"

namespace kv {
namespace {

// Fetches the instance afresh for each call, so these forwards keep no pointer or state of their
// own. What must be called first, or in what order, is up to the service; nothing is checked here.
IMAPI& Api() { return IMAPI::Instance(); }

// Holds the script's function for as long as the service holds the callback.
class ScriptTranslation final : public TranslateCallback {
 public:
  // Takes the function by value and moves it on, so a caller that moves its own in, as
  // TranslateText does, hands it over without a copy.
  explicit ScriptTranslation(ScriptFunction function) : function_(std::move(function)) {}

  // Runs when and where the service calls it: nothing here moves the call to another thread. The
  // source language comes before the destination here, the other way round from TranslateText, and
  // the script gets them in this order.
  void OnTranslateTextComplete(ErrorCode errorcode, const std::string& text,
                               LanguageCode srcLangCode, LanguageCode destLangCode) override {
    // An empty function is skipped, so TranslateText may be given one; the result is then dropped.
    if (function_) function_(errorcode, text, srcLangCode, destLangCode);
  }

 private:
  ScriptFunction function_;
};

}  // namespace

ErrorCode YoumeIm::Login(const std::string& userId, const std::string& userPasswd,
                         const std::string& strToken) {
  return Api().Login(userId, userPasswd, strToken);
}

ErrorCode YoumeIm::Logout() { return Api().Logout(); }

ErrorCode YoumeIm::JoinChatRoom(const std::string& chatRoomId) {
  return Api().JoinChatRoom(chatRoomId);
}

ErrorCode YoumeIm::LeaveChatRoom(const std::string& chatRoomId) {
  return Api().LeaveChatRoom(chatRoomId);
}

ErrorCode YoumeIm::LeaveAllChatRooms() { return Api().LeaveAllChatRooms(); }

// The id goes out through a pointer, while the service takes a reference. iRequestID must not be
// null, as it is written before the service is called. It is set to 0 first, so that the caller
// reads 0 and not a stale value if the service returns without writing an id.
ErrorCode YoumeIm::SendTextMessage(const std::string& chatRoomId, ChatType chatType,
                                   const std::string& content, const std::string& strAttachParam,
                                   std::uint64_t* iRequestID) {
  *iRequestID = 0;
  return Api().SendTextMessage(chatRoomId, chatType, content, strAttachParam, *iRequestID);
}

// The id follows the same rule as in SendTextMessage: a pointer that is not null, and 0 until the
// service writes it.
ErrorCode YoumeIm::SendAudioMessage(const std::string& chatRoomId, ChatType chatType,
                                    std::uint64_t* iRequestID) {
  *iRequestID = 0;
  return Api().SendAudioMessage(chatRoomId, chatType, *iRequestID);
}

ErrorCode YoumeIm::SendOnlyAudioMessage(const std::string& chatRoomId, ChatType chatType,
                                        std::uint64_t* iRequestID) {
  *iRequestID = 0;
  return Api().SendOnlyAudioMessage(chatRoomId, chatType, *iRequestID);
}

// Goes to the service under another name, StopAudioMessage; its counterpart UserCancelSendVoice
// goes to CancleAudioMessage.
ErrorCode YoumeIm::UserEndSendVoice(const std::string& paramStr) {
  return Api().StopAudioMessage(paramStr);
}

ErrorCode YoumeIm::UserCancelSendVoice() { return Api().CancleAudioMessage(); }

// Makes the same service call as UserCancelSendVoice but drops the result; use that one where the
// error code matters.
void YoumeIm::CancleAudioMessage() { Api().CancleAudioMessage(); }

ErrorCode YoumeIm::StartPlayAudio(const std::string& strPath) {
  return Api().StartPlayAudio(strPath);
}

ErrorCode YoumeIm::StopPlayAudio() { return Api().StopPlayAudio(); }

bool YoumeIm::IsPlaying() { return Api().IsPlaying(); }

void YoumeIm::SetVolume(float volume) { Api().SetVolume(volume); }

ErrorCode YoumeIm::SetSpeechRecognizeLanguage(SpeechLanguage language) {
  return Api().SetSpeechRecognizeLanguage(language);
}

ErrorCode YoumeIm::SetOnlyRecognizeSpeechText(bool recognition) {
  return Api().SetOnlyRecognizeSpeechText(recognition);
}

ErrorCode YoumeIm::StartAudioSpeech(bool translate, std::uint64_t* iRequestID) {
  *iRequestID = 0;
  // The service takes the id first and the flag second, the reverse of this method's own order.
  return Api().StartAudioSpeech(*iRequestID, translate);
}

ErrorCode YoumeIm::StopAudioSpeech() { return Api().StopAudioSpeech(); }

// The return value is an ErrorCode and there is no output parameter, so the answer has to be read
// from the code itself.
ErrorCode YoumeIm::GetMicrophoneStatus() { return Api().GetMicrophoneStatus(); }

ErrorCode YoumeIm::SetDownloadAudioMessageSwitch(bool download) {
  return Api().SetDownloadAudioMessageSwitch(download);
}

// Here the id is an input, taken by value, unlike the ids that the send calls fill in.
ErrorCode YoumeIm::DownloadAudioFile(std::uint64_t iRequestId, const std::string& strSavePath) {
  return Api().DownloadAudioFile(iRequestId, strSavePath);
}

ErrorCode YoumeIm::DownloadFileByUrl(const std::string& strFromUrl,
                                     const std::string& strSavePath) {
  return Api().DownloadFileByUrl(strFromUrl, strSavePath);
}

ErrorCode YoumeIm::SetDownloadDir(const std::string& path) { return Api().SetDownloadDir(path); }

void YoumeIm::SetAudioCachePath(const std::string& cachePath) {
  Api().SetAudioCachePath(cachePath);
}

std::string YoumeIm::GetAudioCachePath() { return Api().GetAudioCachePath(); }

bool YoumeIm::ClearAudioCachePath() { return Api().ClearAudioCachePath(); }

ErrorCode YoumeIm::ConvertAMRToWav(const std::string& amrFilePath, const std::string& wavFielPath) {
  return Api().ConvertAMRToWav(amrFilePath, wavFielPath);
}

ErrorCode YoumeIm::SetMessageRead(std::uint64_t messageID, bool read) {
  return Api().SetMessageRead(messageID, read);
}

ErrorCode YoumeIm::BlockUser(const std::string& userID, bool block) {
  return Api().BlockUser(userID, block);
}

ErrorCode YoumeIm::UnBlockAllUser() { return Api().UnBlockAllUser(); }

// Returns only an ErrorCode, so the list itself does not come back through this call. The same
// holds for QueryNotice and GetForbiddenSpeakInfo.
ErrorCode YoumeIm::GetBlockUsers() { return Api().GetBlockUsers(); }

ErrorCode YoumeIm::Accusation(const std::string& userID, ChatType source, int reason,
                              const std::string& description, const std::string& extraParam) {
  return Api().Accusation(userID, source, reason, description, extraParam);
}

ErrorCode YoumeIm::QueryNotice() { return Api().QueryNotice(); }

ErrorCode YoumeIm::GetForbiddenSpeakInfo() { return Api().GetForbiddenSpeakInfo(); }

void YoumeIm::PauseIm(bool pauseReceiveMessage) { Api().OnPause(pauseReceiveMessage); }

void YoumeIm::OnResume() { Api().OnResume(); }

ErrorCode YoumeIm::SendGift(const std::string& strAnchorId, const std::string& strChannel,
                            int iGiftID, int iGiftCount, const std::string& extParamJson,
                            std::uint64_t* serial) {
  // The service takes the extras as an ExtraGifParam, not as text, so the JSON is parsed into a
  // local one first. It lives until this method returns.
  ExtraGifParam param;
  param.ParseFromJsonString(extParamJson);
  *serial = 0;
  return Api().SendGift(strAnchorId, strChannel, iGiftID, iGiftCount, param, *serial);
}

// Returns nothing, so the script learns the outcome, an error included, only through the callback.
void YoumeIm::TranslateText(const std::string& text, LanguageCode destLangCode,
                            LanguageCode srcLangCode, ScriptFunction callback) {
  // The new object is handed to the service and no reference is kept here, so the script's
  // function lives as long as the service holds on to it.
  Api().TranslateText(text, destLangCode, srcLangCode,
                      std::make_shared<ScriptTranslation>(std::move(callback)));
}

}  // namespace kv
