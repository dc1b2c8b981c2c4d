#include "engine/cutscene/cutscene_item.h"

#include "engine/base/describe.h"
#include "engine/base/guarded.h"

namespace kv {

const Type CutsceneItem::kType =
    Describe<CutsceneItem>("Cutscene.CutsceneItem").Field<&CutsceneItem::fireTime>("fireTime");
const Type ActorEvent::kType = Describe<ActorEvent>("Cutscene.ActorEvent");
const Type GlobalEvent::kType = Describe<GlobalEvent>("Cutscene.GlobalEvent");
const Type GlobalAction::kType =
    Describe<GlobalAction>("Cutscene.GlobalAction").Field<&GlobalAction::duration>("duration");

void GlobalAction::OnDestroy() {
  if (!running_) return;
  running_ = false;
  Guarded([this] { Stop(); });
}

}  // namespace kv
