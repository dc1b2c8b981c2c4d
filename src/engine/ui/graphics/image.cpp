/*
 * Draws sprites as a grid of three by three slices, and whole textures as one quad. The mesh and
 * the hit test of UIImage share the same slicing, so a pointer meets the pixel that is shown
 * beneath it. Setters only mark what changed; the mesh is filled when the graphic is next rebuilt.
 */
#include "engine/ui/graphics/image.h"

#include <array>
#include <cmath>
#include <utility>

#include "engine/base/describe.h"

namespace kv {
namespace {

// Where the slices of a sprite begin and end, on both axes: the near border, the middle, and the
// far border.
struct Slices {
  static constexpr int kCount = 3;

  // Slice i runs from edge i to edge i + 1, in the graphic's own space here and in texture pixels
  // below.
  std::array<Vector2, kCount + 1> local;
  std::array<Vector2, kCount + 1> pixels;
};

Slices Slice(const Sprite& sprite, Rect rect) {
  const Vector4 border = sprite.Border();
  const Vector2 near(border.x, border.y);
  const Vector2 far(border.z, border.w);
  // Borders that do not fit shrink together, so that they never overlap.
  Vector2 fit(1);
  for (const int axis : {0, 1}) {
    const float both = near[axis] + far[axis];
    // Borders of 20 and 30 on a width of 25 get a fit of 0.5 and become 10 and 15, leaving no
    // middle.
    if (both > 0 && both > rect.Size()[axis]) fit[axis] = rect.Size()[axis] / both;
  }
  const Rect source = sprite.GetRect();
  // The fit applies to the rectangle alone, so a shrunken border still shows all of its pixels.
  return {.local = {rect.Min(), rect.Min() + near * fit, rect.Max() - far * fit, rect.Max()},
          .pixels = {source.Min(), source.Min() + near, source.Max() - far, source.Max()}};
}

// The column or row of the texture that is shown at that place on the axis.
int PixelAt(const Slices& slices, int axis, float place, int textureSide) {
  int slice = 0;
  while (slice + 1 < Slices::kCount && place >= slices.local[slice + 1][axis]) ++slice;
  const float begin = slices.local[slice][axis];
  // In a slice from 10 to 90 that shows pixels 10 to 22, place 50 has a share of 0.5 and gives
  // pixel 16.
  const float share = (place - begin) / (slices.local[slice + 1][axis] - begin);
  const float pixel = std::lerp(slices.pixels[slice][axis], slices.pixels[slice + 1][axis], share);
  // Unlike clamp, these also tame a value that is not a number.
  return static_cast<int>(std::fmin(std::fmax(pixel, 0.0F), static_cast<float>(textureSide - 1)));
}

Rect Cell(std::span<const Vector2> edges, int column, int row) {
  const Vector2 min(edges[column].x, edges[row].y);
  return {min.x, min.y, edges[column + 1].x - min.x, edges[row + 1].y - min.y};
}

Rect ToUv(Rect pixels, const Texture& texture) {
  const Vector2 size(texture.Width(), texture.Height());
  // In a texture of 128 by 64, a 32 by 32 cell at (64, 0) becomes (0.5, 0) with size 0.25 by 0.5.
  return {pixels.x / size.x, pixels.y / size.y, pixels.width / size.x, pixels.height / size.y};
}

}  // namespace

const Type UIImage::kType =
    Describe<UIImage>("Engine.UI.Image")
        .Field<&UIImage::sprite_>("sprite")
        .Field<&UIImage::alphaHitTestMinimumThreshold>("alphaHitTestMinimumThreshold");

const Type RawImage::kType = Describe<RawImage>("Engine.UI.RawImage")
                                 .Field<&RawImage::texture_>("texture")
                                 .Field<&RawImage::uvRect_>("uvRect");

void UIImage::SetSprite(Handle<Sprite> sprite) { Replace(sprite_, std::move(sprite)); }

void UIImage::SetOverrideSprite(Handle<Sprite> sprite) {
  Replace(overrideSprite_, std::move(sprite));
}

void UIImage::Replace(Handle<Sprite>& held, Handle<Sprite> sprite) {
  // A destroyed sprite equals none, yet its picture is still in the mesh.
  if (sprite && held == sprite) return;
  held = std::move(sprite);
  // A new sprite can change borders and source rectangle as well as the texture, so both are
  // marked; the queue still holds the graphic once.
  SetVerticesDirty();
  SetMaterialDirty();
}

const Sprite* UIImage::ShownSprite() const {
  // An override without a texture does not fall back to the sprite; the image is then a plain
  // rectangle.
  const Sprite* sprite = overrideSprite_ ? overrideSprite_.Get() : sprite_.Get();
  return sprite && sprite->GetTexture() ? sprite : nullptr;
}

Texture* UIImage::MainTexture() const {
  const Sprite* sprite = ShownSprite();
  return sprite ? sprite->GetTexture() : nullptr;
}

bool UIImage::IsHitAt(Vector2 localPoint) const {
  if (alphaHitTestMinimumThreshold <= 0) return true;
  const Sprite* sprite = ShownSprite();
  // A plain colour counts as fully opaque, whatever the graphic's own alpha.
  if (!sprite) return alphaHitTestMinimumThreshold <= 1;
  const Texture2D& texture = *sprite->GetTexture();
  const Slices slices = Slice(*sprite, GetRectTransform().GetRect());
  const Color pixel = texture.GetPixel(PixelAt(slices, 0, localPoint.x, texture.Width()),
                                       PixelAt(slices, 1, localPoint.y, texture.Height()));
  // The texture's own alpha decides, without the tint: at a threshold of 0.5, a pixel of 0.4 lets
  // the pointer through.
  return pixel.a >= alphaHitTestMinimumThreshold;
}

void UIImage::OnPopulateMesh(MeshBuilder& toFill) {
  const Sprite* sprite = ShownSprite();
  if (!sprite) return MaskableGraphic::OnPopulateMesh(toFill);
  const Slices slices = Slice(*sprite, GetRectTransform().GetRect());
  for (int row = 0; row < Slices::kCount; ++row) {
    for (int column = 0; column < Slices::kCount; ++column) {
      const Rect cell = Cell(slices.local, column, row);
      // A sprite without borders has empty outer slices and so yields the middle quad alone.
      if (cell.width == 0 || cell.height == 0) continue;
      const Rect uv = ToUv(Cell(slices.pixels, column, row), *sprite->GetTexture());
      toFill.AddRect(cell, uv, GetColor());
    }
  }
}

void RawImage::SetTexture(Handle<Texture> texture) {
  if (texture_ == texture) return;
  texture_ = std::move(texture);
  // The mesh can stay, since the shown part is kept in shares and not in pixels.
  SetMaterialDirty();
}

void RawImage::SetUvRect(Rect uvRect) {
  if (uvRect_ == uvRect) return;
  uvRect_ = uvRect;
  SetVerticesDirty();
}

void RawImage::OnPopulateMesh(MeshBuilder& toFill) {
  // A rectangle of {0, 0, 0.5, 1} stretches the left half of the texture over the whole graphic.
  toFill.AddRect(GetRectTransform().GetRect(), uvRect_, GetColor());
}

}  // namespace kv
