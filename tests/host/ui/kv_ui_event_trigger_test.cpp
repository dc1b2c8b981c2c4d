/*
 * Checks a component that passes toolkit events to script listeners sorted by event type. SetUp
 * defines a table from type numbers to names and a function hear that notes the name whenever its
 * type fires. The tests feed it real touches or call its On... methods directly, then compare the
 * notes; others follow how listeners are keyed, removed and dropped with the trigger.
 */
#include "touched_widget.h"

namespace kv {
namespace {

class ScriptTrigger : public TouchedWidget {
 protected:
  void SetUp() override {
    TouchedWidget::SetUp();
    // The position in names is the type number, counted from 0, so 2 is PointerDown and 4 is
    // PointerClick in the tests below. Unlike a button's events, these pass no third argument.
    Run(R"(
      trigger = widget:AddComponent(KvUIEventTrigger)
      names = {[0] = "PointerEnter", "PointerExit", "PointerDown", "PointerUp", "PointerClick",
               "Drag", "Drop", "Scroll", "UpdateSelected", "Select", "Deselect", "Move",
               "InitializePotentialDrag", "BeginDrag", "EndDrag", "Submit", "Cancel"}
      function hear(type)
        trigger:AddListener(type, function(_, sender, third)
          assert(sender == trigger and third == nil)
          note(names[type])
        end)
      end
    )");
  }
};

TEST_F(ScriptTrigger, HearsATapAndADrag) {
  Run("for type in pairs(names) do hear(type) end");
  Tap();
  EXPECT_EQ(Heard(),
            "PointerEnter PointerDown InitializePotentialDrag PointerUp PointerClick PointerExit");
  Finger(TouchPhase::Began);
  // Throws away the notes of the press, so that the pattern below sees the drag alone.
  Heard();
  Finger(TouchPhase::Moved, kInside + Vector2(30, 0));
  Finger(TouchPhase::Ended, kInside + Vector2(30, 0));
  EXPECT_THAT(Heard(), testing::ContainsRegex("BeginDrag Drag .*EndDrag"));
}

TEST_F(ScriptTrigger, EachCallbackFedByHandFiresItsOwnType) {
  Run(R"(for type in pairs(names) do hear(type) end
         for _, name in pairs(names) do
           notes = {}
           trigger["On" .. name](trigger, nil)
           assert(table.concat(notes) == name, name)
         end)");
}

TEST_F(ScriptTrigger, ListenersAreKeptAndRemovedByType) {
  // A name is unique within its type: "mine" may stand under both 2 and 4, but a second "mine"
  // under 4 is an error and adds nothing. Removing a name that is absent and adding to type -5
  // both pass quietly.
  Run(R"(function click(data) note(data.position.x) end
         trigger:RemoveListener(4, "none yet")
         trigger:AddListener(2, function() note("down") end, "mine")
         trigger:AddListener(4, function() note("named") end, "mine")
         trigger:AddListener(4, click)
         trigger:AddListener(-5, click))");
  EXPECT_THAT(ErrorOf("trigger:AddListener(4, click, 'mine')"), HasSubstr("already"));
  Run("trigger:RemoveListener(4, 'mine')");
  Tap();
  EXPECT_EQ(Heard(), "down 640");
  Run("trigger:RemoveListener(4, click) trigger:RemoveAllListeners(2)");
  Tap();
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptTrigger, AnUnnamedListenerIsKeyedByInstanceAndType) {
  const auto id = Eval<Object*>("trigger")->InstanceId();
  // The number at the end of the generated key starts at 0 again after RemoveAllListeners;
  // otherwise the second listener would have another key and survive the removal below.
  Run("hear(4) trigger:RemoveAllListeners(4) hear(4)");
  Run("trigger:RemoveListener(4, '" + std::to_string(id) + "_PointerClick_func_0')");
  Tap();
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptTrigger, AListenerMayDestroyItsOwnTrigger) {
  // The trigger goes away at the press, so the click of the same tap no longer reaches its
  // listener, and later calls on it raise an error.
  Run("hear(4) trigger:AddListener(2, function() Engine.Object.DestroyImmediate(trigger) end)");
  Tap();
  EXPECT_EQ(Heard(), "");
  EXPECT_NE(ErrorOf("trigger:RemoveAllListeners(4)"), "");
}

}  // namespace
}  // namespace kv
