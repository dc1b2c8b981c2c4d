#include "host/platform/youme_im.h"
#include "bindings/host/platform.h"
#include "script/class.h"

namespace kv {
namespace script {

// A message that a script hands to a listener operation is a table of the record's fields, with
// those of its kind beside the common ones: { requestID = 7, senderID = "ann", bodyType = 1,
// content = "hi", ... }. A gift's parameters are their JSON text, under "param".
template <>
struct Convert<IMMessage> : ConvertRecord {
  static IMMessage Check(lua_State* l, int at) {
    IMMessage message;
    ReadField(l, at, "requestID", message.requestID);
    ReadField(l, at, "senderID", message.senderID);
    ReadField(l, at, "receiverID", message.receiverID);
    ReadField(l, at, "createTime", message.createTime);
    ReadField(l, at, "chatType", message.chatType);
    ReadField(l, at, "bodyType", message.bodyType);
    switch (message.bodyType) {
      case MessageBodyType::Text: message.body = ReadText(l, at); break;
      case MessageBodyType::Custom: message.body = ReadCustom(l, at); break;
      case MessageBodyType::Voice: message.body = ReadVoice(l, at); break;
      case MessageBodyType::File: message.body = ReadFile(l, at); break;
      case MessageBodyType::Gift: message.body = ReadGift(l, at); break;
      default: break;
    }
    return message;
  }

 private:
  static TextMessageBody ReadText(lua_State* l, int at) {
    TextMessageBody body;
    ReadField(l, at, "content", body.content);
    ReadField(l, at, "attachParam", body.attachParam);
    return body;
  }
  static CustomMessageBody ReadCustom(lua_State* l, int at) {
    CustomMessageBody body;
    ReadField(l, at, "content", body.content);
    return body;
  }
  static VoiceMessageBody ReadVoice(lua_State* l, int at) {
    VoiceMessageBody body;
    ReadField(l, at, "text", body.text);
    ReadField(l, at, "param", body.param);
    ReadField(l, at, "duration", body.duration);
    return body;
  }
  static FileMessageBody ReadFile(lua_State* l, int at) {
    FileMessageBody body;
    ReadField(l, at, "fileName", body.fileName);
    ReadField(l, at, "fileSize", body.fileSize);
    ReadField(l, at, "fileType", body.fileType);
    return body;
  }
  static GiftMessageBody ReadGift(lua_State* l, int at) {
    GiftMessageBody body;
    ReadField(l, at, "giftID", body.giftID);
    ReadField(l, at, "giftCount", body.giftCount);
    ReadField(l, at, "anchor", body.anchor);
    std::string param;
    ReadField(l, at, "param", param);
    if (!param.empty()) body.param.ParseFromJsonString(param);
    return body;
  }
};

}  // namespace script

namespace {

void BindForwards(script::Class<YoumeIm, Behaviour>& type) {
  type.Static<&YoumeIm::Login>("Login")
      .Static<&YoumeIm::Logout>("Logout")
      .Static<&YoumeIm::JoinChatRoom>("JoinChatRoom")
      .Static<&YoumeIm::LeaveChatRoom>("LeaveChatRoom")
      .Static<&YoumeIm::LeaveAllChatRooms>("LeaveAllChatRooms")
      .Static<&YoumeIm::SendTextMessage>("SendTextMessage")
      .Static<&YoumeIm::SendAudioMessage>("SendAudioMessage")
      .Static<&YoumeIm::SendOnlyAudioMessage>("SendOnlyAudioMessage")
      .Static<&YoumeIm::UserEndSendVoice>("UserEndSendVoice")
      .Static<&YoumeIm::UserCancelSendVoice>("UserCancelSendVoice")
      .Static<&YoumeIm::CancleAudioMessage>("CancleAudioMessage")
      .Static<&YoumeIm::StartPlayAudio>("StartPlayAudio")
      .Static<&YoumeIm::StopPlayAudio>("StopPlayAudio")
      .Static<&YoumeIm::IsPlaying>("IsPlaying")
      .Static<&YoumeIm::SetVolume>("SetVolume")
      .Static<&YoumeIm::SetSpeechRecognizeLanguage>("SetSpeechRecognizeLanguage")
      .Static<&YoumeIm::SetOnlyRecognizeSpeechText>("SetOnlyRecognizeSpeechText")
      .Static<&YoumeIm::StartAudioSpeech>("StartAudioSpeech")
      .Static<&YoumeIm::StopAudioSpeech>("StopAudioSpeech")
      .Static<&YoumeIm::GetMicrophoneStatus>("GetMicrophoneStatus")
      .Static<&YoumeIm::SetDownloadAudioMessageSwitch>("SetDownloadAudioMessageSwitch")
      .Static<&YoumeIm::DownloadAudioFile>("DownloadAudioFile")
      .Static<&YoumeIm::DownloadFileByUrl>("DownloadFileByUrl")
      .Static<&YoumeIm::SetDownloadDir>("SetDownloadDir")
      .Static<&YoumeIm::SetAudioCachePath>("SetAudioCachePath")
      .Static<&YoumeIm::GetAudioCachePath>("GetAudioCachePath")
      .Static<&YoumeIm::ClearAudioCachePath>("ClearAudioCachePath")
      .Static<&YoumeIm::ConvertAMRToWav>("ConvertAMRToWav")
      .Static<&YoumeIm::SetMessageRead>("SetMessageRead")
      .Static<&YoumeIm::BlockUser>("BlockUser")
      .Static<&YoumeIm::UnBlockAllUser>("UnBlockAllUser")
      .Static<&YoumeIm::GetBlockUsers>("GetBlockUsers")
      .Static<&YoumeIm::Accusation>("Accusation")
      .Static<&YoumeIm::QueryNotice>("QueryNotice")
      .Static<&YoumeIm::GetForbiddenSpeakInfo>("GetForbiddenSpeakInfo")
      .Static<&YoumeIm::PauseIm>("OnPause")
      .Static<&YoumeIm::OnResume>("OnResume")
      .Static<&YoumeIm::SendGift>("SendGift")
      .Static<&YoumeIm::TranslateText>("TranslateText");
}

// The sixteen that raise events.
void BindEventListeners(script::Class<YoumeIm, Behaviour>& type) {
  type.Method<&YoumeIm::OnLogin>("OnLogin")
      .Method<&YoumeIm::OnLogout>("OnLogout")
      .Method<&YoumeIm::OnKickOff>("OnKickOff")
      .Method<&YoumeIm::OnJoinRoom>("OnJoinRoom")
      .Method<&YoumeIm::OnLeaveRoom>("OnLeaveRoom")
      .Method<&YoumeIm::OnLeaveAllRooms>("OnLeaveAllRooms")
      .Method<&YoumeIm::OnSendMessageStatus>("OnSendMessageStatus")
      .Method<&YoumeIm::OnRecvMessage>("OnRecvMessage")
      .Method<&YoumeIm::OnRecvNewMessage>("OnRecvNewMessage")
      .Method<&YoumeIm::OnStartSendAudioMessage>("OnStartSendAudioMessage")
      .Method<&YoumeIm::OnSendAudioMessageStatus>("OnSendAudioMessageStatus")
      .Method<&YoumeIm::OnStopAudioSpeechStatus>("OnStopAudioSpeechStatus")
      .Method<&YoumeIm::OnPlayCompletion>("OnPlayCompletion")
      .Method<&YoumeIm::OnGetMicrophoneStatus>("OnGetMicrophoneStatus")
      .Method<&YoumeIm::OnDownload>("OnDownload")
      .Method<&YoumeIm::OnDownloadByUrl>("OnDownloadByUrl");
}

void BindQuietListeners(script::Class<YoumeIm, Behaviour>& type) {
  type.Method<&YoumeIm::OnUserJoinChatRoom>("OnUserJoinChatRoom")
      .Method<&YoumeIm::OnUserLeaveChatRoom>("OnUserLeaveChatRoom")
      .Method<&YoumeIm::OnGetRoomMemberCount>("OnGetRoomMemberCount")
      .Method<&YoumeIm::OnGetContact>("OnGetContact")
      .Method<&YoumeIm::OnGetUserInfo>("OnGetUserInfo")
      .Method<&YoumeIm::OnQueryUserStatus>("OnQueryUserStatus")
      .Method<&YoumeIm::OnFindUser>("OnFindUser")
      .Method<&YoumeIm::OnRequestAddFriend>("OnRequestAddFriend")
      .Method<&YoumeIm::OnBeRequestAddFriendNotify>("OnBeRequestAddFriendNotify")
      .Method<&YoumeIm::OnBeAddFriendNotify>("OnBeAddFriendNotify")
      .Method<&YoumeIm::OnDealBeRequestAddFriend>("OnDealBeRequestAddFriend")
      .Method<&YoumeIm::OnRequestAddFriendResultNotify>("OnRequestAddFriendResultNotify")
      .Method<&YoumeIm::OnDeleteFriend>("OnDeleteFriend")
      .Method<&YoumeIm::OnBeDeleteFriendNotify>("OnBeDeleteFriendNotify")
      .Method<&YoumeIm::OnBlackFriend>("OnBlackFriend")
      .Method<&YoumeIm::OnQueryFriends>("OnQueryFriends")
      .Method<&YoumeIm::OnQueryFriendRequestList>("OnQueryFriendRequestList")
      .Method<&YoumeIm::OnUpdateLocation>("OnUpdateLocation")
      .Method<&YoumeIm::OnGetNearbyObjects>("OnGetNearbyObjects")
      .Method<&YoumeIm::OnGetDistance>("OnGetDistance")
      .Method<&YoumeIm::OnQueryHistoryMessage>("OnQueryHistoryMessage")
      .Method<&YoumeIm::OnQueryRoomHistoryMessageFromServer>("OnQueryRoomHistoryMessageFromServer")
      .Method<&YoumeIm::OnAccusationResultNotify>("OnAccusationResultNotify")
      .Method<&YoumeIm::OnGetForbiddenSpeakInfo>("OnGetForbiddenSpeakInfo")
      .Method<&YoumeIm::OnGetRecognizeSpeechText>("OnGetRecognizeSpeechText")
      .Method<&YoumeIm::OnBlockUser>("OnBlockUser")
      .Method<&YoumeIm::OnUnBlockAllUser>("OnUnBlockAllUser")
      .Method<&YoumeIm::OnGetBlockUsers>("OnGetBlockUsers")
      .Method<&YoumeIm::OnRecordVolumeChange>("OnRecordVolumeChange")
      .Method<&YoumeIm::OnRecvNotice>("OnRecvNotice")
      .Method<&YoumeIm::OnCancelNotice>("OnCancelNotice")
      .Method<&YoumeIm::OnStartReconnect>("OnStartReconnect")
      .Method<&YoumeIm::OnRecvReconnectResult>("OnRecvReconnectResult")
      .Method<&YoumeIm::OnQueryUserInfo>("OnQueryUserInfo")
      .Method<&YoumeIm::OnSetUserInfo>("OnSetUserInfo")
      .Method<&YoumeIm::OnSwitchUserOnlineState>("OnSwitchUserOnlineState")
      .Method<&YoumeIm::OnSetPhotoUrl>("OnSetPhotoUrl")
      .Method<&YoumeIm::OnUserInfoChangeNotify>("OnUserInfoChangeNotify");
}

}  // namespace

void Lua_YoumeIm::reg(lua_State* l) {
  script::Class<YoumeIm, Behaviour> type(l, "YoumeIm");
  type.Static<&YoumeIm::GetInstance>("GetInstance")
      .Static<&YoumeIm::RegYoumeLuaCallback>("RegYoumeLuaCallback")
      .Static<&YoumeIm::ReleaseYoumeLuaCallback>("ReleaseYoumeLuaCallback")
      .Method<&YoumeIm::Init>("Init")
      .Method<&YoumeIm::DebugLogCallback>("DebugLogCallback");
  BindForwards(type);
  BindEventListeners(type);
  BindQuietListeners(type);
}

}  // namespace kv
