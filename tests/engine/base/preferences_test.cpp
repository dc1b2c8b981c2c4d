/*
 * Checks that Preferences keeps values in a file from one run to the next. Restart plays the part
 * of a new run: it saves and opens the same file again, so what is read afterwards has been
 * through the file. Further tests cover needless writes, a damaged file and saves that fail.
 */
#include "engine/base/preferences.h"

#include <cmath>
#include <limits>

#include "support/engine.h"

namespace kv {
namespace {

namespace fs = std::filesystem;
using namespace std::string_literals;

class PreferenceStore : public Engine {
 protected:
  PreferenceStore() { Preferences::Open(file); }

  void Restart() {
    Preferences::Save();
    Preferences::Open(file);
  }

  const fs::path file = folder.Path() / "preferences.json";
};

TEST_F(PreferenceStore, KeepsKindsAndDeletionsAcrossRuns) {
  Preferences::SetInt("level", -3);
  // A float with a whole value must not come back as an int. GetInt below finds the wrong kind and
  // gives its fallback, 9.
  Preferences::SetFloat("volume", 1);
  Preferences::SetString("name", "安");
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), -3);
  EXPECT_EQ(Preferences::GetFloat("volume"), 1);
  EXPECT_EQ(Preferences::GetString("name"), "安");
  EXPECT_EQ(Preferences::GetInt("volume", 9), 9);

  Preferences::DeleteKey("level");
  Restart();
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_TRUE(Preferences::HasKey("name"));
  Preferences::DeleteAll();
  Restart();
  EXPECT_FALSE(Preferences::HasKey("name"));
}

TEST_F(PreferenceStore, KeepsAnyBytesAndAnyFloat) {
  using Limits = std::numeric_limits<float>;
  // Each text serves as key and as value. The last two are not valid UTF-8, which JSON text has to
  // be, and the suffix keeps the zero bytes inside.
  for (const std::string& text : {""s, "a\0b"s, "\xFF\0\x80"s, "\xED\xA0\x80"s}) {
    Preferences::SetString(text, text);
    Restart();
    EXPECT_EQ(Preferences::GetString(text, "lost"), text);
  }
  // JSON has no number for infinity or NaN, so these need another form in the file.
  for (const float number : {0.1F, Limits::max(), Limits::denorm_min(), -Limits::infinity()}) {
    Preferences::SetFloat("number", number);
    Restart();
    EXPECT_EQ(Preferences::GetFloat("number"), number);
  }
  Preferences::SetFloat("number", Limits::quiet_NaN());
  Restart();
  EXPECT_TRUE(std::isnan(Preferences::GetFloat("number")));
}

TEST_F(PreferenceStore, WritesOnlyAfterAChange) {
  Preferences::SetInt("level", 1);
  Preferences::Save();
  // With the file gone, a further write would show by bringing it back. Setting the same value and
  // deleting an absent key count as no change.
  ASSERT_TRUE(fs::remove(file));
  Preferences::SetInt("level", 1);
  Preferences::DeleteKey("other");
  Preferences::Save();
  EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferenceStore, ADamagedFileCountsAsEmpty) {
  // The first entry is sound, but the second spoils the whole file, so level is not taken over.
  folder.Write(file, R"([{"key": "level", "int": 1}, {"key": 5}])");
  Preferences::Open(file);
  EXPECT_FALSE(Preferences::HasKey("level"));
  EXPECT_EQ(log.Count(file.string()), 1);
}

TEST_F(PreferenceStore, AFailingSaveIsLoggedOnceAndMadeGoodLater) {
  // A folder in the file's place makes each save fail.
  fs::create_directory(file);
  for (int level = 1; level <= 3; ++level) {
    Preferences::SetInt("level", level);
    Preferences::Save();
  }
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr(file.string())));
  fs::remove(file);
  // Nothing has changed since the last failed save, so level 3 gets written only if that failure
  // left the change pending.
  Restart();
  EXPECT_EQ(Preferences::GetInt("level"), 3);
}

}  // namespace
}  // namespace kv
