// A chat message as the service delivers it: who sent it to whom, when, and its body.
#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/bytes.h"
#include "engine/device/im/extra_gif_param.h"
#include "engine/device/im/im_types.h"

namespace kv {

struct TextMessageBody {
  std::string content;
  std::string attachParam;
};

struct CustomMessageBody {
  Bytes content;
};

struct VoiceMessageBody {
  std::string text;   // what speech recognition heard
  std::string param;  // the sender's extra text
  int duration = 0;   // seconds
};

struct FileMessageBody {
  std::string fileName;
  int fileSize = 0;  // bytes
  FileType fileType = FileType::Other;
};

struct GiftMessageBody {
  int giftID = 0;
  int giftCount = 0;
  std::string anchor;  // the user to whom the gift is given
  ExtraGifParam param;
};

// Emoji, image and video messages have no fields of their own.
using MessageBody = std::variant<std::monostate, TextMessageBody, CustomMessageBody,
                                 VoiceMessageBody, FileMessageBody, GiftMessageBody>;

struct IMMessage {
  std::uint64_t requestID = 0;  // the message's id
  std::string senderID;
  std::string receiverID;       // the user, or the room of a room message
  std::int32_t createTime = 0;  // seconds since 1970
  ChatType chatType = ChatType::Unknown;
  MessageBodyType bodyType = MessageBodyType::Unknown;  // may be a kind that is not listed
  MessageBody body;

  // The body when it is a B, else an empty one.
  template <class B>
  B BodyAs() const {
    const B* held = std::get_if<B>(&body);
    return held ? *held : B{};
  }
};

}  // namespace kv
