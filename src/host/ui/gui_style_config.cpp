#include "host/ui/gui_style_config.h"

#include "engine/base/describe.h"

namespace kv {

const Type GUIStyleConfig::kType =
    Describe<GUIStyleConfig>("GUIStyleConfig").Field<&GUIStyleConfig::style>("style");

}  // namespace kv
