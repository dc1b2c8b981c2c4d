// Voice, playing, downloads, the audio cache, and what needs the outside service.
#include <algorithm>
#include <filesystem>
#include <utility>

#include "engine/base/application.h"
#include "engine/base/bytes.h"
#include "engine/base/files.h"
#include "engine/base/log.h"
#include "engine/device/im/in_process_clients.h"
#include "engine/device/im/in_process_im.h"
#include "engine/web/web_request.h"

namespace kv {
namespace {

constexpr std::string_view kAudioCacheFolder = "AudioCache";

// Login is checked first, so a logged-out client hears NotLogin and a logged-in one NoAudioDevice.
// There is no Success branch: the calls that return this start nothing.
ErrorCode NeedsRecording(const ImClient& client) {
  return client.LoggedIn() ? ErrorCode::NoAudioDevice : ErrorCode::NotLogin;
}

ErrorCode NeedsService(const ImClient& client) {
  return client.LoggedIn() ? ErrorCode::NoService : ErrorCode::NotLogin;
}

void TellDownloaded(ImClient& client, ErrorCode errorcode, const std::string& url,
                    const std::string& path) {
  if (client.listen.download) client.listen.download->OnDownloadByUrl(errorcode, url, path);
}

}  // namespace

ErrorCode InProcessIm::SendAudioMessage(const std::string& /*receiverID*/, ChatType /*chatType*/,
                                        std::uint64_t& requestID) {
  // No request is made, so the out parameter is zeroed rather than left with whatever the caller
  // had in it.
  requestID = 0;
  return NeedsRecording(*client_);
}

ErrorCode InProcessIm::SendOnlyAudioMessage(const std::string& /*receiverID*/,
                                            ChatType /*chatType*/, std::uint64_t& requestID) {
  requestID = 0;
  return NeedsRecording(*client_);
}

ErrorCode InProcessIm::StopAudioMessage(const std::string& /*param*/) {
  return NeedsRecording(*client_);
}

ErrorCode InProcessIm::CancleAudioMessage() { return NeedsRecording(*client_); }

ErrorCode InProcessIm::StartPlayAudio(const std::string& path) {
  // A missing file is told before the missing device, so a wrong path can still be recognised
  // although nothing is played.
  return FileExists(path) ? ErrorCode::NoAudioDevice : ErrorCode::FileNotExist;
}

ErrorCode InProcessIm::StopPlayAudio() { return ErrorCode::Success; }  // nothing ever plays

bool InProcessIm::IsPlaying() { return false; }

// A value outside the range is stored as its nearest end: 1.5 becomes 1 and -0.2 becomes 0.
void InProcessIm::SetVolume(float volume) { client_->volume = std::clamp(volume, 0.0F, 1.0F); }

ErrorCode InProcessIm::SetSpeechRecognizeLanguage(SpeechLanguage language) {
  // The comparison rests on Mandarin being the lowest enumerator and TraditionalChinese the
  // highest. A number cast from outside that range is refused, and the language set before stays.
  if (language < SpeechLanguage::Mandarin || language > SpeechLanguage::TraditionalChinese) {
    return ErrorCode::InvalidParam;
  }
  client_->speechLanguage = language;
  return ErrorCode::Success;
}

ErrorCode InProcessIm::SetOnlyRecognizeSpeechText(bool recognition) {
  client_->onlyRecognizeSpeechText = recognition;
  return ErrorCode::Success;
}

ErrorCode InProcessIm::StartAudioSpeech(std::uint64_t& requestID, bool /*translate*/) {
  requestID = 0;
  return NeedsRecording(*client_);
}

ErrorCode InProcessIm::StopAudioSpeech() { return NeedsRecording(*client_); }

ErrorCode InProcessIm::GetMicrophoneStatus() {
  // Success says only that the question was taken; the status itself goes through Later. The
  // listener is looked up when the lambda runs, so one replaced in between is respected.
  Later(client_, [](ImClient& c) {
    if (c.listen.audioPlay)
      c.listen.audioPlay->OnGetMicrophoneStatus(AudioDeviceStatus::Unavailable);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::SetDownloadAudioMessageSwitch(bool download) {
  client_->downloadAudioMessages = download;
  return ErrorCode::Success;
}

// Voice files live on the outside service.
ErrorCode InProcessIm::DownloadAudioFile(std::uint64_t /*requestID*/,
                                         const std::string& /*savePath*/) {
  return NeedsService(*client_);
}

ErrorCode InProcessIm::DownloadFileByUrl(const std::string& fromUrl, const std::string& savePath) {
  if (!client_->initialised) return ErrorCode::NotInit;
  if (fromUrl.empty() || savePath.empty()) return ErrorCode::InvalidParam;
  std::filesystem::path file(savePath);
  // With a download folder of /data/im, a/b.png becomes /data/im/a/b.png, while an absolute path
  // is left alone. The listener still gets savePath as the caller wrote it.
  if (file.is_relative() && !client_->downloadDir.empty()) file = client_->downloadDir / file;

  const auto request = WebRequest::Get(fromUrl);
  client_->downloads.push_back(request);
  const std::weak_ptr<ImClient> weak = client_;
  // The client's list owns the running request. The callback holds the client weakly, so a
  // download does not keep it alive, and the request as a bare pointer, which is only compared,
  // since a shared one could make the request keep itself alive.
  request->WhenDone([weak, transfer = request.get(), fromUrl, savePath, file] {
    const auto client = weak.lock();
    if (!client) return;
    const auto mine = std::ranges::find_if(
        client->downloads, [&](const auto& held) { return held.get() == transfer; });
    if (mine == client->downloads.end()) return;
    // Moving the pointer out before the erase keeps the request alive while its error and body are
    // read. The entry leaves the list before the listener is told, so a listener that starts
    // another download cannot upset the iterator.
    const std::shared_ptr<WebRequest> done = std::move(*mine);
    client->downloads.erase(mine);
    if (!done->ErrorText().empty()) {
      Log::Warning("a chat download failed: {}", done->ErrorText());
      TellDownloaded(*client, ErrorCode::DownloadFailed, fromUrl, savePath);
      return;
    }
    // A failure on disk is told as DownloadFailed, just like one on the network, instead of
    // escaping from the callback.
    try {
      MakeFolderOf(file);
      ReplaceFile(file, AsText(done->Body()));
    } catch (const std::exception& error) {
      Log::Warning("{}", error.what());
      TellDownloaded(*client, ErrorCode::DownloadFailed, fromUrl, savePath);
      return;
    }
    TellDownloaded(*client, ErrorCode::Success, fromUrl, savePath);
  });
  return ErrorCode::Success;
}

ErrorCode InProcessIm::SetDownloadDir(const std::string& path) {
  if (path.empty()) return ErrorCode::InvalidParam;
  client_->downloadDir = path;
  return ErrorCode::Success;
}

void InProcessIm::SetAudioCachePath(const std::string& path) { client_->audioCachePath = path; }

std::string InProcessIm::GetAudioCachePath() {
  // A path that was set wins over the default folder under the persistent data path. With neither,
  // the result is empty.
  if (!client_->audioCachePath.empty()) return client_->audioCachePath;
  if (Application::persistentDataPath.empty()) return {};
  return (std::filesystem::path(Application::persistentDataPath) / kAudioCacheFolder).string();
}

bool InProcessIm::ClearAudioCachePath() {
  const std::string folder = GetAudioCachePath();
  // An empty name means that no cache folder is known, so nothing may be removed.
  if (folder.empty()) return false;
  try {
    RemoveFilesIn(folder);
    return true;
  } catch (const std::exception& error) {
    Log::Warning("{}", error.what());
    return false;
  }
}

// No decoder for AMR comes with this build.
ErrorCode InProcessIm::ConvertAMRToWav(const std::string& amrFilePath,
                                       const std::string& /*wavFilePath*/) {
  return FileExists(amrFilePath) ? ErrorCode::NotSupported : ErrorCode::FileNotExist;
}

ErrorCode InProcessIm::Accusation(const std::string& /*userID*/, ChatType /*source*/,
                                  int /*reason*/, const std::string& /*description*/,
                                  const std::string& /*extraParam*/) {
  return NeedsService(*client_);
}

ErrorCode InProcessIm::QueryNotice() { return NeedsService(*client_); }

ErrorCode InProcessIm::TranslateText(const std::string& /*text*/, LanguageCode /*destLangCode*/,
                                     LanguageCode /*srcLangCode*/,
                                     std::shared_ptr<TranslateCallback> /*callback*/) {
  return NeedsService(*client_);
}

}  // namespace kv
