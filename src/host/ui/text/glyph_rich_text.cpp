/*
 * Rewrites the game's mark-up into the tags of the base text and answers clicks on its links.
 * SetText gathers images and links as records, sorts them by position and walks the text once,
 * passing plain stretches and labels through CheckSwitchLine with one running line width. A link's
 * ordinal goes into both its tag and its HrefInfo, which is how OnPointerClick gets from the link
 * that was hit to the target for the event. The builder, the records and the match lists are
 * shared by all instances, so one rewrite must end before another begins.
 */
#include "host/ui/text/glyph_rich_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include "engine/base/describe.h"
#include "engine/base/guarded.h"
#include "engine/base/pattern.h"
#include "engine/base/unicode.h"
#include "engine/scene/scene_object.h"
#include "host/ui/kv_listener_adapter.h"
#include "host/ui/text/sprite_asset_extend.h"

namespace kv {
namespace {

constexpr char16_t kLastNarrow = 0xFF;  // characters up to here take half a font size

const Pattern& imgRegex() {
  // Group 1 is the name and group 2 the size, which may be "32", "1.5", ".5" or "50%".
  static const Pattern pattern(u"<img name=(.+?) size=(\\d*\\.?\\d+%?) />", Pattern::kSingleLine);
  return pattern;
}

const Pattern& hrefRegex() {
  // The target ends at the first ">" and may hold no white space; the label runs to the nearest
  // "</h>".
  static const Pattern pattern(u"<href=([^>\\n\\s]+)>(.*?)(</h>)", Pattern::kSingleLine);
  return pattern;
}

const Pattern& anyRegex() {
  static const Pattern pattern(u"<(.*?)>");
  return pattern;
}

std::u16string& s_TextBuilder() {
  static std::u16string builder;
  return builder;
}

// Also for a measure that is not a number, or that no int holds.
int Truncated(float value) {
  // Converting a float outside the int range is undefined, hence the clamp before the cast. 20.9
  // becomes 20.
  if (std::isnan(value)) return 0;
  constexpr double kLeast = std::numeric_limits<int>::min();
  constexpr double kMost = std::numeric_limits<int>::max();
  return static_cast<int>(std::clamp(std::trunc(static_cast<double>(value)), kLeast, kMost));
}

std::u16string Decimal(int number) { return ToUtf16(std::to_string(number)); }

// The whole text has to be the number: "12" passes, while "12a" and an empty text do not.
std::optional<int> NumberOf(std::string_view text) {
  int number = 0;
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc{} || stop != end || text.empty()) return std::nullopt;
  return number;
}

}  // namespace

const Type GlyphRichText::kType = Describe<GlyphRichText>("GlyphRichText");

std::vector<ReplaceInfo>& ReplaceInfo::infos() {
  static std::vector<ReplaceInfo> list;
  return list;
}

GlyphRichText::GlyphRichText() : m_OnHrefClick(std::make_shared<HrefCLickEvent>()) {
  Take({EventTriggerType::PointerClick});
}

// One that was never active gets no OnDestroy.
GlyphRichText::~GlyphRichText() {
  // After OnDestroy the list is already empty, and this only offers the adapter another chance to
  // release itself.
  Guarded([this] { Clear(); });
}

void GlyphRichText::SetText(std::u16string text) {
  std::u16string& builder = s_TextBuilder();
  std::vector<ReplaceInfo>& records = ReplaceInfo::infos();
  builder.clear();
  records.clear();
  static std::vector<PatternMatch> matches;

  imgRegex().FindAll(text, matches);
  for (const PatternMatch& match : matches) {
    std::string atlasName;
    const int index =
        SpriteAssetExtend::GetSpriteAssetInfo(ToUtf8(match.Group(text, 1)), atlasName);
    // A size of 32 with sprite 3 of the atlas "items" becomes <size=32><sprite="items"
    // index=3></size>.
    records.emplace_back(static_cast<int>(match.Begin()), static_cast<int>(match.Length()),
                         u"<size=" + std::u16string(match.Group(text, 2)) + u"><sprite=\"" +
                             ToUtf16(atlasName) + u"\" index=" + Decimal(index) + u"></size>");
  }
  m_HrefInfoList.clear();
  hrefRegex().FindAll(text, matches);
  for (std::size_t i = 0; i < matches.size(); ++i) {
    const PatternMatch& match = matches[i];
    // Counts all matches, so a link that the walk below skips keeps its number and its entry,
    // though no tag refers to it.
    const int id = static_cast<int>(i);
    m_HrefInfoList.emplace_back(id, ToUtf8(match.Group(text, 1)), ToUtf8(match.Group(text, 2)));
    // As the first link, <href=shop>Open</h> becomes <link=0>Open</link>. The label is kept apart
    // because it still has to go through the line breaking.
    records.emplace_back(static_cast<int>(match.Begin()), static_cast<int>(match.Length()),
                         u"<link=" + Decimal(id) + u">", u"</link>",
                         std::u16string(match.Group(text, 2)));
  }
  // Images and links were collected one kind after the other, while the walk needs them in text
  // order to copy what lies between and to notice overlaps.
  std::ranges::stable_sort(records, {}, &ReplaceInfo::startIndex);

  // The line feeds are worked out for the font size and width of this moment; a later change of
  // either reaches them only with the next SetText.
  fontAssetSize = Truncated(FontSize());
  halfFontAssetSize = fontAssetSize / 2;
  m_RectWidth = Truncated(GetRectTransform().GetRect().width);
  std::int64_t width = 0;
  std::size_t done = 0;  // of the text, in units
  for (const ReplaceInfo& record : records) {
    const auto start = static_cast<std::size_t>(record.startIndex);
    if (start < done) continue;  // within an earlier match, where it stays as written
    builder += CheckSwitchLine(std::u16string_view(text).substr(done, start - done), width);
    if (record.isSprite) {
      builder += record.replaceStr;
      // An image counts as one font size wide, whatever size its mark-up asks for.
      width += fontAssetSize;
    } else {
      // The link tags are put around the label afterwards, so they add nothing to the width.
      const std::u16string label = CheckSwitchLine(record.valueStr, width);
      builder.append(record.leftStr).append(label).append(record.rightStr);
    }
    done = start + static_cast<std::size_t>(record.strLength);
  }
  builder += CheckSwitchLine(std::u16string_view(text).substr(done), width);
  records.clear();
  // Named with its class, since a plain SetText would call this method again.
  SdfText::SetText(builder);
}

std::u16string GlyphRichText::CheckSwitchLine(std::u16string_view str,
                                              std::int64_t& initLength) const {
  // When not even a narrow character fits any more, the count starts anew without a line feed.
  if (halfFontAssetSize + initLength > m_RectWidth) initLength = 0;
  static std::vector<PatternMatch> tags;
  // Tags are copied whole: they take no width, and no line feed lands inside them.
  anyRegex().FindAll(str, tags);

  std::u16string broken;
  broken.reserve(str.size());
  auto tag = tags.begin();
  for (std::size_t at = 0; at < str.size(); ++at) {
    const char16_t c = str[at];
    while (tag != tags.end() && tag->End() <= at) ++tag;
    const bool inTag = tag != tags.end() && tag->Begin() <= at;
    if (!inTag && c == u'\n') {
      initLength = 0;
    } else if (!inTag) {
      const int width = c > kLastNarrow ? fontAssetSize : halfFontAssetSize;
      initLength += width;
      if (initLength > m_RectWidth) {
        // The character that overflows opens the new line, so the count restarts with its width.
        // At font size 20 and width 100, ten narrow letters fill the line; the eleventh makes 110,
        // gets a line feed before it and sets the count to 10.
        initLength = width;
        // East Asian text breaks anywhere by itself.
        if (!broken.empty() && broken.back() <= kLastNarrow) broken += u'\n';
      }
    }
    broken += c;
  }
  return broken;
}

void GlyphRichText::RegisterClickFunc(const ScriptFunction& clickFunc) {
  hrefClickFunc = clickFunc;
  // The list remembers all functions for Clear, while hrefClickFunc holds just the latest one,
  // which OnHrefClick calls directly.
  lua_funcs.push_back(clickFunc);
  KvListenerAdapter::GetInstance().AddListener(m_OnHrefClick.get(), clickFunc);
}

void GlyphRichText::OnPointerClick(PointerEventData& eventData) {
  m_TextComponent = Handle<SdfText>(this);
  // An overlay canvas leaves the camera null, so there the lookup runs again on each click.
  if (!m_Camera || !m_Canvas) {
    if (Canvas* canvas = GetSceneObject().GetComponentInParent<Canvas>()) {
      m_Canvas = canvas;
      // A derived type uses the main camera; only this exact type goes by the canvas.
      if (&GetType() != &kType) {
        m_Camera = Camera::Main();
      } else {
        const bool overlay = canvas->renderMode == RenderMode::ScreenSpaceOverlay;
        m_Camera = overlay ? nullptr : canvas->worldCamera;
      }
    }
  }
  const Camera* camera = m_Camera.Get();
  if (!GetRectTransform().ContainsScreenPoint(eventData.position, camera)) return;

  const int link = m_TextComponent->FindIntersectingLink(eventData.position, camera);
  if (link == -1) {
    m_OnHrefClick->Invoke("");
    return;
  }
  // An id that is no number, as from a link tag written by hand in the text, matches no entry and
  // raises no event.
  const std::optional<int> number = NumberOf(m_TextComponent->LinkId(link));
  const auto found = std::ranges::find_if(
      m_HrefInfoList, [&](const HrefInfo& info) { return number && info.m_Id == *number; });
  if (found != m_HrefInfoList.end()) m_OnHrefClick->Invoke(found->m_HrefInfo);
}

void GlyphRichText::ResetSpriteAssets() { SpriteAssetExtend::ResetAllSpriteAssets(); }

void GlyphRichText::OnHrefClick(const std::string& hrefName) const {
  if (hrefClickFunc) hrefClickFunc(hrefName);
}

void GlyphRichText::OnDestroy() {
  Clear();
  SdfTextUI::OnDestroy();
}

void GlyphRichText::Clear() {
  // Must not create the adapter, since this also runs while things are being torn down.
  KvListenerAdapter* bridge = KvListenerAdapter::GetInstanceWithoutCreation();
  for (ScriptFunction& function : lua_funcs) {
    if (!function) continue;
    // The listener is removed while the function is still valid, because the adapter is given the
    // function to find it by.
    if (m_OnHrefClick && bridge) bridge->RemoveListener(m_OnHrefClick.get(), function);
    function.Release();
  }
  lua_funcs.clear();
  if (bridge) bridge->ReleaseSelfIfEmpty();
}

}  // namespace kv
