/*
 * Runs the gallery on files in the test's own folder and checks what picking, loading and saving
 * give back or leave on disk. Put lays down pictures of a chosen age, while Pick and Save start a
 * request, step the engine until its callback has run, and return the result as a plain value.
 * Both also check that the callback does not run inside the request itself.
 */
#include "engine/device/gallery/gallery.h"

#include <filesystem>
#include <optional>

#include "engine/base/application.h"
#include "engine/base/error.h"
#include "engine/base/files.h"
#include "support/bundles.h"
#include "support/engine.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class GalleryTest : public Engine {
 protected:
  // Puts the gallery's data/Pictures below the test's folder, which is where Put writes and where
  // saved images are looked for.
  void SetUp() override { Application::persistentDataPath = (folder.Path() / "data").string(); }

  // A file of the gallery, written `age` seconds ago.
  fs::path Put(const std::string& name, std::string_view content, int age) {
    const fs::path file = folder.Write(fs::path("data/Pictures") / name, content);
    // Files written in quick succession could have nearly equal times, so the age is set by hand
    // to make the order certain.
    fs::last_write_time(file, fs::file_time_type::clock::now() - std::chrono::seconds(age));
    return file;
  }

  std::optional<std::string> Pick(const std::string& filter) {
    // Kept apart from picked, because a cancelled pick also answers, with nullopt.
    bool answered = false;
    std::optional<std::string> picked;
    const auto permission = Gallery::PickImage(
        [&](std::optional<std::string> path) {
          answered = true;
          picked = std::move(path);
        },
        "Choose", filter, 512);
    EXPECT_EQ(Gallery::PermissionName(permission), "Granted");
    EXPECT_FALSE(answered);
    // The callback refers to locals of this method, so the wait has to end before it returns.
    StepUntil([&] { return answered; });
    return picked;
  }

  // Returns the error text that the callback got; an empty one means the image was saved.
  std::string Save(std::string_view bytes, const std::string& album = "Game") {
    std::optional<std::string> error;
    const ByteSpan span = AsBytes(bytes);
    Gallery::SaveImageToGallery(Bytes(span.begin(), span.end()), album, "Img {0}.png",
                                [&](std::string text) { error = std::move(text); });
    EXPECT_FALSE(error);
    StepUntil([&] { return error.has_value(); });
    return *error;
  }
};

TEST_F(GalleryTest, APickTakesTheNewestImageThatTheFilterAllows) {
  const auto png = Put("Trip/sea.png", PlainPng(2, 2), 30);
  // No extension here: the kind must come from the content. The space after \xe0 ends the escape,
  // which would otherwise swallow following hex digits.
  const auto jpeg = Put("Trip/hill", "\xff\xd8\xff\xe0 the rest does not matter here", 20);
  const auto gif = Put("Cats/cat.gif", "GIF89a", 10);
  // The newest file of all, with an image's name, so a pick that went by name would return it.
  Put("notes.png", "written last, but no image", 0);

  EXPECT_EQ(Pick("image/*"), gif.string());
  // An empty filter allows any image, case does not matter, and image/jpg means the same as
  // image/jpeg.
  EXPECT_EQ(Pick(""), gif.string());
  EXPECT_EQ(Pick("image/png"), png.string());
  EXPECT_EQ(Pick("IMAGE/JPEG"), jpeg.string());
  EXPECT_EQ(Pick("image/jpg"), jpeg.string());
  EXPECT_EQ(Pick("video/*"), std::nullopt);
}

TEST_F(GalleryTest, APickFromAnEmptyOrMissingGalleryIsCancelled) {
  EXPECT_EQ(Pick("image/*"), std::nullopt);
  // The first pick ran without the folder; now it exists but holds no image.
  Put("readme.txt", "hello", 0);
  EXPECT_EQ(Pick("image/*"), std::nullopt);
}

TEST_F(GalleryTest, ALoadedImageKeepsItsProportionsWithinTheLargestSide) {
  const auto file = folder.Write("wide.png", PlainPng(400, 200, {0, 1, 0, 1}));
  const auto texture = Gallery::LoadImageAtPath(file, 64);
  ASSERT_TRUE(texture);
  // The longer side goes from 400 to 64, a factor of 0.16, which takes 200 to 32.
  EXPECT_EQ(texture->Width(), 64);
  EXPECT_EQ(texture->Height(), 32);
  EXPECT_EQ(texture->GetPixel(10, 10), (Color{0, 1, 0, 1}));
  EXPECT_EQ(texture->filterMode, FilterMode::Trilinear);

  // A limit of 0 leaves the size alone. Below, a file that is no image or is missing gives an
  // empty result, not an exception.
  EXPECT_EQ(Gallery::LoadImageAtPath(file, 0)->Width(), 400);
  EXPECT_EQ(Gallery::LoadImageAtPath(file, 64, false)->filterMode, FilterMode::Bilinear);
  EXPECT_FALSE(Gallery::LoadImageAtPath(folder.Write("text.png", "no image"), 64));
  EXPECT_FALSE(Gallery::LoadImageAtPath(folder.Path() / "missing.png", 64));
}

TEST_F(GalleryTest, SavedImagesGetTheFirstFreeNumberInTheirAlbum) {
  // Different shapes give different bytes, so a swapped or overwritten file would show.
  const std::string first = PlainPng(3, 1);
  const std::string second = PlainPng(1, 3);
  EXPECT_EQ(Save(first), "");
  EXPECT_EQ(Save(second), "");
  EXPECT_EQ(ReadFile(folder.Path() / "data/Pictures/Game/Img 1.png"), first);
  EXPECT_EQ(ReadFile(folder.Path() / "data/Pictures/Game/Img 2.png"), second);

  // With 1 free and 2 taken, the next save must fill the gap and not go on to 3.
  RemoveFile(folder.Path() / "data/Pictures/Game/Img 1.png");
  EXPECT_EQ(Save(second), "");
  EXPECT_EQ(ReadFile(folder.Path() / "data/Pictures/Game/Img 1.png"), second);
  EXPECT_EQ(ListFiles(folder.Path() / "data/Pictures").size(), 2U);
}

TEST_F(GalleryTest, WhatIsNoImageIsNotSaved) {
  EXPECT_THAT(Save("plain text"), HasSubstr("no PNG, JPEG or GIF"));
  // A PNG's signature and header chunk take 8 + 25 = 33 bytes, so 40 bytes start like an image but
  // break off in the next chunk.
  EXPECT_THAT(Save(PlainPng(8, 8).substr(0, 40)), testing::Not(IsEmpty()));
  EXPECT_THAT(ListFiles(folder.Path() / "data"), IsEmpty());
}

TEST_F(GalleryTest, NeitherAlbumNorFileNameLeadsOutOfTheGallery) {
  // The last name needs its length given, as a plain literal would end at the null character.
  const std::vector<std::string> names = {
      "", ".", "..", "../up", "a/b", "a\\b", std::string("a\0b", 3)};
  for (const std::string& bad : names) {
    // The bytes are empty too, yet the call throws: a bad file name is refused at once and the
    // callback never runs.
    EXPECT_THROW(Gallery::SaveImageToGallery({}, "Game", bad, [](const std::string&) { FAIL(); }),
                 Error)
        << bad;
  }
  // A bad album is rewritten, not refused. Slash, backslash and line break each become "_", and
  // the empty name and those starting with ".." get a "_" in front: "../up" turns into "_.._up".
  for (const std::string album : {"../up", "..", "", "a\\b\n"})
    EXPECT_EQ(Save(PlainPng(1, 1), album), "");
  EXPECT_THAT(ListFiles(folder.Path() / "data/Pictures"),
              testing::UnorderedElementsAre("_/Img 1.png", "_.._up/Img 1.png", "_../Img 1.png",
                                            "a_b_/Img 1.png"));
}

TEST_F(GalleryTest, ANameWithoutAPlaceholderIsNumberedBeforeItsExtension) {
  const std::string image = PlainPng(1, 1);
  const ByteSpan span = AsBytes(image);
  // Starts as some text, because the wait below ends when the callback replaces it with an empty
  // one.
  std::string error = "none yet";
  Gallery::SaveImageToGallery(Bytes(span.begin(), span.end()), "Game", "shot.png",
                              [&](std::string text) { error = std::move(text); });
  StepUntil([&] { return error.empty(); });
  EXPECT_TRUE(FileExists(folder.Path() / "data/Pictures/Game/shot 1.png"));
}

}  // namespace
}  // namespace kv
