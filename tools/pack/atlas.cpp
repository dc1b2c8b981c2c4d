/*
 * Turns a list of images into one PNG sheet with a JSON sidecar, and the same list into a JSON
 * asset that refers to the sheet's sprites. The images are read and decoded first, then their
 * padded sizes are laid out, and the corners that come back place both the pixels and the
 * described rectangles. Pieces, sizes and corners therefore share one index, in the order of the
 * atlas's images. The sidecar and the asset take their names from the same function, which keeps
 * the references valid.
 */
#include "pack/atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/assets/image.h"
#include "engine/base/json.h"
#include "engine/base/text.h"
#include "pack/atlas_layout.h"
#include "pack/source_error.h"

namespace kv {
namespace {

// Pixels on each side of a sprite that repeat its edge, so that filtering picks up no neighbour.
constexpr int kPadding = 2;

struct Piece {
  std::string name;
  Image image;
  std::vector<double> border = {};  // empty when its sidecar gives none
};

// The decoder sees only bytes, so its error gets the image's path here.
Image DecodeNamedImage(const std::string& path, std::string_view file) {
  try {
    return DecodeImage(AsBytes(file));
  } catch (const Error& error) {
    throw SourceError(path, error.what());
  }
}

// "ui/Hero.PNG" gives "hero", so files that differ only in folder, case or extension end up with
// the same name.
std::string SpriteNameOf(const std::string& image) {
  return ToLower(std::filesystem::path(image).stem().native());
}

Piece ReadPiece(const std::string& path, SourceReader& reader) {
  const AssetSource file{InAssets(path), reader.Read(path),
                         reader.ReadIfPresent(SidecarOf(path)).value_or("")};
  Piece piece{SpriteNameOf(path), DecodeNamedImage(path, file.content)};
  if (file.sidecar.empty()) return piece;

  Decode(file);  // so that a fault is reported in this sidecar, and not in the generated one
  if (const auto border = Json::Parse(file.sidecar, InAssets(SidecarOf(path))).Find("border")) {
    for (const Json& side : border->Elements()) piece.border.push_back(side.AsNumber());
  }
  return piece;
}

std::vector<Piece> ReadPieces(const Source& atlas, SourceReader& reader) {
  std::vector<Piece> pieces;
  std::map<std::string, std::string> pathByName;
  for (const std::string& path : atlas.images) {
    // This reference lasts only until the next emplace_back, which may move the pieces.
    const Piece& piece = pieces.emplace_back(ReadPiece(path, reader));
    // On a duplicate, try_emplace leaves the earlier path in place, so the message can name both
    // files.
    if (const auto [first, isNew] = pathByName.try_emplace(piece.name, path); !isNew) {
      throw SourceError(path, fmt::format("its sprite's name, \"{}\", is already that of {}",
                                          piece.name, InAssets(first->second)));
    }
  }
  return pieces;
}

// An image of 10 by 6 pixels takes up 14 by 10.
glm::ivec2 PaddedSize(const Image& image) {
  return glm::ivec2(image.width, image.height) + 2 * kPadding;
}

// In bytes. The row is widened before it is multiplied, so that the product is not computed in
// int.
std::ptrdiff_t OffsetOf(const Image& image, int x, int y) {
  return (static_cast<std::ptrdiff_t>(y) * image.width + x) * Image::kBytesPerPixel;
}

void PasteWithPadding(const Image& image, glm::ivec2 corner, Image& sheet) {
  const glm::ivec2 size = PaddedSize(image);
  for (int y = 0; y < size.y; ++y) {
    for (int x = 0; x < size.x; ++x) {
      // With an image 10 pixels wide, x runs from 0 to 13: 0 to 2 read column 0, 3 to 10 read
      // columns 1 to 8, and 11 to 13 read column 9.
      const auto nearest = OffsetOf(image, std::clamp(x - kPadding, 0, image.width - 1),
                                    std::clamp(y - kPadding, 0, image.height - 1));
      std::copy_n(image.pixels.begin() + nearest, Image::kBytesPerPixel,
                  sheet.pixels.begin() + OffsetOf(sheet, corner.x + x, corner.y + y));
    }
  }
}

// The rectangle leaves the padding out: a piece at corner (14, 0) is described as starting at (16,
// 2).
std::string DescribeSprite(const Piece& piece, glm::ivec2 corner) {
  const std::string border =
      piece.border.empty() ? "" : fmt::format(R"(, "border": [{}])", fmt::join(piece.border, ", "));
  return fmt::format(R"({{"name": {}, "rect": [{}, {}, {}, {}]{}}})", Json::Quote(piece.name),
                     corner.x + kPadding, corner.y + kPadding, piece.image.width,
                     piece.image.height, border);
}

}  // namespace

AssetSource PackAtlas(const Source& atlas, SourceReader& reader) {
  const std::vector<Piece> pieces = ReadPieces(atlas, reader);
  std::vector<glm::ivec2> sizes;
  sizes.reserve(pieces.size());
  for (const Piece& piece : pieces) sizes.push_back(PaddedSize(piece.image));
  const auto layout = LayOutAtlas(sizes, Image::kMaxSide);
  if (!layout) {
    throw SourceError(atlas.origin,
                      fmt::format("the images do not fit into {0} by {0} pixels", Image::kMaxSide));
  }

  // Room that no piece covers keeps this colour.
  Image sheet = Image::Filled(layout->size.x, layout->size.y, Color{});
  std::vector<std::string> sprites;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    PasteWithPadding(pieces[i].image, layout->corners[i], sheet);
    sprites.push_back(DescribeSprite(pieces[i], layout->corners[i]));
  }
  return {InAssets(atlas.path), std::string(AsText(EncodePng(sheet))),
          fmt::format(R"({{"wrap": "clamp", "sprites": [{}]}})", fmt::join(sprites, ", "))};
}

// Reads no image: the names alone are enough, and PackAtlas is what rejects duplicates.
AssetSource DescribeSpriteAsset(const Source& atlas) {
  const std::string picture = Json::Quote(atlas.PicturePath());
  std::vector<std::string> sprites;
  for (const std::string& image : atlas.images) {
    sprites.push_back(
        fmt::format(R"({{"asset": {}, "name": {}}})", picture, Json::Quote(SpriteNameOf(image))));
  }
  return {InAssets(atlas.path),
          fmt::format(R"({{"type": "Sdf.SpriteAsset", "spriteSheet": {{"asset": {}}}, )"
                      R"("sprites": [{}]}})",
                      picture, fmt::join(sprites, ", "))};
}

}  // namespace kv
