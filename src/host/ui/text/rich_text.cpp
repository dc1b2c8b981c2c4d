/*
 * Turns mark-up into the string that is drawn, in passes over m_OutputText: images become runs of
 * placeholders, links lose their tags, then emoji tags become quad tags or a plain fallback. Each
 * pass shifts the characters behind its tags, so places found by one are carried on by the next:
 * an image's place starts as a character index, becomes a vertex index in the link pass, and moves
 * with the links after the emoji pass. The passes share one builder and one match list, so each
 * must finish before the next starts. Pooled images, sprites and emoji graphics are reused from
 * text to text.
 */
#include "host/ui/text/rich_text.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/base/guarded.h"
#include "engine/base/unicode.h"
#include "engine/scene/exclusive_scope.h"
#include "engine/scene/scene_object.h"
#include "host/resources/kv_sprite_manager.h"
#include "host/ui/text/emoji_utils.h"

namespace kv {
namespace {

constexpr char16_t kPlaceholder = u'\u3000';  // an ideographic space

// All three read line breaks as any other character.
const Pattern& s_Regex() {
  // The size must end in a digit or in a percent sign after one: 20, 1.5, .5 and 50% match, while
  // "5." and -3 do not.
  static const Pattern pattern(uR"(<img name=(.+?) size=(\d*\.?\d+%?) />)", Pattern::kSingleLine);
  return pattern;
}
const Pattern& s_EmojiRegex() {
  static const Pattern pattern(u"<emoji=([0-9]+?)/>", Pattern::kSingleLine);
  return pattern;
}
const Pattern& s_HrefRegex() {
  // Both groups are lazy, so a link's text ends at the first closing tag and links do not nest.
  static const Pattern pattern(u"<href=(.*?)>(.*?)(</h>)", Pattern::kSingleLine);
  return pattern;
}

std::u16string s_TextBuilder;
std::vector<PatternMatch> s_Matches;
bool s_Updating = false;  // no pass runs inside another, since they share the builder

std::u16string Widened(std::string_view ascii) { return {ascii.begin(), ascii.end()}; }

int Int(std::size_t value) { return static_cast<int>(value); }

// The size group: digits with a point, and perhaps a percent sign, which counts in font sizes.
float ReadSize(std::u16string_view text, float realFontSize) {
  const bool percent = !text.empty() && text.back() == u'%';
  if (percent) text.remove_suffix(1);
  const std::string digits(text.begin(), text.end());
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  if (error == std::errc::result_out_of_range) {
    // Too large, or so small that it is nothing.
    const bool whole = digits.find_first_of("123456789") < digits.find('.');
    // Without a point, find gives npos and a nonzero digit counts as whole: a 1 with 400 zeros is
    // cut to the maximum, while "0." with 400 zeros and a 1 becomes 0.
    value = whole ? RichText::kMaxImageSize : 0;
  }
  // At a real font size of 20, 150% gives 30, and both 0 and 0% end up as 20 on the next line.
  if (percent) value = value / 100 * realFontSize;
  if (value == 0) value = realFontSize;
  // Cut down while still a double, since a number of 50 digits does not fit a float.
  return static_cast<float>(std::min<double>(value, RichText::kMaxImageSize));
}

}  // namespace

const Type RichText::kType = Describe<RichText>("RichText");
const Type RichText::HrefClickEvent::kType =
    Describe<RichText::HrefClickEvent>("RichText.HrefClickEvent");

RichText::RichText() { Take({EventTriggerType::PointerClick}); }

// A text that never became active has had no OnDestroy.
RichText::~RichText() {
  // After OnDestroy there is nothing left to give back: ReleaseSprite empties each path that it
  // hands over, and the function list is cleared.
  Guarded([this] { ReleaseSprites(); });
  Guarded([this] { ReleaseLuaFuncs(); });
}

void RichText::OnDestroy() {
  ReleaseSprites();
  if (emojiReplaceInfoList) emojiReplaceInfoList->clear();
  // The empty optional, unlike an empty list, makes UpdateStr skip the emoji pass and
  // UpdateEmojiImages stop once the graphics are cleared.
  emojiReplaceInfoList.reset();
  ReleaseLuaFuncs();
  TextExtend::OnDestroy();
}

// So that formatting cannot fail, nor make a text of any length from a few digits.
void RichText::SetEmojiFormatStr(std::string format) {
  // Doubled braces are tested first, so "{{0}}" is a literal "{0}", as the formatter reads it.
  // "{1}" and "{0:9}" throw, and the format in use stays as it was.
  for (std::size_t at = 0; at < format.size(); ++at) {
    const std::string_view rest = std::string_view(format).substr(at);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      ++at;
    } else if (rest.starts_with("{0}")) {
      // The loop's own step takes the third character.
      at += 2;
    } else if (rest[0] == '{' || rest[0] == '}') {
      throw Error(ErrorKind::Argument,
                  "the emoji format \"{}\" may hold only {{0}}, {{{{ and }}}} in braces", format);
    }
  }
  emojiFormatStr = std::move(format);
}

void RichText::SetRichText(std::optional<std::u16string> text) {
  // Null is read as an empty text further on, but a new object given null returns here, because
  // m_LastText starts out as null.
  if (text == m_LastText) return;
  m_LastText = text;
  std::u16string shown = UpdateStr(text.value_or(u""));
  // New emoji records are measured even where the text shown stays the same.
  const bool same = shown == GetText();
  TextExtend::SetText(std::move(shown));
  // Two emoji of equal size give the same quad tag, so the string can match while its records are
  // new and not yet measured.
  if (same) SetVerticesDirty();
}

std::u16string RichText::UpdateStr(const std::u16string& text) {
  const ExclusiveScope updating(s_Updating, "a rich text was set while one was being set");
  m_OutputText = text;
  if (text.empty()) {
    HideEverything();
    return {};
  }
  // Images come before links, so that a link's length counts placeholders and not image tags.
  ReplaceImages();
  GetOutputText();
  // Done only now, since the image pattern needs plain spaces and link names keep theirs, and
  // before the emoji pass, whose quad tags hold plain spaces too. One character replaces one, so
  // no position moves.
  std::ranges::replace(m_OutputText, u' ', s_NoBreakingSpace[0]);
  // The records are gone once the text is destroyed.
  if (s_IsEmojiOn && emojiReplaceInfoList) {
    m_OutputText = GetEmojiFilterStr(m_OutputText);
  } else {
    // Records of an earlier text would hide characters of this one.
    if (emojiReplaceInfoList) emojiReplaceInfoList->clear();
    // With no tags listed, AfterEmojiPass gives each position back unchanged.
    emojiTags.clear();
    UpdateEmojiImages();
  }

  // Images and links were found in the text before the emoji pass.
  for (int& image : m_ImagesVertexIndex) image = AfterEmojiPass(image / 4) * 4 + kBottomLeft;
  for (HrefInfo& link : m_HrefInfos) {
    link.startIndex = AfterEmojiPass(link.startIndex / 4) * 4;
    // The last vertex is turned into an exclusive end for the move: characters 2 to 4 have
    // vertices 8 to 19, and (19 + 1) / 4 is 5. An emoji tag that closes the link is so covered by
    // its whole replacement.
    link.endIndex = AfterEmojiPass((link.endIndex + 1) / 4) * 4 - 1;
  }
  return m_OutputText;
}

// An empty text shows nothing: no images, emoji or links of the one before.
void RichText::HideEverything() {
  m_ImagesVertexIndex.clear();
  for (const Handle<UIImage>& image : m_ImagesPool) {
    // Switched off but kept in the pool, with its sprite, for the next text.
    if (image) image->SetEnabled(false);
  }
  if (emojiReplaceInfoList) emojiReplaceInfoList->clear();
  emojiTags.clear();
  UpdateEmojiImages();
  m_HrefInfos.clear();
}

float RichText::PlaceholderCount(float size) const {
  // A size of 30 at a real font size of 20 takes 2 placeholders. A real size of 0 must not reach
  // the division.
  return m_RealFontSize > 0 ? std::ceil(size / static_cast<float>(m_RealFontSize)) : 0;
}

void RichText::ReplaceImages() {
  m_ImagesVertexIndex.clear();
  const RectTransform& rectangle = GetRectTransform();
  const Vector2 pivot = rectangle.Pivot();
  const auto realFontSize = static_cast<float>(m_RealFontSize);
  s_TextBuilder.clear();
  const std::vector<PatternMatch>& matches = s_Matches;
  s_Regex().FindAll(m_OutputText, s_Matches);
  std::size_t copied = 0;
  int offset = 0;
  for (std::size_t k = 0; k < matches.size(); ++k) {
    const TextSpan match = matches[k].Where(0);
    // The offset is what earlier tags added or took away. A tag of 22 characters that became 2
    // placeholders leaves -20, so a second tag found at 25 is recorded at 5.
    const int position = Int(match.position) + offset;
    m_ImagesVertexIndex.push_back(position);

    // Drops dead handles before the pool is filled up to this match, so that entry k exists and
    // can be dereferenced below.
    PruneImages();
    while (m_ImagesPool.size() < m_ImagesVertexIndex.size()) {
      SceneObject& object = SceneObject::Create("RichTextImg_" + std::to_string(position));
      object.SetLayer(GetSceneObject().Layer());
      auto& image = object.AddComponent<UIImage>();
      Transform& transform = image.GetTransform();
      transform.SetParent(&GetTransform(), /*worldPositionStays=*/true);
      // The local values are set after the parent, since keeping the world placement recomputes
      // them.
      transform.SetLocalPosition({});
      transform.SetLocalRotation({});
      transform.SetLocalScale(Vector3(1.2F));
      m_ImagesPool.emplace_back(&image);
      // Grows in step with the pool, as both are read by the same index; an empty path means that
      // no sprite is held.
      imagePaths.emplace_back();
    }

    const float size = ReadSize(matches[k].Where(2).In(m_OutputText), realFontSize);
    LoadImageSprite(k, std::u16string(matches[k].Where(1).In(m_OutputText)));
    // Anchored at the text's pivot, which is where its vertices count from.
    RectTransform& placed = m_ImagesPool[k]->GetRectTransform();
    placed.SetPivot(pivot);
    placed.SetAnchorMin(pivot);
    placed.SetAnchorMax(pivot);
    placed.SetSizeDelta({size, size});

    const int placeholders = static_cast<int>(PlaceholderCount(size));
    // The match spans index m_OutputText, which therefore stays untouched until the loop is over.
    s_TextBuilder.append(m_OutputText, copied, match.position - copied);
    s_TextBuilder.append(static_cast<std::size_t>(std::max(placeholders, 0)), kPlaceholder);
    offset += std::max(placeholders, 0) - Int(match.length);
    copied = match.End();
  }
  s_TextBuilder.append(m_OutputText, copied);
  m_OutputText = s_TextBuilder;
  // At a real size of 0 nothing of the text is shown, and no image either.
  const std::size_t shown = m_RealFontSize > 0 ? m_ImagesVertexIndex.size() : 0;
  for (std::size_t i = 0; i < m_ImagesPool.size(); ++i) {
    if (m_ImagesPool[i]) m_ImagesPool[i]->SetEnabled(i < shown);
  }
}

void RichText::PruneImages() {
  // Runs from the back, so that an erase does not shift entries still to be visited. The path is
  // released although its image is gone, because the cache's reference was taken for the path.
  for (std::size_t i = m_ImagesPool.size(); i-- > 0;) {
    if (m_ImagesPool[i]) continue;
    ReleaseSprite(imagePaths[i]);
    m_ImagesPool.erase(m_ImagesPool.begin() + static_cast<std::ptrdiff_t>(i));
    imagePaths.erase(imagePaths.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// The new sprite is taken before the old one is given back, so that a shared atlas stays.
void RichText::LoadImageSprite(std::size_t image, const std::u16string& path) {
  UIImage& shown = *m_ImagesPool[image];
  const std::string wanted = ToUtf8(path);
  // An image that already shows this sprite keeps it together with the reference it holds, so
  // nothing is loaded or released.
  if (const Sprite* sprite = shown.GetSprite(); sprite && sprite->Name() == wanted) return;
  KvSpriteManager* cache = KvSpriteManager::Instance();
  if (!cache) return;
  spriteName = path;
  shown.SetSprite(cache->LoadSprite(wanted));
  // A new image has an empty path here, which ReleaseSprite ignores.
  std::u16string held = std::exchange(imagePaths[image], path);
  ReleaseSprite(held);
}

void RichText::ReleaseSprite(std::u16string& path) {
  if (path.empty()) return;
  // The path is emptied before the cache is asked for, so a second call on it does nothing, even
  // if there was no cache.
  const std::string given = ToUtf8(std::exchange(path, {}));
  if (KvSpriteManager* cache = KvSpriteManager::Instance()) cache->ReleaseSprite(given, true);
}

void RichText::ReleaseSprites() {
  for (std::u16string& path : imagePaths) ReleaseSprite(path);
}

// Turns the positions of images into vertex indices, four to a character, as links have them.
void RichText::GetOutputText() {
  s_TextBuilder.clear();
  m_HrefInfos.clear();
  s_HrefRegex().FindAll(m_OutputText, s_Matches);
  std::size_t copied = 0;
  int removed = 0;  // characters of the tags so far
  std::size_t image = 0;
  const std::size_t images = m_ImagesVertexIndex.size();
  for (const PatternMatch& match : s_Matches) {
    const TextSpan whole = match.Where(0);
    const TextSpan shown = match.Where(2);
    const int start = Int(whole.position) - removed;  // of the link's text, after this pass
    // Images and links both come in text order, so one cursor serves the whole loop. These images
    // stand before the link and move back by the earlier tags only.
    for (; image < images && m_ImagesVertexIndex[image] < Int(whole.position); ++image) {
      m_ImagesVertexIndex[image] -= removed;
    }
    // An image inside a link moves with the link's text.
    for (; image < images && m_ImagesVertexIndex[image] < Int(whole.End()); ++image) {
      const int at = m_ImagesVertexIndex[image];
      // For a link at 10 whose text starts at 18, an image at 20 lies 2 into the text. The clamp
      // puts a place within the opening tag at the text's start.
      const int intoText = std::clamp(at - Int(shown.position), 0, Int(shown.length));
      m_ImagesVertexIndex[image] = start + intoText;
    }
    s_TextBuilder.append(m_OutputText, copied, whole.position - copied);
    const int length = Int(s_TextBuilder.size());
    // With "ab" before it and "cd" as its text, a link gets vertices 8 to 15. An empty link ends
    // one vertex before its start, which UpdateStr's conversion turns back into an empty range.
    m_HrefInfos.push_back({.startIndex = length * 4,
                           .endIndex = (length + Int(shown.length)) * 4 - 1,
                           .name = ToUtf8(match.Where(1).In(m_OutputText)),
                           .boxes = {}});
    s_TextBuilder.append(shown.In(m_OutputText));
    removed += Int(whole.length - shown.length);
    copied = whole.End();
  }
  for (; image < images; ++image) m_ImagesVertexIndex[image] -= removed;
  // Scaled only after the loops above, which compare characters. Dividing by 4 later drops the
  // corner again: character 5 is stored as 23.
  for (int& entry : m_ImagesVertexIndex) entry = entry * 4 + kBottomLeft;
  s_TextBuilder.append(m_OutputText, copied);
  m_OutputText = s_TextBuilder;
}

std::u16string RichText::GetEmojiFilterStr(const std::u16string& text) {
  // UpdateStr calls this only while the list exists.
  std::vector<std::shared_ptr<EmojiReplaceInfo>>& records = *emojiReplaceInfoList;
  records.clear();
  emojiTags.clear();
  s_EmojiRegex().FindAll(text, s_Matches);
  if (s_Matches.empty()) {
    UpdateEmojiImages();  // the emoji of the text before go
    return text;
  }
  // Stays set for later texts; without records CheckVertexInEmoji accepts every vertex.
  if (!vertexInvalidAction)
    vertexInvalidAction = [this](int vertex) { return CheckVertexInEmoji(vertex); };
  s_TextBuilder.clear();
  std::size_t copied = 0;
  int offset = 0;
  int dropped = 0;
  for (const PatternMatch& match : s_Matches) {
    const TextSpan whole = match.Where(0);
    const std::u16string_view digits = match.Where(1).In(text);
    std::shared_ptr<EmojiInfo> info;
    const Handle<EmojiAsset> atlas = EmojiUtils::FindEmoji(digits, info);
    // The first two fields refer to the text before this pass, start to the text after it. Matches
    // come in order, so the list is sorted by both, as the binary searches over it require.
    EmojiTag tag{.position = Int(whole.position),
                 .length = Int(whole.length),
                 .start = Int(whole.position) + offset,
                 .replacedBy = 0,
                 .droppedBefore = dropped,
                 .record = nullptr};
    std::u16string replacement;
    std::shared_ptr<EmojiReplaceInfo> record;
    if (!atlas || !info) {
      // With the format "#{0}", an unknown emoji 99 shows as "#99". These are ordinary glyphs, so
      // no record is made and dropped does not grow.
      replacement = ToUtf16(
          fmt::format(fmt::runtime(emojiFormatStr), std::string(digits.begin(), digits.end())));
    } else {
      // The width is the ratio of the sides: a 32 by 32 emoji gives a tag of 26 characters with
      // width=1.00.
      replacement = Widened(
          fmt::format("<quad size={0} width={1:.2f}/>", info->size.x, info->size.x / info->size.y));
      record = std::make_shared<EmojiReplaceInfo>();
      record->emojiAsset = atlas;
      record->emojiInfo = info;
      record->replaceStartIndex = tag.start;
      record->replaceLength = Int(replacement.size());
      records.push_back(record);
      dropped += record->replaceLength;
    }
    tag.replacedBy = Int(replacement.size());
    tag.record = record;
    emojiTags.push_back(std::move(tag));
    s_TextBuilder.append(text, copied, whole.position - copied);
    s_TextBuilder.append(replacement);
    offset += Int(replacement.size()) - Int(whole.length);
    copied = whole.End();
  }
  UpdateEmojiImages();
  s_TextBuilder.append(text, copied);
  return s_TextBuilder;
}

// An atlas that the text no longer shows keeps its graphic, empty.
void RichText::UpdateEmojiImages() {
  for (const auto& [atlas, image] : emojiImageDic) {
    if (image) image->ClearEmojis();
  }
  if (!emojiReplaceInfoList) return;
  for (const std::shared_ptr<EmojiReplaceInfo>& record : *emojiReplaceInfoList) {
    if (!record->emojiAsset) continue;
    auto found = std::ranges::find_if(
        emojiImageDic, [&](const auto& entry) { return entry.first == record->emojiAsset; });
    if (found == emojiImageDic.end()) {
      found = emojiImageDic.emplace(found, record->emojiAsset, nullptr);
    }
    // Covers a new entry as well as one whose graphic has been destroyed since.
    if (!found->second) found->second = CreateEmojiImage(*record->emojiAsset);
    found->second->AddEmoji(record);
  }
}

Handle<EmojiImage> RichText::CreateEmojiImage(EmojiAsset& emojiAsset) {
  auto& image = SceneObject::Create(emojiAsset.assetName).AddComponent<EmojiImage>();
  // Leaves clicks on an emoji to the text, whose link boxes take in the emoji.
  image.raycastTarget = false;
  image.Init(&GetRectTransform(), &emojiAsset, EmojiImageType::eNormal);
  return &image;
}

int RichText::AfterEmojiPass(int position) const {
  // Finds the last tag that starts at or before the position. If a tag of 10 characters at 2
  // became 26, position 12 moves to 28.
  const auto after = std::ranges::upper_bound(emojiTags, position, {}, &EmojiTag::position);
  if (after == emojiTags.begin()) return position;
  const EmojiTag& tag = *std::prev(after);
  if (position < tag.position + tag.length) {
    // A place inside a tag has no exact counterpart, so it is held within the replacement or just
    // behind it.
    return tag.start + std::min(position - tag.position, tag.replacedBy);
  }
  return position + (tag.start - tag.position) + (tag.replacedBy - tag.length);
}

}  // namespace kv
