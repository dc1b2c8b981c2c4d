// Decoded sound: the samples of a file, as floats from -1 to 1.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace kv {

struct SoundClip {
  int rate = 0;                // frames a second
  int channels = 0;            // 1 or 2
  std::vector<float> samples;  // interleaved

  std::int64_t Frames() const { return channels ? std::ssize(samples) / channels : 0; }
  SoundClip MixedToMono() const;
};

// Reads WAV, FLAC, Ogg Vorbis and the other formats of the sound file library. A file that it
// cannot read, or one with more than two channels, throws a Format error that names the path.
SoundClip DecodeSoundClip(std::string_view path, std::string_view bytes);

}  // namespace kv
