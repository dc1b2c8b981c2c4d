/*
 * Runs emoji lookups by number, by digits and by atlas name, both through scripts and through
 * direct C++ calls. Each test calls Start, which can take bundles of the test's own, then Init,
 * and only then asks for atlases. Results are judged by the atlas and record that come back, by
 * the exact errors taken from the log, and by the bundles' reference counts, which show whether a
 * lookup loaded again or used the cache.
 */
#include "host/ui/text/emoji_utils.h"

#include "emoji_fixture.h"
#include "engine/assets/resources.h"
#include "engine/assets/shader_properties.h"

namespace kv {
namespace {

using testing::StartsWith;

using Emoji = EmojiGame;

// Needs an atlas that still has its material: neither handle is checked, so it cannot be used on
// an atlas after Release has emptied emojiMat.
float RateOf(const Handle<EmojiAsset>& atlas) {
  return atlas->emojiMat->GetFloat(PropertyId("_FramePerSecond"));
}

// What a script gets for a number: the atlas's name, and the record's frame count.
constexpr std::string_view kLookUp = R"(
  function lookUp(number)
    local atlas, info = EmojiUtils.GetEmojiAsset(number, nil)
    return (atlas and atlas.name or "none") .. " " .. (info and info.frameCount or "none")
  end)";

TEST_F(Emoji, ANumberFindsItsAtlasAndRecordWithinTheRowsInUse) {
  Start();
  Run("EmojiUtils.Init()");
  Run(kLookUp);
  // Number 202 still falls to an atlas but has no record, so the two results have to be tested
  // apart. The smallest int is written as a subtraction because 2147483648 alone does not fit in
  // an int.
  const std::pair<int, const char*> kCases[] = {
      {99, "none none"},         {100, "faces 1"},   {103, "faces 1"},
      {104, "none none"},        {200, "moving 2"},  {201, "moving 4"},
      {202, "moving none"},      {203, "none none"}, {300, "none none"},
      {301, "none none"},        {400, "none none"}, {-2147483647 - 1, "none none"},
      {2147483647, "none none"},
  };
  for (const auto& [number, expected] : kCases) {
    EXPECT_EQ(Eval<std::string>(fmt::format("lookUp({})", number)), expected) << number;
  }
  // The missing atlas is asked for twice, and tried once.
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LoadEmojiAsset missing Error!!!")));
  // Several numbers above hit each atlas, yet one reference is held: later lookups come from the
  // cache.
  EXPECT_EQ(References("faces.ab"), 1);
  EXPECT_EQ(References("moving.ab"), 1);
}

TEST_F(Emoji, TheRecordReachesScriptsAsATable) {
  Start();
  Run("EmojiUtils.Init()");
  Run("atlas, info = EmojiUtils.GetEmojiAsset(201, nil)");
  // Lua counts the corners from 1, so uv[1] is the first and #info.uv gives all four.
  EXPECT_EQ(Eval<std::string>(
                "table.concat({info.emojiType, info.uv[1].x, info.uv[3].y, info.size.x, #info.uv}, "
                "' ')"),
            "0 0.25 0 32 4");
  EXPECT_EQ(Eval<std::string>("EmojiUtils.GetEmojiAsset('faces').name"), "faces");
  EXPECT_THAT(ErrorOf("EmojiUtils.GetEmojiAsset(1, 2, 3)"),
              HasSubstr("No matched override function to call"));
}

TEST_F(Emoji, DigitsAsWrittenInATagFindTheSameEmoji) {
  Start();
  EmojiUtils::Init();
  std::shared_ptr<EmojiInfo> info;
  // Leading zeros are accepted, a sign is not. 2147483647 is the largest int, the next case is one
  // past it, and the twenty digits overflow 64 bits as well.
  const std::pair<std::u16string_view, const char*> kCases[] = {
      {u"0100", "faces"},      {u"201", "moving"},      {u"", "none"},
      {u"2147483647", "none"}, {u"2147483648", "none"}, {u"99999999999999999999", "none"},
      {u"1x", "none"},         {u"-100", "none"},       {u"\xd800", "none"},
  };
  for (const auto& [digits, expected] : kCases) {
    const Handle<EmojiAsset> atlas = EmojiUtils::FindEmoji(digits, info);
    EXPECT_EQ(atlas ? atlas->Name() : "none", expected) << ToUtf8(digits);
    // The record variable outlives each round, so this also proves that a failed lookup clears it:
    // the empty string comes right after 201, which had filled it. A number such as 202, with an
    // atlas but no record, would not fit this check.
    EXPECT_EQ(info != nullptr, atlas != nullptr) << ToUtf8(digits);
  }
}

TEST_F(Emoji, EachAtlasHasAMaterialWithTheRate) {
  Start();
  EmojiUtils::Init();
  const Handle<EmojiAsset> faces = EmojiUtils::GetEmojiAsset("faces");
  const Handle<EmojiAsset> moving = EmojiUtils::GetEmojiAsset("moving");
  EXPECT_EQ(faces->emojiMat->GetTexture(PropertyId("_MainTex")), faces->emojiTexture.Get());
  EXPECT_EQ(faces->emojiMat->GetShader(), EmojiUtils::EmojiShader());
  EXPECT_EQ(EmojiUtils::EmojiShader()->Name(), "UI/Emoji");
  EXPECT_EQ(RateOf(faces), 8);

  // The new rate has to reach the materials of atlases that are already loaded, not just later
  // ones.
  EmojiUtils::SetEmojiFramePerSecond(12);
  EXPECT_EQ(RateOf(faces), 12);
  EXPECT_EQ(RateOf(moving), 12);

  // A load past the cache makes a new material, which the atlas keeps.
  const Handle<Material> before = faces->emojiMat;
  EXPECT_EQ(EmojiUtils::LoadEmojiAsset("faces"), faces);
  EXPECT_NE(faces->emojiMat, before);
  // The new material takes the rate set last, 12, and not the 8 it had at first.
  EXPECT_EQ(RateOf(faces), 12);
  EXPECT_EQ(References("faces.ab"), 2);
}

TEST_F(Emoji, AnAtlasThatIsMissingIsLoggedOnce) {
  Start();
  EmojiUtils::Init();
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset("nope"));
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset("nope"));
  // The loader wants the bare atlas name; a path with its folder is not found.
  EXPECT_FALSE(EmojiUtils::LoadEmojiAsset("ui/emoji/faces"));
  EXPECT_THAT(log.TakeErrors(), ElementsAre("LoadEmojiAsset nope Error!!!",
                                            "LoadEmojiAsset ui/emoji/faces Error!!!"));
}

TEST_F(Emoji, AnAtlasWhoseEmojiLackACornerDoesNotLoad) {
  Start(
      {{"faces.ab",
        {{"ui/emoji/faces.asset", Atlas("faces", 100, 1, {R"({"uv": [[0, 1], [1, 1], [1, 0]]})"})},
         {"ui/emoji/faces.png", PlainPng(1, 1)}}}});
  EmojiUtils::Init();
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset("faces"));
  const auto errors = log.TakeErrors();
  // Stops the test here if the count differs, because the lines below index both entries.
  ASSERT_EQ(errors.size(), 2U);
  EXPECT_THAT(errors[0], HasSubstr("expected 4 elements"));
  EXPECT_EQ(errors[1], "LoadEmojiAsset faces Error!!!");
}

TEST_F(Emoji, WithoutAProfileNoNumberIsFound) {
  // The asset is there under the expected path but has another type, which Init must report rather
  // than use.
  Start({{"profile.ab", {{"ui/emoji/emoji_profiler.asset", R"({"type": "GUIStyleConfig"})"}}}});
  Run("EmojiUtils.Init()");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("EmojiUtils Restart Error!!!")));
  std::shared_ptr<EmojiInfo> info;
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset(100, info));
  EXPECT_TRUE(EmojiUtils::GetEmojiAsset("faces"));  // by name it still works
}

TEST_F(Emoji, ReleaseGivesEachReferenceBackOnce) {
  Start();
  for (int i = 0; i < 2; ++i) Run("EmojiUtils.Init()");
  EXPECT_EQ(References("profile.ab"), 1);
  // This handle keeps the atlas reachable after Release, so its emptied fields can be looked at.
  const Handle<EmojiAsset> faces = EmojiUtils::GetEmojiAsset("faces");

  // The second Release must change nothing; otherwise the count would fall below zero or a later
  // Init would start from a wrong one.
  for (int i = 0; i < 2; ++i) Run("EmojiUtils.Release()");
  EXPECT_EQ(References("profile.ab"), 0);
  EXPECT_FALSE(faces->emojiTexture);
  EXPECT_FALSE(faces->emojiMat);

  // Until the next Init, nothing is found and nothing is logged.
  std::shared_ptr<EmojiInfo> info;
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset(100, info));
  EXPECT_FALSE(EmojiUtils::GetEmojiAsset("faces"));
  // With nothing cached, the call gives the released atlas no material, but the rate is
  // remembered: the load two lines down gets 5.
  EmojiUtils::SetEmojiFramePerSecond(5);
  EXPECT_FALSE(faces->emojiMat);
  EXPECT_EQ(RateOf(EmojiUtils::LoadEmojiAsset("moving")), 5);

  Run("EmojiUtils.Init()");
  EXPECT_EQ(References("profile.ab"), 1);
  EXPECT_TRUE(EmojiUtils::GetEmojiAsset(100, info));
}

TEST_F(Emoji, TheShaderIsBuiltInUnlessTheGameShipsOne) {
  EXPECT_EQ(Resources::Load<Shader>("ui/emoji/emoji")->Name(), "UI/Emoji");
  // kvpack would put it in the shader bundle, whose count the loader never lowers.
  Start({{"shader.ab", {{"ui/emoji/emoji.shader", "#pragma name \"Game/Emoji\"\n"}}}});
  EmojiUtils::Init();
  // The two shaders differ in name, so the name tells which one was picked.
  EXPECT_EQ(EmojiUtils::EmojiShader()->Name(), "Game/Emoji");
  EXPECT_EQ(References("shader.ab"), 1);
  EmojiUtils::Release();
  EmojiUtils::Release();
  EXPECT_EQ(References("shader.ab"), 0);
}

}  // namespace
}  // namespace kv
