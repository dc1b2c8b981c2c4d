#include "engine/ui/graphics/canvas_rebuild.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/scene/transform.h"

namespace kv {
namespace {

// Elements that keep marking each other are left for the next frame after this many rounds.
constexpr int kMaxRounds = 8;

int DepthOf(const Handle<Behaviour>& element) {
  int depth = 0;
  for (const Transform* at = element ? &element->GetTransform() : nullptr; at; at = at->Parent()) {
    ++depth;
  }
  return depth;
}

}  // namespace

struct CanvasRebuild::Queue {
  struct Entry {
    Handle<Behaviour> behaviour;
    CanvasElement* element;  // the same object, good while the handle is
  };

  void Add(Behaviour& behaviour) {
    auto& element = dynamic_cast<CanvasElement&>(behaviour);
    if (!std::exchange(element.*mark, true)) marked.push_back({behaviour, &element});
  }

  void Serve(std::initializer_list<CanvasUpdate> steps) {
    serving.swap(marked);
    for (const auto& [behaviour, element] : serving) {
      if (behaviour) element->*mark = false;
    }
    for (const CanvasUpdate step : steps) {
      for (const Entry& entry : serving) {
        if (entry.behaviour) Guarded([&] { entry.element->Rebuild(step); });
      }
    }
    serving.clear();
  }

  bool CanvasElement::*mark;
  std::vector<Entry> marked = {};
  std::vector<Entry> serving = {};
};

CanvasRebuild::Queue& CanvasRebuild::LayoutQueue() {
  static Queue queue{&CanvasElement::layoutMarked_};
  return queue;
}

CanvasRebuild::Queue& CanvasRebuild::GraphicQueue() {
  static Queue queue{&CanvasElement::graphicMarked_};
  return queue;
}

void CanvasRebuild::MarkLayout(Behaviour& element) { LayoutQueue().Add(element); }
void CanvasRebuild::MarkGraphic(Behaviour& element) { GraphicQueue().Add(element); }

void CanvasRebuild::Run() {
  using enum CanvasUpdate;
  Queue& layouts = LayoutQueue();
  Queue& graphics = GraphicQueue();
  for (int round = 0; round < kMaxRounds; ++round) {
    if (layouts.marked.empty() && graphics.marked.empty()) return;
    std::ranges::sort(layouts.marked, {},
                      [](const Queue::Entry& entry) { return DepthOf(entry.behaviour); });
    layouts.Serve({Prelayout, Layout, PostLayout});
    graphics.Serve({PreRender, LatePreRender});
  }
}

}  // namespace kv
