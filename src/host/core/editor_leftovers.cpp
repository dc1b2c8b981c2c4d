/*
 * Describes SyncSceneView under its plain name, with no fields to load.
 */
#include "host/core/editor_leftovers.h"

#include "engine/base/describe.h"

namespace kv {

const Type SyncSceneView::kType = Describe<SyncSceneView>("SyncSceneView");

}  // namespace kv
