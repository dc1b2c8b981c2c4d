/*
 * Draws with a shader whose inputs are globals set by script, then copies pixels back into a
 * script's texture. The drawing itself is done from C++, on a render target that Lua made.
 */
#include "engine/assets/resources.h"
#include "engine/graphics/gpu.h"
#include "support/game.h"
#include "support/pixels.h"

namespace kv {
namespace {

TEST_F(Game, ScriptsSetShaderGlobalsAndReadPixelsBack) {
  folder.Write("resources/fog.shader", R"(
    #ifdef VERTEX
    void main() { gl_Position = vec4(aPosition * 2.0, 1); }
    #elif defined(FOG)
    uniform vec4 _Fog;
    uniform float _Density;
    out vec4 color;
    void main() { color = _Fog * _Density; }
    #endif)");
  Run(R"(
    Engine.Shader.SetGlobalColor('_Fog', Engine.Color(0, 1, 0, 1))
    Engine.Shader.SetGlobalFloat('_Density', 0.5)
    Engine.Shader.EnableKeyword('FOG')
    assert(Engine.Shader.GetGlobalFloat('_Density') == 0.5)
    fog = Engine.Material(Engine.Resources.Load('fog'))
    target = Engine.RenderTexture(8, 4)
    copy = Engine.Texture2D(1, 1))");
  // Clears the screen, as the render target is set only afterwards; the blue is read back further
  // down.
  Gpu::Clear(kBlue, true);
  Gpu::SetTarget(Eval<Handle<RenderTexture>>("target").Get());
  Gpu::Draw({*Resources::Load<Mesh>("meshes/quad"), *Eval<Handle<Material>>("fog")});

  Run("copy:ReadPixels(target)");
  // Green (0, 1, 0, 1) times the density 0.5, alpha included, read at the last pixel of the 8 by 4
  // target.
  EXPECT_THAT(Eval<Color>("copy:GetPixel(7, 3)"), IsColor({0, 0.5F, 0, 0.5F}));
  // The area is cut to the target: from 6 to the edge at 8 leaves a width of 2.
  Run("copy:ReadPixels(target, Engine.Rect(6, 0, 9, 9)); assert(copy.width == 2)");
  // Without a target the pixels come from the screen.
  Run("copy:ReadPixels(Engine.Rect(10, 10, 3, 2)); assert(copy.width == 3)");
  EXPECT_THAT(Eval<Color>("copy:GetPixel(2, 1)"), IsColor(kBlue));
  Run("copy:ReadPixels(); assert(copy.width == Engine.Screen.width)");

  EXPECT_THAT(ErrorOf("Engine.RenderTexture(100000, 1, 0)"), HasSubstr("cannot be 100000x1"));
  EXPECT_THAT(ErrorOf("Engine.Object.DestroyImmediate(target); copy:ReadPixels(target)"),
              HasSubstr("destroyed"));
}

}  // namespace
}  // namespace kv
