/*
 * Keeps one level for the whole program. A level outside 0 to 5 throws before the assignment, so
 * the old one stays.
 */
#include "engine/graphics/quality_settings.h"

#include "engine/base/error.h"

namespace kv {
namespace {

int level = QualitySettings::kDefaultLevel;

}  // namespace

int QualitySettings::GetQualityLevel() { return level; }

void QualitySettings::SetQualityLevel(int next) {
  if (next < 0 || next >= kLevelCount) {
    throw Error(ErrorKind::OutOfRange, "there is no quality level {}; they run from 0 to {}", next,
                kLevelCount - 1);
  }
  level = next;
}

}  // namespace kv
