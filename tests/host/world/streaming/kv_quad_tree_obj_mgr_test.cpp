/*
 * Streams objects into a scene as a viewpoint moves over quad trees, and checks that what is
 * placed, counted and open matches the nodes in view. GetVisableNodes enters and leaves nodes; an
 * entered node requests a template for each of its records, and the manager makes the objects from
 * a queue, one a frame, or at once when the node is not set to load asynchronously. Template
 * counts and bundle counts are kept apart, so both are checked. Most tests let the queue run dry,
 * remove everything and expect no object, count or open bundle.
 */
#include "host/world/streaming/kv_quad_tree_obj_mgr.h"

#include "engine/base/workers.h"
#include "engine/graphics/renderer.h"
#include "engine/physics/mesh_collider.h"
#include "host/resources/kv_asset_bundle_loader.h"
#include "support/bundles.h"
#include "support/game.h"

namespace kv {
namespace {

// RoofTop matches two of the name parts used for lightmaps, RoofHidden matches one but is
// inactive, and Chimney and Door match none. The order of the children matters as well, since
// child layers are given by position.
constexpr const char* kHouse = R"({"name": "House", "layer": "UI", "children": [
  {"name": "RoofTop", "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}],
   "children": [{"name": "Chimney", "components": [{"type": "MeshRenderer"}]}]},
  {"name": "RoofHidden", "active": false,
   "components": [{"type": "MeshRenderer"}, {"type": "MeshCollider"}]},
  {"name": "Door"}]})";

class Streaming : public Game {
 protected:
  // Rock and both plants depend on shared.ab, whose only asset is a text and no template. West and
  // east lie 200 apart, so look(-100) sees only west, look(100) only east and look(0) neither,
  // which makes it the way to leave both. enterNow skips the view and loads within the call.
  void SetUp() override {
    WriteBundles(folder,
                 {{"rock.ab", {{"rock.prefab", R"({"name": "Rock"})"}}, {"shared.ab"}},
                  {"plants.ab",
                   {{"fir.prefab", R"({"name": "Fir"})"}, {"oak.prefab", R"({"name": "Oak"})"}},
                   {"shared.ab"}},
                  {"house.ab", {{"house.prefab", kHouse}}},
                  {"shared.ab", {{"notes.txt", "no template"}}}});
    Run(R"(
      KvAssetBundleLoader.Instance():Init()
      V = Engine.Vector3
      manager = KvQuadTreeObjMgr.Instance()
      world = Engine.SceneObject('World')
      none = KvQuadTree()
      tree = KvQuadTree.CreateTree(V(), 1000)
      west = tree:AddNode(tree.root, 'leftUp', V(-100, 0, 0), 10)
      east = tree:AddNode(tree.root, 'rightUp', V(100, 0, 0), 10)

      function add(node, path, name)
        return tree:AddNodeGameObjectInfo(node, path, 'World', V(), V(), V(1, 1, 1), nil, name)
      end
      function look(x) return manager:GetVisableNodes(false, none, none, tree, V(x, 0, 0), 0, 0, 1) end
      function enterNow(node)
        node.isEnter, node.asyncLoad = true, false
        node:OnEnter()
      end)");
  }

  static KvQuadTreeObjMgr& Manager() { return *KvQuadTreeObjMgr::Instance(); }
  static KvAssetBundleLoader& Loader() { return *KvAssetBundleLoader::Instance(); }

  // Names in child order, which is the order in which the objects were put under World.
  static std::vector<std::string> Placed() {
    std::vector<std::string> names;
    for (const Transform* child : SceneObject::Find("World")->GetTransform().Children()) {
      names.push_back(child->Name());
    }
    return names;
  }

  // A look need not have filled the queue when it returns, so this steps until something waits in
  // it.
  static void AwaitRequests() {
    StepUntil([] { return Manager().QueueLength() > 0; });
  }
  // Until the queue has been empty for longer than a load takes, however slow the workers are.
  static void Drain() {
    int idleFrames = 0;
    StepUntil([&] {
      Workers::WaitUntilIdle();
      // A finished load can put new requests into the queue, so one busy frame starts the count
      // again.
      idleFrames = Manager().QueueLength() == 0 ? idleFrames + 1 : 0;
      return idleFrames > 20;
    });
  }

  // Looks at objects, template counts and bundles separately, because each can be left over
  // without the others. Paths are written just as the records give them, so oak has no ending.
  static void ExpectNothingLeft() {
    EXPECT_THAT(Placed(), IsEmpty());
    for (const char* path : {"rock.prefab", "fir.prefab", "oak", "house.prefab", "notes.txt"}) {
      EXPECT_EQ(Manager().ReferenceCountOf(path), 0) << path;
    }
    for (const char* bundle : {"rock.ab", "plants.ab", "house.ab", "shared.ab"}) {
      EXPECT_EQ(Loader().ReferenceCountOf(bundle), 0) << bundle;
      EXPECT_FALSE(Loader().IsOpen(bundle)) << bundle;
    }
  }
};

TEST_F(Streaming, NodesShareOneLoadAndGetOneObjectAFrame) {
  Run("add(west, 'rock.prefab', 'w1') add(west, 'rock.prefab', 'w2') add(east, 'rock.prefab', "
      "'e')");
  EXPECT_EQ(Eval<int>("#manager:GetVisableNodes(true, tree, nil, nil, V(-100, 0, 0), 1, 1, 1)"), 1);
  EXPECT_EQ(Manager().ReferenceCountOf("rock.prefab"), 0) << "a first load requests nothing";

  Run("look(-100)");
  // Two records count twice, but the bundle is loaded and counted once for both.
  EXPECT_EQ(Manager().ReferenceCountOf("rock.prefab"), 2);
  EXPECT_EQ(Loader().ReferenceCountOf("rock.ab"), 1);
  StepUntil([] { return !Placed().empty(); });
  EXPECT_THAT(Placed(), ElementsAre("w1"));
  // Still inside west, which reaches 10 to each side, so nothing is requested again and the
  // waiting w2 is made.
  Run("look(-99)");
  Step(3);
  EXPECT_THAT(Placed(), ElementsAre("w1", "w2"));

  // Leaving west and entering east happen in one call. One step is enough for the new object,
  // where a first load would have taken longer.
  Run("look(100)");
  Step();
  EXPECT_THAT(Placed(), ElementsAre("e")) << "the template has stayed loaded";
  Run("manager:RemoveAll()");
  Step();
  ExpectNothingLeft();

  // RemoveAll also makes the manager forget that east was entered; otherwise the same view would
  // bring nothing back.
  Run("look(100)");
  Drain();
  EXPECT_THAT(Placed(), ElementsAre("e"));
}

TEST_F(Streaming, AnInstanceIsPlacedAsItsRecordSays) {
  // East is entered first, and its records are swapped so that the one with the parent Door comes
  // before any other house. Otherwise it could find the Door of an earlier instance. World stands
  // at x = 10, so the inn at a local x of 1 reports 11.
  Run(R"(
    world.transform.position = V(10, 0, 0)
    local house = tree:AddNodeGameObjectInfo(west, 'house.prefab', 'World', V(1, 2, 3), V(0, 90, 0),
                                             V(2, 2, 2), 'Water', 'Inn')
    house:AddLightmapInfo('Roof', 1, Engine.Vector4(1, 1, 1, 1))
    house:AddLightmapInfo('Top', 2, Engine.Vector4(5, 6, 7, 8))
    house:AddLightmapInfo(nil, 3, Engine.Vector4())
    house:AddChildLayerInfo('Water')
    house:AddChildLayerInfo('Lava')
    for _, parent in ipairs{'Nowhere', 'Door'} do
      tree:AddNodeGameObjectInfo(east, 'house.prefab', parent, V(4, 5, 6), V(), V(1, 1, 1), '', parent .. '?')
    end
    east.serializeInfo = {east.serializeInfo[2], east.serializeInfo[1]}
    west.onGameObjectLoad = function(object) told = object.name .. object.transform.position.x end
    enterNow(east)
    enterNow(west))");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(HasSubstr("no layer \"Lava\"")));
  EXPECT_EQ(Eval<std::string>("told"), "Inn11");

  Transform& inn = SceneObject::Find("World/Inn")->GetTransform();
  const auto part = [&](const char* path) -> SceneObject& {
    return inn.Find(path)->GetSceneObject();
  };
  EXPECT_THAT(inn.Position(), IsNear({11, 2, 3}));
  EXPECT_THAT(inn.Forward(), IsNear({1, 0, 0}));
  EXPECT_THAT(inn.LocalScale(), IsNear({2, 2, 2}));
  // The record's layer goes to the root alone and the child layers go to the children in order:
  // Water to RoofTop, the unknown Lava to RoofHidden, which logs the error, and nothing to Door.
  // Chimney, one level deeper, keeps the template's 5.
  EXPECT_EQ(inn.GetSceneObject().Layer(), 4);
  EXPECT_EQ(part("RoofTop").Layer(), 4);
  EXPECT_EQ(part("RoofTop/Chimney").Layer(), 5);
  EXPECT_EQ(part("Door").Layer(), 5);
  // Both Roof and Top occur in the name, and the later entry wins. The entry without a name is
  // applied to none of the parts checked here.
  EXPECT_EQ(part("RoofTop").GetComponent<Renderer>()->lightmapIndex, 2);
  EXPECT_EQ(part("RoofTop").GetComponent<Renderer>()->lightmapScaleOffset, Vector4(5, 6, 7, 8));
  EXPECT_EQ(part("RoofTop/Chimney").GetComponent<Renderer>()->lightmapIndex, -1);
  EXPECT_EQ(part("RoofHidden").GetComponent<Renderer>()->lightmapIndex, -1);
  // The collider of the lightmapped part is switched off, while the inactive RoofHidden is passed
  // over and keeps its own.
  EXPECT_FALSE(part("RoofTop").GetComponent<MeshCollider>()->IsEnabled());
  EXPECT_TRUE(part("RoofHidden").GetComponent<MeshCollider>()->IsEnabled());

  // The only "Door" that the second could find was its own.
  for (const char* path : {"/Nowhere?", "/Door?"}) {
    const SceneObject* orphan = SceneObject::Find(path);
    ASSERT_TRUE(orphan) << path;
    // Without a parent the object stands at the root, so World's offset of 10 is not added. Its
    // empty layer name leaves the template's layer.
    EXPECT_THAT(orphan->GetTransform().Position(), IsNear({4, 5, 6}));
    EXPECT_EQ(orphan->Layer(), 5);
  }
}

TEST_F(Streaming, ANodeEnteredAgainWhileItsRequestsWaitGetsEachObjectOnce) {
  Run("for i = 1, 3 do add(west, 'rock.prefab', 'r' .. i) end");
  // The first visit's requests are still open when the node is left and entered again. If they
  // were not dropped or taken over, each object would come twice.
  Run("look(-100) look(0) look(-100)");  // while the template loads
  StepUntil([] { return !Placed().empty(); });
  Run("look(0) look(-100)");  // and with some of the objects made
  Drain();
  EXPECT_THAT(Placed(), ElementsAre("r1", "r2", "r3"));
  // One count for each record, however often the node was entered.
  EXPECT_EQ(Manager().ReferenceCountOf("rock.prefab"), 3);

  Run("look(0) look(-100) look(0)");
  Drain();
  ExpectNothingLeft();
}

TEST_F(Streaming, TheLoadCallbackMayUndoTheLoad) {
  // Each deed runs inside the callback for a, the first object made, while b is still to come.
  // Leaving the node in any way takes a away too, and entering it again gives both once. A
  // destroyed object is not made again. Emptying the records or changing a path comes too late for
  // this visit, and the counts must still be given back under the path that was loaded.
  const struct {
    const char* deed;
    std::vector<std::string> placed;
  } kCases[] = {
      {"look(0)", {}},
      {"manager:RemoveAll()", {}},
      {"west.isEnter = false", {}},
      {"look(0) look(-100)", {"a", "b"}},
      {"west:OnExit() enterNow(west)", {"a", "b"}},
      {"Engine.Object.DestroyImmediate(object)", {"b"}},
      {"west.serializeInfo = {}", {"a", "b"}},
      {"west.serializeInfo[1].prefabPath = 'oak'", {"a", "b"}},
  };
  // The same deeds are tried on both ways in, through the queue and within the call.
  for (const char* enter : {"look(-100)", "enterNow(west)"}) {
    for (const auto& [deed, placed] : kCases) {
      SCOPED_TRACE(fmt::format("{}, then {}", enter, deed));
      // Records are built anew because some deeds change them. The callback clears itself first,
      // so a deed that enters the node again does not set itself off once more. Doubled braces are
      // how fmt writes a single one.
      Run(fmt::format(R"(
        west.serializeInfo = {{}}
        add(west, 'rock.prefab', 'a') add(west, 'rock.prefab', 'b')
        west.onGameObjectLoad = function(object) west.onGameObjectLoad = nil {} end
        manager:GetVisableNodes(true, tree, nil, nil, V(-100, 0, 0), 1, 1, 1)
        {})",
                      deed, enter));
      Drain();
      EXPECT_EQ(Placed(), placed);
      Run("manager:RemoveAll()");
      Step();
      ExpectNothingLeft();
    }
  }
}

TEST_F(Streaming, BadRecordsAndFailingCallbacksDoNotBlockTheQueue) {
  // The callback throws while the queue is being worked off: the error is logged and later
  // requests still get their turn.
  Manager().AddGameObject(Eval<StreamedRecord>("add(east, 'unlisted')"),
                          [](const auto&, const auto&) { throw std::runtime_error("spoilt"); });
  Run("add(west, 'missing', 'm') add(west, 'notes.txt', 'n') add(west, 'rock.prefab', 'r') "
      "look(-100)");
  Drain();
  EXPECT_THAT(Placed(), ElementsAre("r"));
  EXPECT_THAT(log.TakeErrors(),
              ElementsAre(HasSubstr("spoilt"), HasSubstr("notes.txt is no template")));
  // A path that no bundle lists is logged once at each stage but is not among the errors taken
  // above.
  EXPECT_EQ(log.Count("load asset is null :missing"), 1);
  EXPECT_EQ(log.Count("no prefab:missing"), 1);

  // Called directly, the same bad template raises an error in the script instead of only being
  // logged.
  EXPECT_THAT(ErrorOf("manager:AddGameObjectSync(add(east, 'notes.txt'), print)"),
              HasSubstr("is no template"));
  EXPECT_THAT(ErrorOf("manager:AddGameObject(nil, print)"), HasSubstr("needs a"));
  // With false all three trees are required, whereas the calls with true pass nil for two of them.
  EXPECT_THAT(ErrorOf("manager:GetVisableNodes(false, tree, nil, tree, V(), 1, 1, 1)"),
              HasSubstr("missing"));
  Run("manager:RemoveAll()");
  Step();
  ExpectNothingLeft();
}

TEST_F(Streaming, ScriptsCanRequestTemplatesThemselves) {
  // The synchronous call for fir is answered at once. For rock a load is already under way, so the
  // synchronous request does not wait for it and hears nil, before the earlier request hears the
  // template.
  Run(R"(heard = ''
         function hear(record, template) heard = heard .. record.name .. '=' .. (template and template.name or 'nil') .. ' ' end
         manager:AddGameObjectSync(add(east, 'fir.prefab', 'now'), hear)
         manager:AddGameObject(add(east, 'rock.prefab', 'later'), hear)
         manager:AddGameObjectSync(add(east, 'rock.prefab', 'early'), hear))");
  Drain();
  EXPECT_EQ(Eval<std::string>("heard"), "now=Fir early=nil later=Rock ");

  // Two requests were made for rock, so one removal leaves its bundle open. Removing a path that
  // was not requested raises no error.
  Run("manager:RemoveGameObject('rock.prefab') manager:RemoveGameObject('unknown')");
  EXPECT_TRUE(Loader().IsOpen("rock.ab"));
  Run("manager:RemoveGameObject('rock.prefab') manager:cleanAll()");
  EXPECT_FALSE(Loader().IsOpen("rock.ab"));
  EXPECT_FALSE(Loader().IsOpen("plants.ab"));
  // Closing the bundles leaves the template's own count alone: fir still has the one from its
  // request.
  EXPECT_EQ(Manager().ReferenceCountOf("fir.prefab"), 1);
}

TEST_F(Streaming, ATreeLoadsATemplateOnceWhileItCountsIt) {
  EXPECT_TRUE(Eval<bool>("tree:AddGameObject('rock') == tree:AddGameObject('rock')"));
  // The count goes from 2 to 1 and back to 2 without reaching 0, so the template is kept and the
  // bundle is not asked again.
  Run("tree:RemoveGameObject('rock') tree:AddGameObject('rock')");
  EXPECT_EQ(Loader().ReferenceCountOf("rock.ab"), 1);
  Run("tree:RemoveGameObject('rock') tree:RemoveGameObject('rock')");
  // After the count has reached 0 the next request loads anew, which adds to the bundle's count.
  EXPECT_EQ(Eval<std::string>("tree:AddGameObject('rock').name"), "Rock");
  EXPECT_EQ(Loader().ReferenceCountOf("rock.ab"), 2);
}

TEST_F(Streaming, ARestartDropsWhatWaits) {
  // Fifty objects at one a frame cannot all be made before the restart, so requests are waiting
  // when it comes. The look to the east adds a template load that is still under way.
  Run("for i = 1, 50 do add(west, 'rock.prefab', 'r') end look(-100)");
  AwaitRequests();
  Run("add(east, 'fir.prefab', 'f') look(100)");
  Restart();
  // Leaves time for a load begun before the restart to end; its result must not put anything into
  // the new state.
  Step(20);
  EXPECT_EQ(Manager().QueueLength(), 0);
  EXPECT_EQ(Manager().ReferenceCountOf("rock.prefab"), 0);
  EXPECT_EQ(SceneObject::Find("r"), nullptr);
}

TEST_F(Streaming, ALongRandomWalkLeavesNothingBehind) {
  // The fixed seed repeats the same walk on each run. Names join tree and index, so no two records
  // share one and a doubled object shows up. The records also land in east, but that node's tree
  // is not among the three looked at. One move in 40 is a jump, up to 200 out and so beyond the
  // trees' 128, where little or nothing may be in view.
  Run(R"(
    math.randomseed(3)
    local paths = {'rock.prefab', 'fir.prefab', 'oak', 'house.prefab'}
    trees = {}
    for t = 1, 3 do
      local inputs = {}
      for i = 1, 60 do
        inputs[i] = {center = V(math.random(-128, 128), 0, math.random(-128, 128)),
                     extents = math.random() * 16 / t,
                     serializeInfo = add(east, paths[math.random(#paths)], t .. ':' .. i)}
      end
      trees[t] = KvQuadTree()
      trees[t]:GenTree(inputs, V(), 128, 8)
    end
    local x, z = 0, 0
    function walk()
      if math.random(40) == 1 then x, z = math.random(-200, 200), math.random(-200, 200) end
      x, z = x + math.random(-6, 6), z + math.random(-6, 6)
      inView = manager:GetVisableNodes(false, trees[1], trees[2], trees[3], V(x, 0, z), 30, 15, 5)
    end
    function wanted()
      local names = {}
      for _, node in ipairs(inView) do
        for _, record in ipairs(node.serializeInfo) do names[#names + 1] = record.name end
      end
      return names
    end)");
  // Taken before any template is loaded, so the comparison at the end also covers the templates
  // and not just the instances.
  const std::size_t objectsBefore = ObjectTable::LiveCount();
  std::size_t placed = 0;
  for (int leg = 0; leg < 30; ++leg) {
    // One move a frame is faster than many loads, so nodes are often left before their objects are
    // made.
    for (int frame = 0; frame < 100; ++frame) {
      Run("walk()");
      Step();
    }
    Drain();
    // Only the set of names is compared, since the order depends on which load ends first.
    ASSERT_THAT(Placed(),
                testing::UnorderedElementsAreArray(Eval<std::vector<std::string>>("wanted()")));
    placed += Placed().size();
  }
  // Guards against a walk that saw almost nothing, for which the checks above would hold
  // trivially.
  EXPECT_GT(placed, 100);

  // RemoveAll comes in the same call as the last move, with no frame between them, so it has to
  // deal with requests that have just been made.
  Run("repeat walk() until #wanted() > 10 manager:RemoveAll()");
  Drain();
  ExpectNothingLeft();
  EXPECT_EQ(ObjectTable::LiveCount(), objectsBefore);
}

}  // namespace
}  // namespace kv
