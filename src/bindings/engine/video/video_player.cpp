#include "engine/video/video_player.h"

#include "bindings/engine/video.h"
#include "script/class.h"

namespace kv {

void Lua_Engine_VideoPlayer::reg(lua_State* l) {
  using P = VideoPlayer;
  script::Class<P, Behaviour>(l, "Engine.VideoPlayer")
      .Method<&P::Prepare>("Prepare")
      .Method<&P::Play>("Play")
      .Method<&P::Pause>("Pause")
      .Method<&P::Stop>("Stop")
      .Method<&P::EnableAudioTrack>("EnableAudioTrack")
      .Method<&P::IsAudioTrackEnabled>("IsAudioTrackEnabled")
      .Method<&P::SetTargetAudioSource>("SetTargetAudioSource")
      .Method<&P::GetTargetAudioSource>("GetTargetAudioSource")
      .Property<&P::Url, &P::SetUrl>("url")
      .Property<&P::playOnAwake>("playOnAwake")
      .Property<&P::isLooping>("isLooping")
      .Property<&P::renderMode>("renderMode")
      .Property<&P::targetTexture>("targetTexture")
      .Property<&P::targetCameraAlpha>("targetCameraAlpha")
      .Property<&P::aspectRatio>("aspectRatio")
      .Property<&P::audioOutputMode>("audioOutputMode")
      .Property<&P::ControlledAudioTrackCount, &P::SetControlledAudioTrackCount>(
          "controlledAudioTrackCount")
      .Property<&P::IsPrepared>("isPrepared")
      .Property<&P::IsPlaying>("isPlaying")
      .Property<&P::IsPaused>("isPaused")
      .Property<&P::Frame>("frame")
      .Property<&P::FrameCount>("frameCount")
      .Property<&P::FrameRate>("frameRate")
      .Property<&P::Length>("length")
      .Property<&P::Time>("time")
      .Property<&P::Width>("width")
      .Property<&P::Height>("height")
      .Property<&P::GetTexture>("texture")
      .Property<&P::prepareCompleted>("prepareCompleted")
      .Property<&P::loopPointReached>("loopPointReached")
      .Property<&P::errorReceived>("errorReceived");
}

void Lua_Engine_VideoAspectRatio::reg(lua_State* l) {
  script::Enum<VideoAspectRatio>(l, "Engine.VideoAspectRatio",
                                 {{"NoScaling", VideoAspectRatio::NoScaling},
                                  {"FitVertically", VideoAspectRatio::FitVertically},
                                  {"FitHorizontally", VideoAspectRatio::FitHorizontally},
                                  {"FitInside", VideoAspectRatio::FitInside},
                                  {"FitOutside", VideoAspectRatio::FitOutside},
                                  {"Stretch", VideoAspectRatio::Stretch}});
}

void Lua_Engine_VideoRenderMode::reg(lua_State* l) {
  script::Enum<VideoRenderMode>(
      l, "Engine.VideoRenderMode",
      {{"RenderTexture", VideoRenderMode::RenderTexture}, {"APIOnly", VideoRenderMode::APIOnly}});
}

void Lua_Engine_VideoAudioOutputMode::reg(lua_State* l) {
  script::Enum<VideoAudioOutputMode>(
      l, "Engine.VideoAudioOutputMode",
      {{"None", VideoAudioOutputMode::None}, {"AudioSource", VideoAudioOutputMode::AudioSource}});
}

}  // namespace kv
