/*
 * Keeps key and command events in two buffers, so that controls read a fixed set while new events
 * gather in the other. BeginFrame swaps them, and PopEvent then walks through the frame's buffer
 * with a cursor, without erasing.
 */
#include "engine/device/input_event.h"

#include <utility>
#include <vector>

#include "engine/base/describe.h"

namespace kv {
namespace {

struct Queued {
  EventType type;
  KeyCode keyCode;
  EventModifiers modifiers;
  char16_t character;
  std::string commandName;
};

struct Queues {
  std::vector<Queued> arriving;
  std::vector<Queued> frame;
  std::size_t next = 0;  // in frame
};

Queues queues;

}  // namespace

const Type Event::kType = Describe<Event>("Engine.Event");

bool Event::PopEvent(Event& into) {
  if (queues.next >= queues.frame.size()) return false;
  Queued& event = queues.frame[queues.next++];
  into.rawType = into.type = event.type;
  into.keyCode = event.keyCode;
  into.modifiers = event.modifiers;
  into.character = event.character;
  // The cursor has already passed this entry, so its name can be moved out.
  into.commandName = std::move(event.commandName);
  return true;
}

void Event::Queue(const Event& event) {
  queues.arriving.push_back(
      {event.type, event.keyCode, event.modifiers, event.character, event.commandName});
}

void Event::QueueKey(KeyCode key, EventModifiers modifiers, char16_t character) {
  queues.arriving.push_back({EventType::KeyDown, key, modifiers, character, {}});
}

void Event::QueueCommand(EventType type, std::string commandName) {
  queues.arriving.push_back({type, KeyCode::None, EventModifiers::None, 0, std::move(commandName)});
}

void Event::BeginFrame() {
  queues.frame.clear();
  // Clearing first drops the events left unread and hands arriving an empty buffer.
  queues.frame.swap(queues.arriving);
  queues.next = 0;
}

}  // namespace kv
