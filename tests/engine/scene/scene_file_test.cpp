/*
 * Checks reading objects from JSON, copying templates and switching scenes. Template() turns a
 * text into a template owned by the returned handle, and AddScene() registers a source that Scenes
 * asks by name. ExpectCart() is shared by the reading and the copying tests, so a copy is held to
 * the same measure as its original. Counts of live objects show what was left behind, and the
 * journal shows which callbacks ran and when.
 */
#include "engine/scene/scene_file.h"

#include "engine/scene/frame_loop.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scenes.h"
#include "witness.h"

namespace kv {
namespace {

using SceneFiles = Engine;
using Templates = Engine;
using SceneLoads = Engine;

Handle<SceneObject> Template(std::string_view text, std::shared_ptr<const Linker> assets = {}) {
  return LoadTemplate({Json::Parse(text, "thing.prefab"), std::move(assets)});
}

// The lambda copies both strings because the source outlives this call. An empty optional passes
// the question on to the other sources. The text is parsed on request, so a garbled scene fails
// when it is loaded and not here.
void AddScene(std::string name, std::string objects) {
  Scenes::AddSource([=](std::string_view wanted) -> std::optional<SceneFile> {
    if (wanted != name) return std::nullopt;
    return SceneFile{Json::Parse(R"({"objects": [)" + objects + "]}", name + ".scene"), nullptr};
  });
}

// Doubled braces stand for single ones in a fmt format string. The extra keys follow the
// components array directly and must therefore bring their own leading comma.
std::string WitnessJson(std::string_view name, std::string_view moreKeys = "") {
  return fmt::format(R"({{"name": "{}", "components": [{{"type": "Witness"}}]{}}})", name,
                     moreKeys);
}

// The references use both forms, a path and an id, and point to objects that come later in the
// text, so they can be resolved only after the children are known. The type is written both with
// and without its "Test." prefix.
constexpr std::string_view kCart = R"({
  "name": "cart", "tag": "Player", "layer": "UI",
  "position": [1, 2, 3], "rotation": [0, 90, 0], "scale": [2, 2, 2],
  "components": [
    {"type": "Badge"},
    {"type": "Test.Witness", "number": 7, "object": {"object": "cart/axle/wheel"},
     "peer": {"object": "spare"}},
    {"type": "Plate", "width": 4.5}
  ],
  "children": [
    {"name": "axle", "active": false, "children": [{"name": "wheel", "layer": "Water"}]},
    {"name": "box", "id": "spare",
     "components": [{"type": "Witness", "enabled": false}, {"type": "Witness", "number": 2}]}
  ]
})";

void ExpectCart(SceneObject& cart) {
  Transform& transform = cart.GetTransform();
  SceneObject& axle = transform.GetChild(0).GetSceneObject();
  SceneObject& wheel = transform.Find("axle/wheel")->GetSceneObject();
  EXPECT_EQ(cart.Name(), "cart");
  EXPECT_EQ(cart.Tag(), "Player");
  // The axle names no layer, so the 5 expected here has to come from the cart. The wheel names its
  // own and keeps it.
  EXPECT_EQ(axle.Layer(), 5);
  EXPECT_EQ(wheel.Layer(), 4);
  EXPECT_FALSE(axle.IsActiveSelf());
  // Forward (0, 0, 1) is scaled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and moved
  // by (1, 2, 3), which gives (3, 2, 3).
  EXPECT_THAT(transform.TransformPoint(kForward), IsNear({3, 2, 3}));
  // The Badge brings a Plate and a Witness along, and the Plate stands in for the Transform. The
  // later entries for those two types must fill in what is there rather than add more.
  EXPECT_EQ(cart.Components().size(), 3U);
  EXPECT_EQ(cart.GetComponent<Plate>()->width, 4.5F);

  const auto witnesses = cart.GetComponentsInChildren<Witness>();
  // An assertion rather than an expectation, because the lines below index up to 2. The first
  // witness is the cart's own, the other two belong to the box.
  ASSERT_EQ(witnesses.size(), 3U);
  EXPECT_EQ(witnesses[0]->number, 7);
  EXPECT_EQ(witnesses[0]->object.Get(), &wheel);
  EXPECT_EQ(witnesses[0]->peer.Get(), witnesses[1]);
  EXPECT_FALSE(witnesses[1]->IsEnabled());
  EXPECT_EQ(witnesses[2]->number, 2);
}

TEST_F(SceneFiles, GiveEverySettingFieldAndReference) { ExpectCart(*Template(kCart)); }

TEST_F(SceneFiles, FaultsNameTheirPlaceAndLeaveNothingBehind) {
  // Each pair holds the keys put into the child "b" and a word that the message must contain. The
  // outer object has the id "top" and no Witness, which makes the repeated id and the peer
  // reference fail.
  const std::pair<std::string, std::string> cases[] = {
      {R"("colour": 1)", "colour"},
      {R"("tag": "Nobody")", "Nobody"},
      {R"("layer": "Sky")", "Sky"},
      {R"("id": "top")", "twice"},
      {R"("persistent": true)", "persistent"},
      {R"("position": [1, 2])", "position"},
      {R"("children": [{}])", "name"},
      {R"("components": [{"type": "Unheard"}])", "Unheard"},
      {R"("components": [{"type": "SceneObject"}])", "not a component"},
      {R"("components": [{"type": "Behaviour"}])", "cannot be created"},
      {R"("components": [{"type": "Witness", "numbr": 1}])", "numbr"},
      {R"("components": [{"type": "Witness", "object": {"object": "a/c"}}])", "a/c"},
      {R"("components": [{"type": "Witness", "peer": {"object": "top"}}])", "has no Witness"},
      {R"("components": [{"type": "Witness", "object": {"asset": "x.prefab"}}])", "assets"},
      {R"("components": [{"type": "Witness", "object": {"objct": "top"}}])", "expected"},
  };
  for (const auto& [keys, problem] : cases) {
    const std::string text =
        R"({"name": "a", "id": "top", "children": [{"name": "b", )" + keys + "}]}";
    EXPECT_THAT(FailureOf([&] { Template(text); }),
                AllOf(StartsWith("FormatError: thing.prefab: children[0]"), HasSubstr(problem)));
    // Some faults show up only after objects have been made, so reading must take those down again
    // before the error gets out.
    EXPECT_EQ(ObjectTable::LiveCount(), 0U) << keys;
  }
}

TEST_F(Templates, StandOutsideTheSceneUntilTheirLastHandleGoes) {
  Handle<SceneObject> cart = Template(kCart);
  Transform& inScene = NewObject("scene").GetTransform();
  Step();
  EXPECT_EQ(SceneObject::Find("cart"), nullptr);
  // A template can be neither moved into the scene nor taken apart, and nothing can be put below
  // it, be it a scene object or a copy.
  EXPECT_THROW(cart->GetTransform().SetParent(&inScene), Error);
  EXPECT_THROW(cart->GetTransform().GetChild(0).SetParent(nullptr), Error);
  EXPECT_THROW(inScene.SetParent(&cart->GetTransform()), Error);
  EXPECT_THROW(Instantiate(*cart, &cart->GetTransform()), Error);

  cart = nullptr;
  // What remains is the object "scene" and its Transform, since components count as live objects
  // too.
  EXPECT_EQ(ObjectTable::LiveCount(), 2U);
  EXPECT_EQ(TakeJournal(), "");
}

TEST_F(Templates, DoNotKeepThemselvesAlive) {
  // The witness refers to its own object. If that field counted as an owner, the template would
  // outlive the handle dropped below.
  Handle<SceneObject> loop =
      Template(R"({"name": "a", "components": [{"type": "Witness", "object": {"object": "a"}}]})");
  Step();
  EXPECT_TRUE(loop);
  loop = nullptr;
  Step();
  EXPECT_EQ(ObjectTable::LiveCount(), 0U);
}

TEST_F(Templates, ACopyIsWholeAndInPlaceBeforeItsFirstCallback) {
  const Handle<SceneObject> cart = Template(kCart);
  Transform& parent = NewObject("parent").GetTransform();
  // This runs inside Instantiate(), so fields, references and the parent must already be right
  // when the first callback comes.
  Witness::on["cart.create"] = [&](Witness& self) {
    ExpectCart(self.GetSceneObject());
    EXPECT_EQ(self.GetTransform().Parent(), &parent);
  };
  SceneObject& copy = Instantiate(*cart, &parent);
  // The first witness of the box is disabled: it is created but not enabled.
  EXPECT_EQ(TakeJournal(), "cart.create cart.enable box.create box.create box.enable");
  EXPECT_FALSE(copy.IsTemplate());

  // The callback expects the parent from above and would fail for the next copy, which has none.
  // That one is a copy of a copy.
  Witness::on.clear();
  ExpectCart(Instantiate(copy));
}

TEST_F(Templates, ACopySharesTheAssetsOfItsOriginal) {
  struct Assets : Linker {
    Handle<Object> Resolve(const Json& reference, const Type&) const override {
      return Template(fmt::format(R"({{"name": "{}"}})", reference.At("asset").AsText()));
    }
  };
  // The original's handle is a temporary and is gone after this statement, so the copy alone has
  // to keep the "shot" template alive through the step.
  const Witness* copy =
      Instantiate(
          *Template(
              R"({"name": "gun", "components": [{"type": "Witness", "object": {"asset": "shot"}}]})",
              std::make_shared<Assets>()))
          .GetComponent<Witness>();
  Step();
  EXPECT_EQ(copy->object->Name(), "shot");
  EXPECT_TRUE(copy->object->IsTemplate());
}

TEST_F(SceneLoads, ReplaceAllButTheSurvivorsWhenTheFrameEnds) {
  AddScene("one", WitnessJson("old") + "," + WitnessJson("kept", R"(, "persistent": true)"));
  AddScene("two", WitnessJson("hidden by a later source"));
  // Two sources now answer to "two". The one added last is asked first, so the objects "first" and
  // "second" are loaded.
  AddScene("two", WitnessJson("first") + "," + WitnessJson("second"));
  Scenes::LoadNow("one");
  SceneObject& marked = NewObject("marked");
  // Asked for on a child, survival also covers the root above it: the path "/marked/child" still
  // leads there after the load.
  NewObject("child", &marked).SurviveSceneLoads();
  Step();
  TakeJournal();

  FrameLoop::At(Stage::Drawing) += [] { Note("drawing"); };
  // The old objects go before the new ones exist. By the first create callback the whole new scene
  // stands and the name has changed, and a load from within a load is refused.
  Witness::on["old.destroy"] = [](Witness&) { EXPECT_EQ(SceneObject::Find("first"), nullptr); };
  Witness::on["first.create"] = [](Witness&) {
    EXPECT_NE(SceneObject::Find("second"), nullptr);
    EXPECT_EQ(Scenes::CurrentName(), "two");
    EXPECT_THROW(Scenes::LoadNow("one"), Error);
  };
  // Destroy() does not act at once: the witness is still enabled, then disabled and destroyed
  // within the same step, before any start.
  Witness::on["second.create"] = [](Witness& self) { Destroy(self); };
  Scenes::Load("two");
  // Load() only asks for the change, which comes after the drawing stage of the next step.
  EXPECT_EQ(Scenes::CurrentName(), "one");
  Step();
  EXPECT_EQ(TakeJournal(),
            "drawing old.disable old.destroy first.create first.enable second.create second.enable "
            "second.disable second.destroy");
  EXPECT_NE(SceneObject::Find("kept"), nullptr);
  EXPECT_NE(SceneObject::Find("/marked/child"), nullptr);
}

TEST_F(SceneLoads, AFaultyOrMissingSceneLeavesThePresentOne) {
  AddScene("good", WitnessJson("a"));
  AddScene("faulty", WitnessJson("b") + R"(, {"name": 5})");
  AddScene("garbled", "{");
  Scenes::LoadNow("good");
  const std::size_t live = ObjectTable::LiveCount();

  // A missing or unparsable scene fails at the call itself. The faulty one parses well and fails
  // only when its objects are built, so LoadNow() throws while Load() reports to the log at the
  // end of the frame.
  EXPECT_THAT(FailureOf([] { Scenes::Load("missing"); }), HasSubstr("no scene 'missing'"));
  EXPECT_THAT(FailureOf([] { Scenes::Load("garbled"); }), HasSubstr("garbled.scene"));
  EXPECT_THROW(Scenes::LoadNow("faulty"), Error);
  Scenes::Load("faulty");
  Step(2);
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("faulty.scene: objects[1].name")));
  // No entry of "b" appears, although it comes before the fault: the callbacks wait until the
  // whole scene has been built.
  EXPECT_EQ(TakeJournal(), "a.create a.enable a.start");
  EXPECT_EQ(Scenes::CurrentName(), "good");
  EXPECT_EQ(ObjectTable::LiveCount(), live);
}

}  // namespace
}  // namespace kv
