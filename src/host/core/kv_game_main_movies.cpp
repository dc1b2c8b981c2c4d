// The host's movies: the intro on the start canvas, which a click may skip, and movies into the
// raw images of any object.
#include <memory>
#include <utility>
#include <vector>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/events/input_module.h"
#include "engine/ui/graphics/image.h"
#include "engine/video/video_player.h"
#include "host/core/kv_game_main.h"

namespace kv {
namespace {

constexpr std::string_view kSurfacePath = "Panel/start_movie";
constexpr std::string_view kHintPath = "Panel/LabPass";
constexpr std::string_view kClickPass = "clickPass";
constexpr std::string_view kTempEventSystem = "tempEventSys";
constexpr int kMovieWidth = 1920;
constexpr int kMovieHeight = 1080;
constexpr float kPretendSeconds = 1;

// Checks the number before the cast, because it comes from the caller as a plain int: 0 gives
// NoScaling and 5 Stretch, while -1 or 6 throws.
VideoAspectRatio AspectRatioOf(int mode) {
  if (mode < static_cast<int>(VideoAspectRatio::NoScaling) ||
      mode > static_cast<int>(VideoAspectRatio::Stretch)) {
    throw Error(ErrorKind::OutOfRange, "{} is no video aspect ratio; they run from 0 to 5", mode);
  }
  return static_cast<VideoAspectRatio>(mode);
}

SceneObject& ChildOf(Transform& parent, std::string_view path) {
  const Transform* child = parent.Find(path);
  if (!child) throw Error(ErrorKind::NotFound, "\"{}\" has no \"{}\"", parent.Name(), path);
  return child->GetSceneObject();
}

// The handlers that a movie operation has put on a player. Playing again on the same player
// replaces them, so that each completion runs at most once.
struct Handlers {
  // Becomes null when the player is destroyed, which is how Register finds entries to drop.
  Handle<VideoPlayer> player;
  // Both callbacks are kept so that they can be taken off the player's events again.
  Callback<void(VideoPlayer&)> onPrepared;
  Callback<void(VideoPlayer&)> onEnd;
  Action onReplaced;  // lets go of what the earlier playing held
};

// Never destroyed, since it holds handles, which cannot be let go of once the program ends.
std::vector<Handlers>& Registered() {
  static std::vector<Handlers>& registered = []() -> std::vector<Handlers>& {
    // Hooked once, on first use. At shutdown the handles are let go of, while the emptied vector
    // itself stays.
    FrameLoop::At(Stage::Shutdown) += [] { Registered().clear(); };
    return *new std::vector<Handlers>;
  }();
  return registered;
}

// Keeps at most one entry for a player. An earlier playing is unhooked and told that it was
// replaced before the new handlers go on, so its end can't be reported by the new movie.
void Register(VideoPlayer& player, Handlers handlers) {
  std::vector<Handlers>& registered = Registered();
  std::erase_if(registered, [](const Handlers& entry) { return !entry.player; });
  for (auto entry = registered.begin(); entry != registered.end(); ++entry) {
    if (entry->player.Get() != &player) continue;
    player.prepareCompleted -= entry->onPrepared;
    player.loopPointReached -= entry->onEnd;
    // Moved out before the erase, which destroys the entry. The callback then runs when the list
    // no longer holds it.
    const Action replaced = std::move(entry->onReplaced);
    registered.erase(entry);
    replaced();
    // The erase has made the iterator invalid, and no second entry for this player can exist.
    break;
  }
  handlers.player = &player;
  player.loopPointReached += handlers.onEnd;
  player.prepareCompleted += handlers.onPrepared;
  registered.push_back(std::move(handlers));
}

// Plays the video and then its sound, once the player is ready.
Callback<void(VideoPlayer&)> PlayWhenPrepared(Handle<AudioSource> audio) {
  // Preparing takes time, so the audio source is held by handle and skipped if it has been
  // destroyed meanwhile.
  return [audio](VideoPlayer& player) {
    player.Play();
    if (audio) audio->Play();
  };
}

// Sends track 0, the only one controlled, to the audio source. Both callers do this before
// Prepare.
void RouteSound(VideoPlayer& player, AudioSource& audio) {
  player.audioOutputMode = VideoAudioOutputMode::AudioSource;
  player.SetControlledAudioTrackCount(1);
  player.EnableAudioTrack(0, true);
  player.SetTargetAudioSource(0, &audio);
}

// One intro playback, from the call to its end or skip.
struct Intro {
  // The button's listener and the player's handlers share one Intro, which lives as long as one of
  // them holds it. The scene objects may go earlier, hence the handles.
  Handle<Transform> canvas;
  Handle<SceneObject> surface;
  Handle<VideoPlayer> player;
  Handle<RenderTexture> texture;
  Action onEnd;
  Handle<RawImage> image;
  Handle<AudioSource> audio;
  // Set by the first completion, whether by end or by skip; later ones do nothing.
  bool over = false;

  void ReleaseTexture() {
    // A newer playing may already have put its own texture on the player. PlayMovie sets texture B
    // before Register tells the intro with texture A that it was replaced: the target is then B,
    // so it stays, and only A is released.
    if (player && player->targetTexture == texture) player->targetTexture = nullptr;
    // The exchange empties the handle, so that a texture released by a skip isn't handed back
    // again when a later playing replaces this one.
    RenderTexture::ReleaseTemporary(std::exchange(texture, nullptr).Get());
  }

  // The surface stays shown: the completion decides what comes next.
  void End() {
    if (player) player->Stop();
    // Must come before ReleaseTexture, which empties the handle compared here. An image that
    // already shows something else is left alone.
    if (image && image->GetTexture() == texture.Get()) image->SetTexture(nullptr);
    ReleaseTexture();
    Complete();
  }

  void Click() {
    // The first click shows the hint and stores 1; the next finds 1 and skips the movie. The value
    // lives in Preferences rather than in the Intro, and nothing here sets it back to 0, so in a
    // later playback the very first click skips. With other values a click does nothing.
    switch (Preferences::GetInt(kClickPass, 0)) {
      case 0:
        Preferences::SetInt(kClickPass, 1);
        ChildOf(*canvas, kHintPath).SetActive(true);
        return;
      case 1:
        Preferences::SetInt(kClickPass, 1);
        ChildOf(*canvas, kHintPath).SetActive(false);
        // A skip hides the surface itself, unlike End, which leaves it shown.
        if (surface) surface->SetActive(false);
        if (player) player->Stop();
        ReleaseTexture();
        Complete();
        return;
      default: return;
    }
  }

  void Complete() {
    // The flag is set before the call, so even a completion that leads back here can't run onEnd
    // twice.
    if (!std::exchange(over, true)) onEnd();
  }
};

}  // namespace

// Prepares the canvas's player, sound, surface and skip button, then returns; playing begins
// later, from the prepared event. The canvas must have the surface, and the surface a button, even
// for an intro that can't be skipped.
void KvGameMain::PlayMovie(SceneObject& bgCanvas, const std::string& moviePath, bool bLoop,
                           bool bCanPass, Action onEnd, int aspectRatio) {
  // This and the surface lookup may throw, so they precede all changes: a bad mode leaves a
  // running movie untouched.
  const VideoAspectRatio aspect = AspectRatioOf(aspectRatio);
  SceneObject& surface = ChildOf(bgCanvas.GetTransform(), kSurfacePath);
  auto intro = std::make_shared<Intro>();
  intro->canvas = &bgCanvas.GetTransform();
  intro->surface = &surface;
  intro->onEnd = std::move(onEnd);

  if (bstart_moive_GameObj) bstart_moive_GameObj->SetActive(true);
  intro->texture = RenderTexture::GetTemporary(kMovieWidth, kMovieHeight);

  VideoPlayer& player = bgCanvas.GetOrAddComponent<VideoPlayer>();
  AudioSource& audio = bgCanvas.GetOrAddComponent<AudioSource>();
  if (!bgCanvas.GetComponent<AudioListener>()) bgCanvas.AddComponent<AudioListener>();
  intro->player = &player;
  intro->audio = &audio;
  player.Stop();

  // Clicks reach the button through an event system, so one is made if none is current, but only
  // for an intro that may be skipped.
  if (bCanPass && !EventSystem::Current()) {
    SceneObject& events = SceneObject::Create(std::string(kTempEventSystem));
    events.AddComponent<EventSystem>();
    events.AddComponent<InputModule>();
  }

  Button* button = surface.GetComponent<Button>();
  if (!button) throw Error(ErrorKind::NotFound, "\"{}\" has no button to skip with", kSurfacePath);
  // Otherwise a click would also reach the Intro of an earlier playing, or skip one that can't be
  // skipped.
  button->onClick->RemoveAllListeners();
  if (bCanPass) button->onClick->AddListener([intro] { intro->Click(); });
  surface.SetActive(true);

  RawImage& image = surface.GetOrAddComponent<RawImage>();
  image.SetTexture(intro->texture);
  intro->image = &image;

  player.targetTexture = intro->texture;
  player.renderMode = VideoRenderMode::RenderTexture;
  player.playOnAwake = false;
  audio.playOnAwake = false;
  player.targetCameraAlpha = 1;
  player.isLooping = bLoop;
  player.SetUrl(Application::streamingAssetsPath + "/" + moviePath);
  player.aspectRatio = aspect;
  RouteSound(player, audio);

  // At the end, also of a looping intro, the player stops.
  Register(player, {.player = {},
                    .onPrepared = PlayWhenPrepared(&audio),
                    .onEnd = [intro](VideoPlayer&) { intro->End(); },
                    .onReplaced = [intro] { intro->ReleaseTexture(); }});
  // Comes last, because playing starts from the prepared event, which Register has to hook first.
  player.Prepare();
}

void KvGameMain::PlayMovieRenderTexture(SceneObject& target, const std::string& moviePath,
                                        bool bLoop, ScriptFunction onEnd, int aspectRatio) {
  const VideoAspectRatio aspect = AspectRatioOf(aspectRatio);
  VideoPlayer& player = target.GetOrAddComponent<VideoPlayer>();
  player.Stop();
  if (player.targetTexture) RenderTexture::ReleaseTemporary(player.targetTexture.Get());
  // A looping movie gets a texture of the screen's size, a single one the fixed size: on a 2400 by
  // 1080 screen that is 2400 by 1080 against 1920 by 1080.
  const Handle<RenderTexture> texture =
      bLoop ? RenderTexture::GetTemporary(Screen::Width(), Screen::Height())
            : RenderTexture::GetTemporary(kMovieWidth, kMovieHeight);

  AudioSource& audio = target.GetOrAddComponent<AudioSource>();
  // An image on the target or below it is preferred; one is added to the target only when there is
  // none.
  RawImage* image = target.GetComponentInChildren<RawImage>();
  if (!image) image = &target.AddComponent<RawImage>();
  image->SetTexture(texture);
  player.targetTexture = texture;
  player.renderMode = VideoRenderMode::RenderTexture;

  // The audio source only carries what the player sends, so the looping is the player's alone.
  player.playOnAwake = true;
  audio.playOnAwake = true;
  player.targetCameraAlpha = 1;
  player.isLooping = bLoop;
  player.SetUrl(Application::streamingAssetsPath + "/" + moviePath);
  player.aspectRatio = aspect;
  RouteSound(player, audio);

  // The texture stays on the player, for the next call to release.
  Callback<void(VideoPlayer&)> onEndOfMovie = nullptr;
  // A looping movie reports no end: onEnd is dropped and the player goes on looping.
  if (!bLoop) {
    onEndOfMovie = [onEnd = std::move(onEnd)](VideoPlayer& ended) {
      ended.Stop();
      if (onEnd) onEnd();
    };
  }
  Register(player, {.player = {},
                    .onPrepared = PlayWhenPrepared(&audio),
                    .onEnd = std::move(onEndOfMovie),
                    .onReplaced = nullptr});
}

// Plays nothing: it logs the path and calls onEnd after one second of game time, so that a caller
// waiting for the end can go on.
void KvGameMain::playMovie(SceneObject& /*bgCanvas*/, const std::string& moviePath, bool /*bLoop*/,
                           bool /*bCanPass*/, Action onEnd) {
  Log::Info(" moviePath is {}", moviePath);
  DelayX(kPretendSeconds, std::move(onEnd));
}

}  // namespace kv
