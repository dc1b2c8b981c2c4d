/*
 * Checks the lists that register engine and host types for scripts, from two sides. The first
 * fixture takes a catalogue once for its whole suite and compares names, keys and positions in it
 * as plain data. The second boots a game in each test and evaluates Lua expressions, so it sees
 * the tables, values and members that scripts get. The catalogue keeps its entries in one array,
 * and a list is a run of that array, so order within a list and order across lists are both
 * questions of position.
 */
#include "bindings/bind_lists.h"

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "script/catalogue.h"
#include "support/game.h"

namespace kv {
namespace {

using script::Catalogue;

// Holds one catalogue for the suite and turns its lists into names and positions that the tests
// can compare. It derives from the plain test class, so these tests boot no game.
class BindLists : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Take gets no arguments, so the lists have to be offered before it is called.
    OfferBindLists();
    catalogue = new Catalogue(Catalogue::Take());
  }
  static void TearDownTestSuite() { delete catalogue; }

  // The name must be that of a list in the catalogue, because the search result is dereferenced
  // straight away.
  static const Catalogue::List& ListNamed(std::string_view name) {
    const auto& lists = catalogue->Lists();
    return *std::ranges::find(lists, name, &Catalogue::List::name);
  }
  // A list stores no names, only where its run starts and how long it is. With first 10 and count
  // 3 this reads entries 10, 11 and 12, and the names keep that order.
  static std::vector<std::string> NamesIn(std::string_view list) {
    const Catalogue::List& found = ListNamed(list);
    std::vector<std::string> names;
    for (std::size_t i = 0; i < found.count; ++i) {
      names.push_back(catalogue->Entries()[found.first + i].luaName);
    }
    return names;
  }
  // Where each name stands in the list; fails for one that is missing.
  static std::vector<std::ptrdiff_t> PositionsIn(std::string_view list,
                                                 const std::vector<std::string>& names) {
    const std::vector<std::string> listed = NamesIn(list);
    std::vector<std::ptrdiff_t> positions;
    for (const std::string& name : names) {
      const auto found = std::ranges::find(listed, name);
      EXPECT_NE(found, listed.end()) << name << " is not in " << list;
      // For a missing name this is the length of the list, so the result still holds one position
      // for each name and callers may index it.
      positions.push_back(found - listed.begin());
    }
    return positions;
  }

  // Null until SetUpTestSuite fills it; static because suite-wide setup runs without a test
  // object.
  static inline Catalogue* catalogue = nullptr;
};

TEST_F(BindLists, PutEachTypeAfterItsBase) {
  // Walks the catalogue from front to back and keeps the keys seen so far. A base may therefore
  // stand in an earlier list than the type derived from it, but not behind it.
  std::set<const void*> registered;
  for (const Catalogue::Entry& entry : catalogue->Entries()) {
    // A null base key means that the entry names no base, so there is nothing to look for.
    if (entry.baseKey) {
      EXPECT_TRUE(registered.contains(entry.baseKey))
          << entry.luaName << " comes before its base " << catalogue->NameOf(entry.baseKey, "?");
    }
    // Inserted after the check, so an entry that named itself as its base would fail.
    registered.insert(entry.key);
  }
}

// The toolkit's entries stand in the catalogue twice, once as their own list and once as a run
// inside the engine's list. Any other type has to be there exactly once.
TEST_F(BindLists, RunTheToolkitTwiceAndNothingElse) {
  const std::vector<std::string> engine = NamesIn("BindEngine");
  const std::vector<std::string> toolkit = NamesIn("BindEngineUI");
  // An empty sequence is found in any range, so without this the search below would pass and prove
  // nothing.
  ASSERT_THAT(toolkit, Not(IsEmpty()));
  // The search wants one unbroken run in the same order, not just the same names scattered over
  // the engine's list.
  EXPECT_NE(std::ranges::search(engine, toolkit).begin(), engine.end());

  std::map<const void*, int> times;
  // Counts by key rather than by name, over the entries of all lists together.
  for (const Catalogue::Entry& entry : catalogue->Entries()) ++times[entry.key];
  for (const Catalogue::Entry& entry : catalogue->Entries()) {
    const bool inToolkit = std::ranges::find(toolkit, entry.luaName) != toolkit.end();
    EXPECT_EQ(times[entry.key], inToolkit ? 2 : 1) << entry.luaName;
  }
}

TEST_F(BindLists, HoldTheHostsOwnClassesInTheirFixedOrder) {
  const std::vector<std::string> ownClasses = {
      "FMODStudio.StudioEventEmitter",
      "FMODStudio.StudioListener",
      "AnimationEventHandler",
      "CameraShaker",
      "UserFMOD.FMODParamList",
      "FMODSound.FMODSoundChannel",
      "FMODSound.FMODSoundModule",
      "TweenerParams",
      "KvCommonEvent",
      "KvUIButtonExtend",
      "KvUIEvent",
      "KwHeadFloatAnimation",
      "StateMachineBehaviourReceiver",
      "GrassInteractive",
      "Kz.ScreenGrabForUI",
      "InputFieldExtend",
      "TextExtend",
      "CallLuaFunc",
      "CaptureCamera",
      "CaptureTool",
      "SetFlowTexMaterial",
      "OutLog",
      "LuaScript",
      "KvAssetBundleLoader",
      "KvHttpLuaTool",
      "KvButtonAudio",
      "KvCallSelfAndroid",
      "KvCutsceneDirector",
      "KvClipBoard",
      "KvFmod",
      "KvGameMain",
      "KvHttpClient",
      "KvInputManager",
      "KvIO",
      "KvListenerAdapter",
      "KvMediaPlayer",
      "KvMoveHelper",
      "KvPathFind",
      "KvPhotoManger",
      "KvPlatform",
      "TreeNode",
      "GameObjectSerializeInfo",
      "KvQuadTree",
      "KvQuadTreeObjMgr",
      "KvDynamicObject",
      "KvResourceManager",
      "KvSecurety",
      "KvShareManager",
      "KvSpriteManager",
      "KvToggleAudio",
      "KvTweenParams",
      "KvUIButtonEffect",
      "KvUIEventTrigger",
      "KvUILuaScriptLoadingProgress",
      "KvUtil",
      "KvWindowAudio",
      "KwCamera",
      "KwTessaraySdk",
      "KwNameBoard",
      "Engine.UI.ResponseRaycast",
      "KwNameBoardResponder",
      "KwNotification",
      "PhotoPicker",
      "KvAndroidInterface",
      "KwDeviceUtil",
      "KwIOSUtil",
      "ShareManager",
      "SliderSoundController",
      "TwirlModule",
      "EmojiImage",
      "EmojiPanel",
      "EmojiUtils",
      "RichText",
      "Sdf.SdfText",
      "SdfTextUI",
      "GlyphRichText",
      "YoumeIm",
      "ListInt",
      "ListString",
      "DictIntStr",
      "String",
  };
  // The positions only have to rise, so other entries may stand between these names: 3, 7, 8
  // passes and 3, 8, 7 fails.
  EXPECT_TRUE(std::ranges::is_sorted(PositionsIn("BindCustom", ownClasses)));
  // Rising positions would still allow entries after the last name, so the end of the list is
  // checked by itself.
  EXPECT_EQ(NamesIn("BindCustom").back(), "String");
}

TEST_F(BindLists, PutTheGamesCutsceneItemsInTheirFixedOrder) {
  const std::vector<std::string> items = {
      "ActorAnimator",
      "CutSceneBegin",
      "CutSceneFinished",
      "CutScenePause",
      "DisableGameObjectEx",
      "EnableGameObjectEx",
      "PlayAction",
      "PlayAction.MountName",
      "PlayAction.EffectInfo",
      "PlayAnimation",
      "SendMessageGameObjectEx",
      "SendMessageWithGameObject",
      "ShowBubble",
      "Cutscene.GlobalAction",
      "ShowBubbleEx",
      "BlurToggle",
      "CameraEffect",
      "FogToggle",
      "PlayEffect",
      "ShowBarrageText",
      "ShowBarrageText.Direction",
      "ShowEffectWindow",
      "ShowTextByStory",
      "ShowTextByStory.MessageInfo",
      "ShowTextByTalk",
      "ShowTextByTalk.MessageInfo",
      "TimeScaleSetting",
      "UICommonShowSceneWindow",
      "UICommonTalkWindow",
      "UICommonTalkWindow.TalkInfo",
      "UIGlobalTalkWindow",
      "UIGlobalTalkWindow.TalkInfo",
      "UISingleImageWindow",
  };
  // Kept in a variable because the ends are needed again below: in a sorted run the front is the
  // smallest position and the back the largest, so two comparisons bound all the items.
  const std::vector<std::ptrdiff_t> positions = PositionsIn("BindCustom", items);
  EXPECT_TRUE(std::ranges::is_sorted(positions));
  // Between the sound middleware's two entries and the host's own classes.
  EXPECT_GT(positions.front(), PositionsIn("BindCustom", {"FMODStudio.StudioListener"})[0]);
  EXPECT_LT(positions.back(), PositionsIn("BindCustom", {"AnimationEventHandler"})[0]);
}

// A type that a member takes or gives, but that no list registers, reaches scripts as userdata
// without members, or as an integer that no table names.
TEST_F(BindLists, RegisterEveryTypeThatAMemberTakesOrGives) {
  // The results of Describe are dropped. The calls matter because Unregistered is read afterwards,
  // so each member of each entry has to be described before the loop below.
  for (const Catalogue::Entry& entry : catalogue->Entries()) {
    for (const Catalogue::Member& member : entry.members) catalogue->Describe(member);
  }
  for (const std::string& name : catalogue->Unregistered()) {
    // Adds one failure for each name instead of stopping at the first, so a single run shows the
    // full set.
    ADD_FAILURE() << "no list registers " << name;
  }
}

class BoundTypes : public Game {};

TEST_F(BoundTypes, AreFoundAtTheirLuaNames) {
  Boot();
  // A dotted name is looked up step by step, so its outer table has to exist as well as the type
  // itself.
  for (const char* name :
       {"KvGameMain", "Kz.ScreenGrabForUI", "UserFMOD.FMODParamList", "FMODSound.FMODSoundModule",
        "Engine.UI.ResponseRaycast", "SdfTextUI", "Sdf.SdfText", "PlayAction.MountName",
        "UIGlobalTalkWindow.TalkInfo", "ListInt", "ListString", "DictIntStr", "String"}) {
    EXPECT_TRUE(Eval<bool>(fmt::format("type({}) == 'table'", name))) << name;
  }
}

// A nested enumeration stands in its outer type's table; the others under their own names.
TEST_F(BoundTypes, NameTheValuesOfEachEnumeration) {
  Boot();
  const std::pair<const char*, int> kCases[] = {
      {"InputFieldExtend.ContentType.Pin", 8},
      {"InputFieldExtend.LineType.MultiLineNewline", 2},
      {"TextExtend.FontSizeType.FontSize_Default", 4},
      {"Engine.UI.CanvasUpdate.LatePreRender", 1},
      {"Engine.Audio.SoundStop.Immediate", 1},
      {"FMODStudio.EmitterGameEvent.ObjectDisable", 12},
      {"FogMode.ExponentialSquared", 3},
      {"EmojiImageType.ePanel", 1},
      {"ErrorCode.NoService", 8},
      {"ServerZone.Unknown", 9999},
      {"LanguageCode.Indonesian", 13},
  };
  // Each name is evaluated as a Lua expression, so this covers the path through the tables as well
  // as the number.
  for (const auto& [name, value] : kCases) EXPECT_EQ(Eval<int>(name), value) << name;
  // rawget skips metatables, so the enumeration must stand in the class's own table and not be
  // reached through a base.
  EXPECT_TRUE(Eval<bool>("rawget(InputFieldExtend, 'ContentType') ~= nil"));

  // Setting the content type has to set the character validation that goes with it. Both sides of
  // the comparison are read through Lua, so the test does not depend on the number behind the
  // name.
  Run(R"(field = Engine.SceneObject("field"):AddComponent(InputFieldExtend)
         field.contentType = InputFieldExtend.ContentType.IntegerNumber)");
  EXPECT_EQ(Eval<int>("field.characterValidation"),
            Eval<int>("InputFieldExtend.CharacterValidation.Integer"));
}

TEST_F(BoundTypes, FindTheToolkitsMembersThroughTheHostsOwnClasses) {
  Boot();
  // The text's font size, the selectable control's interactable flag and the graphic's raycast
  // flag are declared by the toolkit alone.
  Run(R"(
    local o = Engine.SceneObject("widgets")
    text = o:AddComponent(TextExtend)
    field = Engine.SceneObject("field"):AddComponent(InputFieldExtend)
    emoji = Engine.SceneObject("emoji"):AddComponent(EmojiImage)
    panel = Engine.SceneObject("panel"):AddComponent(EmojiPanel)
    hit = Engine.SceneObject("hit"):AddComponent(Engine.UI.ResponseRaycast)
  )");
  // Only the Lua type is compared, since the point is that the lookup reaches the base's member,
  // not which value it holds.
  EXPECT_TRUE(Eval<bool>("type(text.fontSize) == 'number'"));
  EXPECT_TRUE(Eval<bool>("type(field.interactable) == 'boolean'"));
  for (const char* graphic : {"emoji", "panel", "hit"}) {
    EXPECT_TRUE(Eval<bool>(fmt::format("type({}.raycastTarget) == 'boolean'", graphic))) << graphic;
  }
}

}  // namespace
}  // namespace kv
