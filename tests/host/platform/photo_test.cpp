/*
 * Drives the photo manager, the image picker and the neighbouring media, memory and share classes
 * from Lua, with a folder under the test's data directory as the gallery. Picks and successful
 * album saves finish in later frames, so a test starts one, checks that nothing has come back yet,
 * and then steps the game until a log line or a result appears. Results of album saves collect in
 * a Lua table that the fixture joins into one string.
 */
#include <filesystem>

#include "engine/assets/image.h"
#include "engine/base/application.h"
#include "engine/base/files.h"
#include "engine/device/android/android_bridge.h"
#include "engine/scene/scene_object.h"
#include "host/platform/kv_memory_manager.h"
#include "host/platform/kv_photo_manger.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

namespace fs = std::filesystem;

class Photos : public Game {
 protected:
  void SetUp() override {
    Boot();
    Run(R"(photos = Engine.SceneObject("photos"):AddComponent(KvPhotoManger)
           results = {}
           KvPhotoManger.SetSaveResultHandle(function(result) results[#results + 1] = result end))");
  }

  fs::path Data() const { return folder.Path() / "data"; }
  fs::path PutInGallery(const std::string& name, std::string_view content) const {
    return folder.Write(Data() / "Pictures" / name, content);
  }

  // Picks with the script function that a player's game would give, and waits for the answer.
  void Pick(std::string_view saveType) {
    // Both counts are taken before the pick, so lines left by an earlier pick in the same test
    // cannot end the wait. The wait is for the log line and not for the function, because a
    // cancelled pick writes the line too but does not call the function.
    const int asked = log.Count("Permission result: Granted");
    const int answered = log.Count("Image path: ");
    Run(fmt::format(R"(picked = nil
      PhotoPicker.PickImage(64, "Choose a portrait", "image/*", "{}", "{}", function(texture, saved)
        picked = {{ texture = texture, saved = saved }}
      end))",
                    Saved().string(), saveType));
    EXPECT_EQ(log.Count("Permission result: Granted"), asked + 1);
    EXPECT_TRUE(Eval<bool>("picked == nil"));
    StepUntil([&] { return log.Count("Image path: ") > answered; });
  }
  // The name has no extension, so the format has to come from the save type.
  fs::path Saved() const { return Data() / "portrait"; }

  std::string Results() { return Eval<std::string>("table.concat(results, ' ')"); }
};

TEST_F(Photos, APickedImageIsSavedAsAskedAndItsTextureHandedOver) {
  const auto file = PutInGallery("Trip/wide.png", PlainPng(400, 200, {0, 1, 0, 1}));
  // The longer side is brought down to the limit of 64 and the other follows in proportion: 400 x
  // 200 becomes 64 x 32.
  Pick("jpg");
  EXPECT_EQ(log.Count("Image path: " + file.string()), 1);
  EXPECT_TRUE(Eval<bool>("picked.saved and picked.texture.width == 64"));
  const Image saved = DecodeImage(AsBytes(ReadFile(Saved())));
  // JPEG data starts with the bytes FF D8. The second pick writes to the same path, so the PNG
  // signature below also shows that the old file was replaced.
  EXPECT_TRUE(ReadFile(Saved()).starts_with("\xff\xd8"));
  EXPECT_EQ(saved.width, 64);
  EXPECT_EQ(saved.height, 32);

  Pick("png");
  EXPECT_TRUE(Eval<bool>("picked.saved and picked.texture.height == 32"));
  EXPECT_TRUE(ReadFile(Saved()).starts_with("\x89PNG"));
}

TEST_F(Photos, ASaveTypeOfAnotherSpellingSavesNothingButTheTextureComes) {
  PutInGallery("a.png", PlainPng(8, 8));
  Pick("PNG");
  // The save type is compared with its case, and an image of 8 pixels is not enlarged to 64.
  EXPECT_TRUE(Eval<bool>("picked.saved == false and picked.texture.width == 8"));
  EXPECT_EQ(log.Count("save failed"), 1);
  EXPECT_FALSE(FileExists(Saved()));
}

TEST_F(Photos, AFileThatIsNoImageGivesNoTexture) {
  // The PNG signature is intact but the rest cannot be decoded. Unlike a cancelled pick, this one
  // does call the function, with no texture and with saved as false.
  const auto file = PutInGallery("a.png", "\x89PNG\r\n\x1a\n but damaged after its signature");
  Pick("jpg");
  EXPECT_TRUE(Eval<bool>("picked.saved == false and picked.texture == nil"));
  const auto& lines = log.Lines();
  const auto failed =
      std::ranges::find_if(lines, [](auto& l) { return l.starts_with("save failed"); });
  ASSERT_NE(failed, lines.end());
  EXPECT_EQ(*std::next(failed), "Couldn't load texture from " + file.string());
  EXPECT_FALSE(FileExists(Saved()));
}

TEST_F(Photos, ACancelledPickEndsSilently) {
  PutInGallery("notes.txt", "no image");
  Pick("jpg");
  Step(3);
  EXPECT_EQ(log.Count("Image path: "), 1);
  EXPECT_TRUE(Eval<bool>("picked == nil"));
}

TEST_F(Photos, AnImageSavedToTheAlbumIsReportedInALaterFrame) {
  const std::string image = PlainPng(3, 2);
  Run(fmt::format("photos:SaveToAlbum('{}')", folder.Write("shot.png", image).string()));
  EXPECT_EQ(Results(), "");
  StepUntil([this] { return Results() == "sucess"; });
  EXPECT_EQ(ReadFile(Data() / "Pictures" / Application::productName / "Img 1.png"), image);
}

TEST_F(Photos, AnAlbumSaveThatCannotSucceedReportsFailed) {
  Run(fmt::format("photos:SaveToAlbum('{}')", (folder.Path() / "missing.png").string()));
  // A missing file fails within the call. One that is no image fails only in a later frame, so the
  // results still hold a single entry after the second call.
  EXPECT_EQ(Results(), "failed");
  Run(fmt::format("photos:SaveToAlbum('{}')", folder.Write("notes.txt", "no image").string()));
  EXPECT_EQ(Results(), "failed");
  StepUntil([this] { return Results() == "failed failed"; });
  EXPECT_THAT(ListFiles(Data() / "Pictures"), IsEmpty());

  Run("KvPhotoManger.SetSaveResultHandle(nil)");
  Run(fmt::format("photos:SaveToAlbum('{}')", (folder.Path() / "missing.png").string()));
  EXPECT_EQ(Results(), "failed failed");
}

TEST_F(Photos, ASecondManagerRemovesItselfAndTheFirstStays) {
  Run(R"(other = Engine.SceneObject("other"):AddComponent(KvPhotoManger))");
  EXPECT_TRUE(Eval<bool>("KvPhotoManger.Instance == photos and not Engine.Object.IsAlive(other)"));
  Run("Engine.Object.DestroyImmediate(photos)");
  // Instance has to be cleared with its object, or scripts would keep a destroyed manager.
  EXPECT_TRUE(Eval<bool>("KvPhotoManger.Instance == nil"));
}

TEST_F(Photos, TheScriptsCallbacksAreKeptForThem) {
  // The first callback is assigned as a plain function; the second is given as a pair of "+=" and
  // a function, which adds one listener.
  Run(R"(KvPhotoManger.Instance.CallBack_ImageSavedToAlbum = function(text) heard = text end
         KvPhotoManger.Instance.CallBack_PickImage_With_Base64 = {"+=", print})");
  KvPhotoManger& manager = *KvPhotoManger::Instance();
  EXPECT_EQ(manager.CallBack_PickImage_With_Base64.Size(), 1U);
  manager.CallBack_ImageSavedToAlbum("done");
  EXPECT_EQ(Eval<std::string>("heard"), "done");
}

TEST_F(Photos, TheMediaScannerIsAndroidsOwn) {
  try {
    KvPhotoManger::Instance()->ScanFile({(Data() / "Pictures/a.png").string()});
    FAIL() << "the scan was not refused";
  } catch (const AndroidException& error) {
    EXPECT_EQ(error.Kind(), ErrorKind::NotFound);
  }
}

TEST_F(Game, MediaNoticesReachTheirFunctions) {
  // Each notice has its own function, and one that arrives before its function is set is dropped,
  // so the first end notice leaves no trace.
  Run(R"(heard = {}
         KvMediaPlayer.SetMediaPlayerBeginHandle(function(...) heard[#heard + 1] = "begin " .. ... end)
         KvMediaPlayer.MediaPlayerEndCallback("intro.mp4")
         KvMediaPlayer.MediaPlayerBeginCallback("intro.mp4")
         KvMediaPlayer.SetMediaPlayerEndHandle(function(name) heard[#heard + 1] = "end " .. name end)
         KvMediaPlayer.MediaPlayerEndCallback("intro.mp4"))");
  EXPECT_EQ(Eval<std::string>("table.concat(heard, ', ')"), "begin intro.mp4, end intro.mp4");

  auto& memory = SceneObject::Create("memory").AddComponent<KvMemoryManager>();
  memory.ReceivedMemoryWarning("unheard");
  memory.SetMemoryWarningCb(Eval<ScriptFunction>("function(...) warnings = select('#', ...) end"));
  memory.ReceivedMemoryWarning("low on memory");
  // select('#', ...) counts the arguments, so the function is called without the message.
  EXPECT_TRUE(Eval<bool>("warnings == 0"));
}

TEST_F(Game, SharesDoNothingAndSayNothingWasShared) {
  // n counts returned values: 0 means that the method returns nothing at all, which differs from
  // returning nil or false.
  Run(R"(local shares = ShareManager.Instance()
         assert(shares == ShareManager.Instance())
         shares:SetLuaCallBack(print)
         local n = function(...) return select("#", ...) end
         answers = table.concat({ n(shares:ShareTextToMessenger("t", "d", "http://x")),
                                  n(shares:SharePhotoToMessenger("t", "a.png")),
                                  n(shares:ShareToMessengerFriend("t", "d", "a.png", "")),
                                  n(shares:ShareTextToSocial("t", "d", "http://x")),
                                  n(shares:SharePhotoToSocial("t", "a.png")) }, " ")
         shared = shares:ShareToSocialFriend("t", "d", "a.png", ""))");
  EXPECT_EQ(Eval<std::string>("answers"), "0 0 0 0 0");
  EXPECT_TRUE(Eval<bool>("shared == false"));

  Run(R"(KvShareManager.SetShareResultHandle(print)
         assert(KvShareManager.Instance == nil)
         KvShareManager.Instance = Engine.SceneObject("share"):AddComponent(KvShareManager)
         KvShareManager.Instance:ShareTexture("a.png", 1))");
  EXPECT_TRUE(Eval<bool>(
      "KvShareManager.Instance == Engine.SceneObject.Find('share'):GetComponent(KvShareManager)"));
}

}  // namespace
}  // namespace kv
