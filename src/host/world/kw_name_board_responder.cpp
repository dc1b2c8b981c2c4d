/*
 * Registers two pointer-hit graphics with the type system, and answers a pointer press by
 * raycasting again and passing the script callback the scene object of each hit.
 */
#include "host/world/kw_name_board_responder.h"

#include <vector>

#include "engine/base/describe.h"
#include "engine/ui/events/event_system.h"

namespace kv {

const Type ResponseRaycast::kType = Describe<ResponseRaycast>("Engine.UI.ResponseRaycast");
const Type KwNameBoardResponder::kType = Describe<KwNameBoardResponder>("KwNameBoardResponder");

void KwNameBoardResponder::OnPointerDown(PointerEventData& data) {
  if (!m_onClick) return;
  std::vector<RaycastResult> hits;
  // Without a current event system the callback still runs, with an empty list.
  if (const EventSystem* events = EventSystem::Current()) events->RaycastAll(data, hits);
  Rest<Handle<SceneObject>> objects;
  for (const RaycastResult& hit : hits) objects.push_back(hit.sceneObject);
  m_onClick(objects);
}

}  // namespace kv
