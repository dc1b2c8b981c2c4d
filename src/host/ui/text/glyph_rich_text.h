// Text on distance fields with the game's own mark-up for inline images and clickable links.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/graphics/camera.h"
#include "engine/ui/events/event_handler.h"
#include "engine/ui/events/toolkit_event.h"
#include "engine/ui/graphics/sdf_text_ui.h"
#include "script/script_function.h"

namespace kv {

// One link of the text: its ordinal, its target and its label.
struct HrefInfo {
  HrefInfo(int id, std::string info, std::string name)
      : m_Id(id), m_HrefInfo(std::move(info)), m_HrefName(std::move(name)) {}

  int m_Id = 0;
  std::string m_HrefInfo;
  std::string m_HrefName;
};

// A piece of mark-up to replace, in 16-bit units of the text that was given.
struct ReplaceInfo {
  ReplaceInfo() = default;
  ReplaceInfo(int start, int length, std::u16string replace)  // an image
      : isSprite(true), startIndex(start), strLength(length), replaceStr(std::move(replace)) {}
  ReplaceInfo(int start, int length, std::u16string left, std::u16string right,
              std::u16string value)  // a link
      : startIndex(start),
        strLength(length),
        leftStr(std::move(left)),
        rightStr(std::move(right)),
        valueStr(std::move(value)) {}

  // The one list that every rewrite uses, one after the other.
  static std::vector<ReplaceInfo>& infos();
  static void AddElement(ReplaceInfo element) { infos().push_back(std::move(element)); }

  bool isSprite = false;
  int startIndex = 0;
  int strLength = 0;
  std::u16string replaceStr;
  std::u16string leftStr;
  std::u16string rightStr;
  std::u16string valueStr;
};

using HrefCLickEvent = ToolkitEvent<std::string>;

// Reads <img name=path size=n /> (a sprite of an atlas, n high, or n% of the font size) and
// <href=target>label</h>, breaks long lines by hand, and hands the result to the text on distance
// fields. A click within the rectangle calls every registered function with the target of the
// link under the pointer, or with "" between links. Mark-up that overlaps an earlier match stays
// as it was written.
class GlyphRichText : public SdfTextUI, public EventHandler {
  KV_TYPE(SdfTextUI)

 public:
  GlyphRichText();
  ~GlyphRichText() override;

  // Hides the base's: only what is written through this class is rewritten.
  void SetText(std::u16string text);
  // Each function registered is called on every click, until the component is destroyed.
  void RegisterClickFunc(const ScriptFunction& clickFunc);
  void OnPointerClick(PointerEventData& eventData) override;
  static void ResetSpriteAssets();
  void OnHrefClick(const std::string& hrefName) const;

  const std::vector<HrefInfo>& HrefInfos() const { return m_HrefInfoList; }

 protected:
  void OnDestroy() override;

 private:
  // Inserts line feeds where a line of the width would overflow, counting `initLength` on.
  std::u16string CheckSwitchLine(std::u16string_view str, std::int64_t& initLength) const;
  void Clear();

  Handle<SdfText> m_TextComponent;
  Handle<Camera> m_Camera;
  Handle<Canvas> m_Canvas;
  std::vector<HrefInfo> m_HrefInfoList;
  int fontAssetSize = 0;
  int halfFontAssetSize = 0;
  int m_RectWidth = 0;
  std::shared_ptr<HrefCLickEvent> m_OnHrefClick;
  ScriptFunction hrefClickFunc;
  std::vector<ScriptFunction> lua_funcs;
};

}  // namespace kv
