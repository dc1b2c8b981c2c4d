/*
 * Gives scripts textures, sprites and the two texture enums. Pixels travel as images: ReadPixels
 * fetches one through Gpu and stores it with SetImage, and the encoders take it from GetImage and
 * return bytes. A sprite is built over an existing Texture2D, with an optional area and border.
 */
#include "bindings/engine/assets.h"
#include "engine/assets/sprite.h"
#include "engine/graphics/gpu.h"
#include "script/class.h"

namespace kv {
namespace {

Bytes EncodeToPng(const Texture2D& texture) { return EncodePng(texture.GetImage()); }

Bytes EncodeToJpeg(const Texture2D& texture, std::optional<int> quality) {
  // Without a quality the encoder gets 75; a given value is passed on as it is.
  return EncodeJpeg(texture.GetImage(), quality.value_or(75));
}

// Each with a Rect, or without one.
template <class... Area>
void ReadTexture(Texture2D& texture, RenderTexture& source, Area... area) {
  // The Rect goes to Gpu::ReadPixels and not to SetImage, so it picks the part of the source to
  // read, not a place in the texture.
  texture.SetImage(Gpu::ReadPixels(&source, area...));
}

template <class... Area>
void ReadScreen(Texture2D& texture, Area... area) {
  // Null in place of a render texture stands for the screen.
  texture.SetImage(Gpu::ReadPixels(nullptr, area...));
}

Handle<Sprite> CreateSprite(Texture2D& texture, std::optional<Rect> rect,
                            std::optional<Vector4> border) {
  // Needed for the default area: a 256 by 128 texture gives Rect{0, 0, 256, 128}. A missing border
  // becomes four zeros.
  const Vector2 size(texture.Width(), texture.Height());
  return MakeCounted<Sprite>(texture, rect.value_or(Rect{0, 0, size.x, size.y}),
                             border.value_or(Vector4()));
}

}  // namespace

void Lua_Engine_Texture::reg(lua_State* l) {
  script::Class<Texture, Object>(l, "Engine.Texture")
      .Property<&Texture::Width>("width")
      .Property<&Texture::Height>("height")
      .Property<&Texture::filterMode>("filterMode")
      .Property<&Texture::wrapMode>("wrapMode");
}

void Lua_Engine_Texture2D::reg(lua_State* l) {
  // The four ReadPixels overloads share one script name and differ in their arguments: with or
  // without a source texture, and with or without a Rect.
  script::Class<Texture2D, Texture>(l, "Engine.Texture2D")
      .Constructor<&script::New<Texture2D, int, int>>()
      .Method<&Texture2D::GetPixel>("GetPixel")
      .Method<&Texture2D::SetPixel>("SetPixel")
      .Method<&Texture2D::LoadImage>("LoadImage")
      .Method<&ReadScreen<>, &ReadScreen<Rect>, &ReadTexture<>, &ReadTexture<Rect>>("ReadPixels")
      .Method<&EncodeToPng>("EncodeToPng")
      .Method<&EncodeToJpeg>("EncodeToJpeg");
}

void Lua_Engine_FilterMode::reg(lua_State* l) {
  using enum FilterMode;
  script::Enum<FilterMode>(l, "Engine.FilterMode",
                           {{"Point", Point}, {"Bilinear", Bilinear}, {"Trilinear", Trilinear}});
}

void Lua_Engine_WrapMode::reg(lua_State* l) {
  using enum WrapMode;
  script::Enum<WrapMode>(l, "Engine.WrapMode", {{"Repeat", Repeat}, {"Clamp", Clamp}});
}

void Lua_Engine_Sprite::reg(lua_State* l) {
  script::Class<Sprite, Object>(l, "Engine.Sprite")
      .Constructor<&CreateSprite>()
      .Property<&Sprite::GetTexture>("texture")
      .Property<&Sprite::GetRect>("rect")
      .Property<&Sprite::Border>("border");
}

}  // namespace kv
