// Loads the movie module, which stands beside the program, at the first movie.
#pragma once

#include <memory>
#include <string>

#include "engine/video/movie_decoder.h"

namespace kv {

class MovieLibrary {
 public:
  static constexpr const char* kFileName = "kv_video_libav.so";

  // Any thread. Loads the module at the first call; null, with the cause, when it cannot be.
  static std::unique_ptr<MovieDecoder> Open(const std::string& path, std::string& problem);
  static bool IsLoaded();
};

}  // namespace kv
