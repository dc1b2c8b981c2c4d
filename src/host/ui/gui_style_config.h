// A data asset that holds one style for immediate-mode labels.
#pragma once

#include "engine/assets/data_asset.h"
#include "engine/ui/immediate/gui_style.h"

namespace kv {

class GUIStyleConfig : public DataAsset {
  KV_TYPE(DataAsset)

 public:
  GUIStyle style;
};

}  // namespace kv
