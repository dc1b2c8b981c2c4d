// The graphic that shows a text.
#pragma once

#include <string>

#include "engine/ui/graphics/graphic.h"

namespace kv {

class Text : public MaskableGraphic {
  KV_TYPE(MaskableGraphic)

 public:
  virtual const std::u16string& GetText() const;
  virtual void SetText(std::u16string text);
};

}  // namespace kv
