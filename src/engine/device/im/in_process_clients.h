// What the clients of the in-process chat service share: who is logged in where, the rooms, the
// block lists and the ids. Main thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/device/im/in_process_im.h"

namespace kv {

class WebRequest;

struct InProcessIm::Client {
  struct Listeners {
    AudioPlayListen* audioPlay = nullptr;
    ChatRoomListen* chatRoom = nullptr;
    ContactListen* contact = nullptr;
    DownloadListen* download = nullptr;
    FriendListen* friends = nullptr;
    LocationListen* location = nullptr;
    LoginListen* login = nullptr;
    MessageListen* message = nullptr;
    NoticeListen* notice = nullptr;
    ReconnectListen* reconnect = nullptr;
    UserProfileListen* userProfile = nullptr;
  };

  bool LoggedIn() const { return !userID.empty(); }

  Listeners listen;
  bool initialised = false;
  std::string userID;  // empty while logged out
  std::set<std::string> rooms;
  std::map<std::uint64_t, bool> received;  // ids of the messages received, and whether read
  bool holdingMessages = false;            // between OnPause(true) and OnResume
  std::vector<IMMessage> held;

  float volume = 1;
  SpeechLanguage speechLanguage = SpeechLanguage::Mandarin;
  bool onlyRecognizeSpeechText = false;
  bool downloadAudioMessages = true;
  std::string downloadDir;
  std::string audioCachePath;
  std::vector<std::shared_ptr<WebRequest>> downloads;  // under way
};

using ImClient = InProcessIm::Client;

// Calls `tell` with the client at the start of the next frame, unless the client is gone by then.
void Later(const std::shared_ptr<ImClient>& client, std::function<void(ImClient&)> tell);

class ImClients {
 public:
  static ImClients& Get();  // lives as long as the process

  void Add(const std::shared_ptr<ImClient>& client);
  void Remove(const ImClient* client);

  // The clients on which someone is logged in, but for `except`.
  std::vector<std::shared_ptr<ImClient>> LoggedIn(const ImClient* except = nullptr) const;

  std::uint64_t NextId() { return ++lastId_; }
  std::set<std::string>& BlockedBy(const std::string& userID) { return blocked_[userID]; }

 private:
  std::vector<std::weak_ptr<ImClient>> clients_;
  std::map<std::string, std::set<std::string>> blocked_;  // by the user who blocks
  std::uint64_t lastId_ = 0;
};

}  // namespace kv
