#include "engine/ui/graphics/canvas_rebuild.h"

#include <utility>
#include <vector>

namespace kv {
namespace {

// Elements that keep marking each other are left for the next frame after this many rounds.
constexpr int kMaxRounds = 8;

}  // namespace

struct CanvasRebuild::Queue {
  struct Entry {
    Handle<Behaviour> behaviour;
    CanvasElement* element;  // the same object, good while the handle is
  };

  void Add(Behaviour& behaviour) {
    auto& element = dynamic_cast<CanvasElement&>(behaviour);
    if (!std::exchange(element.graphicMarked_, true)) marked.push_back({behaviour, &element});
  }

  void Serve(std::initializer_list<CanvasUpdate> steps) {
    serving.swap(marked);
    for (const auto& [behaviour, element] : serving) {
      if (behaviour) element->graphicMarked_ = false;
    }
    for (const CanvasUpdate step : steps) {
      for (const Entry& entry : serving) {
        if (entry.behaviour) Guarded([&] { entry.element->Rebuild(step); });
      }
    }
    serving.clear();
  }

  std::vector<Entry> marked = {};
  std::vector<Entry> serving = {};
};

CanvasRebuild::Queue& CanvasRebuild::GraphicQueue() {
  static Queue queue;
  return queue;
}

void CanvasRebuild::MarkGraphic(Behaviour& element) { GraphicQueue().Add(element); }

void CanvasRebuild::Run() {
  using enum CanvasUpdate;
  Queue& graphics = GraphicQueue();
  for (int round = 0; round < kMaxRounds; ++round) {
    if (graphics.marked.empty()) return;
    graphics.Serve({PreRender, LatePreRender});
  }
}

}  // namespace kv
