/*
 * Draws the movie's pictures into an RGBA canvas and computes its sound, with no state kept
 * between calls. A picture depends on its index or on the share of the movie gone by, and a
 * stretch of sound on its start time, so they can be made in any order. All drawing goes through
 * one clipped rectangle fill, and the intro is painted from back to front.
 */
#include "movie/pictures.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <string_view>

namespace kv::movie {
namespace {

// Ten cells tell 1024 pictures apart; after that the patterns repeat.
constexpr int kBits = 10;

// Letters of five by seven cells, a row to a text, '#' for a filled cell.
using Glyph = std::array<std::string_view, 7>;
constexpr Glyph kM = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
constexpr Glyph kE = {"#####", "#....", "#....", "####.", "#....", "#....", "#####"};
constexpr Glyph kA = {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"};
constexpr Glyph kD = {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."};
constexpr Glyph kO = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
constexpr Glyph kW = {"#...#", "#...#", "#...#", "#.#.#", "#.#.#", "##.##", "#...#"};
constexpr std::array<const Glyph*, 6> kTitle = {&kM, &kE, &kA, &kD, &kO, &kW};

// Maps 0 to 1 onto 0 to 255 and clamps what lies outside, so 0.5 gives 128 and 1.2 gives 255.
std::uint8_t Channel(double value) {
  return static_cast<std::uint8_t>(std::clamp(std::lround(value * 255), 0L, 255L));
}

double Mix(double from, double to, double share) { return from + (to - from) * share; }

// A smooth step that starts and ends at rest: 0.25 gives 0.15625. Shares outside 0 to 1 are
// clamped, so callers may scale and shift them freely.
double Ease(double share) {
  const double t = std::clamp(share, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

}  // namespace

// Clips to the canvas, so a rectangle may lie partly or wholly outside. An empty or negative size
// draws nothing.
void Canvas::Fill(int left, int top, int w, int h, const std::uint8_t (&rgb)[3]) {
  for (int y = std::max(top, 0); y < std::min(top + h, height); ++y) {
    for (int x = std::max(left, 0); x < std::min(left + w, width); ++x) {
      std::uint8_t* pixel = &pixels[(static_cast<std::size_t>(y) * width + x) * 4];
      std::copy(std::begin(rgb), std::end(rgb), pixel);
      pixel[3] = 255;
    }
  }
}

void DrawNumbered(Canvas& canvas, int index) {
  canvas.Fill(0, 0, canvas.width, canvas.height, {128, 128, 128});
  const int side = canvas.width / kBits;
  const int top = (canvas.height - side) / 2;
  // The lowest bit is leftmost. At 160 by 90 the cells are 16 wide, and picture 5 has cells 0 and
  // 2 white and the others black, each with a grey margin of one pixel.
  for (int bit = 0; bit < kBits; ++bit) {
    const std::uint8_t shade = (index >> bit) & 1 ? 255 : 0;
    canvas.Fill(bit * side + 1, top + 1, side - 2, side - 2, {shade, shade, shade});
  }
}

void DrawIntro(Canvas& canvas, double share) {
  const int width = canvas.width;
  const int height = canvas.height;
  // Reaches full daylight at a share of 0.625.
  const double light = Ease(share * 1.6);
  const int horizon = height * 3 / 4;
  // The sky brightens from night blue to the meadow's day.
  for (int y = 0; y < horizon; ++y) {
    const double up = 1 - static_cast<double>(y) / horizon;
    const std::uint8_t sky[3] = {Channel(Mix(0.05, 0.62, light) + 0.1 * (1 - up) * light),
                                 Channel(Mix(0.07, 0.80, light) + 0.05 * (1 - up) * light),
                                 Channel(Mix(0.20, 0.95, light))};
    canvas.Fill(0, y, width, 1, sky);
  }
  // The sun rises behind the hill.
  const double sunX = width * 0.84;
  // At a height of 90 the centre starts at y 76, and with a radius of 8.1 the disc is wholly below
  // the horizon at 67. It climbs to 19.8; the loop stops at the horizon, which hides the lower
  // part.
  const double sunY = Mix(horizon + height * 0.1, height * 0.22, Ease(share * 1.3));
  const double radius = height * 0.09;
  for (int y = 0; y < horizon; ++y) {
    for (int x = 0; x < width; ++x) {
      if (std::hypot(x - sunX, y - sunY) <= radius) canvas.Fill(x, y, 1, 1, {255, 222, 89});
    }
  }
  // The meadow, with a ripple of lighter grass.
  for (int y = horizon; y < height; ++y) {
    const double wave = 0.04 * std::sin(y * 0.7);
    const std::uint8_t grass[3] = {Channel(Mix(0.05, 0.30, light) + wave),
                                   Channel(Mix(0.15, 0.62, light) + wave),
                                   Channel(Mix(0.05, 0.20, light))};
    canvas.Fill(0, y, width, 1, grass);
  }
  // The name rises into view in the second half.
  const double rise = Ease((share - 0.35) / 0.4);
  if (rise <= 0) return;
  const int cell = std::max(height / 40, 2);
  // A letter takes five cells and a gap of one, with no gap after the last: six letters are 35
  // cells, or 70 pixels at a height of 90.
  const int titleWidth = (static_cast<int>(kTitle.size()) * 6 - 1) * cell;
  const int left = (width - titleWidth) / 2;
  const int top = static_cast<int>(Mix(height * 0.45, height * 0.3, rise));
  // Starts from the colour of the full day's sky and turns white, so the title fades in as it
  // rises.
  const std::uint8_t ink[3] = {Channel(Mix(0.62, 1.0, rise)), Channel(Mix(0.80, 1.0, rise)),
                               Channel(Mix(0.95, 1.0, rise))};
  for (std::size_t letter = 0; letter < kTitle.size(); ++letter) {
    const Glyph& glyph = *kTitle[letter];
    for (int row = 0; row < 7; ++row) {
      for (int column = 0; column < 5; ++column) {
        if (glyph[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] != '#') continue;
        canvas.Fill(left + (static_cast<int>(letter) * 6 + column) * cell, top + row * cell, cell,
                    cell, ink);
      }
    }
  }
}

// Fills interleaved stereo, both channels alike. Time is counted from the start of the movie, so
// stretches made by separate calls join without a jump in the wave.
void MakeTone(std::vector<float>& samples, int rate, double from, int count, double frequency,
              bool intro, double seconds) {
  samples.resize(static_cast<std::size_t>(count) * 2);
  for (int i = 0; i < count; ++i) {
    const double t = from + static_cast<double>(i) / rate;
    double value = std::sin(2 * std::numbers::pi * frequency * t);
    if (intro) {
      // Swells over the first 0.5 seconds and fades over the last 0.6. The weights below add up to
      // 1, which keeps the chord within the range of -1 to 1.
      const double swell = Ease(t / 0.5) * Ease((seconds - t) / 0.6);
      value = swell * (0.5 * value + 0.3 * std::sin(2 * std::numbers::pi * frequency * 1.5 * t) +
                       0.2 * std::sin(2 * std::numbers::pi * frequency * 2 * t));
    } else {
      value *= 0.5;
    }
    samples[static_cast<std::size_t>(i) * 2] = static_cast<float>(value);
    samples[static_cast<std::size_t>(i) * 2 + 1] = static_cast<float>(value);
  }
}

}  // namespace kv::movie
