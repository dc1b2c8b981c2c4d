// The panel, a slider and a line of text, that the scripts show while they load their code.
#pragma once

#include <string>

#include "engine/ui/controls/slider.h"
#include "engine/ui/graphics/text.h"

namespace kv {

class KvUILuaScriptLoadingProgress : public Behaviour {
  KV_TYPE(Behaviour)

 public:
  // Makes the panel from its template when there is none; null when that fails. The reference to
  // the template's bundle is never given back.
  static KvUILuaScriptLoadingProgress* GetInstance();
  static void DestroyInstance();

  // These do nothing when the template lacks the part.
  void SetText(std::u16string value);
  void SetProgress(float value);

 private:
  void OnCreate() override;

  static Handle<KvUILuaScriptLoadingProgress> instance;
  Handle<Slider> slider;
  Handle<Text> text;
};

}  // namespace kv
