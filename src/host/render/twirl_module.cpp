/*
 * Turns pointer drags into rotation of the object. The drag handlers store a step in degrees, and
 * OnFrame adds it to the accumulated angles, notes its square as the speed and writes the
 * rotation. Each step is kept twice: the pending pair drives the frames of a drag, while the
 * run-on pair drives the frames after the release and decays. The handlers can be called from
 * outside, or OnStart can wire them to an event trigger.
 */
#include "host/render/twirl_module.h"

#include <algorithm>

#include "engine/base/describe.h"
#include "engine/base/error.h"
#include "engine/graphics/camera.h"
#include "engine/scene/game_time.h"
#include "engine/scene/scene_object.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/events/raycasters.h"

namespace kv {

const Type TwirlModule::kType = Describe<TwirlModule>("TwirlModule")
                                    .Field<&TwirlModule::isDragging>("isDragging")
                                    .Field<&TwirlModule::onlyYtwirl>("onlyYtwirl")
                                    .Field<&TwirlModule::smooth>("smooth")
                                    .Field<&TwirlModule::damp>("damp")
                                    .Field<&TwirlModule::speed>("speed")
                                    .Field<&TwirlModule::overrideLuaControl>("overrideLuaControl");

namespace {

constexpr float kStill = 0.0001F;  // squared steps at or below this end the run-on turn

PointerEventData& AsPointerData(BaseEventData* eventData) {
  auto* pointer = As<PointerEventData>(eventData);
  if (!pointer) throw Error(ErrorKind::InvalidCast, "the drag's end needs pointer event data");
  return *pointer;
}

}  // namespace

void TwirlModule::beginDrag(BaseEventData* /*eventData*/) { isDragging = true; }

void TwirlModule::pointerBeginDrag(PointerEventData* /*pointerEventData*/) { isDragging = true; }

void TwirlModule::OnPointerDownDelegate(PointerEventData& pointerEventData) {
  // A later event replaces the step instead of adding to it. With damp 0.3, a delta of (10, -5)
  // stores -3 about the vertical axis and -1.5 of tilt.
  const Vector2 delta = pointerEventData.delta;
  tiltAroundZ = tiltAroundZ2 = delta.y * damp;
  tiltAroundX = tiltAroundX2 = -delta.x * damp;
}

void TwirlModule::endDrag(BaseEventData* eventData) { pointerEndDrag(AsPointerData(eventData)); }

void TwirlModule::pointerEndDrag(PointerEventData& pointerEventData) {
  isDragging = false;
  // The delta of the release itself becomes the run-on step, so a pointer that rests when it lets
  // go leaves no turn behind.
  OnPointerDownDelegate(pointerEventData);
}

void TwirlModule::OnStart() {
  if (!overrideLuaControl) return;
  SceneObject& object = GetSceneObject();
  Camera* camera = object.GetComponent<Camera>();
  if (!camera) camera = Camera::Main();
  if (camera && !camera->GetSceneObject().GetComponent<PhysicsRaycaster>())
    camera->GetSceneObject().AddComponent<PhysicsRaycaster>();

  auto& trigger = object.GetOrAddComponent<EventTrigger>();
  // The trigger keeps the listeners, so they hold a handle and test it, in case this component has
  // gone by the time an event comes.
  const Handle<TwirlModule> self = this;
  trigger.AddEntry(EventTriggerType::BeginDrag).callback->AddListener([self](BaseEventData* data) {
    if (self) self->beginDrag(data);
  });
  trigger.AddEntry(EventTriggerType::Drag).callback->AddListener([self](BaseEventData* data) {
    if (self) self->OnPointerDownDelegate(AsPointerData(data));
  });
  trigger.AddEntry(EventTriggerType::EndDrag).callback->AddListener([self](BaseEventData* data) {
    if (self) self->endDrag(data);
  });
}

void TwirlModule::OnFrame() {
  if (isDragging) {
    X += tiltAroundX;
    Z += tiltAroundZ;
    speed = tiltAroundX * tiltAroundX + tiltAroundZ * tiltAroundZ;
    tiltAroundX = tiltAroundZ = 0;  // each drag event's step counts in one frame only
  } else {
    X += tiltAroundX2;
    Z += tiltAroundZ2;
    speed = tiltAroundX2 * tiltAroundX2 + tiltAroundZ2 * tiltAroundZ2;
  }

  if (speed > kStill) {
    // At smooth 30 and a frame of 1/60 s, t is 0.5 and the step halves. The cap matters from 1/30
    // s on, where a larger t would turn the step backwards.
    const float t = std::min(Time::DeltaTime() * smooth, 1.F);
    tiltAroundX2 -= tiltAroundX2 * t;
    tiltAroundZ2 -= tiltAroundZ2 * t;
  } else {
    tiltAroundX2 = tiltAroundZ2 = 0;
  }

  Transform& transform = GetTransform();
  // Taking the present x angle back drops the tilt gathered above and keeps whatever tilt the
  // object has.
  if (onlyYtwirl) Z = transform.EulerAngles().x;
  transform.SetEulerAngles({Z, X + offsetX, 0});
}

}  // namespace kv
