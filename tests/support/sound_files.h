// Sound files for tests, made on the spot, and measures of what the mixer rendered.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <span>
#include <string>
#include <vector>

namespace kv::sound {

constexpr int kRate = 48'000;

// A WAV file of 32-bit float samples.
inline std::string Wav(const std::vector<float>& samples, int channels = 1, int rate = kRate) {
  std::string file;
  const auto put = [&](std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) file.push_back(static_cast<char>((value >> (8 * i)) & 0xFF));
  };
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * sizeof(float));
  file += "RIFF";
  put(36 + dataBytes, 4);
  file += "WAVEfmt ";
  put(16, 4);
  put(3, 2);  // IEEE float
  put(static_cast<std::uint32_t>(channels), 2);
  put(static_cast<std::uint32_t>(rate), 4);
  put(static_cast<std::uint32_t>(rate * channels * 4), 4);
  put(static_cast<std::uint32_t>(channels * 4), 2);
  put(32, 2);
  file += "data";
  put(dataBytes, 4);
  file.append(reinterpret_cast<const char*>(samples.data()), dataBytes);
  return file;
}

// A whole number of periods, so that a looping sine joins up.
inline std::string Sine(double seconds, double frequency, float amplitude = 1) {
  std::vector<float> samples(static_cast<std::size_t>(seconds * kRate));
  for (std::size_t i = 0; i < samples.size(); ++i) {
    samples[i] = amplitude * static_cast<float>(std::sin(2 * std::numbers::pi * frequency *
                                                         static_cast<double>(i) / kRate));
  }
  return Wav(samples);
}

// The left channel of what the mixer rendered, two channels interleaved.
inline std::vector<float> Left(std::span<const float> mixed) {
  std::vector<float> left;
  for (std::size_t i = 0; i < mixed.size(); i += 2) left.push_back(mixed[i]);
  return left;
}

inline double Rms(std::span<const float> samples) {
  double sum = 0;
  for (const float sample : samples) sum += static_cast<double>(sample) * sample;
  return samples.empty() ? 0 : std::sqrt(sum / static_cast<double>(samples.size()));
}

// By the upward zero crossings, in Hz.
inline double Frequency(std::span<const float> samples) {
  int crossings = 0;
  for (std::size_t i = 1; i < samples.size(); ++i)
    crossings += samples[i - 1] < 0 && samples[i] >= 0;
  return crossings * static_cast<double>(kRate) / static_cast<double>(samples.size());
}

}  // namespace kv::sound
