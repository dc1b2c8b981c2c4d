// The rich texts' entry: a booted game whose scripts have put a rich text and a rich text on
// distance fields into a canvas, as a chat window does, with an emoji profile, an atlas of
// sprites for each and one emoji atlas that is missing. The texts are kept from one input to the
// next, as a window keeps its lines, so that what one text leaves behind meets the next.
#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bindings/bind_lists.h"
#include "engine/assets/game_folder.h"
#include "engine/assets/image.h"
#include "engine/base/log.h"
#include "engine/base/math.h"
#include "engine/base/object.h"
#include "engine/base/unicode.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "engine/scene/scenes.h"
#include "engine/ui/events/event_data.h"
#include "fuzz/fuzz_entries.h"
#include "host/core/kv_game_main.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "host/ui/text/atlas_bundle.h"
#include "host/ui/text/glyph_rich_text.h"
#include "host/ui/text/rich_text.h"
#include "script/server.h"
#include "support/bundles.h"
#include "support/temp_folder.h"

namespace kv::fuzz {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr int kBootFrames = 600;  // for the bound types to be registered, on a worker thread
constexpr Vector2 kScreen{400, 200};

// As a chat window's script sets them up: `chat` fills the screen, `glyphs` is 100 by 100 in
// its middle.
constexpr std::string_view kMain = R"(
function main()
  KvAssetBundleLoader.Instance():Init()
  EmojiUtils.Init()
  local root = Engine.SceneObject("canvas")
  root:AddComponent(Engine.Canvas)
  root:AddComponent(Engine.UI.GraphicRaycaster)
  local function Place(text, width, height)
    text.transform:SetParent(root.transform, false)
    text.transform.sizeDelta = Engine.Vector2(width, height)
    return text
  end
  chat = Place(Engine.SceneObject("chat"):AddComponent(RichText), 400, 200)
  chat.fontSizeType, chat.realFontSize = 0, 24
  glyphs = Place(Engine.SceneObject("glyphs"):AddComponent(GlyphRichText), 100, 100)
  glyphs.fontSize = 20
  return {}
end
)";

// Emoji 100 to 103 are in "faces", the last of them 64 by 32; 300 and 301 name an atlas that is
// not there. The atlas "ui/atlas/chat" holds the sprites "coin" and "gem" for the rich text, and
// "ui/atlas/icons" the same names for the text on distance fields.
std::vector<TestBundle> Bundles() {
  Image strip = Image::Filled(4, 1, kWhite);
  for (int x = 0; x < 3; ++x) strip.SetPixel(x, 0, {x == 0 ? 1.0F : 0, x == 1 ? 1.0F : 0, 0, 1});
  const auto emoji = [](float u0, float u1, int frames, float width) {
    return fmt::format(
        R"({{"uv": [[{0}, 1], [{1}, 1], [{1}, 0], [{0}, 0]], "size": [{2}, 32], "frameCount": {3}}})",
        u0, u1, width, frames);
  };
  const std::string faces = fmt::format(
      R"({{"type": "EmojiAsset", "assetName": "faces", "startIndex": 100, "emojiCount": 4,
          "emojiTexture": {{"asset": "ui/emoji/faces.png"}}, "emojiInfoList": [{}, {}, {}, {}]}})",
      emoji(0, 0.25F, 1, 32), emoji(0.25F, 0.5F, 2, 32), emoji(0.5F, 0.75F, 1, 32),
      emoji(0.75F, 1, 1, 64));
  constexpr std::string_view kPoint = R"({"filter": "point"})";
  return {
      {"profile.ab",
       {{"ui/emoji/emoji_profiler.asset", R"({"type": "EmojiProfiler", "emojiAssetCount": 2,
          "allEmojiAssetInfos": [
            {"indexStart": 100, "emojiCount": 4, "assetName": "faces"},
            {"indexStart": 300, "emojiCount": 2, "assetName": "missing"}]})"}}},
      {"faces.ab",
       {{"ui/emoji/faces.asset", faces},
        {"ui/emoji/faces.png", std::string(AsText(EncodePng(strip)))},
        {"ui/emoji/faces.png.meta", std::string(kPoint)}}},
      {"chat.ab",
       {{"ui/atlas/chat.png", PlainPng(4, 1)},
        {"ui/atlas/chat.png.meta", R"({"filter": "point", "sprites": [
            {"name": "coin", "rect": [0, 0, 2, 1]}, {"name": "gem", "rect": [2, 0, 2, 1]}]})"}}},
      AtlasBundle("ui/atlas/icons", {"coin", "gem"}),
  };
}

// What nothing that a text shows may take for good: scene objects and assets beyond those of
// the images that the rich text pools, references to bundles, and values that the host holds
// in Lua.
struct Held {
  std::size_t objects = 0;
  int bundleReferences = 0;
  std::size_t scriptValues = 0;
};

class Chat {
 public:
  Chat() {
    Screen::SetSize(static_cast<int>(kScreen.x), static_cast<int>(kScreen.y));
    WriteBundles(folder_, Bundles());
    folder_.Write("resources/lua/main.lua", kMain);
    OfferBindLists();
    Scenes::LoadNow(OpenGameFolder(folder_.Path(), folder_.Path() / "data").startScene);
    for (int frame = 0; !KvGameMain::GetInstance()->LuaServer() || Server().IsRegistering();
         ++frame) {
      if (frame == kBootFrames) Fail("the game's script did not start");
      Step();
    }
    Step();  // the sprite cache starts with its first frame
    chat_ = Global<RichText>("chat");
    glyphs_ = Global<GlyphRichText>("glyphs");
    if (!chat_ || !glyphs_) Fail("the game's script made no texts");
    // A fault that a frame catches is logged as an exception.
    listener_ = [](const LogMessage& message) {
      if (message.type == LogType::Exception) Fail(message.text);
    };
    Log::Hook() += listener_;
    baseline_ = Now();
  }

  void Show(const std::u16string& text, bool emojiOn) {
    RichText::SetIsEmojiOn(emojiOn);
    chat_->SetRichText(text);
    glyphs_->SetText(text);
    Step();
    ReadBack();
    CheckWhatIsShown();
    CheckNothingIsKept();
  }

 private:
  // An image's object, rectangle, renderer and image, and the empty sprite of one not found.
  static constexpr std::size_t kPerImage = 5;
  // What fills up once: the atlases and their sprites, the sprite asset slot, the emoji atlas's
  // image, glyph atlases. About 75 in practice.
  static constexpr std::size_t kSlack = 128;
  // The sprite cache's of both atlases, the slot's of the one with a sprite asset (two), and the
  // emoji atlas's with its picture.
  static constexpr int kCachedReferences = 8;

  static void Step() { FrameLoop::Step(kFrameSeconds); }

  [[noreturn]] static void Fail(std::string_view why) {
    Log::Write(LogType::Error, "rich text fuzzing: " + std::string(why));
    std::abort();
  }

  static script::Server& Server() { return *KvGameMain::GetInstance()->LuaServer(); }

  template <class T>
  static Handle<T> Global(std::string_view name) {
    return Server()
        .Compile("return " + std::string(name), "fuzz")
        .Call<Handle<T>>()
        .value_or(nullptr);
  }

  // What a script reads of them, and a click on each, as a script may make.
  void ReadBack() {
    std::size_t sum = ToUtf8(chat_->GetText()).size() + ToUtf8(glyphs_->GetText()).size();
    for (const RichText::HrefInfo& link : chat_->HrefInfos()) {
      sum += link.name.size() + link.boxes.size();
    }
    for (const auto& emoji : chat_->EmojiReplaceInfos()) sum += emoji->replaceVertices ? 1 : 0;
    for (int line = 0; line < 4; ++line) sum += chat_->GetLineHeight(line) > 0 ? 1 : 0;
    for (const HrefInfo& link : glyphs_->HrefInfos()) {
      sum += link.m_HrefInfo.size() + link.m_HrefName.size();
    }
    for (int link = 0; link < glyphs_->LinkCount(); ++link) sum += glyphs_->LinkId(link).size();
    sum += glyphs_->PreferredWidth() > 0 ? 1 : 0;

    const auto click = std::make_shared<PointerEventData>();
    const auto links = chat_->HrefInfos();
    click->position = kScreen / 2.0F;
    if (!links.empty() && !links[0].boxes.empty()) click->position += links[0].boxes[0].Center();
    chat_->OnPointerClick(*click);
    click->position = kScreen / 2.0F;
    glyphs_->OnPointerClick(*click);
    // Keeps the reads from being left out.
    if (sum == static_cast<std::size_t>(-1)) Fail("impossible sum");
  }

  // Every place that was drawn or measured is a number, and the rich text draws at most one quad
  // for each character that it shows.
  void CheckWhatIsShown() const {
    const auto finite = [](Vector2 a, Vector2 b = {}) { return IsFinite(Vector3(a, b.x + b.y)); };
    const std::array<const Graphic*, 2> texts = {chat_.Get(), glyphs_.Get()};
    for (const Graphic* text : texts) {
      for (const UIVertex& vertex : text->GetCanvasRenderer().GetMesh().Vertices()) {
        if (!IsFinite(vertex.position)) Fail("a vertex of a text is not a number");
      }
    }
    if (chat_->GetCanvasRenderer().GetMesh().Vertices().size() > 4 * chat_->GetText().size()) {
      Fail("the rich text drew more quads than it has characters");
    }
    for (const RichText::HrefInfo& link : chat_->HrefInfos()) {
      for (const Rect& box : link.boxes) {
        if (!finite(box.Min(), box.Size())) Fail("a link's box is not a number");
      }
    }
    for (const auto& emoji : chat_->EmojiReplaceInfos()) {
      if (!emoji->replaceVertices) continue;
      for (const UIVertex& vertex : *emoji->replaceVertices) {
        if (!IsFinite(vertex.position)) Fail("an emoji's vertex is not a number");
      }
    }
    for (const Handle<UIImage>& image : chat_->Images()) {
      const Rect placed = image->GetRectTransform().GetRect();
      if (!finite(placed.Min(), placed.Size()) ||
          !IsFinite(image->GetTransform().LocalPosition())) {
        Fail("an image of the rich text is placed nowhere");
      }
    }
  }

  Held Now() const {
    Held held{.objects = ObjectTable::LiveCount(),
              .bundleReferences = 0,
              .scriptValues = Server().ReferenceCount()};
    for (const TestBundle& bundle : Bundles()) {
      held.bundleReferences += KvAssetBundleLoader::Instance()->ReferenceCountOf(bundle.name);
    }
    return held;
  }

  void CheckNothingIsKept() const {
    const Held now = Now();
    const std::size_t images = chat_->Images().size();
    if (now.objects > baseline_.objects + kPerImage * images + kSlack) {
      Fail(fmt::format("{} objects are live, {} at the start, with {} images pooled", now.objects,
                       baseline_.objects, images));
    }
    // An image that shows a sprite holds at most one reference for it; an empty one holds none.
    const auto showing =
        static_cast<int>(std::ranges::count_if(chat_->Images(), [](const auto& image) {
          return image && image->GetSprite() && image->GetSprite()->GetTexture();
        }));
    if (now.bundleReferences > baseline_.bundleReferences + showing + kCachedReferences) {
      Fail(fmt::format("{} references to bundles are held, {} at the start, with {} sprites shown",
                       now.bundleReferences, baseline_.bundleReferences, showing));
    }
    if (now.scriptValues != baseline_.scriptValues) {
      Fail(fmt::format("the host holds {} values in Lua, {} at the start", now.scriptValues,
                       baseline_.scriptValues));
    }
  }

  TempFolder folder_;
  Handle<RichText> chat_;
  Handle<GlyphRichText> glyphs_;
  Callback<void(const LogMessage&)> listener_;
  Held baseline_;
};

}  // namespace

// The first byte chooses: bit 0 turns emoji on, bit 1 reads the rest as 16-bit units (which may
// be lone halves of surrogate pairs) rather than as UTF-8, which becomes text as a script's does.
void FeedRichText(Input input) {
  if (input.empty()) return;
  static Chat chat;
  const std::uint8_t choice = input[0];
  input = input.subspan(1);
  const std::u16string text =
      (choice & 2) != 0 ? AsUtf16Units(input)
                        : ToUtf16({reinterpret_cast<const char*>(input.data()), input.size()});
  chat.Show(text, (choice & 1) != 0);
}

}  // namespace kv::fuzz
