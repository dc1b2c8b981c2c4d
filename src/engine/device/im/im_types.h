// The values that the chat service and its callers exchange. Scripts see each as an integer.
#pragma once

namespace kv {

// 0 is success; the other codes are the service's own, and callers pass them on unchanged.
enum class ErrorCode : int {
  Success = 0,
  NotInit = 1,  // Init has not succeeded
  NotLogin = 2,
  InvalidParam = 3,
  AlreadyLogin = 4,  // log out first
  NotInRoom = 5,     // a room message, gift or leave for a room that the user has not joined
  UserOffline = 6,   // a private message to a user who is not logged in
  FileNotExist = 7,
  NoService = 8,      // it needs the outside chat service, which this build does not reach
  NoAudioDevice = 9,  // it needs a microphone, or a speaker of the service's own
  NotSupported = 10,
  DownloadFailed = 11,
};

enum class ChatType : int { Unknown = 0, PrivateChat = 1, RoomChat = 2 };

enum class MessageBodyType : int {
  Unknown = 0,
  Text = 1,
  Custom = 2,
  Emoji = 3,
  Image = 4,
  Voice = 5,
  Video = 6,
  File = 7,
  Gift = 8,
};

enum class FileType : int { Other = 0, Audio = 1, Image = 2, Video = 3 };

enum class AudioDeviceStatus : int { Available = 0, NoAuthority = 1, Mute = 2, Unavailable = 3 };

enum class SpeechLanguage : int {
  Mandarin = 0,
  Cantonese = 1,
  Sichuanese = 2,
  Henanese = 3,
  English = 4,
  TraditionalChinese = 5,
};

enum class ServerZone : int {
  China = 0,
  Singapore = 1,
  America = 2,
  HongKong = 3,
  Korea = 4,
  Australia = 5,
  Deutschland = 6,
  Brazil = 7,
  India = 8,
  Japan = 9,
  Ireland = 10,
  Unknown = 9999,
};

// The languages of translation.
enum class LanguageCode : int {
  Auto = 0,
  ChineseSimplified = 1,
  ChineseTraditional = 2,
  English = 3,
  Japanese = 4,
  Korean = 5,
  French = 6,
  German = 7,
  Spanish = 8,
  Portuguese = 9,
  Russian = 10,
  Thai = 11,
  Vietnamese = 12,
  Indonesian = 13,
};

}  // namespace kv
