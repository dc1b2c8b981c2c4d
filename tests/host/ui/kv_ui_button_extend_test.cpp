/*
 * Drives a button component with simulated touches and scripts, and compares the events that its
 * listeners hear. SetUp puts the component on the widget and defines hear, which turns events into
 * notes; a test then moves the finger or the clock and reads the notes with Heard, which hands
 * over what has gathered since the previous call. The spacing of presses matters, since clicks,
 * double clicks and long touches are all told apart by time. The last test uses the C++ component
 * directly, without hear.
 */
#include "host/ui/kv_ui_button_extend_cs.h"
#include "touched_widget.h"

namespace kv {
namespace {

using enum TouchPhase;

class ScriptButton : public TouchedWidget {
 protected:
  void SetUp() override {
    TouchedWidget::SetUp();
    // A note is the event's name, with ":nil" added when the event came without pointer data, so
    // expectations such as ON_CLICK:nil also check what was passed on.
    Run(R"(
      button = widget:AddComponent(KvUIButtonExtend)
      function hear(...)
        for _, event in ipairs{...} do
          button[event]:AddListener(function(data, sender, name)
            assert(sender == button)
            note(data and name or name .. ":nil")
          end)
        end
      end
    )");
  }
};

TEST_F(ScriptButton, ATapFiresItsEventsInOrder) {
  // The onClick listener has to ask IsHitButton while the click is being delivered, because the
  // data belongs to that event; the answer is kept in hit for the check further down.
  Run(R"(hear("onTouchEnter", "onTouchBegin", "onTouchEnd", "onClick", "onTouchExit", "onLongTouch")
         button.onClick:AddListener(function(data) hit = button:IsHitButton(data) end))");
  Finger(Began);
  EXPECT_EQ(Heard(), "ON_TOUCH_ENTER ON_TOUCH_BEGIN");
  EXPECT_TRUE(Eval<bool>("button.IsTouchDown"));
  Finger(Ended);
  Advance(1s);
  EXPECT_EQ(Heard(), "ON_TOUCH_END ON_CLICK ON_TOUCH_EXIT");
  EXPECT_TRUE(Eval<bool>("hit and button:IsQuick() and not button.IsTouchDown"));
  EXPECT_FALSE(Eval<bool>("button:IsHitButton(Engine.UI.PointerEventData())"));
}

TEST_F(ScriptButton, TheDebounceCountsRealTimeFromTheLastAcceptedClick) {
  // A time scale of 0 stops scaled time, so a debounce measured in it would never let the last tap
  // through.
  Run("hear('onClick') Engine.Time.timeScale = 0");
  Tap();
  EXPECT_EQ(Heard(), "ON_CLICK");
  Step(10);
  Tap();  // at 0.2 s
  EXPECT_EQ(Heard(), "");
  Run("button:ForceClick(nil)");
  EXPECT_EQ(Heard(), "ON_CLICK:nil");
  // Both noted times count from the first tap: 10 steps and a tap make 0.2 s, 4 more steps and a
  // tap add 0.1 s, so a step is 1/60 s and a tap takes two. The tap at 0.3 s is accepted although
  // a refused tap and a forced click came about 0.1 s before it, so neither restarts the wait.
  Step(4);
  Tap();  // at 0.3 s
  EXPECT_EQ(Heard(), "ON_CLICK");
}

TEST_F(ScriptButton, OnlyTheSecondClickOfASeriesIsDouble) {
  Run("hear('onClick', 'onDoubleClick') button.enableDoubleClick = true");
  // The taps follow each other without a pause and all count as clicks, so the debounce does not
  // hold once double clicks are enabled. The third tap starts a new series instead of pairing with
  // the second.
  for (const char* expected : {"ON_CLICK", "ON_CLICK ON_DOUBLE_CLICK", "ON_CLICK"}) {
    Tap();
    EXPECT_EQ(Heard(), expected);
  }
}

TEST_F(ScriptButton, ALongTouchFiresOnceAndTheClickStillFollows) {
  Run("hear('onLongTouch', 'onClick') KvUIButtonExtend.SetLongTouchIntervel(0.5)");
  Finger(Began);
  Advance(0.4s);
  EXPECT_EQ(Heard(), "");
  // The finger has now been down for 1.4 s, more than twice the interval of 0.5 s, and still a
  // single long touch is expected.
  Advance(1s);
  Finger(Ended);
  EXPECT_EQ(Heard(), "ON_LONG_TOUCH ON_CLICK");
  EXPECT_FALSE(Eval<bool>("button:IsQuick()"));
}

TEST_F(ScriptButton, ALongTouchBelongsToItsOwnPress) {
  Finger(Began);
  // The listener arrives after the press, and whether to watch for a long touch was settled at the
  // press.
  Run("hear('onLongTouch')");
  Advance(1s);
  EXPECT_EQ(Heard(), "") << "the event did not exist at the press";
  Finger(Ended);

  Tap();
  // The tap's press lies 10 steps, about 0.17 s, before the next one. A check left over from it
  // would come due within the first 0.2 s below and find a finger down, though the new press is
  // not yet old enough.
  Step(8);
  Finger(Began);
  Advance(0.2s);
  EXPECT_EQ(Heard(), "") << "the tap's check was due by now";
  Advance(0.2s);
  EXPECT_EQ(Heard(), "ON_LONG_TOUCH");
  Finger(Ended);

  Finger(Began);
  // Pending calls are cancelled by method name, so the string has to match the name under which
  // the button schedules its check.
  Run("button:CancelCalls('tryDispatchLongTouch')");
  Advance(1s);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptButton, DraggingOutStopsALongTouchAndComingBackRestoresItWithoutData) {
  Run("hear('onLongTouch', 'onClick')");
  Finger(Began);
  // Leaving the widget does not end the press: IsTouchDown stays true beside IsTouchExit until the
  // release, which then gives no click.
  Finger(Moved, kOutside);
  Advance(1s);
  EXPECT_TRUE(Eval<bool>("button.IsTouchDown and button.IsTouchExit"));
  Finger(Ended, kOutside);
  EXPECT_EQ(Heard(), "");

  Finger(Began);
  // Listening starts after the press, so the first ON_TOUCH_ENTER heard is the one for coming
  // back.
  Run("hear('onTouchExit', 'onTouchEnter')");
  Finger(Moved, kOutside);
  Finger(Moved, kInside);
  Advance(1s);
  EXPECT_EQ(Heard(), "ON_TOUCH_EXIT ON_TOUCH_ENTER ON_LONG_TOUCH:nil");
}

TEST_F(ScriptButton, APressMovesOnlyBeyondTheJudgement) {
  for (const float distance : {8.0F, 8.01F}) {
    Finger(Began);
    Finger(Ended, kInside + Vector2(distance, 0));
    EXPECT_EQ(Eval<bool>("button:IsMoving()"), distance > 8);
  }
  // No new press is made here. The last one moved 8.01, which the new limit of 9 covers, so
  // IsMoving compares the kept distance with the current limit when it is called.
  Run("button:SetDragJudgement(9)");
  EXPECT_FALSE(Eval<bool>("button:IsMoving()"));
}

TEST_F(ScriptButton, ADisabledButtonOnlySaysSo) {
  // Setting interactable also reaches the toolkit's own Button on the widget. A tap then gives one
  // ON_DISABLED_INTERACTION in place of the whole series, and a forced click is refused in the
  // same way.
  Run(R"(hear("onTouchEnter", "onTouchBegin", "onTouchEnd", "onClick", "onTouchExit", "onDisabled")
         button.interactable = false)");
  EXPECT_FALSE(Eval<bool>("widget:GetComponent(Engine.UI.Button).interactable"));
  Tap();
  Run("button:ForceClick(nil)");
  EXPECT_EQ(Heard(), "ON_DISABLED_INTERACTION ON_DISABLED_INTERACTION:nil");
}

TEST_F(ScriptButton, AnObjectThatIsBeingDestroyedTakesNoToolkitButton) {
  // The script's callback asked runs while DestroyImmediate is at work. pcall catches the error
  // that reading interactable raises, and select(2, ...) picks out its message for the note.
  Run(R"(local function asked() note(select(2, pcall(function() return button.interactable end))) end
         widget:AddComponent(LuaScript):SetLuaObject({}, nil, asked, nil, nil, nil, nil, nil, nil,
                                                     nil, nil, nil, nil, nil)
         Engine.Object.DestroyImmediate(widget))");
  EXPECT_THAT(Heard(), HasSubstr("can not get UI.Button component"));
}

TEST_F(ScriptButton, AListenerMayDestroyItsOwnButton) {
  Run(R"(hear("onDoubleClick")
         button.enableDoubleClick = true
         kept = button.onClick)");
  Tap();
  // The second tap would complete a double click, but its onClick listener destroys the widget
  // first, so onDoubleClick stays silent. The script still holds the event in kept, and finds it
  // emptied of listeners afterwards.
  Run("kept:AddListener(function() Engine.Object.DestroyImmediate(widget) note('gone') end, "
      "'own')");
  Tap();
  Tap();
  EXPECT_EQ(Heard(), "gone");
  EXPECT_FALSE(Eval<bool>("kept:HasListener('own')"));
}

TEST_F(ScriptButton, APressThatDestroysTheButtonLeavesNoLongTouch) {
  Run(R"(hear("onLongTouch", "onTouchEnd")
         button.onTouchBegin:AddListener(function() Engine.Object.DestroyImmediate(widget) end))");
  Finger(Began);
  Advance(1s);
  Finger(Ended);
  EXPECT_EQ(Heard(), "");
}

TEST_F(ScriptButton, ADispatchOutlivesFailingAndRemovedListeners) {
  // Listener "a" removes "b" and then fails, all within one dispatch: "b" is no longer called, "c"
  // still is, and the error goes to the log. The name passed on is the button's ON_CLICK, not the
  // event's own "mine".
  Run(R"(local event = KvUIEvent("mine")
         event:AddListener(function() event:RemoveListener("b") error("broken") end, "a")
         event:AddListener(function() note("b") end, "b")
         event:AddListener(function(_, _, name) note(name) end, "c")
         button.onClick = event)");
  Tap();
  EXPECT_EQ(Heard(), "ON_CLICK");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("broken")));

  // Invoke hands its third argument on as the name, hence nil and then 7. With onClick set to nil,
  // a forced click does nothing.
  Run(R"(button.onClick:RemoveListener("a")
         button.onClick:Invoke(nil, button)
         button.onClick:Invoke(nil, button, 7)
         button.onClick = nil
         button:ForceClick(nil))");
  EXPECT_EQ(Heard(), "nil 7");
}

TEST_F(ScriptButton, SwitchingTheAlphaTestOffLeavesTheImageAlone) {
  Run("button:SetAlphaTest(true, 0.5) button:SetAlphaTest(false, 0.25)");
  EXPECT_EQ(Eval<float>("widget:GetComponent(Engine.UI.Image).alphaHitTestMinimumThreshold"), 0.5F);
  EXPECT_TRUE(Eval<bool>("button.AlphaThreshold == 0.25 and not button.IsAlphaTest"));
}

TEST_F(ScriptButton, ACopyHasTheSettingsButNotTheListeners) {
  // The copy's forced click comes first, so a listener carried over would put ON_CLICK before the
  // 2.
  Run(R"(hear("onClick")
         button.clickSpan = 2
         widget:AddComponent(KvUIButtonEffect).isScale = true
         widget:AddComponent(KvToggleAudio).notDefaultEvent = "tick"
         widget:AddComponent(KvWindowAudio).CloseUseDefault = false
         local copy = Engine.Object.Instantiate(widget)
         copy:GetComponent(KvUIButtonExtend):ForceClick(nil)
         note(copy:GetComponent(KvUIButtonExtend).clickSpan)
         note(copy:GetComponent(KvUIButtonEffect).isScale)
         note(copy:GetComponent(KvToggleAudio).notDefaultEvent)
         note(copy:GetComponent(KvWindowAudio).CloseUseDefault))");
  EXPECT_EQ(Heard(), "2 true tick false");
}

using DoubleClickButton = TouchedWidget;

TEST_F(DoubleClickButton, ClicksPairUpWithinASecondAndTheFirstIsNeverDouble) {
  auto& button = Eval<SceneObject*>("widget")->AddComponent<KvUIButtonExtendCS>();
  std::string heard;
  button.onClick->AddListener([&] { heard += "c"; });
  button.onDoubleClick->AddListener([&] { heard += "D"; });
  // Tap by tap this gives c, cD, c, c, cD. The third tap follows a finished pair and starts anew,
  // the fourth comes 1.1 s later and is too late to pair with it, and the fifth pairs with the
  // fourth after 0.8 s.
  for (const auto pause : {0.0s, 0.1s, 0.1s, 1.1s, 0.8s}) {
    Advance(pause);
    Tap();
  }
  EXPECT_EQ(heard, "ccDcccD");
}

}  // namespace
}  // namespace kv
