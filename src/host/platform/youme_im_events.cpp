// The service's news that the scripts hear, each as one event.
#include "host/platform/youme_im.h"

namespace kv {

// Without a registered script function Raise does nothing, so news that comes in the meantime is
// dropped, not kept for later.
void YoumeIm::OnLogin(ErrorCode errorcode, const std::string& userID) {
  Raise("OnLogin", errorcode, userID);
}

// Raise calls through its own copy of the function, so a script can release or replace the
// callback from within an event.
void YoumeIm::OnLogout() { Raise("OnLogout"); }

void YoumeIm::OnKickOff() { Raise("OnKickOff"); }

void YoumeIm::OnJoinRoom(ErrorCode errorcode, const std::string& roomID) {
  Raise("OnJoinRoom", errorcode, roomID);
}

void YoumeIm::OnLeaveRoom(ErrorCode errorcode, const std::string& roomID) {
  Raise("OnLeaveRoom", errorcode, roomID);
}

void YoumeIm::OnLeaveAllRooms(ErrorCode errorcode) { Raise("OnLeaveAllRooms", errorcode); }

// The request id comes before the code here, while the audio events below put the code first.
// Scripts read the values by position, so the order must stay.
void YoumeIm::OnSendMessageStatus(std::uint64_t requestID, ErrorCode errorcode,
                                  std::uint32_t sendTime, bool isForbidRoom, int reasonType,
                                  std::uint64_t forbidEndTime) {
  Raise("OnSendMessageStatus", requestID, errorcode, sendTime, isForbidRoom, reasonType,
        forbidEndTime);
}

// Each kind of message has an event of its own; the common values come first.
void YoumeIm::OnRecvMessage(const IMMessage& message) {
  // Puts four common values after the name, so a kind's own values start at the fifth. A text "hi"
  // arrives as request id, sender, receiver, creation time, "hi", chat type.
  const auto raise = [&message](std::string_view name, const auto&... fields) {
    Raise(name, message.requestID, message.senderID, message.receiverID, message.createTime,
          fields...);
  };
  const ChatType chatType = message.chatType;
  switch (message.bodyType) {
    case MessageBodyType::Text:
      raise("ReceiveTxtMessageCallback", message.BodyAs<TextMessageBody>().content, chatType);
      break;
    case MessageBodyType::Custom:
      raise("ReceiveCustomMessageCallback", message.BodyAs<CustomMessageBody>().content, chatType);
      break;
    // For emoji, image and video the body is not read: the script learns who sent one and when,
    // but not what it holds.
    case MessageBodyType::Emoji: raise("ReceiveEmojiMessageCallback", chatType); break;
    case MessageBodyType::Image: raise("ReceiveImageMessageCallback", chatType); break;
    case MessageBodyType::Voice: {
      const auto voice = message.BodyAs<VoiceMessageBody>();
      // The chat type has no fixed place. Counted after the event's name, it is the sixth value
      // for text, custom and voice, the fifth for emoji, image and video, the seventh for a gift
      // and the eighth for a file.
      raise("ReceiveVoiceMessageCallback", voice.text, chatType, voice.duration, voice.param);
      break;
    }
    case MessageBodyType::Video: raise("ReceiveVideoMessageCallback", chatType); break;
    case MessageBodyType::File: {
      const auto file = message.BodyAs<FileMessageBody>();
      raise("ReceiveFileMessageCallback", file.fileName, file.fileSize, file.fileType, chatType);
      break;
    }
    case MessageBodyType::Gift: {
      const auto gift = message.BodyAs<GiftMessageBody>();
      // The gift's param is handed over as JSON text, so the script has to parse it.
      raise("ReceiveGiftMessageCallback", gift.giftID, gift.giftCount, chatType,
            gift.param.ToJsonString());
      break;
    }
    // Raises nothing, and as the switch has no default, a value outside these cases would be
    // passed over in the same way.
    case MessageBodyType::Unknown: break;
  }
}

// Carries no message content, just the chat type and the target.
void YoumeIm::OnRecvNewMessage(ChatType chatType, const std::string& targetID) {
  Raise("OnRecvNewMessage", chatType, targetID);
}

// The event's name differs from the method's, and the code moves ahead of the request id: the
// service gives id, code and the script gets code, id.
void YoumeIm::OnStartSendAudioMessage(std::uint64_t requestID, ErrorCode errorcode,
                                      const std::string& text, const std::string& audioPath,
                                      int audioTime) {
  Raise("StartSendAudioCallback", errorcode, requestID, text, audioPath, audioTime);
}

// The three values about a forbidden room are left out, so a script gets them from
// OnSendMessageStatus but not from this event.
void YoumeIm::OnSendAudioMessageStatus(std::uint64_t requestID, ErrorCode errorcode,
                                       const std::string& text, const std::string& audioPath,
                                       int audioTime, std::uint32_t sendTime, bool /*isForbidRoom*/,
                                       int /*reasonType*/, std::uint64_t /*forbidEndTime*/) {
  Raise("SendAudioMessageCallback", errorcode, requestID, text, audioPath, audioTime, sendTime);
}

void YoumeIm::OnStopAudioSpeechStatus(ErrorCode errorcode, std::uint64_t requestID,
                                      const std::string& downloadPath, int audioTime, int fileSize,
                                      const std::string& localPath, const std::string& text) {
  Raise("OnStopAudioSpeechStatus", errorcode, requestID, downloadPath, audioTime, fileSize,
        localPath, text);
}

void YoumeIm::OnPlayCompletion(ErrorCode errorcode, const std::string& path) {
  Raise("OnPlayCompletion", errorcode, path);
}

void YoumeIm::OnGetMicrophoneStatus(AudioDeviceStatus status) {
  Raise("OnGetMicrophoneStatus", status);
}

// Of the message only the request id is passed on, as the last value, so a script can match the
// file to its message.
void YoumeIm::OnDownload(ErrorCode errorcode, const IMMessage& message,
                         const std::string& savePath) {
  Raise("DownloadCallback", errorcode, savePath, message.requestID);
}

// There is no request id here; fromUrl is what tells one download from another.
void YoumeIm::OnDownloadByUrl(ErrorCode errorcode, const std::string& fromUrl,
                              const std::string& savePath) {
  Raise("DownloadByUrlCallback", errorcode, fromUrl, savePath);
}

}  // namespace kv
