/*
 * Decodes an image and its optional sidecar into a texture with its sprites. The image comes
 * first, because the sidecar's sprite rectangles are checked against its size. Without a sidecar,
 * or with one that lists no "sprites", there is a single sprite that covers the whole image. Build
 * then hands the pixels to the texture and makes the sprites on top of it.
 */
#include <algorithm>
#include <array>

#include "engine/assets/importers/importers.h"
#include "engine/assets/sprite.h"
#include "engine/base/error.h"

namespace kv {
namespace {

// ReadChoice casts a name's index to the enum, so the order here must be that of FilterMode's
// values, and below that of WrapMode's.
constexpr std::array<std::string_view, 3> kFilterNames = {"point", "bilinear", "trilinear"};
constexpr std::array<std::string_view, 2> kWrapNames = {"repeat", "clamp"};

template <class Enum>
Enum ReadChoice(const Json& json, std::span<const std::string_view> names) {
  // For the wrap names, "clamp" is found at index 1 and gives the WrapMode of value 1.
  const auto found = std::ranges::find(names, json.AsText());
  if (found == names.end()) json.Fail(fmt::format("\"{}\" is not a choice here", json.AsText()));
  return static_cast<Enum>(found - names.begin());
}

// Serves both borders and rectangles; a list of any other length is refused before it is indexed.
Vector4 ReadSides(const Json& json) {
  const std::vector<Json> sides = json.Elements();
  if (sides.size() != 4) json.Fail("expected 4 numbers");
  return {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
}

Vector4 ReadBorder(const Json& owner) {
  const auto border = owner.Find("border");
  return border ? ReadSides(*border) : Vector4();
}

class DecodedTexture final : public DecodedAsset {
 public:
  // The body reads the members, because the parameters have been moved from.
  DecodedTexture(std::string name, Image image) : name_(std::move(name)), image_(std::move(image)) {
    sprites_.push_back(
        {name_, {0, 0, static_cast<float>(image_.width), static_cast<float>(image_.height)}, {}});
  }

  void ReadSidecar(const Json& json) {
    json.RequireKnownKeys({"filter", "wrap", "border", "sprites"});
    if (const auto filter = json.Find("filter"))
      filter_ = ReadChoice<FilterMode>(*filter, kFilterNames);
    if (const auto wrap = json.Find("wrap")) wrap_ = ReadChoice<WrapMode>(*wrap, kWrapNames);
    // Sets the border of the whole-image sprite that the constructor added, so it must run before
    // the list is cleared.
    sprites_.front().border = ReadBorder(json);
    if (const auto sprites = json.Find("sprites")) {
      // A given list replaces the whole-image sprite, so an empty one leaves the texture without
      // sprites.
      sprites_.clear();
      for (const Json& sprite : sprites->Elements()) ReadSprite(sprite);
    }
  }

  std::vector<Handle<Object>> Build(const std::shared_ptr<const Linker>&) override {
    // The pixels are moved out, which is why Build can run only once.
    const auto texture = MakeNamed<Texture2D>(name_, std::move(image_));
    texture->filterMode = filter_;
    texture->wrapMode = wrap_;
    // The texture goes first, then the sprites in the sidecar's order, so a search without a name
    // finds the first sprite listed.
    std::vector<Handle<Object>> assets = {texture};
    for (const auto& [name, rect, border] : sprites_) {
      assets.emplace_back(MakeNamed<Sprite>(name, texture, rect, border));
    }
    return assets;
  }

 private:
  struct SpriteRecord {
    std::string name;
    Rect rect;
    Vector4 border;
  };

  void ReadSprite(const Json& json) {
    json.RequireKnownKeys({"name", "rect", "border"});
    const Vector4 sides = ReadSides(json.At("rect"));
    const Rect rect{sides.x, sides.y, sides.z, sides.w};
    // Neither position nor size may be negative, and the far corner may touch the edge: in a 64x64
    // image, x 48 with width 16 reaches 64 and fits, while x 49 reaches 65 and fails.
    if (glm::any(glm::lessThan(sides, Vector4())) ||
        glm::any(glm::greaterThan(rect.Max(), Vector2(image_.width, image_.height)))) {
      json.At("rect").Fail("the sprite lies outside the image");
    }
    sprites_.push_back({json.At("name").AsText(), rect, ReadBorder(json)});
  }

  std::string name_;
  Image image_;
  FilterMode filter_ = FilterMode::Bilinear;
  WrapMode wrap_ = WrapMode::Repeat;
  std::vector<SpriteRecord> sprites_;
};

}  // namespace

std::unique_ptr<DecodedAsset> DecodeTexture(const AssetSource& source) {
  auto texture = std::make_unique<DecodedTexture>(
      AssetNameOf(source.path),
      NamingFile(source.path, [&] { return DecodeImage(AsBytes(source.content)); }));
  if (!source.sidecar.empty()) {
    // Parsed under the sidecar's own path, so that an error points to "icons.png.meta" and not to
    // the image.
    texture->ReadSidecar(Json::Parse(source.sidecar, source.path + std::string(kSidecarExtension)));
  }
  return texture;
}

}  // namespace kv
