// What the chat service tells its listeners. Each kind of news has an interface of its own, and
// the service calls them on the main thread, in a later frame than the call that they answer.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/device/im/im_message.h"
#include "engine/device/im/im_types.h"

namespace kv {

// Carries a chat service's answers and unasked news back to its user through abstract interfaces.
// A caller implements the ones it wants and registers them on a client; InProcessIm stores raw
// pointers, so the implementer owns the object and must keep it alive while it is registered. For
// login and rooms, a call that the in-process service refuses returns its code at once and brings
// no callback, while an accepted one is answered here. Apart from the destructors the methods are
// pure, so an implementation has to define the whole interface. TranslateCallback is not
// registered but handed over with a single request as a shared_ptr.
class AudioPlayListen {
 public:
  virtual ~AudioPlayListen() = default;
  virtual void OnPlayCompletion(ErrorCode errorcode, const std::string& path) = 0;
  virtual void OnGetMicrophoneStatus(AudioDeviceStatus status) = 0;
};

class ChatRoomListen {
 public:
  virtual ~ChatRoomListen() = default;
  // The in-process service answers with Success even when the user was in the room already; the
  // other members are told only of the first join.
  virtual void OnJoinRoom(ErrorCode errorcode, const std::string& roomID) = 0;
  // Answers LeaveChatRoom alone. Leaving through LeaveAllChatRooms, a logout or a kick-off does
  // not bring this call for the rooms that were left.
  virtual void OnLeaveRoom(ErrorCode errorcode, const std::string& roomID) = 0;
  // One call for all the rooms together, without their ids, so a listener that needs to know which
  // rooms were left must keep its own list. It comes even when there were none.
  virtual void OnLeaveAllRooms(ErrorCode errorcode) = 0;
  // Others coming into and going out of a room that the user is in.
  virtual void OnUserJoinChatRoom(const std::string& roomID, const std::string& userID) = 0;
  // In the in-process service this follows a leave, a logout, a kick-off or the end of the client
  // alike, and the arguments do not tell which.
  virtual void OnUserLeaveChatRoom(const std::string& roomID, const std::string& userID) = 0;
  virtual void OnGetRoomMemberCount(ErrorCode errorcode, const std::string& roomID, int count) = 0;
};

class ContactListen {
 public:
  virtual ~ContactListen() = default;
  virtual void OnGetContact(ErrorCode errorcode, const std::vector<std::string>& contacts) = 0;
  virtual void OnGetUserInfo(ErrorCode errorcode, const std::string& userID,
                             const std::string& userInfo) = 0;
  virtual void OnQueryUserStatus(ErrorCode errorcode, const std::string& userID, bool online) = 0;
};

class DownloadListen {
 public:
  virtual ~DownloadListen() = default;
  // The voice file of a message.
  virtual void OnDownload(ErrorCode errorcode, const IMMessage& message,
                          const std::string& savePath) = 0;
  // There is no request id, so a listener tells overlapping downloads apart by the address and the
  // path.
  virtual void OnDownloadByUrl(ErrorCode errorcode, const std::string& fromUrl,
                               const std::string& savePath) = 0;
};

// Two kinds of method are mixed here. Those with an errorcode report how an operation went; those
// ending in Notify have none, because they can only announce something and cannot fail.
class FriendListen {
 public:
  virtual ~FriendListen() = default;
  virtual void OnFindUser(ErrorCode errorcode, const std::vector<std::string>& users) = 0;
  virtual void OnRequestAddFriend(ErrorCode errorcode, const std::string& userID) = 0;
  virtual void OnBeRequestAddFriendNotify(const std::string& userID,
                                          const std::string& comments) = 0;
  virtual void OnBeAddFriendNotify(const std::string& userID, const std::string& comments) = 0;
  virtual void OnDealBeRequestAddFriend(ErrorCode errorcode, const std::string& userID,
                                        const std::string& comments, int dealResult) = 0;
  virtual void OnRequestAddFriendResultNotify(const std::string& userID,
                                              const std::string& comments, int dealResult) = 0;
  virtual void OnDeleteFriend(ErrorCode errorcode, const std::string& userID) = 0;
  virtual void OnBeDeleteFriendNotify(const std::string& userID) = 0;
  virtual void OnBlackFriend(ErrorCode errorcode, int type, const std::string& userID) = 0;
  virtual void OnQueryFriends(ErrorCode errorcode, int type, int startIndex,
                              const std::vector<std::string>& friends) = 0;
  virtual void OnQueryFriendRequestList(ErrorCode errorcode, int startIndex,
                                        const std::vector<std::string>& requests) = 0;
};

class LocationListen {
 public:
  virtual ~LocationListen() = default;
  // Longitude comes first. Both are doubles, so an implementation that swaps them still compiles.
  virtual void OnUpdateLocation(ErrorCode errorcode, double longitude, double latitude) = 0;
  virtual void OnGetNearbyObjects(ErrorCode errorcode, const std::vector<std::string>& users,
                                  int startDistance, int endDistance) = 0;
  virtual void OnGetDistance(ErrorCode errorcode, const std::string& userID, int distance) = 0;
};

class LoginListen {
 public:
  virtual ~LoginListen() = default;
  // The in-process service has set the user before Login returns, so rooms can be joined without
  // waiting for this call.
  virtual void OnLogin(ErrorCode errorcode, const std::string& userID) = 0;
  // The session is over by now: the in-process service has already left the rooms and dropped the
  // held messages. A kick-off brings OnKickOff instead, not both.
  virtual void OnLogout() = 0;
  // The same user has logged in elsewhere.
  virtual void OnKickOff() = 0;
};

class MessageListen {
 public:
  virtual ~MessageListen() = default;
  // requestID is the id that the send call handed out. In the in-process service Success means
  // that the message was accepted, not that someone got it: a room with no other member gives
  // Success, and so does a receiver who has blocked the sender. It passes false, 0 and 0 for the
  // last three arguments.
  virtual void OnSendMessageStatus(std::uint64_t requestID, ErrorCode errorcode,
                                   std::uint32_t sendTime, bool isForbidRoom, int reasonType,
                                   std::uint64_t forbidEndTime) = 0;
  // The in-process service passes a message that is destroyed when the call returns, so a listener
  // must copy whatever it wants to keep.
  virtual void OnRecvMessage(const IMMessage& message) = 0;
  // A message has come while receiving is paused; it is delivered on resuming.
  virtual void OnRecvNewMessage(ChatType chatType, const std::string& targetID) = 0;
  virtual void OnStartSendAudioMessage(std::uint64_t requestID, ErrorCode errorcode,
                                       const std::string& text, const std::string& audioPath,
                                       int audioTime) = 0;
  virtual void OnSendAudioMessageStatus(std::uint64_t requestID, ErrorCode errorcode,
                                        const std::string& text, const std::string& audioPath,
                                        int audioTime, std::uint32_t sendTime, bool isForbidRoom,
                                        int reasonType, std::uint64_t forbidEndTime) = 0;
  // Here errorcode comes before requestID, the other way round from the sending methods above.
  // ErrorCode is a scoped enum, so an override with the two swapped does not match, and its class
  // stays abstract.
  virtual void OnStopAudioSpeechStatus(ErrorCode errorcode, std::uint64_t requestID,
                                       const std::string& downloadPath, int audioTime, int fileSize,
                                       const std::string& localPath, const std::string& text) = 0;
  virtual void OnQueryHistoryMessage(ErrorCode errorcode, const std::string& targetID, int remain,
                                     const std::vector<IMMessage>& messages) = 0;
  virtual void OnQueryRoomHistoryMessageFromServer(ErrorCode errorcode, const std::string& roomID,
                                                   int remain,
                                                   const std::vector<IMMessage>& messages) = 0;
  virtual void OnAccusationResultNotify(int result, const std::string& userID,
                                        std::uint32_t accusationTime) = 0;
  virtual void OnGetForbiddenSpeakInfo(ErrorCode errorcode,
                                       const std::vector<std::string>& forbiddenRooms) = 0;
  virtual void OnGetRecognizeSpeechText(std::uint64_t requestID, ErrorCode errorcode,
                                        const std::string& text) = 0;
  // Answers both directions, with block repeating the argument of the call. Success comes even if
  // the list did not change, as when the user was blocked already.
  virtual void OnBlockUser(ErrorCode errorcode, const std::string& userID, bool block) = 0;
  virtual void OnUnBlockAllUser(ErrorCode errorcode) = 0;
  // The in-process service gives the ids sorted and without duplicates, as they stood when
  // GetBlockUsers was called.
  virtual void OnGetBlockUsers(ErrorCode errorcode, const std::vector<std::string>& users) = 0;
  virtual void OnRecordVolumeChange(float volume) = 0;
};

class NoticeListen {
 public:
  virtual ~NoticeListen() = default;
  virtual void OnRecvNotice(std::uint64_t noticeID, int noticeType, const std::string& channelID,
                            const std::string& content) = 0;
  virtual void OnCancelNotice(std::uint64_t noticeID, const std::string& channelID) = 0;
};

class ReconnectListen {
 public:
  virtual ~ReconnectListen() = default;
  virtual void OnStartReconnect() = 0;
  virtual void OnRecvReconnectResult(ErrorCode result) = 0;
};

class UserProfileListen {
 public:
  virtual ~UserProfileListen() = default;
  virtual void OnQueryUserInfo(ErrorCode errorcode, const std::string& userID,
                               const std::string& nickname) = 0;
  virtual void OnSetUserInfo(ErrorCode errorcode) = 0;
  virtual void OnSwitchUserOnlineState(ErrorCode errorcode) = 0;
  virtual void OnSetPhotoUrl(ErrorCode errorcode, const std::string& photoUrl) = 0;
  // Only the id is passed, so a listener that shows this user's data has to ask for the new values
  // itself.
  virtual void OnUserInfoChangeNotify(const std::string& userID) = 0;
};

// The answer to one TranslateText, which the service holds until it calls it.
class TranslateCallback {
 public:
  virtual ~TranslateCallback() = default;
  // The source language comes before the destination, while TranslateText takes the destination
  // first. Both have the same type, so the compiler does not notice a mix-up.
  virtual void OnTranslateTextComplete(ErrorCode errorcode, const std::string& text,
                                       LanguageCode srcLangCode, LanguageCode destLangCode) = 0;
};

}  // namespace kv
