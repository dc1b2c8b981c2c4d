// Packs a game with kvpack, and plays it with kvhost.
#include "engine/assets/image.h"
#include "engine/base/files.h"
#include "support/bundles.h"
#include "tools/pack/packing.h"

namespace kv {
namespace {

using testing::HasSubstr;

using PackedGames = Packing;

// Goes from sources through the packer to a script's view of them. The expected output is one
// unbroken piece, so the order of the prints is checked too.
TEST_F(PackedGames, ScriptsLoadWhatWasPacked) {
  WriteAssets({{"Props/Crate.prefab", R"({"name": "Crate"})"},
               {"Props/crate.obj", "v 0 0 0\nv 1 0 0\nv 0 1 0\nf 1 2 3\n"},
               {"Props/wood.png", PlainPng(8, 4)},
               {"Props/wood.mat", R"({"shader": {"asset": "lit.shader"},
                                      "properties": {"_MainTex": {"asset": "Props/wood.png"}}})"},
               {"lit.shader", ""},
               {"UI/Atlas/Common/Btn_OK.png", PlainPng(6, 5)},
               {"UI/Atlas/Common/Btn_OK.png.meta", R"({"border": [1, 2, 3, 0]})"},
               {"UI/Atlas/Common/Btn_No.png", PlainPng(9, 9)}});
  // "Props/Crate" has no extension and finds the prefab, while the mesh is asked for by its full
  // name. The sprite's name comes back as btn_ok, in lower case and without extension; its width
  // of 6 tells it from the 9 wide neighbour, and border.z is the third number of the .meta, 3.
  game.Write("resources/lua/main.lua", R"(function main()
    local loader = KvAssetBundleLoader.Instance()
    loader:Init()
    print("template", loader:LoadAsset("Props/Crate").name)
    print("mesh", loader:LoadAsset("Props/crate.obj").vertexCount)
    loader:LoadAsync("Props/wood.mat", function(material)
      Engine.Application.Quit(0) -- when this frame ends, even if what follows fails
      print("texture", material:GetTexture("_MainTex").width)
      local sprite = KvSpriteManager.Instance():LoadSprite("UI/Atlas/Common/Btn_OK.png")
      print("sprite", sprite.name, sprite.rect.width, sprite.border.z)
    end)
    return {}
  end)");
  Pack();

  const ProcessResult run =
      Process({KV_HOST_PATH, game.Path(), "--headless", "--data", game.Path() / "data"}).Finish();
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output,
              HasSubstr("template\tCrate\nmesh\t3\ntexture\t8\nsprite\tbtn_ok\t6\t3\n"));
}

TEST_F(PackedGames, AChatLineShowsAnImageOfAPackedAtlas) {
  WriteAssets({{"UI/Atlas/Icons/Coin.png", PlainPng(8, 8, {0, 1, 0, 1})}});
  // Reading chat.text gives the translated markup rather than the img tag that was set. The second
  // update quits, which ends the run with status 0.
  game.Write("resources/lua/main.lua", R"(function main()
    KvAssetBundleLoader.Instance():Init()
    local canvas = Engine.SceneObject("canvas")
    canvas:AddComponent(Engine.Canvas)
    local object = Engine.SceneObject("chat")
    object.transform:SetParent(canvas.transform, false)
    local chat = object:AddComponent(GlyphRichText)
    chat.text = "<img name=UI/Atlas/Icons/Coin.png size=40 />"
    print(chat.text)
    local frames = 0
    return { Update = function()
      frames = frames + 1
      if frames == 2 then Engine.Application.Quit(0) end
    end }
  end)");
  Pack();

  const auto shot = game.Path() / "shot.png";
  const ProcessResult run = Process({KV_HOST_PATH, game.Path(), "--headless", "--size", "200x100",
                                     "--screenshot", shot, "--data", game.Path() / "data"})
                                .Finish();
  EXPECT_EQ(run.status, 0);
  EXPECT_THAT(run.output, HasSubstr("<size=40><sprite=\"SpriteAsset0\" index=0></size>\n"));
  // The text's rectangle is 100 by 100 about the middle, and the image in its upper left corner.
  const Image picture = DecodeImage(AsBytes(ReadFile(shot)));
  // On the 200 by 100 picture the text's rectangle spans x from 50 to 150. The image is 40 wide,
  // so it covers x 50 to 90 and, counted from below, y 60 to 100; this point is its middle.
  EXPECT_EQ(picture.GetPixel(70, 80), Color(0, 1, 0, 1));
  // 20 pixels right of the image there is just the black background.
  EXPECT_EQ(picture.GetPixel(110, 80), Color(0, 0, 0, 1));
}

}  // namespace
}  // namespace kv
