#include "script/runner.h"

#include "engine/base/describe.h"
#include "engine/scene/scene_object.h"
#include "script/interpreter.h"
#include "script/server.h"

namespace kv::script {

const Type Runner::kType = Describe<Runner>("Script.Runner");

Runner& Runner::FindOrCreate() {
  SceneObject* object = SceneObject::Find(Server::kObjectName);
  if (!object) object = &SceneObject::Create(std::string(Server::kObjectName));
  object->SurviveSceneLoads();
  return object->GetOrAddComponent<Runner>();
}

void Runner::OnFrame() {
  if (!interpreter_) return;
  interpreter_->ReleaseQueued();
  interpreter_->CheckStackBalance();
}

}  // namespace kv::script
