/*
 * Collects what lies under a screen point from the enabled raycasters and sorts it front to back.
 * Each raycaster appends hits with a rank: GraphicRaycaster gives one rank to its whole canvas,
 * while PhysicsRaycaster ranks each collider hit by its own depth. CastAll sorts by rank and hands
 * on only the results.
 */
#include "engine/ui/events/raycasters.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ranges>

#include "engine/base/describe.h"
#include "engine/base/guarded.h"
#include "engine/physics/physics.h"
#include "engine/ui/graphics/graphic.h"

namespace kv {
namespace {

OrderedList<Raycaster>& EnabledRaycasters() {
  static auto& raycasters = *new OrderedList<Raycaster>;  // they may outlive static objects
  return raycasters;
}

// Where the point meets the graphic, in the world.
std::optional<Vector3> PointOn(const Graphic& graphic, Vector2 screenPoint, const Camera* camera) {
  if (!graphic.raycastTarget || !graphic.IsActiveAndEnabled()) return std::nullopt;
  const RectTransform& rectangle = graphic.GetRectTransform();
  // Empty when the screen point has no counterpart on the rectangle's plane. The hit must then lie
  // inside the rectangle and also pass the graphic's own test.
  const std::optional<Vector2> local = rectangle.ScreenToLocal(screenPoint, camera);
  if (!local || !rectangle.GetRect().Contains(*local) || !graphic.IsHitAt(*local)) {
    return std::nullopt;
  }
  return rectangle.TransformPoint({*local, 0});
}

}  // namespace

const Type Raycaster::kType = Describe<Raycaster>("Engine.UI.Raycaster");
const Type GraphicRaycaster::kType =
    Describe<GraphicRaycaster>("Engine.UI.GraphicRaycaster").Needs<Canvas>();
const Type PhysicsRaycaster::kType = Describe<PhysicsRaycaster>("Engine.UI.PhysicsRaycaster")
                                         .Needs<Camera>()
                                         .Field<&PhysicsRaycaster::eventMask>("eventMask");

void Raycaster::OnEnable() { EnabledRaycasters().Append(*this, place_); }

void Raycaster::OnDisable() { EnabledRaycasters().Remove(place_); }

void Raycaster::CastAll(Vector2 screenPoint, std::vector<RaycastResult>& results) {
  std::vector<Hit> hits;
  for (const Raycaster* raycaster : EnabledRaycasters().Items()) {
    // A raycaster that throws does not stop the others, and the hits it had appended before stay
    // in.
    Guarded([&] { raycaster->Cast(screenPoint, hits); });
  }
  // The sort must be stable: all graphics of one canvas compare equal, and only their order of
  // arrival tells which is in front.
  std::ranges::stable_sort(hits, std::greater{}, &Hit::rank);
  results.clear();
  for (const Hit& hit : hits) results.push_back(hit.result);
}

void GraphicRaycaster::Cast(Vector2 screenPoint, std::vector<Hit>& hits) const {
  auto* canvas = GetSceneObject().GetComponent<Canvas>();
  if (!canvas || !canvas->IsActiveAndEnabled()) return;
  Camera* camera = canvas->EventCamera();
  // No camera means an overlay canvas, which can be hit; a camera that is switched off means that
  // the canvas cannot.
  if (camera && !camera->IsActiveAndEnabled()) return;

  // The whole canvas has one rank, so that its graphics keep the order in which they are drawn.
  Rank rank{
      .overlay = !camera, .sortingOrder = canvas->sortingOrder, .canvasId = canvas->InstanceId()};
  if (camera) {
    // Camera depth outweighs sorting order: a canvas of order 0 on a camera of depth 1 lies in
    // front of one of order 5 on depth 0. An overlay beats both.
    rank.cameraDepth = camera->depth;
    // Negated so that the nearer is the greater: 3 units away gives -3, which beats -8. The
    // canvas's own position counts here, not that of the graphic hit.
    rank.nearness = -camera->WorldToScreenPoint(GetTransform().Position()).z;
  }
  const auto renderers = canvas->Renderers();
  // Renderers are listed in drawing order, so the last one drawn lies on top and has to be
  // appended first.
  for (const auto& renderer : renderers | std::views::reverse) {
    SceneObject& object = renderer->GetSceneObject();
    const auto* graphic = object.GetComponent<Graphic>();
    const auto point = graphic ? PointOn(*graphic, screenPoint, camera) : std::nullopt;
    if (!point) continue;
    const float distance =
        camera ? glm::distance(camera->ScreenPointToRay(screenPoint).origin, *point) : 0;
    hits.push_back({{object, camera, distance, *point}, rank});
  }
}

void PhysicsRaycaster::Cast(Vector2 screenPoint, std::vector<Hit>& hits) const {
  auto* camera = GetSceneObject().GetComponent<Camera>();
  if (!camera || !camera->IsActiveAndEnabled()) return;
  const Ray ray = camera->ScreenPointToRay(screenPoint);
  // The distance to the far plane through this very pixel. In a perspective view it grows towards
  // the screen's edges, so farClipPlane alone would fall short there.
  const float reach =
      glm::distance(ray.origin, camera->ScreenToWorldPoint({screenPoint, camera->farClipPlane}));
  // A layer must be in both masks: 0110 and 0011 leave 0010. The default eventMask has every bit
  // set and leaves the camera's mask as it is.
  for (const RaycastHit& hit :
       Physics::RaycastAll(ray.origin, ray.direction, reach, eventMask & camera->cullingMask)) {
    // The sorting order stays 0, so at equal camera depth a canvas of order 1 covers any collider,
    // however near, while against a canvas of order 0 the nearness decides.
    const Rank rank{.cameraDepth = camera->depth,
                    .nearness = -camera->WorldToScreenPoint(hit.point).z};
    hits.push_back({{hit.collider->GetSceneObject(), camera, hit.distance, hit.point}, rank});
  }
}

}  // namespace kv
