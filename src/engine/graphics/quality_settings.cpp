#include "engine/graphics/quality_settings.h"

#include <algorithm>

namespace kv {

void QualitySettings::SetQualityLevel(int level) {
  QualitySettings::level = std::clamp(level, 0, kLevels - 1);
}

}  // namespace kv
