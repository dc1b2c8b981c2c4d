// What the movie module offers the player: a decoder for one local movie file. The module is a
// shared library of our own, loaded at the first movie, so that only games that play one pay for
// the media libraries under it. Only standard types cross between the two.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kv {

struct MovieFormat {
  int width = 0;  // of the first picture; a later one may differ
  int height = 0;
  double frameRate = 0;         // pictures a second
  std::int64_t frameCount = 0;  // as the file tells it, or as its length suggests
  double length = 0;            // seconds
  bool hasSound = false;
};

// Either a picture, a stretch of sound or the end of the movie. Times are seconds from its start.
struct MoviePiece {
  static constexpr int kSoundRate = 48'000;  // sound comes as two channels, interleaved
  static constexpr int kSoundChannels = 2;

  enum class Kind { Picture, Sound, End };

  Kind kind = Kind::End;
  double time = 0;
  std::int64_t index = 0;  // of a picture, counted from the start
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // bottom row first
  std::vector<float> samples;
};

// Used by one thread at a time.
class MovieDecoder {
 public:
  virtual ~MovieDecoder() = default;

  virtual const MovieFormat& Format() const = 0;
  // The next piece in the order of the file; End at its end, and after that.
  virtual MoviePiece Next() = 0;
  // What went wrong since the last call, such as a damaged stretch that was skipped; empty when
  // nothing did.
  virtual std::string TakeProblem() = 0;
  // Back to the start, for a movie that loops. False, with the cause, when the file refuses.
  virtual bool Rewind(std::string& problem) = 0;
};

// The module's one entry point, looked up by the name kMovieModuleEntry.
struct MovieModule {
  static constexpr int kVersion = 1;

  int version = kVersion;
  // Opens a file by its path; local files only. Null, with the cause, when it cannot be read.
  std::unique_ptr<MovieDecoder> (*open)(const std::string& path, std::string& problem) = nullptr;
};

inline constexpr const char* kMovieModuleEntry = "kvMovieModule";
using MovieModuleEntry = const MovieModule* (*)();

}  // namespace kv
