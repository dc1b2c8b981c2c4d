// Movies for tests, made by kvmovie, and the numbers that its pictures show.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/image.h"
#include "engine/base/rect.h"
#include "support/process.h"

namespace kv::movie {

// Numbered pictures of 160 x 90 and a 440 Hz tone unless the options say otherwise: see
// tools/movie/main.cpp. Gives the file's path.
inline std::filesystem::path Make(const std::filesystem::path& file,
                                  const std::vector<std::string>& options = {}) {
  std::vector<std::string> command = {KV_MOVIE_PATH, file.string()};
  command.insert(command.end(), options.begin(), options.end());
  const ProcessResult made = Process(command).Finish();
  EXPECT_EQ(made.status, 0) << made.output;
  return file;
}

// Keeps only the first share of the file, as an interrupted copy would.
inline void CutShort(const std::filesystem::path& file, double share) {
  const auto size = std::filesystem::file_size(file);
  std::filesystem::resize_file(file,
                               static_cast<std::uintmax_t>(static_cast<double>(size) * share));
}

// Overwrites a stretch in the middle of the file with noise.
inline void Damage(const std::filesystem::path& file, double from, double share) {
  std::fstream stream(file, std::ios::in | std::ios::out | std::ios::binary);
  const auto size = static_cast<double>(std::filesystem::file_size(file));
  stream.seekp(static_cast<std::streamoff>(size * from));
  unsigned noise = 12345;
  for (auto i = static_cast<std::streamoff>(size * share); i > 0; --i) {
    noise = noise * 1103515245 + 12345;
    stream.put(static_cast<char>(noise >> 16));
  }
}

// The number that a numbered picture shows where the area lies: ten squares across its middle,
// the lowest bit on the left. -1 for a picture that shows no number.
inline int NumberIn(const Image& image, Rect area) {
  constexpr int kBits = 10;
  int number = 0;
  for (int bit = 0; bit < kBits; ++bit) {
    const float x = area.x + area.width * (static_cast<float>(bit) + 0.5F) / kBits;
    const Color shade = image.GetPixel(static_cast<int>(x), static_cast<int>(area.Center().y));
    if (shade.g > 0.8F) {
      number |= 1 << bit;
    } else if (shade.g > 0.2F) {
      return -1;  // the grey ground: no square there
    }
  }
  return number;
}

inline int NumberIn(const Image& image) {
  return NumberIn(image, {0, 0, static_cast<float>(image.width), static_cast<float>(image.height)});
}

}  // namespace kv::movie
