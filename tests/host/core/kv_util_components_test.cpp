/*
 * Checks the script utility's functions for components: switching, capsule sizes, shader names and
 * textures from files. SetUp builds a small hierarchy in script globals, which the tests change
 * through KvUtil and read back with Eval. Wrong arguments must come back as script errors, which
 * ErrorOf catches.
 */
#include "engine/assets/image.h"
#include "support/game.h"

namespace kv {
namespace {

// `hero` carries a light and a capsule, with `hidden`, switched off, and `arm` below it. Each of
// the three has a collider.
class UtilComponents : public Game {
 protected:
  void SetUp() override {
    // The text from switches has one digit for hero, hidden and arm in that order, 1 for an
    // enabled component.
    Run(R"(
      U = KvUtil
      function make(name, parent)
        local object = Engine.SceneObject(name)
        if parent then object.transform:SetParent(parent.transform, false) end
        object:AddComponent(Engine.SphereCollider)
        return object
      end
      hero, light = make('hero'), nil
      light = hero:AddComponent(Engine.Light)
      capsule = hero:AddComponent(Engine.CapsuleCollider)
      hidden, arm = make('hidden', hero), make('arm', hero)
      hidden:SetActive(false)
      function switches(type)
        local text = ''
        for _, object in ipairs({hero, hidden, arm}) do
          text = text .. (object:GetComponent(type).enabled and '1' or '0')
        end
        return text
      end)");
  }
};

TEST_F(UtilComponents, SwitchesOneBehaviourOrAllOfATypeBelowAnObject) {
  Run("U.SetBehaviourEnabled(light, false)");
  EXPECT_FALSE(Eval<bool>("light.enabled"));
  Run("U.SetComponentsEnabled(hero, 'Engine.SphereCollider', false)");
  EXPECT_EQ(Eval<std::string>("switches(Engine.SphereCollider)"), "010");  // not the inactive one
  Run("U.SetComponentsEnabled(hero, 'Engine.Collider', true)");            // a base class counts
  EXPECT_EQ(Eval<std::string>("switches(Engine.SphereCollider)"), "111");
  // The two errors differ: the first type does not exist, while the second exists but has nothing
  // to switch.
  EXPECT_THAT(ErrorOf("U.SetComponentsEnabled(hero, 'Engine.Lamp', true)"),
              HasSubstr("there is no type \"Engine.Lamp\""));
  EXPECT_THAT(ErrorOf("U.SetComponentsEnabled(hero, 'Engine.Transform', true)"),
              HasSubstr("cannot be switched on or off"));
  EXPECT_THAT(ErrorOf("U.SetBehaviourEnabled(nil, true)"), Not(IsEmpty()));
}

TEST_F(UtilComponents, SizesACapsule) {
  // The arguments are the height of the centre, the full height and the radius; the centre stays
  // at 0 in x and z.
  Run("U.SetCapsuleColliderSize(capsule, 0.9, 1.8, 0.3)");
  EXPECT_EQ(Eval<Vector3>("capsule.center"), Vector3(0, 0.9F, 0));
  EXPECT_EQ(Eval<float>("capsule.height"), 1.8F);
  EXPECT_EQ(Eval<float>("capsule.radius"), 0.3F);
}

TEST_F(UtilComponents, TellsTheShaderOfTheFirstRendererAndGivesItItsOwnMaterial) {
  // No renderer at or below hero gives an empty name and no error.
  EXPECT_EQ(Eval<std::string>("U.GetShaderName(hero)"), "");
  Run(R"(
    shared = Engine.Resources.Load('materials/default')
    renderer = arm:AddComponent(Engine.MeshRenderer)
    renderer.sharedMaterial = shared)");
  EXPECT_EQ(Eval<std::string>("U.GetShaderName(hero)"), "Engine/Lit");
  // Asking for the name has already replaced the shared material on the renderer, so code that
  // compares materials must not expect the old one afterwards.
  EXPECT_FALSE(Eval<bool>("renderer.sharedMaterial == shared"));
}

TEST_F(UtilComponents, LoadsATextureFromAFileOrGivesABlankOne) {
  folder.Write("photo.png", AsText(EncodePng(Image::Filled(3, 2, {1, 0, 0, 1}))));
  // The size in the file wins over the 8 by 8 asked for; the size asked for counts when the file
  // cannot be found, as below.
  Run(fmt::format("photo = U.GetTextureFromPath('{}', 8, 8)",
                  (folder.Path() / "photo.png").string()));
  EXPECT_EQ(Eval<int>("photo.width"), 3);
  EXPECT_EQ(Eval<int>("photo.height"), 2);
  Run(fmt::format("blank = U.GetTextureFromPath('{}', 8, 4)",
                  (folder.Path() / "none.png").string()));
  EXPECT_EQ(Eval<int>("blank.width"), 8);
  EXPECT_EQ(Eval<int>("blank.height"), 4);
}

}  // namespace
}  // namespace kv
