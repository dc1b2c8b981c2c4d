// A list of draws that a camera runs at a set point of its pass, beside what it culls itself.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/material.h"
#include "engine/base/type.h"

namespace kv {

class Renderer;

// Where in a camera's pass its command buffers run.
enum class CameraEvent {
  AfterForwardOpaque,  // after the draws of the queues below kTransparent
};

// Draws renderers with a material of its choosing, wherever they are when the camera runs it, and
// whether or not they are enabled or in the camera's view.
class CommandBuffer : public PlainObject {
  KV_TYPE(PlainObject)

 public:
  std::string name;

  // A mesh renderer's submesh; other renderers draw nothing. Shaders have a single pass, so any
  // pass but 0 draws nothing either.
  void DrawRenderer(Renderer& renderer, Handle<Material> material, int submesh = 0,
                    int shaderPass = 0);
  void Clear() { draws_.clear(); }
  // It holds nothing on the graphics card, so this only empties it.
  void Release() { Clear(); }

  std::size_t DrawCount() const { return draws_.size(); }

  // Into the present target, with the present view.
  void Run() const;

 private:
  struct Draw {
    Handle<Renderer> renderer;
    Handle<Material> material;
    int submesh;
  };

  std::vector<Draw> draws_;
};

}  // namespace kv
