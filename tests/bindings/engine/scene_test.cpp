/*
 * Checks how Lua sees scene objects: finding components, copying, destroying, the errors for bad
 * requests and the engine's services. Most tests start from MakeFamily, which leaves its objects
 * as Lua globals for the scripts that follow. Expected failures go through ErrorOf, which returns
 * the error's text, while plain checks are asserts inside the script.
 */
#include "engine/base/application.h"
#include "support/game.h"

namespace kv {
namespace {

class EngineBindings : public Game {
 protected:
  // A root with a switched-off child, which carries two scripts.
  void MakeFamily() {
    // Adds the same component once by type and once by name, so later tests can tell the two apart
    // by their order, `first` then `second`.
    Run(R"(
      Object, V = Engine.Object, Engine.Vector3
      root, child = Engine.SceneObject('root'), Engine.SceneObject('child')
      child.transform.parent = root.transform
      first, second = child:AddComponent(LuaScript), child:AddComponent('LuaScript')
      child:SetActive(false))");
  }
};

TEST_F(EngineBindings, ComponentsAreFoundFromObjectsAndFromComponents) {
  MakeFamily();
  // The child is switched off, so a search from the root passes over it unless the second argument
  // is true. Comparing a component with a vector gives false, not an error.
  Run(R"(
    assert(child:GetComponent(LuaScript) == first and root:GetComponent(LuaScript) == nil)
    assert(first:GetComponents(Engine.Behaviour)[2] == second)
    assert(root:GetComponentInChildren(LuaScript) == nil)
    assert(#root.transform:GetComponentsInChildren(LuaScript, true) == 2)
    assert(second:GetComponentInParent(first:GetType()) == first)
    assert(first.sceneObject == child and first.transform.root == root.transform)
    assert(first ~= second and first ~= V.zero)
    assert(first:GetType() == second:GetType() and first:GetType() ~= root:GetType())
    assert(root:GetType().Name == 'SceneObject' and root:GetType().FullName == 'Engine.SceneObject'))");
}

TEST_F(EngineBindings, InstantiatingAComponentGivesItsCounterpart) {
  MakeFamily();
  // Copying a component copies its whole object and returns the component in the same place, here
  // the second. The copy joins the root, so a copy of the root then has two children.
  Run(R"(
    local copy = Object.Instantiate(second, root.transform)
    assert(copy.sceneObject ~= child and copy.transform.parent == root.transform)
    assert(copy:GetComponents(LuaScript)[2] == copy)
    assert(Object.Instantiate(root).transform.childCount == 2))");
  EXPECT_THAT(ErrorOf("Object.Instantiate(KvDynamicObject())"), HasSubstr("neither"));
}

TEST_F(EngineBindings, DestroyWaitsForTheFrameOrItsDelay) {
  MakeFamily();
  // `first` is still alive straight after Destroy, as it goes with the frame. The root has a
  // second to live: it stands at 0.9 s and is gone by 1.1 s, taking the child and `second` with
  // it.
  Run("Object.Destroy(first); Object.Destroy(root, 1); assert(Object.IsAlive(first))");
  Advance(0.9s);
  Run("assert(not Object.IsAlive(first) and Object.IsAlive(second))");
  Advance(0.2s);
  Run("assert(not Object.IsAlive(second) and not Object.IsAlive(nil))");
}

TEST_F(EngineBindings, ADestroyedObjectIsAnErrorToUseEvenOnceItsSlotIsTaken) {
  MakeFamily();
  // Keeps a transform whose object dies with the root, to be used below.
  Run("t = child.transform; Object.DestroyImmediate(root)");
  Step();
  // New objects may take the freed slots, yet must not compare equal to the dead root. Destroying
  // something dead or nil does nothing.
  Run(R"(
    for i = 1, 10 do fresh = Engine.SceneObject('fresh'); assert(fresh ~= root) end
    Object.Destroy(root); Object.DestroyImmediate(root); Object.Destroy(nil))");
  // The last call uses a living object but passes the dead one as an argument.
  for (const char* code :
       {"return root.name", "t.position = V.one", "child:AddComponent(LuaScript)",
        "first:DeleteUpdate()", "Object.Instantiate(root)", "KvUtil.SetPosition(fresh, root)"}) {
    EXPECT_THAT(ErrorOf(code), HasSubstr("destroyed")) << code;
  }
}

TEST_F(EngineBindings, ImpossibleRequestsAreScriptErrors) {
  MakeFamily();
  // Among them: a parent cannot go under its own child, child indices start at 0 so 1 is past the
  // only child, and layers end at 31.
  for (const char* code :
       {"root:AddComponent(Engine.Vector3)", "root:AddComponent(KvDynamicObject)",
        "root:AddComponent(KvCommonEvent)", "root:AddComponent('Nothing')",
        "root.transform:SetParent(child.transform)", "root.transform:GetChild(1)",
        "Object.DestroyImmediate(root.transform)", "root.layer = 32", "root.tag = 'Nobody'",
        "Engine.Time.timeScale = 0 / 0", "Engine.Scenes.Load('nowhere')", "KvGameMain()",
        "Engine.Application.persistentDataPath = '/'"}) {
    EXPECT_NE(ErrorOf(code), "") << code;
  }
}

TEST_F(EngineBindings, ServicesAnswerScripts) {
  // Written before the first Run, so that the name and the layer are there when the script asks.
  folder.Write("game.json", R"({"name": "Meadow", "layers": {"Ground": 8}})");
  folder.Write("resources/notes.txt", "hello");
  Run(R"(
    assert(Engine.Application.productName == 'Meadow')
    assert(Engine.Layers.NameToLayer('Ground') == 8 and Engine.Layers.LayerToName(99) == '')
    assert(Engine.Resources.Load('notes', Engine.TextAsset).text == 'hello')
    assert(Engine.Resources.Load('notes', Engine.SceneObject) == nil)
    assert(Engine.Screen.orientation == Engine.ScreenOrientation.AutoRotation)
    assert(Engine.Scenes.currentName == 'start')
    local Preferences = Engine.Preferences
    Preferences.SetInt('level', 3)
    assert(Preferences.GetInt('level') == 3 and Preferences.GetString('name') == '')
    assert(Preferences.GetFloat('volume', 0.5) == 0.5)
    Engine.Log.Error(Engine.Vector2(1, 2))
    Engine.Application.Quit(7))");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("(1, 2)")));
  // Quit leaves the test running; the code it was given can be read afterwards.
  EXPECT_EQ(Application::ExitCode(), 7);
}

}  // namespace
}  // namespace kv
