// What a rich text does when its mesh is made and when it is clicked: it measures its emoji and
// leaves their tags out, places its images over their characters, and finds the boxes of its
// links.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/scoped_value.h"
#include "engine/scene/scene_object.h"
#include "host/ui/kv_listener_adapter.h"
#include "host/ui/text/rich_text.h"

namespace kv {
namespace {

// The bounding boxes of a run of quads, a new one wherever the run goes on to the next line:
// back to the left of the box, or wholly below it.
class LineBoxes {
 public:
  explicit LineBoxes(std::vector<Rect>& boxes) : boxes_(boxes) {}

  void Add(std::span<const UIVertex> quad) {
    Vector2 low(quad[0].position);
    Vector2 high = low;
    for (const UIVertex& vertex : quad) {
      low = glm::min(low, Vector2(vertex.position));
      high = glm::max(high, Vector2(vertex.position));
    }
    if (open_ && (low.x < low_.x || high.y < low_.y)) Finish();
    low_ = open_ ? glm::min(low_, low) : low;
    high_ = open_ ? glm::max(high_, high) : high;
    open_ = true;
  }

  void Finish() {
    if (!open_) return;
    boxes_.push_back({low_.x, low_.y, high_.x - low_.x, high_.y - low_.y});
    open_ = false;
  }

 private:
  std::vector<Rect>& boxes_;
  bool open_ = false;
  Vector2 low_{0};
  Vector2 high_{0};
};

}  // namespace

// The glyphs of a found emoji's quad tag are left out of the mesh.
int RichText::MeshCharacter(int generated) const {
  const auto after = std::ranges::upper_bound(emojiTags, generated, {}, &EmojiTag::start);
  if (after == emojiTags.begin()) return generated;
  const EmojiTag& tag = *std::prev(after);
  if (!tag.record) return generated - tag.droppedBefore;
  if (generated < tag.start + tag.replacedBy) return tag.start - tag.droppedBefore;
  return generated - tag.droppedBefore - tag.replacedBy;
}

void RichText::SetVerticesDirty() {
  TextExtend::SetVerticesDirty();
  UpdateEmojiReplaceInfos();
}

void RichText::UpdateEmojiReplaceInfos() {
  if (!s_IsEmojiOn || !emojiReplaceInfoList || measuring_) return;
  const Canvas* canvas = GetCanvas();
  if (!canvas) return;
  // Generating may rebuild the font's atlas, which marks every text dirty, this one too.
  const ScopedValue measuring(measuring_, true);
  const ScopedValue ignoring(ignoresAtlasRebuilds_, true);
  const TextGenerationSettings settings =
      GetGenerationSettings(GetRectTransform().GetRect().Size());
  TextGenerator& generator = CachedTextGenerator();
  try {
    generator.Populate(GetText(), settings);
  } catch (const Error& error) {
    Log::Error("{}: {}", GetSceneObject().Name(), FullDescription(error));
    return;
  }
  const auto generated = generator.Vertices();
  cachedTextVertices.clear();
  for (const TextVertex& vertex : generated) {
    cachedTextVertices.push_back({Vector3(vertex.position, 0), vertex.color, vertex.uv, {}});
  }

  const float scale = UpScale() * PixelsPerUnit();
  const Vector3 drop(0, s_YOffset * static_cast<float>(FontSize()), 0);
  bool beyond = scale == 0;  // a real size of 0 shows nothing
  for (const std::shared_ptr<EmojiReplaceInfo>& record : *emojiReplaceInfoList) {
    const std::size_t first = static_cast<std::size_t>(record->replaceStartIndex) * 4;
    beyond = beyond || first >= cachedTextVertices.size();
    if (beyond) {
      record->replaceVertices.reset();
      continue;
    }
    std::array<UIVertex, 4>& corners = record->replaceVertices.emplace();
    for (int k = 0; k < 4; ++k) {
      const Vector3 position = (cachedTextVertices[first + k].position - drop) / scale;
      corners[k] = EmojiVertex(*record->emojiInfo, k, position);
    }
  }
  for (const auto& [atlas, image] : emojiImageDic) {
    if (image) image->SetVerticesDirty();
  }
}

void RichText::ResetReplaceInfos() {
  curEmojiIndex = 0;
  const bool any = emojiReplaceInfoList && !emojiReplaceInfoList->empty();
  curEmojiReplaceInfo = any ? emojiReplaceInfoList->front() : nullptr;
}

bool RichText::CheckVertexInEmoji(int vertexIndex) {
  while (curEmojiReplaceInfo) {
    const std::int64_t start = std::int64_t{curEmojiReplaceInfo->replaceStartIndex} * 4;
    if (vertexIndex < start) return true;
    if (vertexIndex < start + std::int64_t{curEmojiReplaceInfo->replaceLength} * 4) return false;
    ++curEmojiIndex;
    const auto& records = *emojiReplaceInfoList;
    curEmojiReplaceInfo = static_cast<std::size_t>(curEmojiIndex) < records.size()
                              ? records[static_cast<std::size_t>(curEmojiIndex)]
                              : nullptr;
  }
  return true;
}

void RichText::OnPopulateMesh(MeshBuilder& toFill) {
  ResetReplaceInfos();
  TextExtend::OnPopulateMesh(toFill);
  PlaceImages(toFill);
  FindHrefBoxes(toFill);
}

// Each image's left edge stands on its first placeholder, and its top one font size above that
// placeholder's baseline. They follow their characters at every rebuild.
void RichText::PlaceImages(const MeshBuilder& mesh) {
  const Vector2 pivot = GetRectTransform().Pivot();
  const auto realFontSize = static_cast<float>(m_RealFontSize);
  // With reversed triangles each quad starts at its lower left corner.
  const int corner = GetEnableReverseTriangle() ? 0 : kBottomLeft;
  const auto vertices = mesh.Vertices();
  const std::size_t count = std::min(m_ImagesVertexIndex.size(), m_ImagesPool.size());
  for (std::size_t k = 0; k < count; ++k) {
    const int at = MeshCharacter(m_ImagesVertexIndex[k] / 4) * 4 + corner;
    if (!m_ImagesPool[k] || at >= mesh.VertexCount()) continue;
    RectTransform& placed = m_ImagesPool[k]->GetRectTransform();
    const Vector2 size = placed.GetRect().Size();
    const Vector3 vertex = vertices[static_cast<std::size_t>(at)].position;
    placed.SetAnchoredPosition(
        {pivot.x * size.x + vertex.x, realFontSize + vertex.y - (1 - pivot.y) * size.y});
  }
}

// A link's boxes take in the emoji inside it, in their order among its characters.
void RichText::FindHrefBoxes(const MeshBuilder& mesh) {
  const auto vertices = mesh.Vertices();
  const int quads = mesh.VertexCount() / 4;
  for (HrefInfo& link : m_HrefInfos) {
    link.boxes.clear();
    const int first = link.startIndex / 4;
    const int end = (link.endIndex + 1) / 4;
    LineBoxes boxes(link.boxes);
    auto emoji = std::ranges::lower_bound(emojiTags, first, {}, &EmojiTag::start);
    const auto addEmojiBefore = [&](int character) {
      for (; emoji != emojiTags.end() && emoji->start < end; ++emoji) {
        if (emoji->start - emoji->droppedBefore > character) return;
        if (emoji->record && emoji->record->replaceVertices) {
          boxes.Add(*emoji->record->replaceVertices);
        }
      }
    };
    const int last = std::min(MeshCharacter(end), quads);
    for (int character = MeshCharacter(first); character < last; ++character) {
      addEmojiBefore(character);
      boxes.Add(vertices.subspan(static_cast<std::size_t>(character) * 4, 4));
    }
    addEmojiBefore(std::numeric_limits<int>::max());
    boxes.Finish();
  }
}

void RichText::OnPointerClick(PointerEventData& eventData) {
  const Camera* camera = eventData.pointerPressRaycast.eventCamera.Get();
  const Vector2 point =
      GetRectTransform().ScreenToLocal(eventData.position, camera).value_or(Vector2(0));
  std::string name;
  for (const HrefInfo& link : m_HrefInfos) {
    if (std::ranges::any_of(link.boxes, [&](const Rect& box) { return box.Contains(point); })) {
      name = link.name;
      break;
    }
  }
  // The listeners may set another text, or destroy this one.
  const std::shared_ptr<HrefClickEvent> event = m_OnHrefClick;
  event->Invoke(name);
}

void RichText::RegisterClickFunc(ScriptFunction clickFunc) {
  hrefClickFunc = clickFunc;
  lua_funcs.push_back(clickFunc);
  KvListenerAdapter::GetInstance().AddListener<std::string>(m_OnHrefClick.get(), clickFunc);
}

void RichText::Clear() { ReleaseLuaFuncs(); }

void RichText::ReleaseLuaFuncs() {
  KvListenerAdapter* bridge = KvListenerAdapter::GetInstanceWithoutCreation();
  for (ScriptFunction& function : lua_funcs) {
    if (!function) continue;
    if (m_OnHrefClick && bridge) bridge->RemoveListener<std::string>(m_OnHrefClick.get(), function);
    function.Release();
  }
  lua_funcs.clear();
  if (bridge) bridge->ReleaseSelfIfEmpty();
}

float RichText::CanvasScaleFactor() const {
  const Canvas* canvas = GetCanvas();
  if (!canvas) {
    throw Error(ErrorKind::NullReference, "the rich text '{}' is in no canvas",
                GetSceneObject().Name());
  }
  return canvas->ScaleFactor();
}

float RichText::GetLineHeight(int lineIndex) {
  if (!s_IsEmojiOn) return 0;
  const auto lines = CachedTextGenerator().Lines();
  if (lineIndex < 0 || static_cast<std::size_t>(lineIndex) >= lines.size()) return 0;
  return static_cast<float>(lines[static_cast<std::size_t>(lineIndex)].height);
}

std::span<const std::shared_ptr<EmojiReplaceInfo>> RichText::EmojiReplaceInfos() const {
  if (!emojiReplaceInfoList) return {};
  return *emojiReplaceInfoList;
}

}  // namespace kv
