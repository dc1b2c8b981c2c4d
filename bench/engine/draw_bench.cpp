// Once everything is on the graphics card, drawing allocates nothing.
#include "bench/support/allocations.h"
#include "bench/support/figure.h"
#include "engine/assets/resources.h"
#include "engine/device/screen.h"
#include "engine/graphics/gpu.h"
#include "engine/graphics/shader_globals.h"

namespace kv::bench {
namespace {

const Figure kFigure("graphics/draw", [](Report& report) {
  Screen::SetSize(64, 64);
  const auto cube = Resources::Load<Mesh>("meshes/cube");
  const auto lit = Resources::Load<Material>("materials/default");
  const auto picture = MakeCounted<RenderTexture>(16, 16);
  const auto glass = MakeCounted<Material>(Shader::Find("Engine/Unlit Transparent"));
  glass->SetTexture(PropertyId("_MainTex"), picture);

  const auto frame = [&] {
    ShaderGlobals::EnableKeyword("A_KEYWORD_TOO_LONG_FOR_A_SMALL_STRING");
    for (const RenderTexture* target : {picture.Get(), static_cast<RenderTexture*>(nullptr)}) {
      Gpu::SetTarget(target);
      Gpu::SetView({});
      Gpu::Clear(kBlack, true);
      for (int i = 0; i < 250; ++i) {
        Gpu::Draw({*cube, *lit});
        Gpu::Draw({*cube, *glass});
      }
    }
    ShaderGlobals::DisableKeyword("A_KEYWORD_TOO_LONG_FOR_A_SMALL_STRING");
  };
  frame();
  Gpu::ReadPixels(nullptr);  // waits for the driver, which compiles as it draws
  report.AtMost("allocations in 1,000 draws", static_cast<double>(CountAllocations(frame)), 0);
});

}  // namespace
}  // namespace kv::bench
