#include <gif_lib.h>

#include <algorithm>
#include <memory>
#include <numeric>

#include "engine/assets/codecs/codecs.h"
#include "engine/base/error.h"

namespace kv {
namespace {

[[noreturn]] void Fail(const char* problem) {
  throw Error(ErrorKind::Format, "damaged GIF: {}", problem ? problem : "unknown fault");
}

void Check(const GifFileType& gif, int result) {
  if (result == GIF_ERROR) Fail(GifErrorString(gif.Error));
}

int ReadBytes(GifFileType* gif, GifByteType* out, int wanted) {
  ByteSpan& rest = *static_cast<ByteSpan*>(gif->UserData);
  const std::size_t count = std::min<std::size_t>(wanted, rest.size());
  std::copy_n(rest.begin(), count, out);
  rest = rest.subspan(count);
  return static_cast<int>(count);
}

// Reads up to the first frame's pixels, and gives its transparent colour's index.
int SeekFirstFrame(GifFileType& gif) {
  GraphicsControlBlock control = {};
  control.TransparentColor = NO_TRANSPARENT_COLOR;
  for (;;) {
    GifRecordType record = UNDEFINED_RECORD_TYPE;
    Check(gif, DGifGetRecordType(&gif, &record));
    if (record == IMAGE_DESC_RECORD_TYPE) break;
    if (record != EXTENSION_RECORD_TYPE) Fail("it has no frame");

    int code = 0;
    GifByteType* block = nullptr;
    Check(gif, DGifGetExtension(&gif, &code, &block));
    if (block && code == GRAPHICS_EXT_FUNC_CODE) DGifExtensionToGCB(block[0], block + 1, &control);
    while (block) Check(gif, DGifGetExtensionNext(&gif, &block));
  }
  Check(gif, DGifGetImageDesc(&gif));
  return control.TransparentColor;
}

// Which row, from the top, each stored line is.
std::vector<int> RowOrder(const GifImageDesc& frame) {
  std::vector<int> rows(frame.Height);
  std::iota(rows.begin(), rows.end(), 0);
  if (frame.Interlace) {
    std::ranges::stable_sort(rows, {}, [](int y) { return y % 2 ? 3 : y % 4 ? 2 : y % 8 ? 1 : 0; });
  }
  return rows;
}

}  // namespace

Image DecodeGif(ByteSpan file) {
  int error = 0;
  const auto close = [](GifFileType* gif) { DGifCloseFile(gif, nullptr); };
  const std::unique_ptr<GifFileType, decltype(close)> gif(DGifOpen(&file, ReadBytes, &error));
  if (!gif) Fail(GifErrorString(error));

  const int transparent = SeekFirstFrame(*gif);
  const GifImageDesc& frame = gif->Image;
  const ColorMapObject* palette = frame.ColorMap ? frame.ColorMap : gif->SColorMap;
  if (!palette) Fail("it has no colours");
  Image::CheckSize(frame.Width, frame.Height);

  Image image{frame.Width, frame.Height, {}};
  std::vector<GifPixelType> line(frame.Width);
  for (const int y : RowOrder(frame)) {
    Check(*gif, DGifGetLine(gif.get(), line.data(), frame.Width));
    std::uint8_t* pixel = GrowToRow(image, y);
    for (const GifPixelType index : line) {
      if (index != transparent && index < palette->ColorCount) {
        const GifColorType& color = palette->Colors[index];
        std::ranges::copy(
            std::initializer_list<std::uint8_t>{color.Red, color.Green, color.Blue, 255}, pixel);
      }
      pixel += Image::kBytesPerPixel;
    }
  }
  image.FlipVertically();
  return image;
}

}  // namespace kv
