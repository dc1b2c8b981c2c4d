// The output: a sound card when there is one, else a mixer that renders in step with the frames.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "engine/audio/sound_clip.h"
#include "engine/base/math.h"

namespace kv {

// How one voice is to sound. Positions are in the world, in metres.
struct VoiceSettings {
  bool spatial = false;  // placed in the world; else heard as it was recorded
  Vector3 position;
  Vector3 velocity;
  float minDistance = 1;   // full volume up to here
  float maxDistance = 20;  // no quieter beyond
  float gain = 1;
  float pitch = 1;
  bool loop = false;
};

// All on the main thread. Names of voices and buffers are the library's, 0 for none.
class SoundDevice {
 public:
  static constexpr int kMixRate = 48'000;  // of the mixer without a card, two channels

  // Opens the device at the first call: the sound card in a window, when there is one, else the
  // mixer without output. Says so in one line when a window has no card. False when neither opens.
  static bool Open();
  static bool IsOpen();
  static bool IsWithoutCard();

  static unsigned MakeBuffer(const SoundClip& clip);
  static void DeleteBuffer(unsigned buffer);

  // None when every voice the device has is in use.
  static std::optional<unsigned> TakeVoice();
  static void GiveBackVoice(unsigned voice);
  static void Configure(unsigned voice, const VoiceSettings& settings);
  static void Play(unsigned voice, unsigned buffer);
  static void Halt(unsigned voice);
  static bool IsVoicePlaying(unsigned voice);
  static std::int64_t FrameOffset(unsigned voice);  // within its buffer

  // Sound that arrives while it plays: stretches queued on a voice, each in a buffer of its own.
  // A voice that has played all that was queued stops, and Resume sets it going again.
  static void Enqueue(unsigned voice, std::span<const float> samples, int channels, int rate);
  static int DropPlayed(unsigned voice);  // deletes their buffers; gives how many
  static int QueuedBuffers(unsigned voice);
  static void Resume(unsigned voice);
  static void Pause(unsigned voice);
  static void DropQueue(unsigned voice);  // stops the voice first

  static void PlaceListener(Vector3 position, Vector3 velocity, Vector3 forward, Vector3 up);

  // Without a card: mixes that much time, kept to whole samples across calls.
  static void Render(double seconds);

  // What the mixer without a card has rendered since capturing began, two channels interleaved.
  static void SetCapturing(bool capturing);
  static std::vector<float> TakeCaptured();

  static int VoicesMade();
  static int VoicesInUse();

  // Lets go of every voice, buffer and the device.
  static void Close();
};

}  // namespace kv
