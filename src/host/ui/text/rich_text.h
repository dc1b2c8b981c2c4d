// The text of chat lines and notices: words mixed with inline images, animated emoji and clickable
// links, written as mark-up.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/pattern.h"
#include "engine/base/rect.h"
#include "engine/ui/events/event_handler.h"
#include "engine/ui/events/toolkit_event.h"
#include "engine/ui/graphics/image.h"
#include "host/ui/text/emoji_image.h"
#include "host/ui/text/text_extend.h"
#include "script/script_function.h"

namespace kv {

// "<img name=PATH size=N />" shows the sprite at PATH over ceil(N / realFontSize) ideographic
// spaces; "<emoji=N/>" becomes a quad tag over which the emoji's atlas draws it; and
// "<href=NAME>TEXT</h>" shows TEXT, a click on which raises the link event with NAME. Every space
// becomes a no-break space. Only the scripts' text property reads mark-up: a text set through the
// toolkit's text stays plain.
class RichText : public TextExtend, public EventHandler {
  KV_TYPE(TextExtend)

 public:
  // One link of the text.
  struct HrefInfo {
    int startIndex = 0;  // the first vertex of its first character, in the generated text
    int endIndex = 0;    // the last vertex of its last character
    std::string name;
    std::vector<Rect> boxes;  // in the text's own space, one for each line that it covers
  };

  // Raised with the name of the link under a click, or with an empty text.
  class HrefClickEvent : public ToolkitEvent<std::string> {
    KV_TYPE(ToolkitEvent<std::string>)
  };

  // Sizes of inline images are cut down to this.
  static constexpr float kMaxImageSize = 1024;

  static inline bool s_IsEmojiOn = false;
  static inline float s_YOffset = 0.125F;  // emoji move down by this share of the font size
  static inline std::string emojiFormatStr = "#{0}";  // for an emoji that is not found

  RichText();
  ~RichText() override;

  // Reads the mark-up. The same text as the last one does nothing; the text property then reads
  // what is shown, tags taken out.
  void SetRichText(std::optional<std::u16string> text);

  static void SetIsEmojiOn(bool on) { s_IsEmojiOn = on; }
  static void SetYOffset(float offset) { s_YOffset = offset; }
  // Takes "{0}" for the emoji's digits and "{{" and "}}" for braces. Throws for anything else.
  static void SetEmojiFormatStr(std::string format);

  float CanvasScaleFactor() const;  // throws outside a canvas
  // Only while emoji are on; else, and for a line that is not there, 0.
  float GetLineHeight(int lineIndex);
  void SetVerticesDirty() override;
  Handle<EmojiImage> CreateEmojiImage(EmojiAsset& emojiAsset);

  void OnPointerClick(PointerEventData& eventData) override;
  // Each function is called for every click, after those registered before it.
  void RegisterClickFunc(ScriptFunction clickFunc);
  void Clear();  // gives back every registered function

  std::span<const HrefInfo> HrefInfos() const { return m_HrefInfos; }
  std::span<const std::shared_ptr<EmojiReplaceInfo>> EmojiReplaceInfos() const;
  std::span<const Handle<UIImage>> Images() const { return m_ImagesPool; }
  HrefClickEvent& OnHrefClick() const { return *m_OnHrefClick; }

 protected:
  void OnPopulateMesh(MeshBuilder& toFill) override;
  void OnDestroy() override;

 private:
  static constexpr int kBottomLeft = 3;  // the corner of a glyph's quad that is on the baseline

  // Each emoji tag: where it stood before the emoji pass and how long it was, and where its
  // replacement stands after it and how long that is. The replacement of a found emoji, its
  // record's quad tag, leaves no glyphs in the mesh.
  struct EmojiTag {
    int position = 0;
    int length = 0;
    int start = 0;
    int replacedBy = 0;
    int droppedBefore = 0;                     // characters of earlier quad tags
    std::shared_ptr<EmojiReplaceInfo> record;  // none for an emoji that was not found
  };

  std::u16string UpdateStr(const std::u16string& text);
  void ReplaceImages();
  void GetOutputText();
  std::u16string GetEmojiFilterStr(const std::u16string& text);
  void UpdateEmojiImages();
  void UpdateEmojiReplaceInfos();
  void ResetReplaceInfos();
  bool CheckVertexInEmoji(int vertexIndex);
  void HideEverything();

  float PlaceholderCount(float size) const;
  void PruneImages();  // of those whose objects were destroyed
  void LoadImageSprite(std::size_t image, const std::u16string& path);
  static void ReleaseSprite(std::u16string& path);  // and forgets it
  void ReleaseSprites();
  // From a place in the text before the emoji pass to one after it, and on to the mesh.
  int AfterEmojiPass(int position) const;
  int MeshCharacter(int generated) const;
  void PlaceImages(const MeshBuilder& mesh);
  void FindHrefBoxes(const MeshBuilder& mesh);
  void ReleaseLuaFuncs();

  std::vector<Handle<UIImage>> m_ImagesPool;
  std::vector<std::u16string> imagePaths;  // the sprite that each pooled image holds, or none
  std::vector<int> m_ImagesVertexIndex;    // of the first placeholder of each image
  std::optional<std::u16string> m_LastText;
  std::u16string m_OutputText;
  std::u16string spriteName;  // the path that an image loaded last
  std::optional<std::vector<std::shared_ptr<EmojiReplaceInfo>>> emojiReplaceInfoList{
      std::in_place};  // none once destroyed
  std::vector<EmojiTag> emojiTags;
  std::vector<std::pair<Handle<EmojiAsset>, Handle<EmojiImage>>> emojiImageDic;
  std::vector<UIVertex> cachedTextVertices;
  int curEmojiIndex = 0;
  std::shared_ptr<EmojiReplaceInfo> curEmojiReplaceInfo;
  std::vector<HrefInfo> m_HrefInfos;
  std::shared_ptr<HrefClickEvent> m_OnHrefClick = std::make_shared<HrefClickEvent>();
  ScriptFunction hrefClickFunc;
  std::vector<ScriptFunction> lua_funcs;
  bool measuring_ = false;
};

}  // namespace kv
