#include "app/sample_player.h"

#include <filesystem>

#include "engine/base/workers.h"
#include "engine/device/input.h"
#include "engine/device/screen.h"
#include "engine/scene/frame_loop.h"
#include "support/process.h"

namespace kv {
namespace {

constexpr double kFrameSeconds = 1.0 / 60;
constexpr float kReferenceWidth = 1280;
constexpr std::string_view kStarted = "Welcome to Meadow";

// Where the sample's controls stand.
constexpr Vector2 kMiddle{640, 360};
constexpr Vector2 kJoystickRest{160, 150};
constexpr Vector2 kSowButton{1180, 100};
constexpr Vector2 kLogButton{1050, 100};
constexpr Vector2 kPhotoButton{920, 100};
constexpr Vector2 kChatField{640, 50};
constexpr Vector2 kFirstEmoji{44, 480};  // the picker's first cell of 36, 6 from its left edge

}  // namespace

void SamplePlayer::Start(int width, int height) {
  std::filesystem::copy(KV_SAMPLE_PATH, folder.Path(), std::filesystem::copy_options::recursive);
  std::filesystem::remove(folder.Path() / ".kvpack.json");  // nothing of an earlier pack is kept
  const ProcessResult pack = Process({KV_PACK_PATH, folder.Path()}).Finish();
  ASSERT_EQ(pack.status, 0) << pack.output;
  Screen::SetSize(width, height);
  OpenAsWritten();
  PlayUntilSaid(kStarted, 600);
  ++rounds;
}

void SamplePlayer::Play(int frames) {
  for (int i = 0; i < frames; ++i) {
    Workers::WaitUntilIdle();
    FrameLoop::Step(kFrameSeconds);
    ++framesPlayed;
  }
}

void SamplePlayer::PlayUntilSaid(std::string_view text, int frames) {
  const int before = log.Count(text);
  for (int i = 0; i < frames && log.Count(text) == before; ++i) Play(1);
  ASSERT_GT(log.Count(text), before) << "never said: " << text;
}

Vector2 SamplePlayer::Pixels(Vector2 units) {
  return units * (static_cast<float>(Screen::Width()) / kReferenceWidth);
}

void SamplePlayer::Tap(Vector2 units) {
  Input::QueueTouch(0, TouchPhase::Began, Pixels(units));
  Play(1);
  Input::QueueTouch(0, TouchPhase::Ended, Pixels(units));
  Play(1);
}

void SamplePlayer::TapUntilSaid(Vector2 units, std::string_view text, int frames) {
  const int before = log.Count(text);
  Tap(units);
  if (log.Count(text) == before) PlayUntilSaid(text, frames);
}

void SamplePlayer::Drag(Vector2 from, Vector2 to, int frames) {
  Input::QueueTouch(0, TouchPhase::Began, Pixels(from));
  Play(1);
  for (int i = 1; i <= frames; ++i) {
    const float share = static_cast<float>(i) / static_cast<float>(frames);
    Input::QueueTouch(0, TouchPhase::Moved, Pixels(glm::mix(from, to, share)));
    Play(1);
  }
  Input::QueueTouch(0, TouchPhase::Ended, Pixels(to));
  Play(1);
}

void SamplePlayer::Type(std::u16string_view text) {
  for (const char16_t c : text) Event::QueueKey(KeyCode::None, EventModifiers::None, c);
  Play(1);
}

void SamplePlayer::Press(KeyCode key, char16_t character) {
  Event::QueueKey(key, EventModifiers::None, character);
  Play(1);
}

void SamplePlayer::RestartAsTheGameDoes() {
  Run("Engine.Scenes.Load('start')");
  PlayUntilSaid("The day ends with", 2);  // the old scripts' OnDestroy
  PlayUntilSaid(kStarted, 600);
  ++rounds;
}

void SamplePlayer::PlayARound(bool skippingTheIntro) {
  const int picked = log.Count("Picked a ");
  if (skippingTheIntro) SkipIntro();
  TwirlThePinwheel();
  WalkWithTheJoystick();
  PressTheButtons();
  PickAnEmoji();
  ChatInTheField();
  Play(300);  // the gatherer picks flowers on her own
  EXPECT_GT(log.Count("Picked a "), picked);
}

// The first click ever shows how to skip the movie, and a second one skips it; later runs skip at
// the first.
void SamplePlayer::SkipIntro() {
  const int over = log.Count("The intro is over");
  Play(12);
  Tap(kMiddle);
  Play(6);
  if (rounds == 1) {
    EXPECT_EQ(log.Count("The intro is over"), over) << "the first click ever skipped";
    Tap(kMiddle);
    Play(6);
  }
  EXPECT_EQ(log.Count("The intro is over"), over + 1);
}

// The pinwheel stands beside the gatherer's start. Where the chat's emoji picker hides it, a drag
// across the world turns the camera until it shows the pinwheel in the open.
void SamplePlayer::TwirlThePinwheel() {
  Run(R"(pinwheel = Engine.SceneObject.Find("Pinwheel")
         twirl = pinwheel:GetComponent(TwirlModule)
         turnedFrom = pinwheel.transform.eulerAngles.y
         function VanesAt()
           local vanes = pinwheel.transform.position + Engine.Vector3(0, 2.1, 0)
           local onScreen = Engine.Camera.main:WorldToScreenPoint(vanes)
           local pointer = Engine.UI.PointerEventData()
           pointer.position = Engine.Vector2(onScreen.x, onScreen.y)
           local hit = Engine.UI.EventSystem.current:RaycastAll(pointer)[1]
           local shown = onScreen.z > 0 and hit and hit.sceneObject == pinwheel
           return shown and pointer.position * (1280 / Engine.Screen.width) or nil
         end)");
  for (int turns = 0; turns < 3 && !Eval<bool>("VanesAt() ~= nil"); ++turns) {
    Drag({800, 300}, {600, 300}, 10);
  }
  ASSERT_TRUE(Eval<bool>("VanesAt() ~= nil")) << "the camera never showed the pinwheel";
  const Vector2 vanes{Eval<float>("VanesAt().x"), Eval<float>("VanesAt().y")};
  Input::QueueTouch(0, TouchPhase::Began, Pixels(vanes));
  Play(1);
  for (int i = 1; i <= 20; ++i) {
    Input::QueueTouch(0, TouchPhase::Moved,
                      Pixels(vanes + Vector2(8.F * static_cast<float>(i), 0)));
    Play(1);
  }
  EXPECT_TRUE(Eval<bool>("twirl.isDragging"));
  Input::QueueTouch(0, TouchPhase::Ended, Pixels(vanes + Vector2(160, 0)));
  Play(30);
  EXPECT_FALSE(Eval<bool>("twirl.isDragging"));
  EXPECT_GT(Eval<float>("math.abs(pinwheel.transform.eulerAngles.y - turnedFrom)"), 10);
}

// Pushed up, the joystick sends the gatherer away from the camera.
void SamplePlayer::WalkWithTheJoystick() {
  Run(R"(gatherer = Engine.SceneObject.Find("Gatherer").transform
         walkedFrom = gatherer.position
         local ahead = Engine.Camera.main.transform.forward
         away = Engine.Vector3(ahead.x, 0, ahead.z).normalized)");
  Input::QueueTouch(0, TouchPhase::Began, Pixels(kJoystickRest));
  Play(1);
  Input::QueueTouch(0, TouchPhase::Moved, Pixels(kJoystickRest + Vector2(0, 60)));
  Play(60);
  Input::QueueTouch(0, TouchPhase::Ended, Pixels(kJoystickRest + Vector2(0, 60)));
  Play(1);
  // At 3 m/s for a second, less the turn.
  EXPECT_GT(Eval<float>("Engine.Vector3.Dot(gatherer.position - walkedFrom, away)"), 2);
}

void SamplePlayer::PressTheButtons() {
  TapUntilSaid(kSowButton, "Sowed a handful of flowers", 1);
  TapUntilSaid(kLogButton, "The log console is on", 1);
  Play(20);  // a button drops a second click within a quarter of a second
  TapUntilSaid(kLogButton, "The log console is off", 1);
  TapUntilSaid(kPhotoButton, "Saved the photo", 120);
  Play(180);  // till the photo has gone
}

// The chat box reads back its lines as laid out: spaces that do not break, emoji as room for them.
void SamplePlayer::PickAnEmoji() {
  Run(R"(chatLines = Engine.SceneObject.Find("Lines"):GetComponent(RichText))");
  Tap(kFirstEmoji);
  EXPECT_THAT(Eval<std::string>("chatLines.text"), HasSubstr("\n[我]\u00a0<quad size=28"));
}

void SamplePlayer::ChatInTheField() {
  Tap(kChatField);
  Play(2);
  Type(u"hello 你好");
  const int sent = log.Count("Chat: hello 你好");
  Press(KeyCode::Return, u'\n');
  EXPECT_EQ(log.Count("Chat: hello 你好"), sent + 1);
  EXPECT_THAT(Eval<std::string>("chatLines.text"), HasSubstr("\n采花人:\u00a0hello\u00a0你好"));
  EXPECT_EQ(Eval<std::string>(
                R"(Engine.SceneObject.Find("ChatField"):GetComponent(InputFieldExtend).text)"),
            "");
}

}  // namespace kv
