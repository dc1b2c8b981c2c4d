// libpng reports errors by longjmp, so the functions that call setjmp own nothing themselves.
#include <png.h>

#include <algorithm>
#include <string>

#include "engine/assets/codecs/codecs.h"
#include "engine/base/error.h"

namespace kv {
namespace {

// Everything with a destructor or a handle lives in this object, in the caller's frame, so a jump
// out of libpng skips no destructor and the structs are freed however Read ends.
class PngReader {
 public:
  explicit PngReader(ByteSpan file)
      : rest_(file),
        png_(png_create_read_struct(PNG_LIBPNG_VER_STRING, this, OnError, OnWarning)),
        info_(png_create_info_struct(png_)) {}
  PngReader(const PngReader&) = delete;
  PngReader& operator=(const PngReader&) = delete;
  ~PngReader() { png_destroy_read_struct(&png_, &info_, nullptr); }

  // Top row first.
  void Read(Image& image) {
    // The first call returns 0 and goes on; a jump from OnError comes back here with 1, and the
    // C++ exception starts from this frame instead of inside libpng. It must stand before the
    // first libpng call that can fail.
    if (setjmp(png_jmpbuf(png_))) throw Error(ErrorKind::Format, "damaged PNG: {}", problem_);
    png_set_read_fn(png_, this, OnRead);
    // The chunks that hold no pixels would be read into buffers of the size that they claim.
    png_set_keep_unknown_chunks(png_, PNG_HANDLE_CHUNK_NEVER, nullptr, -1);
    png_read_info(png_, info_);
    // Checked before the unsigned sizes are narrowed to int and before any row is given memory.
    Image::CheckSize(png_get_image_width(png_, info_), png_get_image_height(png_, info_));
    image.width = static_cast<int>(png_get_image_width(png_, info_));
    image.height = static_cast<int>(png_get_image_height(png_, info_));

    // These four bring every colour type and depth to 8-bit RGBA, the four bytes per pixel that
    // GrowToRow counts on; an image without alpha gets 255. They must be set before
    // png_read_update_info, which applies them to the row layout.
    png_set_expand(png_);
    png_set_scale_16(png_);
    png_set_gray_to_rgb(png_);
    png_set_add_alpha(png_, 0xff, PNG_FILLER_AFTER);
    const int passes = png_set_interlace_handling(png_);
    png_read_update_info(png_, info_);
    // An interlaced file takes several passes over the same rows, each refining what the last one
    // left, so the rows must keep their contents between passes.
    for (int pass = 0; pass < passes; ++pass) {
      for (int y = 0; y < image.height; ++y) png_read_row(png_, GrowToRow(image, y), nullptr);
    }
    png_read_end(png_, nullptr);
  }

 private:
  static void OnRead(png_structp png, png_bytep out, std::size_t count) {
    ByteSpan& rest = static_cast<PngReader*>(png_get_io_ptr(png))->rest_;
    // png_error does not return: it ends in OnError, so the copy below never runs past the data.
    if (count > rest.size()) png_error(png, "the file is cut short");
    std::copy_n(rest.begin(), count, out);
    rest = rest.subspan(count);
  }
  static void OnError(png_structp png, png_const_charp message) {
    // Copied into the reader before the jump, so the text outlasts the libpng frames that are
    // left.
    static_cast<PngReader*>(png_get_error_ptr(png))->problem_ = message;
    png_longjmp(png, 1);
  }
  static void OnWarning(png_structp, png_const_charp) {}

  ByteSpan rest_;
  std::string problem_;
  png_structp png_;
  png_infop info_;
};

}  // namespace

Image DecodePng(ByteSpan file) {
  Image image;
  PngReader(file).Read(image);
  image.FlipVertically();
  return image;
}

Bytes EncodePng(const Image& image) {
  Image::CheckSize(image.width, image.height);
  png_image header{};
  header.version = PNG_IMAGE_VERSION;
  header.width = image.width;
  header.height = image.height;
  header.format = PNG_FORMAT_RGBA;

  // An upper bound for the buffer; the write then sets size to the bytes really used, and the
  // resize below cuts the rest off.
  png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
  Bytes file(size);
  // A negative stride tells libpng that the first row in memory is the bottom one, so no flipped
  // copy is needed. A width of 100 gives -400.
  const int bottomUp = -image.width * Image::kBytesPerPixel;
  if (!png_image_write_to_memory(&header, file.data(), &size, 0, image.pixels.data(), bottomUp,
                                 nullptr)) {
    throw Error(ErrorKind::Format, "cannot write a PNG: {}", header.message);
  }
  file.resize(size);
  return file;
}

}  // namespace kv
