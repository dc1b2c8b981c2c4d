// libjpeg reports errors by longjmp, so the functions that call setjmp own nothing themselves.
#include <algorithm>
#include <csetjmp>
#include <cstdio>
#include <cstdlib>

// It needs <cstdio> first.
#include <jpeglib.h>

#include "engine/assets/codecs/codecs.h"
#include "engine/base/error.h"

namespace kv {
namespace {

// A block of 64 pixels takes at least a bit, so no honest file comes near this.
constexpr std::uint64_t kMostPixelsInAByte = 2048;

struct ErrorTrap : jpeg_error_mgr {
  ErrorTrap() {
    jpeg_std_error(this);
    error_exit = Spring;
    // A warning means damaged data, which the library would paint over in grey.
    emit_message = [](j_common_ptr codec, int level) {
      if (level < 0) Spring(codec);
    };
  }

  static void Spring(j_common_ptr codec) {
    auto& trap = static_cast<ErrorTrap&>(*codec->err);
    trap.format_message(codec, trap.problem);
    std::longjmp(trap.back, 1);
  }

  std::jmp_buf back;
  char problem[JMSG_LENGTH_MAX] = {};
};

struct JpegReader {
  ~JpegReader() { jpeg_destroy_decompress(&codec); }

  // Top row first.
  void Read(ByteSpan file, Image& image) {
    codec.err = &trap;
    if (setjmp(trap.back)) throw Error(ErrorKind::Format, "damaged JPEG: {}", trap.problem);
    jpeg_create_decompress(&codec);
    jpeg_mem_src(&codec, file.data(), file.size());
    jpeg_read_header(&codec, TRUE);
    Image::CheckSize(codec.image_width, codec.image_height);
    // For a progressive file the library sets memory aside for the whole picture at once.
    if (std::uint64_t{codec.image_width} * codec.image_height > file.size() * kMostPixelsInAByte) {
      throw Error(ErrorKind::Format, "damaged JPEG: it is too short for its size");
    }
    codec.out_color_space = JCS_EXT_RGBA;
    jpeg_start_decompress(&codec);
    image.width = static_cast<int>(codec.output_width);
    image.height = static_cast<int>(codec.output_height);
    for (int y = 0; y < image.height; ++y) {
      JSAMPROW row = GrowToRow(image, y);
      jpeg_read_scanlines(&codec, &row, 1);
    }
  }

  ErrorTrap trap;
  jpeg_decompress_struct codec = {};
};

struct JpegWriter {
  ~JpegWriter() {
    jpeg_destroy_compress(&codec);
    std::free(file);
  }

  void Write(const Image& image, int quality) {
    codec.err = &trap;
    if (setjmp(trap.back)) throw Error(ErrorKind::Format, "cannot write a JPEG: {}", trap.problem);
    jpeg_create_compress(&codec);
    jpeg_mem_dest(&codec, &file, &size);
    codec.image_width = image.width;
    codec.image_height = image.height;
    codec.input_components = Image::kBytesPerPixel;
    codec.in_color_space = JCS_EXT_RGBA;
    jpeg_set_defaults(&codec);
    jpeg_set_quality(&codec, std::clamp(quality, 1, 100), TRUE);
    jpeg_start_compress(&codec, TRUE);
    for (int y = image.height - 1; y >= 0; --y) {
      auto* row = const_cast<JSAMPROW>(&image.pixels[y * image.RowBytes()]);
      jpeg_write_scanlines(&codec, &row, 1);
    }
    jpeg_finish_compress(&codec);
  }

  ErrorTrap trap;
  jpeg_compress_struct codec = {};
  unsigned char* file = nullptr;
  unsigned long size = 0;
};

}  // namespace

Image DecodeJpeg(ByteSpan file) {
  Image image;
  JpegReader().Read(file, image);
  image.FlipVertically();
  return image;
}

Bytes EncodeJpeg(const Image& image, int quality) {
  Image::CheckSize(image.width, image.height);
  JpegWriter writer;
  writer.Write(image, quality);
  return {writer.file, writer.file + writer.size};
}

}  // namespace kv
