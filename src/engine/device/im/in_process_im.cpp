// Login, rooms, messages and blocking.
#include "engine/device/im/in_process_im.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "engine/base/main_thread.h"
#include "engine/device/im/in_process_clients.h"

namespace kv {
namespace {

// Runs the in-process chat: a call checks the client's state, changes it at once and posts the
// news with Later, so the next call sees the change while listeners hear of it in a later frame.
// The calls build on each other: Login needs Init, joining needs a login, and sending to a room
// needs membership. A message passes through CheckSend, NewMessage and Send, and then in a later
// frame through Receive on the other client. Clients find each other through ImClients, which
// holds weak pointers and also keeps the block lists and the id counter.
std::uint32_t Now() { return static_cast<std::uint32_t>(std::time(nullptr)); }

// Members of the room other than `except`.
std::vector<std::shared_ptr<ImClient>> InRoom(const std::string& room, const ImClient* except) {
  std::vector<std::shared_ptr<ImClient>> members = ImClients::Get().LoggedIn(except);
  // What remains are shared pointers, so these clients stay alive while the caller works through
  // the list.
  std::erase_if(members, [&](const auto& member) { return !member->rooms.contains(room); });
  return members;
}

void TellRoom(const std::string& room, const ImClient& mover, bool joined) {
  for (const auto& member : InRoom(room, &mover)) {
    // The mover's id is copied now, because EndSession clears it before the posted call runs. The
    // listener pointer, in contrast, is read only when the call runs.
    Later(member, [room, user = mover.userID, joined](ImClient& c) {
      if (!c.listen.chatRoom) return;
      if (joined) {
        c.listen.chatRoom->OnUserJoinChatRoom(room, user);
      } else {
        c.listen.chatRoom->OnUserLeaveChatRoom(room, user);
      }
    });
  }
}

void LeaveRooms(ImClient& client) {
  // exchange empties the client's set before anyone is told, and the old set lives until the loop
  // ends. TellRoom leaves the mover out, so it does not matter that the set is already empty.
  for (const std::string& room : std::exchange(client.rooms, {})) TellRoom(room, client, false);
}

// Shared by Logout, a kick-off and the destructor. Rooms must be left before the id is cleared, or
// the other members would be told that a user with an empty id has left. Init, the listeners, the
// settings and the pause flag stay, so a new login needs no new Init.
void EndSession(ImClient& client) {
  LeaveRooms(client);
  client.userID.clear();
  client.received.clear();
  client.held.clear();
}

// Hands the message over, or announces it while the receiver holds messages back.
void Receive(ImClient& receiver, IMMessage message) {
  // A held message is not yet in received, so SetMessageRead answers InvalidParam for it until
  // OnResume has delivered it.
  if (receiver.holdingMessages) {
    const bool inRoom = message.chatType == ChatType::RoomChat;
    // The target is the conversation, read before the message is moved away. A message from u1 to
    // room r1 gives r1; a private one from u1 to u2 gives u1.
    const std::string target = inRoom ? message.receiverID : message.senderID;
    const ChatType chatType = message.chatType;
    receiver.held.push_back(std::move(message));
    if (receiver.listen.message) receiver.listen.message->OnRecvNewMessage(chatType, target);
    return;
  }
  // Recorded before the listener is called, so that the listener can already mark the message read
  // from inside OnRecvMessage.
  receiver.received.emplace(message.requestID, false);
  if (receiver.listen.message) receiver.listen.message->OnRecvMessage(message);
}

// Delivers to whoever is to have the message when the next frame comes, and tells the sender.
void Send(const std::shared_ptr<ImClient>& sender, const IMMessage& message) {
  const bool toRoom = message.chatType == ChatType::RoomChat;
  std::vector<std::shared_ptr<ImClient>> receivers;
  if (toRoom) {
    receivers = InRoom(message.receiverID, sender.get());
  } else {
    // The sender is not excluded here, so users can write to themselves. At most one client
    // matches, since Login ends the user's session on any other.
    for (const auto& client : ImClients::Get().LoggedIn()) {
      if (client->userID == message.receiverID) receivers.push_back(client);
    }
  }
  // Settled before the block lists are looked at, so a blocked sender gets the same status as any
  // other.
  const ErrorCode status =
      toRoom || !receivers.empty() ? ErrorCode::Success : ErrorCode::UserOffline;
  Later(sender, [id = message.requestID, status, sent = Now()](ImClient& c) {
    if (c.listen.message) c.listen.message->OnSendMessageStatus(id, status, sent, false, 0, 0);
  });
  for (const auto& receiver : receivers) {
    if (ImClients::Get().BlockedBy(receiver->userID).contains(message.senderID)) continue;
    // The message is copied for each receiver, since the sender's own is gone by the next frame.
    // The user is remembered because the client may have changed hands by then.
    Later(receiver, [message, user = receiver->userID](ImClient& c) {
      // Only while the same user is still there to have it.
      const bool there = message.chatType == ChatType::RoomChat
                             ? c.rooms.contains(message.receiverID)
                             : c.userID == message.receiverID;
      // If u2 logs out before the frame comes, the client's id is empty and no longer equals u2,
      // and the message is dropped. A room message is also dropped when the receiver has left the
      // room.
      if (c.userID == user && there) Receive(c, message);
    });
  }
}

}  // namespace

void Later(const std::shared_ptr<ImClient>& client, std::function<void(ImClient&)> tell) {
  MainThread::Post([weak = std::weak_ptr(client), tell = std::move(tell)] {
    // The lock keeps the client alive for the whole call, even if the listener destroys its
    // InProcessIm in it. If the client is already gone, the lock is null and nothing is told.
    if (const auto held = weak.lock()) tell(*held);
  });
}

ImClients& ImClients::Get() {
  static auto* clients = new ImClients;  // clients that outlive static destruction still find it
  return *clients;
}

void ImClients::Add(const std::shared_ptr<ImClient>& client) { clients_.push_back(client); }

void ImClients::Remove(const ImClient* client) {
  std::erase_if(clients_, [client](const auto& weak) {
    const auto held = weak.lock();
    // Entries whose client has expired are swept out along with the one asked for.
    return !held || held.get() == client;
  });
}

std::vector<std::shared_ptr<ImClient>> ImClients::LoggedIn(const ImClient* except) const {
  std::vector<std::shared_ptr<ImClient>> found;
  for (const auto& weak : clients_) {
    const auto client = weak.lock();
    // A null `except` excludes nobody, as client is not null at this point. The result is a
    // snapshot, so Login can end sessions while it walks the list.
    if (client && client.get() != except && client->LoggedIn()) found.push_back(client);
  }
  return found;
}

InProcessIm::InProcessIm() : client_(std::make_shared<Client>()) { ImClients::Get().Add(client_); }

InProcessIm::~InProcessIm() {
  // The other members still hear that the user left. The client's own pending calls lapse once its
  // last shared pointer is gone.
  EndSession(*client_);
  ImClients::Get().Remove(client_.get());
}

// This setter and those below replace the earlier listener, and null turns the news off. Posted
// calls look the pointer up when they run, so a listener set right after a request still hears the
// answer, and one cleared in time is not called.
void InProcessIm::SetAudioPlayListen(AudioPlayListen* listen) {
  client_->listen.audioPlay = listen;
}
void InProcessIm::SetChatRoomListen(ChatRoomListen* listen) { client_->listen.chatRoom = listen; }
void InProcessIm::SetContactListen(ContactListen* listen) { client_->listen.contact = listen; }
void InProcessIm::SetDownloadListen(DownloadListen* listen) { client_->listen.download = listen; }
void InProcessIm::SetFriendListen(FriendListen* listen) { client_->listen.friends = listen; }
void InProcessIm::SetLocationListen(LocationListen* listen) { client_->listen.location = listen; }
void InProcessIm::SetLoginListen(LoginListen* listen) { client_->listen.login = listen; }
void InProcessIm::SetMessageListen(MessageListen* listen) { client_->listen.message = listen; }
void InProcessIm::SetNoticeListen(NoticeListen* listen) { client_->listen.notice = listen; }
void InProcessIm::SetReconnectListen(ReconnectListen* listen) {
  client_->listen.reconnect = listen;
}
void InProcessIm::SetUserProfileListen(UserProfileListen* listen) {
  client_->listen.userProfile = listen;
}

ErrorCode InProcessIm::Init(const std::string& appKey, const std::string& /*appSecret*/,
                            ServerZone /*serverZone*/) {
  // Only an empty key is refused. Calling Init again does no harm, as it just sets the flag once
  // more.
  if (appKey.empty()) return ErrorCode::InvalidParam;
  client_->initialised = true;
  return ErrorCode::Success;
}

ErrorCode InProcessIm::Login(const std::string& userID, const std::string& /*password*/,
                             const std::string& /*token*/) {
  if (!client_->initialised) return ErrorCode::NotInit;
  if (userID.empty()) return ErrorCode::InvalidParam;
  if (client_->LoggedIn()) return ErrorCode::AlreadyLogin;
  for (const auto& other : ImClients::Get().LoggedIn(client_.get())) {
    if (other->userID != userID) continue;
    // With u1 on client A, a login of u1 on client B ends A's session here at once; A then hears
    // OnKickOff and B hears OnLogin.
    EndSession(*other);
    Later(other, [](ImClient& c) {
      if (c.listen.login) c.listen.login->OnKickOff();
    });
  }
  client_->userID = userID;
  Later(client_, [userID](ImClient& c) {
    if (c.listen.login) c.listen.login->OnLogin(ErrorCode::Success, userID);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::Logout() {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  EndSession(*client_);
  Later(client_, [](ImClient& c) {
    if (c.listen.login) c.listen.login->OnLogout();
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::JoinChatRoom(const std::string& chatRoomID) {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  if (chatRoomID.empty()) return ErrorCode::InvalidParam;
  // insert reports false for a room already joined, so the members are not told twice, though the
  // caller gets its OnJoinRoom either way.
  if (client_->rooms.insert(chatRoomID).second) TellRoom(chatRoomID, *client_, true);
  Later(client_, [chatRoomID](ImClient& c) {
    if (c.listen.chatRoom) c.listen.chatRoom->OnJoinRoom(ErrorCode::Success, chatRoomID);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::LeaveChatRoom(const std::string& chatRoomID) {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  // An empty id ends here too, since JoinChatRoom does not let one into the set.
  if (client_->rooms.erase(chatRoomID) == 0) return ErrorCode::NotInRoom;
  TellRoom(chatRoomID, *client_, false);
  Later(client_, [chatRoomID](ImClient& c) {
    if (c.listen.chatRoom) c.listen.chatRoom->OnLeaveRoom(ErrorCode::Success, chatRoomID);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::LeaveAllChatRooms() {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  LeaveRooms(*client_);
  Later(client_, [](ImClient& c) {
    if (c.listen.chatRoom) c.listen.chatRoom->OnLeaveAllRooms(ErrorCode::Success);
  });
  return ErrorCode::Success;
}

namespace {

// Gives the first reason to refuse, or Success. Login is checked first, so a logged-out client
// gets NotLogin whatever it passes.
ErrorCode CheckSend(const ImClient& sender, const std::string& receiverID, ChatType chatType) {
  if (!sender.LoggedIn()) return ErrorCode::NotLogin;
  if (receiverID.empty()) return ErrorCode::InvalidParam;
  if (chatType == ChatType::RoomChat) {
    return sender.rooms.contains(receiverID) ? ErrorCode::Success : ErrorCode::NotInRoom;
  }
  // Unknown, or an integer from a script that matches no listed type, ends as InvalidParam.
  return chatType == ChatType::PrivateChat ? ErrorCode::Success : ErrorCode::InvalidParam;
}

IMMessage NewMessage(const ImClient& sender, std::string receiverID, ChatType chatType,
                     MessageBodyType bodyType, MessageBody body) {
  // The values follow the order of IMMessage's fields, so a change of that order must be made here
  // too. Callers check first, so a refused send uses up no id.
  return {ImClients::Get().NextId(),
          sender.userID,
          std::move(receiverID),
          static_cast<std::int32_t>(Now()),
          chatType,
          bodyType,
          std::move(body)};
}

}  // namespace

ErrorCode InProcessIm::SendTextMessage(const std::string& receiverID, ChatType chatType,
                                       const std::string& content, const std::string& attachParam,
                                       std::uint64_t& requestID) {
  // A refused send leaves 0, which is not a real id: NextId adds one before it returns, so the
  // first is 1.
  requestID = 0;
  if (const ErrorCode refused = CheckSend(*client_, receiverID, chatType);
      refused != ErrorCode::Success) {
    return refused;
  }
  if (content.empty()) return ErrorCode::InvalidParam;
  const IMMessage message = NewMessage(*client_, receiverID, chatType, MessageBodyType::Text,
                                       TextMessageBody{content, attachParam});
  // The caller has the id before OnSendMessageStatus arrives with it.
  requestID = message.requestID;
  Send(client_, message);
  return ErrorCode::Success;
}

ErrorCode InProcessIm::SendGift(const std::string& anchorID, const std::string& channel, int giftID,
                                int giftCount, const ExtraGifParam& param, std::uint64_t& serial) {
  serial = 0;
  if (const ErrorCode refused = CheckSend(*client_, channel, ChatType::RoomChat);
      refused != ErrorCode::Success) {
    return refused;
  }
  // The anchor only has to be named; whether that user is in the room is not checked.
  if (anchorID.empty() || giftCount < 1) return ErrorCode::InvalidParam;
  const IMMessage message = NewMessage(*client_, channel, ChatType::RoomChat, MessageBodyType::Gift,
                                       GiftMessageBody{giftID, giftCount, anchorID, param});
  serial = message.requestID;
  Send(client_, message);
  return ErrorCode::Success;
}

ErrorCode InProcessIm::SetMessageRead(std::uint64_t messageID, bool read) {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  const auto found = client_->received.find(messageID);
  // Only ids received in this session are known, so a message sent to others gives InvalidParam.
  if (found == client_->received.end()) return ErrorCode::InvalidParam;
  found->second = read;
  return ErrorCode::Success;
}

ErrorCode InProcessIm::BlockUser(const std::string& userID, bool block) {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  if (userID.empty()) return ErrorCode::InvalidParam;
  // The list belongs to the user id and not to the client, so it outlasts a logout and applies
  // wherever the user logs in next in this process.
  std::set<std::string>& blocked = ImClients::Get().BlockedBy(client_->userID);
  if (block) {
    blocked.insert(userID);
  } else {
    blocked.erase(userID);
  }
  Later(client_, [userID, block](ImClient& c) {
    if (c.listen.message) c.listen.message->OnBlockUser(ErrorCode::Success, userID, block);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::UnBlockAllUser() {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  ImClients::Get().BlockedBy(client_->userID).clear();
  Later(client_, [](ImClient& c) {
    if (c.listen.message) c.listen.message->OnUnBlockAllUser(ErrorCode::Success);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::GetBlockUsers() {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  const std::set<std::string>& blocked = ImClients::Get().BlockedBy(client_->userID);
  // The ids are copied now, so a block made later in the same frame is not in this answer.
  Later(client_, [users = std::vector(blocked.begin(), blocked.end())](ImClient& c) {
    if (c.listen.message) c.listen.message->OnGetBlockUsers(ErrorCode::Success, users);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::GetForbiddenSpeakInfo() {
  if (!client_->LoggedIn()) return ErrorCode::NotLogin;
  Later(client_, [](ImClient& c) {
    if (c.listen.message) c.listen.message->OnGetForbiddenSpeakInfo(ErrorCode::Success, {});
  });
  return ErrorCode::Success;
}

// Passing false lets new messages through again but leaves those already held where they are;
// OnResume delivers them.
void InProcessIm::OnPause(bool pauseReceiveMessage) {
  client_->holdingMessages = pauseReceiveMessage;
}

void InProcessIm::OnResume() {
  client_->holdingMessages = false;
  Later(client_, [](ImClient& c) {
    // held is emptied before the loop because Receive may add to it: if the listener pauses again
    // on the first of three messages, the other two go back into held and are announced anew.
    // Looping over held itself would break when it grows.
    for (IMMessage& message : std::exchange(c.held, {})) Receive(c, std::move(message));
  });
}

}  // namespace kv
