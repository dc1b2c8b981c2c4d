// The pictures and the sound of the movies that kvmovie makes.
#pragma once

#include <cstdint>
#include <vector>

namespace kv::movie {

// RGBA, top row first.
struct Canvas {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;

  Canvas(int w, int h) : width(w), height(h), pixels(static_cast<std::size_t>(w) * h * 4) {}
  void Fill(int left, int top, int w, int h, const std::uint8_t (&rgb)[3]);
};

// Grey, with the picture's number in a row of ten squares across the middle: white for a set
// bit, black for a clear one, the lowest bit on the left. Tests read it back.
void DrawNumbered(Canvas& canvas, int index);

// The sample's intro: dawn over a meadow, with its name rising into view.
void DrawIntro(Canvas& canvas, double share);  // of the way through, from 0 to 1

// Two channels, interleaved: a sine, or for the intro a chord that swells and fades.
void MakeTone(std::vector<float>& samples, int rate, double from, int count, double frequency,
              bool intro, double seconds);

}  // namespace kv::movie
