/*
 * Looks up "TargetCube" under its object's parent once, at the start, and sends the agent to where
 * that stands then; a later move of the target is not followed.
 */
#include "host/world/kv_nav_runner_test.h"

#include "engine/base/describe.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/scene/scene_object.h"

namespace kv {

const Type KvNavRunnerTest::kType = Describe<KvNavRunnerTest>("KvNavRunnerTest")
                                        .Field<&KvNavRunnerTest::TargetObject>("TargetObject");

void KvNavRunnerTest::OnStart() {
  Transform* parent = GetTransform().Parent();
  TargetObject = parent ? parent->Find("TargetCube") : nullptr;
  auto* agent = GetSceneObject().GetComponent<NavMeshAgent>();
  // Without a parent, a target or an agent nothing is sent.
  if (TargetObject && agent) agent->SetDestination(TargetObject->Position());
}

}  // namespace kv
