/*
 * Gives TextAsset its runtime type, under the name "Engine.TextAsset".
 */
#include "engine/assets/text_asset.h"

#include "engine/base/describe.h"

namespace kv {

const Type TextAsset::kType = Describe<TextAsset>("Engine.TextAsset");

}  // namespace kv
