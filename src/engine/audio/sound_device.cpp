/*
 * Wraps the sound library behind one process-wide state: a device, its context and a pool of
 * voices. Open takes a sound card if it can, else a loopback device that produces sound when
 * Render asks for it. Callers take a voice, configure it, play a buffer or queue stretches on it,
 * and give it back for reuse. The library reports errors through a flag that stays set until it is
 * read, so some calls clear it before the step they want to judge.
 */
#include "engine/audio/sound_device.h"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>

#include "engine/base/log.h"
#include "engine/device/window.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

// Voices made beyond this wait for one to come back; the library mixes 256 at most.
constexpr int kMostVoices = 255;
constexpr float kMostGain = 16;

// The context tells whether the device is open: IsOpen looks at nothing else. The voices in
// freeVoices are part of voicesMade, so the difference is the number in use.
struct State {
  bool tried = false;
  ALCdevice* device = nullptr;
  ALCcontext* context = nullptr;
  bool withoutCard = false;
  LPALCRENDERSAMPLESSOFT renderSamples = nullptr;
  double owedFrames = 0;  // the fraction of a sample that the last render could not take
  std::vector<float> mixed;
  bool capturing = false;
  std::vector<float> captured;
  std::vector<unsigned> freeVoices;
  int voicesMade = 0;
};

State& TheState() {
  static State state;
  return state;
}

// A card that the library could reach: an ALSA playback device or a sound server's socket.
// Without one the library would fill the log trying.
bool HasSoundCard() {
  std::error_code error;
  // With an error code, a missing directory gives an empty walk rather than an exception.
  for (const auto& entry : fs::directory_iterator("/dev/snd", error)) {
    const std::string name = entry.path().filename();
    // Playback devices end in p, as in pcmC0D0p; pcmC0D0c records and does not count.
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  const char* runtime = std::getenv("XDG_RUNTIME_DIR");
  if (!runtime) return false;
  return fs::exists(fs::path(runtime) / "pulse" / "native", error) ||
         fs::exists(fs::path(runtime) / "pipewire-0", error);
}

// Where there is no card, the library need not look for one: its search starts the threads of a
// sound server's client, even where no server runs. This runs before main, while no other thread
// reads the environment, and gives way to a setting of the user's.
[[maybe_unused]] const bool kOnlyMixer = [] {
  if (!HasSoundCard()) setenv("ALSOFT_DRIVERS", "null", /*overwrite=*/0);
  return true;
}();

ALCdevice* OpenCard() {
  // Without a window the mixer is used even on a machine that has a card.
  if (!Window::IsOpen() || !HasSoundCard()) return nullptr;
  return alcOpenDevice(nullptr);
}

ALCdevice* OpenMixer(State& state) {
  // Loopback is an extension of the library, so its functions are fetched by name at run time.
  // Both must be found, because Render calls renderSamples without a check of its own.
  if (!alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) return nullptr;
  const auto open = reinterpret_cast<LPALCLOOPBACKOPENDEVICESOFT>(
      alcGetProcAddress(nullptr, "alcLoopbackOpenDeviceSOFT"));
  state.renderSamples =
      reinterpret_cast<LPALCRENDERSAMPLESSOFT>(alcGetProcAddress(nullptr, "alcRenderSamplesSOFT"));
  return open && state.renderSamples ? open(nullptr) : nullptr;
}

bool MakeContext(State& state) {
  // The same sound on every machine: no head-related filters, no limiter.
  std::vector<ALCint> attributes = {ALC_HRTF_SOFT, ALC_FALSE, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE};
  if (state.withoutCard) {
    // A loopback device has no hardware to take a format from, so the context must name one. Two
    // channels of floats is also the layout that Render sizes its buffer for.
    attributes.insert(attributes.end(),
                      {ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
                       ALC_FLOAT_SOFT, ALC_FREQUENCY, SoundDevice::kMixRate});
  }
  // The library reads pairs of key and value until it meets this zero.
  attributes.push_back(0);
  state.context = alcCreateContext(state.device, attributes.data());
  // A context that was made but could not be made current stays in the state, where Open's call of
  // Close destroys it.
  if (!state.context || !alcMakeContextCurrent(state.context)) return false;
  // The volume falls as minimum distance over distance, and the distance is held between the two
  // limits. With limits of 1 and 20, a sound 4 metres away has a quarter of its gain, and from 20
  // metres on it stays at a twentieth.
  alDistanceModel(AL_INVERSE_DISTANCE_CLAMPED);
  return true;
}

ALfloat Al(float value) { return static_cast<ALfloat>(value); }

// Ours is left-handed with z forward, the library's right-handed with z backward.
void ToLibrary(Vector3 v, ALfloat (&out)[3]) {
  out[0] = Al(v.x);
  out[1] = Al(v.y);
  out[2] = Al(-v.z);
}

}  // namespace

bool SoundDevice::Open() {
  State& state = TheState();
  // Once a device is open, further calls cost nothing, so callers may ask before each use.
  if (state.tried) return state.context != nullptr;
  state.tried = true;

  state.device = OpenCard();
  if (!state.device) {
    if (Window::IsOpen()) Log::Info("sound: no sound card, so the game mixes without output");
    state.withoutCard = true;
    state.device = OpenMixer(state);
  }
  if (!state.device || !MakeContext(state)) {
    Log::Error("sound: the sound library cannot mix, so the game is silent");
    // Either part may exist by now; Close frees what there is and clears the state.
    Close();
    return false;
  }
  return true;
}

bool SoundDevice::IsOpen() { return TheState().context != nullptr; }
bool SoundDevice::IsWithoutCard() { return TheState().withoutCard; }

// The library copies the samples, so the clip need not outlive the call. A failure gives 0, which
// LoadedClip::Buffer takes as not yet made.
unsigned SoundDevice::MakeBuffer(const SoundClip& clip) {
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, clip.channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
               clip.samples.data(), static_cast<ALsizei>(clip.samples.size() * sizeof(float)),
               clip.rate);
  if (alGetError() == AL_NO_ERROR) return buffer;
  alDeleteBuffers(1, &buffer);
  return 0;
}

void SoundDevice::DeleteBuffer(unsigned buffer) {
  // A clip that was not played has buffer 0, and there is nothing to delete for it.
  if (IsOpen() && buffer) alDeleteBuffers(1, &buffer);
}

// Returned voices are used first, the latest one first. A new one is made when none is free and
// the limit is not reached, so the number made settles at the most that sounded at once.
std::optional<unsigned> SoundDevice::TakeVoice() {
  State& state = TheState();
  if (!IsOpen()) return std::nullopt;
  if (!state.freeVoices.empty()) {
    const unsigned voice = state.freeVoices.back();
    state.freeVoices.pop_back();
    return voice;
  }
  if (state.voicesMade == kMostVoices) return std::nullopt;
  ALuint voice = 0;
  // Clears an error left by an earlier call, so that the next check speaks for alGenSources alone.
  alGetError();
  alGenSources(1, &voice);
  if (alGetError() != AL_NO_ERROR) return std::nullopt;
  // The library caps a voice's gain at 1 by default, which would undo the louder gains that
  // Configure allows.
  alSourcef(voice, AL_MAX_GAIN, kMostGain);
  ++state.voicesMade;
  return voice;
}

// The voice is stopped first because the library refuses to change the buffer of one that plays.
// Taking the buffer off matters too, since a buffer still attached to a voice cannot be deleted.
void SoundDevice::GiveBackVoice(unsigned voice) {
  if (!IsOpen()) return;
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, 0);
  TheState().freeVoices.push_back(voice);
}

// Voices are reused, so each setting is written every time, whatever the last user left there.
void SoundDevice::Configure(unsigned voice, const VoiceSettings& settings) {
  ALfloat position[3] = {0, 0, 0};
  ALfloat velocity[3] = {0, 0, 0};
  if (settings.spatial) {
    ToLibrary(settings.position, position);
    ToLibrary(settings.velocity, velocity);
  }
  // A sound that is not spatial sits at the listener's own position: relative, at zero, without
  // velocity or falloff. It then stays the same wherever the listener goes.
  alSourcei(voice, AL_SOURCE_RELATIVE, settings.spatial ? AL_FALSE : AL_TRUE);
  alSourcefv(voice, AL_POSITION, position);
  alSourcefv(voice, AL_VELOCITY, velocity);
  alSourcef(voice, AL_ROLLOFF_FACTOR, settings.spatial ? 1 : 0);
  // The floor keeps the reference distance above zero, where the falloff would have nothing to
  // divide.
  alSourcef(voice, AL_REFERENCE_DISTANCE, Al(std::max(settings.minDistance, 1e-3F)));
  // The maximum is raised to the minimum if it lies below: 5 and 2 become 5 and 5.
  alSourcef(voice, AL_MAX_DISTANCE, Al(std::max(settings.maxDistance, settings.minDistance)));
  alSourcef(voice, AL_GAIN, Al(std::clamp(settings.gain, 0.F, kMostGain)));
  // The library takes no pitch of zero or less, so the slowest is a 256th of normal speed.
  alSourcef(voice, AL_PITCH, Al(std::clamp(settings.pitch, 1.F / 256, 255.F)));
  alSourcei(voice, AL_LOOPING, settings.loop ? AL_TRUE : AL_FALSE);
}

void SoundDevice::Play(unsigned voice, unsigned buffer) {
  // A playing voice would refuse the new buffer and go on with its old one.
  alSourceStop(voice);
  alSourcei(voice, AL_BUFFER, static_cast<ALint>(buffer));
  alSourcePlay(voice);
}

void SoundDevice::Halt(unsigned voice) { alSourceStop(voice); }

bool SoundDevice::IsVoicePlaying(unsigned voice) {
  // If the query fails the library leaves this as it is, so the voice counts as not playing.
  ALint state = AL_STOPPED;
  alGetSourcei(voice, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

std::int64_t SoundDevice::FrameOffset(unsigned voice) {
  ALint offset = 0;
  // The library counts this offset in frames, not single floats, so at a rate of 48000 an offset
  // of 24000 is half a second in mono and stereo alike.
  alGetSourcei(voice, AL_SAMPLE_OFFSET, &offset);
  return offset;
}

void SoundDevice::Enqueue(unsigned voice, std::span<const float> samples, int channels, int rate) {
  if (!IsOpen() || samples.empty()) return;
  ALuint buffer = 0;
  // Drops an error from earlier calls, which would otherwise be blamed on this stretch.
  alGetError();
  alGenBuffers(1, &buffer);
  alBufferData(buffer, channels == 2 ? AL_FORMAT_STEREO_FLOAT32 : AL_FORMAT_MONO_FLOAT32,
               samples.data(), static_cast<ALsizei>(samples.size_bytes()), rate);
  if (alGetError() == AL_NO_ERROR) alSourceQueueBuffers(voice, 1, &buffer);
  if (alGetError() != AL_NO_ERROR) alDeleteBuffers(1, &buffer);
}

// The library gives back just the buffers that are played to the end, and they must leave the
// queue before they can be deleted.
int SoundDevice::DropPlayed(unsigned voice) {
  if (!IsOpen()) return 0;
  ALint played = 0;
  alGetSourcei(voice, AL_BUFFERS_PROCESSED, &played);
  std::vector<ALuint> buffers(static_cast<std::size_t>(std::max(played, 0)));
  if (buffers.empty()) return 0;
  alSourceUnqueueBuffers(voice, played, buffers.data());
  alDeleteBuffers(played, buffers.data());
  return played;
}

int SoundDevice::QueuedBuffers(unsigned voice) {
  ALint queued = 0;
  alGetSourcei(voice, AL_BUFFERS_QUEUED, &queued);
  return queued;
}

void SoundDevice::Resume(unsigned voice) { alSourcePlay(voice); }

// Keeps the place in the sound, so that Resume goes on from there, unlike Halt, after which play
// begins at the start.
void SoundDevice::Pause(unsigned voice) { alSourcePause(voice); }

void SoundDevice::DropQueue(unsigned voice) {
  if (!IsOpen()) return;
  alSourceStop(voice);
  DropPlayed(voice);  // once stopped, every buffer counts as played
}

void SoundDevice::PlaceListener(Vector3 position, Vector3 velocity, Vector3 forward, Vector3 up) {
  if (!IsOpen()) return;
  ALfloat at[3], speed[3], front[3], top[3];
  ToLibrary(position, at);
  ToLibrary(velocity, speed);
  ToLibrary(forward, front);
  ToLibrary(up, top);
  // The library expects one array, the forward direction first and then up.
  const ALfloat orientation[6] = {front[0], front[1], front[2], top[0], top[1], top[2]};
  alListenerfv(AL_POSITION, at);
  alListenerfv(AL_VELOCITY, speed);
  alListenerfv(AL_ORIENTATION, orientation);
}

void SoundDevice::Render(double seconds) {
  State& state = TheState();
  // With a card the library mixes on its own, so there is nothing to render.
  if (!IsOpen() || !state.withoutCard || seconds <= 0) return;
  state.owedFrames += seconds * kMixRate;
  const auto frames = static_cast<ALCsizei>(std::floor(state.owedFrames));
  // The fraction is carried over, so the sound does not drift from the game's time. Frames of
  // 1/256 second are worth 187.5 samples: the first call renders 187 and the next 188.
  state.owedFrames -= frames;
  if (frames == 0) return;
  state.mixed.resize(static_cast<std::size_t>(frames) * 2);
  state.renderSamples(state.device, state.mixed.data(), frames);
  if (state.capturing)
    state.captured.insert(state.captured.end(), state.mixed.begin(), state.mixed.end());
}

void SoundDevice::SetCapturing(bool capturing) {
  TheState().capturing = capturing;
  // Ending a capture throws away what was not taken, so TakeCaptured must come first.
  if (!capturing) TheState().captured.clear();
}

// Hands over the samples and leaves an empty list; a running capture goes on from there.
std::vector<float> SoundDevice::TakeCaptured() { return std::exchange(TheState().captured, {}); }

int SoundDevice::VoicesMade() { return TheState().voicesMade; }
int SoundDevice::VoicesInUse() {
  return TheState().voicesMade - static_cast<int>(TheState().freeVoices.size());
}

// The order matters: voices belong to the context, which must not be current when it is destroyed,
// and the device closes after its context.
void SoundDevice::Close() {
  State& state = TheState();
  if (state.context) {
    for (const unsigned voice : state.freeVoices) alDeleteSources(1, &voice);
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(state.context);
  }
  if (state.device) alcCloseDevice(state.device);
  state.context = nullptr;
  state.device = nullptr;
  state.freeVoices.clear();
  state.voicesMade = 0;
  // Lets a later Open start over.
  state.tried = false;
}

}  // namespace kv
