// Reworks the mesh of the graphic on the same object, each time that is rebuilt.
#pragma once

#include "engine/ui/graphics/mesh_builder.h"
#include "engine/ui/layout/ui_behaviour.h"

namespace kv {

// The enabled effects run in the order of their components.
class MeshEffect : public UIBehaviour {
  KV_TYPE(UIBehaviour)

 public:
  virtual void ModifyMesh(MeshBuilder& mesh) = 0;

 protected:
  void MarkGraphicDirty() const;

 private:
  void OnEnable() override { MarkGraphicDirty(); }
  void OnDisable() override { MarkGraphicDirty(); }
};

}  // namespace kv
