// Plays a local movie file into a render texture, and sends its sound to an audio source.
//
// Workers decode a little ahead of the player's clock, which runs in real time from the frame in
// which playing begins; each frame shows the last picture that is due. The movie module, and with
// it the media libraries, is loaded at the first movie.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/base/callback.h"
#include "engine/graphics/render_texture.h"
#include "engine/scene/behaviour.h"
#include "engine/video/movie_feed.h"
#include "engine/video/video_picture.h"

namespace kv {

class Texture2D;

enum class VideoRenderMode {
  RenderTexture,  // into targetTexture
  APIOnly,        // into `texture` alone
};

enum class VideoAudioOutputMode { None, AudioSource };

class VideoPlayer : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  static constexpr int kMostAudioTracks = 1;

  // A path, or a "file://" address. A new one stops what plays. With playOnAwake, a stopped
  // player plays it from the next frame.
  const std::string& Url() const { return url_; }
  void SetUrl(std::string url);

  bool playOnAwake = true;  // from its first frame, and after each new url
  bool isLooping = false;
  VideoRenderMode renderMode = VideoRenderMode::RenderTexture;
  Handle<RenderTexture> targetTexture;
  float targetCameraAlpha = 1;  // how opaque the picture is over the black ground
  VideoAspectRatio aspectRatio = VideoAspectRatio::FitVertically;
  VideoAudioOutputMode audioOutputMode = VideoAudioOutputMode::AudioSource;

  // Throws for more tracks than the player can carry.
  int ControlledAudioTrackCount() const { return audioTrackCount_; }
  void SetControlledAudioTrackCount(int count);
  void EnableAudioTrack(int track, bool enabled);
  bool IsAudioTrackEnabled(int track) const;
  void SetTargetAudioSource(int track, AudioSource* source);
  AudioSource* GetTargetAudioSource(int track) const;

  // Opens the file and decodes its first picture; prepareCompleted tells when that is done.
  void Prepare();
  // Prepares first when needed. After the end, or a stop, it plays from the start.
  void Play();
  void Pause();
  // Lets go of the file. The target keeps the last picture.
  void Stop();

  bool IsPrepared() const { return prepared_; }
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }
  std::int64_t Frame() const { return frame_; }  // of the picture shown; -1 before the first
  std::int64_t FrameCount() const { return format_.frameCount; }
  double FrameRate() const { return format_.frameRate; }
  double Length() const { return format_.length; }
  double Time() const { return clock_; }  // seconds since the start of this round
  int Width() const { return format_.width; }
  int Height() const { return format_.height; }
  // The picture shown, as decoded; null before the first.
  Texture* GetTexture() const;

  Callback<void(VideoPlayer&)> prepareCompleted;
  // At the end of the movie, and at each end of a looping one.
  Callback<void(VideoPlayer&)> loopPointReached;
  // With the cause, which is also logged with the file's path.
  Callback<void(VideoPlayer&, const std::string&)> errorReceived;

 private:
  enum class State { Stopped, Preparing, Prepared, Playing, Paused };

  struct Track {
    bool enabled = true;
    Handle<AudioSource> source;
  };

  void OnStart() override;
  void OnFrame() override;
  void OnDisable() override;
  void OnDestroy() override;

  std::string Path() const;  // empty for an address that is not a local file
  void Receive(MovieFeed::Delivery delivery);
  void Fail(const std::string& cause);
  void RequestPieces();
  void SendSound();
  void ShowDuePictures();
  bool ReachEnd(double end);  // false when a handler has changed what plays
  void Show(MoviePiece& picture);
  void DrawIntoTarget();
  AudioSource* SoundTarget() const;

  std::string url_;
  int audioTrackCount_ = 0;
  std::vector<Track> tracks_ = std::vector<Track>(kMostAudioTracks);

  State state_ = State::Stopped;
  bool prepared_ = false;
  bool playWhenPrepared_ = false;
  bool autoPlayDue_ = false;
  bool asked_ = false;  // to prepare or play, by anyone
  bool startedThisFrame_ = false;
  bool warned_ = false;
  std::uint64_t round_ = 0;  // rises whenever what plays is replaced

  std::unique_ptr<MovieFeed> feed_;
  MovieFormat format_;
  std::deque<MoviePiece> pictures_;  // and ends, in order
  std::deque<MoviePiece> sounds_;
  double clock_ = 0;
  double lastPictureTime_ = -1;  // in this round
  std::int64_t frame_ = -1;

  Handle<Texture2D> picture_;
  bool pictureDrawn_ = false;
  Handle<RenderTexture> drawnInto_;
  PictureDrawing drawing_;
};

}  // namespace kv
