/*
 * Borrows temporary render textures from a shared pool and shows when one is lent again, kept
 * apart or dropped.
 */
#include "engine/graphics/render_texture.h"

#include "support/engine.h"

namespace kv {
namespace {

class Temporaries : public Engine {};

TEST_F(Temporaries, AReleasedTextureIsLentAgainAndLetGoOfOnceUnused) {
  const Handle<RenderTexture> first = RenderTexture::GetTemporary(64, 32);
  EXPECT_EQ(first->DepthBits(), 0);
  EXPECT_NE(RenderTexture::GetTemporary(64, 32), first);  // the first is still lent
  RenderTexture::ReleaseTemporary(first.Get());
  RenderTexture::ReleaseTemporary(first.Get());  // twice does no harm
  EXPECT_NE(RenderTexture::GetTemporary(64, 16), first);
  EXPECT_EQ(RenderTexture::GetTemporary(64, 32), first);
  // Three were made, since first was lent twice: two of 64 by 32 and one of 64 by 16.
  EXPECT_EQ(RenderTexture::TemporaryCount(), 3);

  const Handle<RenderTexture> own = MakeCounted<RenderTexture>(64, 32);
  RenderTexture::ReleaseTemporary(own.Get());  // not the pool's: nothing happens
  RenderTexture::ReleaseTemporary(nullptr);
  RenderTexture::ReleaseTemporary(first.Get());
  // The idle first goes; the two never released stay counted.
  Step(70);
  EXPECT_EQ(RenderTexture::TemporaryCount(), 2);
}

}  // namespace
}  // namespace kv
