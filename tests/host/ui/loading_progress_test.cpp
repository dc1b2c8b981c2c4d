/*
 * Checks the single loading panel that scripts get from GetInstance. Start writes one bundle with
 * a chosen asset and initialises the bundle loader, so each test decides what the panel's template
 * lookup will find: a full template, one without its parts, nothing, or an asset of another kind.
 */
#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

class LoadingProgress : public Game {
 protected:
  // The bundle has to be on disk before Init runs. The file name decides the case, since the
  // lookup uses the path without an extension.
  void Start(const std::string& file, const std::string& content) {
    WriteBundles(folder, {{"panel.ab", {{"ui/programmer_test/" + file, content}}}});
    Run("KvAssetBundleLoader.Instance():Init(); Panel = KvUILuaScriptLoadingProgress");
  }
  // The template calls its root "P", but the instance carries the name of the asset.
  static SceneObject* Shown() { return SceneObject::Find("lua_script_loader"); }
};

TEST_F(LoadingProgress, OnePanelShowsTextAndProgressUntilItIsDestroyed) {
  Start("lua_script_loader.prefab", R"({
    "name": "P", "components": [{"type": "KvUILuaScriptLoadingProgress"}],
    "children": [{"name": "bar", "components": [{"type": "Engine.UI.Slider"}]},
                 {"name": "line", "components": [{"type": "Engine.UI.Text"}]}]})");
  // Destroying before there is an instance is harmless. The progress of 1.5 reaches the slider as
  // 1.
  Run(R"(Panel.DestroyInstance()
         first = Panel.GetInstance()
         assert(first == Panel.GetInstance())
         first:SetText('加载')
         first:SetProgress(1.5))");
  ASSERT_TRUE(Shown());
  EXPECT_EQ(Shown()->GetComponentInChildren<Text>()->GetText(), u"加载");
  EXPECT_EQ(Shown()->GetComponentInChildren<Slider>()->Value(), 1);

  // The new panel is asked for in the same script run that destroys the old one, so the end of the
  // first must not clear the reference to the second.
  Run("Panel.DestroyInstance(); second = Panel.GetInstance(); assert(second ~= first)");
  Step();
  Run("assert(not Engine.Object.IsAlive(first) and Panel.GetInstance() == second)");
  // Here the object is destroyed behind the panel's back. GetInstance has to notice that and build
  // a new one instead of returning the dead one.
  Shown()->DestroyImmediate();
  Run("assert(Engine.Object.IsAlive(Panel.GetInstance()))");
}

TEST_F(LoadingProgress, APanelWithoutItsPartsIgnoresWhatItIsTold) {
  Start("lua_script_loader.prefab",
        R"({"name": "P", "components": [{"type": "KvUILuaScriptLoadingProgress"}]})");
  Run("Panel.GetInstance():SetText('x'); Panel.GetInstance():SetProgress(1)");
}

TEST_F(LoadingProgress, AMissingTemplateIsLogged) {
  Start("other.txt", "");
  Run("assert(Panel.GetInstance() == nil)");
  EXPECT_THAT(
      log.TakeErrors(),
      Contains(HasSubstr("Error : prefab load failed -> ui/programmer_test/lua_script_loader")));
  EXPECT_FALSE(Shown());
}

TEST_F(LoadingProgress, AnAssetOfAnotherKindIsAScriptError) {
  // The picture is found under the panel's path, so this is a script error and not the nil with a
  // log entry that a missing template gives.
  Start("lua_script_loader.png", PlainPng(1, 1));
  EXPECT_THAT(ErrorOf("Panel.GetInstance()"), HasSubstr("not a template"));
}

}  // namespace
}  // namespace kv
