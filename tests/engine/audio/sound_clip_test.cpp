/*
 * Builds WAV data in memory, damages or cuts some of it, and checks what DecodeSoundClip makes of
 * the bytes: rate, channels and samples, or an error that names the file.
 */
#include "engine/audio/sound_clip.h"
#include "engine/base/error.h"
#include "support/engine.h"
#include "support/sound_files.h"

namespace kv {
namespace {

using testing::FloatEq;

TEST(SoundClips, TwoChannelsStayApartOrMixToOne) {
  const SoundClip clip = DecodeSoundClip("pair.wav", sound::Wav({0.5F, -0.5F, 1, 0}, 2, 22'050));
  EXPECT_EQ(clip.rate, 22'050);
  EXPECT_EQ(clip.channels, 2);
  EXPECT_EQ(clip.Frames(), 2);
  // Each frame becomes the mean of its two channels: (0.5 - 0.5) / 2 = 0 and (1 + 0) / 2 = 0.5.
  EXPECT_THAT(clip.MixedToMono().samples, ElementsAre(FloatEq(0), FloatEq(0.5F)));
}

TEST(SoundClips, ACutFilePlaysWhatItHoldsAndDamageIsHeldInRange) {
  const std::string whole = sound::Wav({0.25F, 2, NAN, -0.75F});
  // The cut takes away the last sample, -0.75. Of those left, 2 is held at 1 and NaN becomes 0.
  EXPECT_THAT(DecodeSoundClip("cut.wav", whole.substr(0, whole.size() - 4)).samples,
              ElementsAre(FloatEq(0.25F), FloatEq(1), FloatEq(0)));
}

TEST(SoundClips, WhatCannotBePlayedNamesTheFile) {
  const std::string wav = sound::Wav({0, 0, 0});
  // The last entry is whole, but its three channels are refused as well.
  for (const std::string& bytes : {std::string("not a sound at all"), wav.substr(0, 30),
                                   wav.substr(0, 44), sound::Wav({0, 0, 0}, 3)}) {
    try {
      DecodeSoundClip("resources/bad.wav", bytes);
      ADD_FAILURE() << "decoded " << bytes.size() << " bytes";
    } catch (const Error& error) {
      EXPECT_EQ(error.Kind(), ErrorKind::Format);
      EXPECT_THAT(error.what(), HasSubstr("resources/bad.wav"));
    }
  }
}

}  // namespace
}  // namespace kv
