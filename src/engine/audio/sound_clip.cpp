/*
 * Decodes a sound file held in memory into interleaved floats. The library pulls the bytes through
 * callbacks that share one Reader, whose position they keep within the data. DecodeSoundClip then
 * checks what the header claims, reads the samples and brings them into range.
 */
#include "engine/audio/sound_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/base/error.h"

namespace kv {
namespace {

// The file's bytes, read through the library's virtual input.
struct Reader {
  std::string_view bytes;
  sf_count_t at = 0;
};

sf_count_t Length(void* reader) { return std::ssize(static_cast<Reader*>(reader)->bytes); }

sf_count_t Seek(sf_count_t offset, int whence, void* data) {
  auto& reader = *static_cast<Reader*>(data);
  // Any whence other than SEEK_CUR and SEEK_END counts from the start. The result is held to the
  // data: in 100 bytes, 10 past the end gives 100.
  const sf_count_t base = whence == SEEK_CUR ? reader.at : whence == SEEK_END ? Length(data) : 0;
  reader.at = std::clamp<sf_count_t>(base + offset, 0, Length(data));
  return reader.at;
}

sf_count_t Read(void* to, sf_count_t count, void* data) {
  auto& reader = *static_cast<Reader*>(data);
  // At the end this gives 0 bytes, which tells the library that the input is over.
  const sf_count_t taken = std::clamp<sf_count_t>(count, 0, Length(data) - reader.at);
  std::memcpy(to, reader.bytes.data() + reader.at, static_cast<std::size_t>(taken));
  reader.at += taken;
  return taken;
}

sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
sf_count_t Tell(void* data) { return static_cast<Reader*>(data)->at; }

// In stereo this comes to 2^29 floats, or 2 GiB. The limit matters because the samples are
// allocated from the header's count before any are read.
constexpr std::int64_t kMostFrames = std::int64_t{1} << 28;

}  // namespace

SoundClip SoundClip::MixedToMono() const {
  if (channels != 2) return *this;
  // Averaging rather than adding keeps the result within -1 to 1: 0.8 and 0.6 give 0.7.
  SoundClip mono{rate, 1, std::vector<float>(static_cast<std::size_t>(Frames()))};
  for (std::size_t i = 0; i < mono.samples.size(); ++i)
    mono.samples[i] = (samples[2 * i] + samples[2 * i + 1]) / 2;
  return mono;
}

SoundClip DecodeSoundClip(std::string_view path, std::string_view bytes) {
  SF_VIRTUAL_IO io{Length, Seek, Read, Write, Tell};
  // Declared before the file, so that it outlives the handle that reads through it.
  Reader reader{bytes};
  SF_INFO info{};
  const std::unique_ptr<SNDFILE, int (*)(SNDFILE*)> file(
      sf_open_virtual(&io, SFM_READ, &info, &reader), sf_close);
  if (!file) throw Error(ErrorKind::Format, "{}: {}", path, sf_strerror(nullptr));
  if (info.channels < 1 || info.channels > 2)
    throw Error(ErrorKind::Format, "{}: {} channels, where one or two can be played", path,
                info.channels);
  if (info.samplerate <= 0 || info.frames <= 0 || info.frames > kMostFrames)
    throw Error(ErrorKind::Format, "{}: the file holds no playable sound", path);

  SoundClip clip{info.samplerate, info.channels,
                 std::vector<float>(static_cast<std::size_t>(info.frames * info.channels))};
  // A damaged file may end early; what was read plays.
  const sf_count_t read = sf_readf_float(file.get(), clip.samples.data(), info.frames);
  if (read <= 0) throw Error(ErrorKind::Format, "{}: {}", path, sf_strerror(file.get()));
  clip.samples.resize(static_cast<std::size_t>(read * info.channels));
  for (float& sample : clip.samples)
    sample = std::isfinite(sample) ? std::clamp(sample, -1.F, 1.F) : 0;
  return clip;
}

}  // namespace kv
