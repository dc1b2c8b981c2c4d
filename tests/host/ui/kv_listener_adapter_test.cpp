/*
 * Checks how KvListenerAdapter ties Lua functions to toolkit events and unties them again.
 * Attached makes a typed event and lets the bridge add note to it; a test then invokes the event
 * from C++ and reads what note recorded. The last test works on KvEventPair directly, without the
 * bridge.
 */
#include "host/ui/kv_listener_adapter.h"

#include "touched_widget.h"

namespace kv {
namespace {

class ListenerBridge : public TouchedWidget {
 protected:
  // A new event, which scripts see as `event`, with `note` attached.
  template <class T>
  std::shared_ptr<ToolkitEvent<T>> Attached() {
    auto event = std::make_shared<ToolkitEvent<T>>();
    // The event and bridge become Lua globals, so a later call to Attached replaces them while the
    // earlier event lives on in C++.
    Eval<ScriptFunction>(R"(function(given)
      event, bridge = given, KvListenerAdapter.GetInstance()
      bridge:AddListener(event, note)
    end)")(event);
    return event;
  }
};

TEST_F(ListenerBridge, PassesEachKindOfValue) {
  Run("function note(...) assert(select('#', ...) == 1) notes[#notes + 1] = ... end");
  const auto data = std::make_shared<PointerEventData>();
  data->delta = {5, 6};
  Attached<bool>()->Invoke(false);
  Attached<float>()->Invoke(0.5F);
  Attached<int>()->Invoke(-3);
  Attached<std::string>()->Invoke("text");
  Attached<Vector2>()->Invoke({1, 2});
  // The event is declared with the base type, yet the script can read delta of the pointer data.
  // The shared pointer keeps the data alive while notes refers to it.
  Attached<BaseEventData*>()->Invoke(data.get());
  Run(R"(assert(notes[1] == false and notes[2] == 0.5 and notes[3] == -3 and notes[4] == "text")
         assert(notes[5].y == 2 and notes[6].delta.x == 5))");
}

TEST_F(ListenerBridge, ARemovalUndoesOneAddToOneEvent) {
  const auto other = Attached<int>();
  const auto event = Attached<int>();
  // Now note is attached twice to event and once to other. Removing print, which was never added,
  // changes nothing, and neither do the two release calls.
  Run("bridge:AddListener(event, note) bridge:RemoveListener(event, print)");
  Run("bridge:ReleaseSelf() bridge:ReleaseSelfIfEmpty()");
  // Each round removes one note from event, so its value is heard twice, once, then no more, while
  // other keeps its own. Removing again when none is left does no harm.
  for (const char* expected : {"1 1 2", "1 2", "2", "2"}) {
    event->Invoke(1);
    other->Invoke(2);
    EXPECT_EQ(Heard(), expected);
    Run("bridge:RemoveListener(event, note)");
  }
}

TEST_F(ListenerBridge, AListenerMayRemoveItself) {
  const auto event = Attached<int>();
  // Removing once while the event is calling it neither disturbs that call nor drops note. The nil
  // listener adds nothing.
  Run(R"(local function once() bridge:RemoveListener(event, once) note("once") end
         bridge:AddListener(event, once)
         bridge:AddListener(event, nil))");
  event->Invoke(1);
  event->Invoke(2);
  EXPECT_EQ(Heard(), "1 once 2");
}

TEST_F(ListenerBridge, DestroyingItDetachesEverythingEvenAfterARefusedAdd) {
  EXPECT_TRUE(Eval<bool>("KvListenerAdapter.GetInstanceWithoutCreation() == nil"));
  EXPECT_THAT(ErrorOf("KvListenerAdapter.GetInstance():AddListener(nil, note)"),
              HasSubstr("cs_listener is null"));
  const auto event = Attached<int>();
  Run("Engine.Object.DestroyImmediate(bridge)");
  event->Invoke(1);
  EXPECT_FALSE(Eval<bool>("Engine.Object.IsAlive(KvListenerAdapter.GetInstanceWithoutCreation())"));
  // The destroyed bridge is not reused: GetInstance makes another, which attaches as usual.
  Attached<int>()->Invoke(2);
  EXPECT_EQ(Heard(), "2");
}

TEST_F(ListenerBridge, APairDetachesOnlyAsItsTypeNameSays) {
  const auto event = std::make_shared<ToolkitEvent<int>>();
  const auto pair = KvEventPair::Attach(*event, Eval<ScriptFunction>("note"));
  EXPECT_EQ(pair.m_type, "int");
  const struct {
    std::shared_ptr<ToolkitEventBase> event;
    bool withCallback;
    std::string type;
    std::string error;
  } kBroken[] = {
      {nullptr, true, "int", "cs_listener is null"},
      {event, false, "int", "cs_closure is null"},
      {event, true, "float", "invalid type name"},
      {event, true, "", "invalid type name"},
  };
  // Each case spoils one field in a copy of the pair. Detach throws without detaching, so note
  // still hears the 1 below.
  for (const auto& [owner, withCallback, type, error] : kBroken) {
    KvEventPair broken = pair;
    broken.cs_listener = owner;
    if (!withCallback) broken.cs_closure = {};
    broken.m_type = type;
    EXPECT_THAT([&] { broken.Detach(); }, testing::ThrowsMessage<Error>(HasSubstr(error))) << type;
  }
  event->Invoke(1);
  pair.Detach();
  event->Invoke(2);
  EXPECT_EQ(Heard(), "1");
}

}  // namespace
}  // namespace kv
