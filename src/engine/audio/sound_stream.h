// Sound that arrives while it plays, such as a movie's: stretches of samples queued on one voice.
#pragma once

#include <memory>
#include <optional>
#include <span>

namespace kv {

struct VoiceSettings;

// Main thread only. The sound runtime steps every stream in each frame, before it mixes.
class SoundStream : public std::enable_shared_from_this<SoundStream> {
 public:
  static std::shared_ptr<SoundStream> Make();
  ~SoundStream();
  SoundStream(const SoundStream&) = delete;
  SoundStream& operator=(const SoundStream&) = delete;

  // The device opens at the first play. False when there is no sound to be had.
  bool Play();
  void Pause();
  // Drops whatever is queued.
  void Stop();
  bool IsPlaying() const { return state_ == State::Playing; }
  bool IsPaused() const { return state_ == State::Paused; }

  // Taken only while it plays or is paused; one or two channels.
  void Enqueue(std::span<const float> samples, int channels, int rate);
  int QueuedStretches() const { return queued_; }

  void SetGain(float gain) { gain_ = gain; }

  // For the runtime: lets go of what has played, and sets the voice going again after it ran dry.
  void Update();
  // For the runtime, before the device closes.
  void Close();

 private:
  enum class State { Stopped, Playing, Paused };

  SoundStream() = default;
  VoiceSettings Settings() const;

  State state_ = State::Stopped;
  std::optional<unsigned> voice_;
  int queued_ = 0;
  float gain_ = 1;
};

}  // namespace kv
