/*
 * Drives the start settings panel by touch against a local server and a window template written
 * into a bundle. Five fingers stop the game's time and set off the request for a document of
 * operators and game worlds, whose names then fill two dropdown lists. Closing the window, or
 * failing to show one, must set time going again. SetUp writes the bundle before the loader
 * starts, and each test adds its panel with the URL to ask.
 */
#include "host/core/kv_start_setting.h"

#include "engine/device/input.h"
#include "engine/scene/game_time.h"
#include "support/bundles.h"
#include "support/game.h"
#include "support/loopback_server.h"

namespace kv {
namespace {

using StartSetting::KvStartSetting;

// The four controls lie 200 units from the middle in four directions, so a tap on one does not
// land on another. Both lists begin with a placeholder, which shows whether the panel really
// replaces their options.
constexpr std::string_view kWindow = R"({
  "name": "Window",
  "components": [{"type": "Canvas"}, {"type": "GraphicRaycaster"}],
  "children": [{"name": "panel", "components": [{"type": "RectTransform"}], "children": [
    {"name": "close", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, 200]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "confirm", "components": [
      {"type": "RectTransform", "anchoredPosition": [0, -200]}, {"type": "Image"}, {"type": "Button"}]},
    {"name": "operator", "components": [
      {"type": "RectTransform", "anchoredPosition": [-200, 0]}, {"type": "Image"},
      {"type": "Dropdown", "options": ["placeholder"]}]},
    {"name": "gameworld", "components": [
      {"type": "RectTransform", "anchoredPosition": [200, 0]}, {"type": "Image"},
      {"type": "Dropdown", "options": ["placeholder"]}]}]}]})";

// A has two worlds and B another one, so choosing a different operator must change the second
// list.
constexpr std::string_view kDocument = R"({"version": 2, "operators": [
  {"name": "A", "gameworlds": [
    {"name": "w1", "actions": [{"action": "fetch", "url": "u", "saveto": "s"}]}, {"name": "w2"}]},
  {"name": "B", "gameworlds": [{"name": "w3"}]}]})";

class StartPanel : public Game {
 protected:
  // The template is stored under the panel's default asset path, so a test that leaves
  // windowAssetPath alone finds it.
  void SetUp() override {
    WriteBundles(folder, {{"ui.ab", {{KvStartSetting().windowAssetPath, std::string(kWindow)}}}});
    Run("KvAssetBundleLoader.Instance():Init()");
  }

  static KvStartSetting& AddPanel(std::string url) {
    // The URL is set after the component exists, so the panel must not read it while it is being
    // added. Panels stay in the scene until the test ends.
    auto& panel = SceneObject::Create("Settings").AddComponent<KvStartSetting>();
    panel.requestUrl = std::move(url);
    return panel;
  }

  static void Tap(Vector2 at, int fingers = 1) {
    // All fingers go down in one frame and up in the next, so a tap takes two frames and the
    // fingers count as held together.
    for (const TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended}) {
      for (int finger = 0; finger < fingers; ++finger) Input::QueueTouch(finger, phase, at);
      Step();
    }
  }
  static void Click(std::string_view path) {
    const SceneObject* object = SceneObject::Find(path);
    ASSERT_TRUE(object) << path;
    // The middle of the rectangle is turned into a world point, so the tap hits the control
    // wherever the canvas puts it.
    const auto& area = *object->GetComponent<RectTransform>();
    Tap(area.TransformPoint({area.GetRect().Center(), 0}));
  }
  static void OpenWindow() {
    Tap({10, 10}, 5);
    // The window comes only after the document and the template have loaded, which takes an
    // unknown number of frames.
    StepUntil([] { return SceneObject::Find("Window") != nullptr; });
    Step();
  }
  static std::vector<std::string> OptionsOf(const std::string& list) {
    return SceneObject::Find("Window/panel/" + list)->GetComponent<Dropdown>()->Options();
  }

  // Four paths stand for servers that misbehave.
  LoopbackServer server{[](const auto& request, auto& connection) {
    // The 404 answer still carries the good document, so the status alone must make the request
    // fail.
    connection.Respond(request.path == "/gone" ? 404 : 200,
                       request.path == "/twice" ? R"({"operators": [{"name": "A"}, {"name": "A"}]})"
                       : request.path == "/empty" ? "{}"
                       : request.path == "/page"  ? "<html>"
                                                  : kDocument);
  }};
};

TEST_F(StartPanel, FiveFingersOpenItOnceAndItStopsTimeUntilItIsClosed) {
  KvStartSetting& panel = AddPanel(server.Url("/start.json"));
  // Neither four fingers nor five on a disabled panel may stop time.
  Tap({10, 10}, 4);
  panel.SetOpenEnabled(false);
  Tap({10, 10}, 5);
  Step();
  EXPECT_EQ(Time::TimeScale(), 1);

  panel.SetOpenEnabled(true);
  OpenWindow();
  EXPECT_THAT(OptionsOf("operator"), ElementsAre("A", "B"));
  EXPECT_THAT(OptionsOf("gameworld"), ElementsAre("w1", "w2"));
  Click("Window/panel/operator");
  // Items count from 0, so item 1 is B, whose only world is w3.
  Click("Window/dropdown list/item 1");
  EXPECT_THAT(OptionsOf("gameworld"), ElementsAre("w3"));

  // Confirming leaves the window open and time stopped; closing is what ends both.
  Click("Window/panel/confirm");
  EXPECT_EQ(Time::TimeScale(), 0);
  Click("Window/panel/close");
  EXPECT_FALSE(SceneObject::Find("Window"));
  // The panel opens once: a second touch neither stops time nor sends another request.
  Tap({10, 10}, 5);
  EXPECT_EQ(Time::TimeScale(), 1);
  EXPECT_EQ(server.Requests().size(), 1U);
}

TEST_F(StartPanel, AUselessDocumentLeavesEmptyListsAndAWorkingCloseButton) {
  for (const auto& [path, errors] : {std::pair{"/page", 1U}, {"/twice", 1U}, {"/empty", 0U}}) {
    SCOPED_TRACE(path);
    // A used panel does not open again, so each round adds a new one. A page that is not JSON and
    // an operator named twice log one error each, while a document without operators is accepted
    // silently. In all three the placeholder must be gone as well.
    AddPanel(server.Url(path));
    OpenWindow();
    EXPECT_EQ(log.TakeErrors().size(), errors);
    EXPECT_THAT(OptionsOf("operator"), IsEmpty());
    EXPECT_THAT(OptionsOf("gameworld"), IsEmpty());
    Click("Window/panel/close");
    EXPECT_EQ(Time::TimeScale(), 1);
  }
}

TEST_F(StartPanel, TimeRunsAgainWhenNoWindowCanBeShown) {
  const auto expectFailure = [] {
    // Queued by hand and not through Tap, whose second frame could already see time running again
    // after a quick failure.
    for (int finger = 0; finger < 5; ++finger) Input::QueueTouch(finger, TouchPhase::Began, {});
    Step();
    EXPECT_EQ(Time::TimeScale(), 0);
    for (int finger = 0; finger < 5; ++finger) Input::QueueTouch(finger, TouchPhase::Ended, {});
    StepUntil([] { return Time::TimeScale() == 1; });
    // Two more frames, in case a window still turns up late.
    Step(2);
    EXPECT_FALSE(SceneObject::Find("Window"));
  };
  for (const std::string& url : {KvStartSetting().requestUrl, server.Url("/gone")}) {
    AddPanel(url);
    expectFailure();
  }
  EXPECT_THAT(log.TakeErrors(), IsEmpty());

  // The document is good here, so the missing template is the one thing that can fail.
  AddPanel(server.Url("/start.json")).windowAssetPath = "none.prefab";
  expectFailure();
  EXPECT_THAT(log.TakeErrors(), Contains(HasSubstr("template none.prefab is missing")));
}

TEST_F(StartPanel, PostSendsFormFields) {
  // The ampersand inside a value must arrive as %26, or the server would read x and y as separate
  // fields.
  AddPanel("").StartRoutine(KvStartSetting::POST(server.Url(), {{"a", "1"}, {"b", "x&y"}}));
  StepUntil([&] { return !server.Requests().empty(); });
  EXPECT_EQ(server.Requests()[0].body, "a=1&b=x%26y");
}

}  // namespace
}  // namespace kv
