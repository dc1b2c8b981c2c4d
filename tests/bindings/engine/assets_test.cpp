/*
 * Takes textures, sprites, materials and meshes through loading, copying and destruction from Lua.
 */
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

TEST_F(Game, ScriptsLoadMakeAndDestroyAssets) {
  folder.Write("resources/ui/icon.png", PlainPng(4, 2, {0, 1, 0, 1}));
  folder.Write("resources/plain.shader", "");
  Run(R"(
    sprite = Engine.Resources.Load('ui/icon', Engine.Sprite)
    copy = Engine.Texture2D(1, 1)
    assert(copy:LoadImage(sprite.texture:EncodeToPng()))
    material = Engine.Material(Engine.Resources.Load('plain'))
    material:SetTexture('_MainTex', copy))");
  // Reads through a copy of the material. Width 4 also shows that LoadImage replaced the texture's
  // first size of 1 by 1.
  EXPECT_EQ(Eval<int>("Engine.Material(material):GetTexture('_MainTex').width"), 4);
  EXPECT_EQ(Eval<Color>("copy:GetPixel(3, 1)"), (Color{0, 1, 0, 1}));
  // The picture is 4 pixels wide, so x runs from 0 to 3.
  EXPECT_THAT(ErrorOf("copy:GetPixel(4, 0)"), HasSubstr("outside"));
  EXPECT_THAT(ErrorOf("Engine.Mesh({Engine.Vector3()}, {0, 0, 1})"), HasSubstr("index outside"));

  Run("Engine.Object.DestroyImmediate(copy)");
  // The material was given this texture, yet once it is destroyed scripts read nil.
  EXPECT_TRUE(Eval<bool>("material:GetTexture('_MainTex') == nil"));
}

}  // namespace
}  // namespace kv
