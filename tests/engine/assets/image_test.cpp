/*
 * Encodes and decodes small PNG, JPEG and GIF images, then feeds the decoder damaged files. Row 0
 * is the bottom of an image, so the two-coloured picture shows at once if a decoder turns it over.
 * Damage must end in a format error or a whole image, and a false size must not cost memory.
 */
#include "engine/assets/image.h"

#include <sys/resource.h>

#include <random>

#include "engine/base/error.h"
#include "support/engine.h"
#include "support/failure.h"

namespace kv {
namespace {

using namespace std::string_view_literals;

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

// 2x2: red and blue above, blue and a hole below.
constexpr std::string_view kGif =
    "GIF89a\2\0\2\0\x81\0\0\xff\0\0\0\0\xff\0\0\0\0\0\0\x21\xf9\4\1\0\0\2\0"
    "\x2c\0\0\0\0\2\0\2\0\0\2\4\x04\xc3\x50\x05\0;"sv;

Image RedOverBlue() {
  Image image = Image::Filled(16, 32, kBlue);
  // Counts pixels row by row from 256 to 511, which are rows 16 to 31, the upper half.
  for (int i = 16 * 16; i < 16 * 32; ++i) image.SetPixel(i % 16, i / 16, kRed);
  return image;
}

Vector3 Rgb(Color color) { return ToVector(color); }

TEST(Images, ComeBackFromTheirFilesTheRightWayUp) {
  Image image = RedOverBlue();
  // An alpha of 0.2 is 51 of 255, so it survives eight bits exactly and the pixels can be compared
  // for equality.
  image.SetPixel(3, 4, {0, 1, 0, 0.2F});
  EXPECT_EQ(DecodeImage(EncodePng(image)).pixels, image.pixels);

  const Image lossy = DecodeImage(EncodeJpeg(RedOverBlue(), 95));
  EXPECT_THAT(Rgb(lossy.GetPixel(8, 30)), IsNear(Rgb(kRed), 0.03F));
  EXPECT_THAT(Rgb(lossy.GetPixel(8, 1)), IsNear(Rgb(kBlue), 0.03F));

  const Image gif = DecodeImage(AsBytes(kGif));
  EXPECT_EQ(gif.GetPixel(0, 1), kRed);
  EXPECT_EQ(gif.GetPixel(1, 1), kBlue);
  EXPECT_EQ(gif.GetPixel(0, 0), kBlue);
  EXPECT_EQ(gif.GetPixel(1, 0).a, 0);
}

TEST(Images, CutOrBitFlippedFilesGiveAnErrorOrAWholeImage) {
  std::mt19937 random(7);
  const ByteSpan gif = AsBytes(kGif);
  for (const Bytes& file :
       {EncodePng(RedOverBlue()), EncodeJpeg(RedOverBlue(), 80), Bytes(gif.begin(), gif.end())}) {
    // Cuts that lose only the last one to four bytes are not tried.
    for (std::size_t length = 0; length + 4 < file.size(); ++length) {
      EXPECT_THAT(FailureOf([&] { DecodeImage({file.data(), length}); }), HasSubstr("FormatError"));
    }
    for (int round = 0; round < 2000; ++round) {
      Bytes damaged = file;
      // The fixed seed gives the same damage on every run. The remainder is taken before the
      // shift, so one bit from 0 to 7 flips.
      damaged[random() % damaged.size()] ^= 1 << random() % 8;
      try {
        const Image image = DecodeImage(damaged);
        EXPECT_EQ(image.pixels.size(), image.height * image.RowBytes());
      } catch (const Error& error) {
        EXPECT_EQ(error.Kind(), ErrorKind::Format);
      }
    }
  }
}

TEST(Images, AForgedSizeTakesNoMemory) {
  std::string gif(kGif);
  // Width and height follow the separator byte and four bytes of position, low byte first: 0x2000
  // is 8192.
  gif.replace(gif.find('\x2c') + 5, 4, "\0\x20\0\x20"sv);
  std::string jpeg(AsText(EncodeJpeg(RedOverBlue(), 80)));
  // After the marker come two bytes of length and one of precision, then height and width, high
  // byte first.
  jpeg.replace(jpeg.find("\xff\xc0") + 5, 4, "\x20\0\x20\0"sv);

  const auto peakKiB = [] {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
  };
  // The peak never falls, so it is read after the test files have been made.
  const long before = peakKiB();
  for (const std::string& file : {gif, jpeg}) {
    EXPECT_THAT(FailureOf([&] { DecodeImage(AsBytes(file)); }), HasSubstr("damaged"));
  }
  EXPECT_LT(peakKiB() - before, 16 * 1024);  // 8192x8192 would be 256 MiB
}

}  // namespace
}  // namespace kv
