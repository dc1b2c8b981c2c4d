/*
 * Writes a settings file, two banks and a short clip into the test's folder, mounts it, and then
 * asks SoundEvents for events and volume groups. The settings decide which banks are read. The
 * tests vary the settings and the first bank, while the second stays the same and shows whether a
 * neighbour still loads.
 */
#include "engine/audio/sound_events.h"
#include "engine/assets/resources.h"
#include "support/engine.h"
#include "support/sound_files.h"

namespace kv {
namespace {

class SoundBanks : public Engine {
 protected:
  void Mount(std::string_view settings, std::string_view bank) {
    // An empty text leaves the settings file out altogether, which differs from writing an empty
    // one.
    if (!settings.empty()) folder.Write("fmodevent/fmodstudiosettings.json", settings);
    folder.Write("fmodevent/a.json", bank);
    folder.Write("fmodevent/b.json", R"({"events": {"event:/B": {"clip": "b"}}})");
    folder.Write("b.wav", sound::Sine(0.1, 480));
    Resources::Mount(folder.Path());
  }
};

TEST_F(SoundBanks, EventsComeWithTheirClipGroupDistancesAndParameters) {
  Mount(R"({"banks": ["fmodevent/a"]})", R"({"volumeGroups": ["vca:/Music"], "events": {
    "event:/A": {"clip": "b", "loop": true, "3d": true, "minDistance": 2, "maxDistance": 30,
                 "volume": 0.5, "fadeOut": 1, "group": "vca:/SFX",
                 "parameters": {"Speed": {"min": -1, "max": 3, "default": 1,
                                          "volume": [0, 1], "pitch": [1, 2]}}}}})");
  const auto event = SoundEvents::FindEvent("event:/A");
  ASSERT_TRUE(event);
  EXPECT_FALSE(event->IsOneShot());
  EXPECT_TRUE(event->Is3D());
  const SoundEvent::Definition& defined = event->Defined();
  EXPECT_EQ(defined.minDistance, 2);
  EXPECT_EQ(defined.maxDistance, 30);
  // Both sides must lead to the same group, although volumeGroups lists just vca:/Music and
  // vca:/SFX appears only as the event's group.
  EXPECT_EQ(defined.group, SoundEvents::FindVolumeGroup("vca:/SFX"));
  EXPECT_TRUE(SoundEvents::FindVolumeGroup("vca:/Music"));
  EXPECT_FALSE(SoundEvents::FindVolumeGroup("vca:/Voices"));
  EXPECT_FALSE(SoundEvents::FindEvent("event:/B"));  // its bank is not named

  const SoundParameter& speed = *event->FindParameter("Speed");
  // The range is -1 to 3, so 7 is held at 3. Volume and pitch are spread over that range: 1 lies
  // halfway, which gives volume 0.5, and -5 counts as -1, which gives the first pitch, 1.
  EXPECT_EQ(speed.Clamp(7), 3);
  EXPECT_EQ(speed.VolumeAt(1), 0.5F);
  EXPECT_EQ(speed.PitchAt(-5), 1);
  const auto instance = event->CreateInstance();
  EXPECT_EQ(instance->Parameter("Speed"), 1);
  EXPECT_EQ(instance->State(), PlaybackState::Stopped);
  EXPECT_EQ(SoundEvents::Stats().clips, 0);  // nothing read before the first sound
}

class DamagedBanks : public SoundBanks, public testing::WithParamInterface<std::string_view> {};

TEST_P(DamagedBanks, AreLoggedAndTheOtherBanksStillCount) {
  // The absent bank stands before b, so finding event:/B shows that neither a damaged nor a
  // missing bank ends the loading.
  Mount(R"({"banks": ["fmodevent/a", "fmodevent/none", "fmodevent/b"]})", GetParam());
  EXPECT_TRUE(SoundEvents::FindEvent("event:/B"));
  EXPECT_FALSE(SoundEvents::FindEvent("event:/A"));
  // One error for each faulty bank, in the order in which the settings name them.
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("fmodevent/a.json"), HasSubstr("resources/fmodevent/none")));
}

// Each text has one fault: a misspelt field, a minimum distance of zero, a parameter range turned
// round, an event without a clip, and JSON that ends too early.
INSTANTIATE_TEST_SUITE_P(
    Faults, DamagedBanks,
    testing::Values(
        R"({"events": {"event:/A": {"clip": "b", "lop": true}}})",
        R"({"events": {"event:/A": {"clip": "b", "minDistance": 0}}})",
        R"({"events": {"event:/A": {"clip": "b", "parameters": {"P": {"min": 1, "max": 0}}}}})",
        R"({"events": {"event:/A": {}}})", "{"));

TEST_F(SoundBanks, WithoutSettingsThereAreNoEventsAndOneWarning) {
  Mount("", "{}");
  EXPECT_FALSE(SoundEvents::FindEvent("event:/B"));
  EXPECT_FALSE(SoundEvents::FindVolumeGroup("vca:/Music"));
  int warnings = 0;
  for (const std::string& line : log.Lines())
    warnings += line.find("fmodstudiosettings") != line.npos;
  // Two lookups have been made by now, and the missing settings must not be reported for each of
  // them.
  EXPECT_EQ(warnings, 1);
}

}  // namespace
}  // namespace kv
