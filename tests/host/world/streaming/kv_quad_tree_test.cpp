/*
 * Checks a quad tree that Lua scripts fill, search and export, and whose nodes C++ reads back.
 * SetUp leaves globals and helpers in the script state, and each test adds its own, so later calls
 * within a test depend on earlier ones. Results are checked in three ways: small trees against
 * expected text, an export reloaded and compared node by node, and random trees searched both by
 * the manager and by a plain scan.
 */
#include <algorithm>
#include <random>

#include "host/world/streaming/kv_quad_tree_obj_mgr.h"
#include "support/game.h"

namespace kv {
namespace {

class QuadTree : public Game {
 protected:
  void SetUp() override {
    // outline gives a node as x,z/range, then the names of its records, then its children, so
    // 0,0/8 rightDown(4,4/8 a) is an empty root with one child that holds a.
    Run(R"(
      V = Engine.Vector3
      manager = KvQuadTreeObjMgr.Instance()
      slots = {'leftUp', 'leftDown', 'rightUp', 'rightDown'}

      function input(name, x, z, extents)
        local record = GameObjectSerializeInfo()
        record.name = name
        return {center = V(x, 0, z), extents = extents, serializeInfo = record}
      end

      function outline(node)
        local parts = {('%g,%g/%g'):format(node.center.x, node.center.z, node.range)}
        for _, record in ipairs(node.serializeInfo) do parts[#parts + 1] = record.name end
        for _, slot in ipairs(slots) do
          if node[slot] then parts[#parts + 1] = slot .. '(' .. outline(node[slot]) .. ')' end
        end
        return table.concat(parts, ' ')
      end)");
  }
};

// Left is the smaller x and up the smaller z. In the first case the ranges go 100, 100, 50, 25,
// 12, and a child's centre moves by half its own range in whole numbers: 25 - 12 = 13, then 13 - 6
// = 7. There it ends, as the next range, 6, is under the smallest length of 10. Records that lie
// on an axis, tieX and tieZ, go to rightDown.
TEST_F(QuadTree, RecordsSinkToTheSmallestSquareThatHoldsThem) {
  // In the fourth case touches reaches 5 + 7 = 12, just the edge 4 + 8 of the child, and stays in
  // the root, while inside reaches 11 and sinks. small lies far outside at 90 but still sinks,
  // because 3.9 is under half of 8; half, with 4, is not. In the last case half of 1 is 0 in whole
  // numbers, so the child keeps the root's centre, and the splitting ends even with a smallest
  // length of -1.
  const struct {
    const char *inputs, *lengths, *outline;
  } kCases[] = {
      {"input('a', 1, 1, 0)", "100, 10",
       "0,0/100 rightDown(50,50/100 leftUp(25,25/50 leftUp(13,13/25 leftUp(7,7/12 a))))"},
      {"input('a', -1, -1, 1), input('b', -1, 1, 1), input('c', 1, -1, 1), input('d', 1, 1, 1)",
       "8, 4", "0,0/8 leftUp(-4,-4/8 a) leftDown(-4,4/8 b) rightUp(4,-4/8 c) rightDown(4,4/8 d)"},
      {"input('tieX', 0, -3, 1), input('tieZ', -3, 0, 1)", "8, 4",
       "0,0/8 rightDown(4,4/8 tieX tieZ)"},
      {"input('touches', 5, 4, 7), input('inside', 4, 4, 7), input('small', 90, 90, 3.9), "
       "input('half', 90, 90, 4)",
       "8, 4", "0,0/8 touches half rightDown(4,4/8 inside small)"},
      // A leaf lists what fits no quadrant first, and then quadrant by quadrant.
      {"input('rd', 1, 1, 1), input('lu', -1, -1, 1), input('huge', 1, 1, 50)", "8, 8",
       "0,0/8 huge lu rd"},
      {"input('a', 1, 1, -1)", "1, -1", "0,0/1 rightDown(0,0/1 a)"},
  };
  for (const auto& [inputs, lengths, outline] : kCases) {
    Run(fmt::format("tree = KvQuadTree() tree:GenTree({{{}}}, V(0, 0, 0), {})", inputs, lengths));
    EXPECT_EQ(Eval<std::string>("outline(tree.root)"), outline);
  }

  Run(R"(source = input('a', 0, 0, 1)
         source.gameObject = Engine.SceneObject('Source')
         tree:GenTree({source}, V(0, 0, 0), 8, 8))");
  EXPECT_TRUE(Eval<bool>("tree.root.objects[1] == source.gameObject"));
  EXPECT_THAT(ErrorOf("tree:GenTree(nil, V(), 8, 8)"), HasSubstr("needs a list"));
  EXPECT_THAT(ErrorOf("tree:GenTree({{}}, V(), 8, 8)"), HasSubstr("no serializeInfo"));
  EXPECT_THAT(ErrorOf("tree:GenTree({5}, V(), 8, 8)"), HasSubstr("table expected"));
}

TEST_F(QuadTree, TheExportKeepsItsFormatToTheByte) {
  EXPECT_EQ(Eval<std::string>("KvQuadTree():ToLua()"), "");
  // The numbers try out the format: seven significant digits, so 1 / 3 becomes 0.3333333, and an
  // exponent for very small and very large values. The nil parent path has to become an empty
  // string. 'center' names no slot, and its node lands in rightDown.
  Run(R"(
    tree = KvQuadTree.CreateTree(V(0.5, 0, -12.25), 64)
    local record = tree:AddNodeGameObjectInfo(tree.root, 'rock.prefab', nil,
        V(0.00001, 1 / 3, 12345678), V(0, 90, 0), V(1, 1, 1), 'Water', "Bob's")
    record:AddLightmapInfo('top', -1, Engine.Vector4(1, 2, 3, 0.0001))
    record:AddChildLayerInfo('UI')
    leaf = tree:AddNode(tree.root, 'center', V(1, 2, 3), 8)
    tree:AddNode(tree.root, 'leftDown', V(4, 5, 6), 9))");
  // Records count from 1 but lightmaps and child layers from 0, and leftDown comes before
  // rightDown although it was added later.
  EXPECT_EQ(Eval<std::string>("tree:ToLua()"),
            "root =\n{\n"
            "\tcenter ={0.5,0,-12.25},\n"
            "\trange=64,\n"
            "\tgameObjects = {\n"
            "\t[1]={\n"
            "\t\tprefabPath =\"rock.prefab\",\n"
            "\t\tparentPath =\"\",\n"
            "\t\tlocalPosition ={1E-05,0.3333333,1.234568E+07},\n"
            "\t\tlocalRotation ={0,90,0},\n"
            "\t\tlocalScale ={1,1,1},\n"
            "\t\tlayer =\"Water\",\n"
            "\t\tname =\"Bob's\",\n"
            "\t\tlightmapInfo ={\n"
            "\t\t\t[0] = {\n"
            "\t\t\t\tname = 'top',\n"
            "\t\t\t\tlightmapIndex = -1,\n"
            "\t\t\t\tlightmapScaleOffset = {1,2,3,0.0001},\n"
            "\t\t\t},\n"
            "\t\t},\n"
            "\t\tchildLayer ={\n"
            "\t\t\t[0] =\"UI\",\n"
            "\t\t},\n"
            "\t},\n"
            "\t},\n"
            "\tleftDown= {\n\t\tcenter ={4,5,6},\n\t\trange=9,\n\t},\n"
            "\trightDown= {\n\t\tcenter ={1,2,3},\n\t\trange=8,\n\t},\n"
            "}\n");
  EXPECT_EQ(Eval<std::string>("tree:printNode(leaf, -2, 'so far\\n')"),
            "so far\ncenter ={1,2,3},\nrange=8,\n");
}

bool AreEqual(const GameObjectSerializeInfo& a, const GameObjectSerializeInfo& b) {
  const auto fields = [](const GameObjectSerializeInfo& r) {
    return std::tie(r.prefabPath, r.parentPath, r.localPositioon, r.localRotation, r.localScale,
                    r.layer, r.name, r.childLayer);
  };
  const auto binding = [](const LightmapInfo& l) {
    return std::tie(l.gameObjectName, l.lightmapIndex, l.lightmapScaleOffset);
  };
  return fields(a) == fields(b) &&
         std::ranges::equal(a.lightmapInfos, b.lightmapInfos, {}, binding, binding);
}

// Gives the number of records compared.
std::size_t ExpectEqual(const TreeNode* a, const TreeNode* b) {
  EXPECT_EQ(a == nullptr, b == nullptr);
  if (!a || !b) return 0;
  EXPECT_EQ(a->center, b->center);
  EXPECT_EQ(a->range, b->range);
  // The two trees hold separate records, so the contents are compared and not the pointers.
  EXPECT_TRUE(std::ranges::equal(a->serializeInfo, b->serializeInfo,
                                 [](const auto& x, const auto& y) { return AreEqual(*x, *y); }));
  std::size_t records = a->serializeInfo.size();
  for (const Quadrant& quadrant : kQuadrants) {
    records += ExpectEqual((a->*quadrant.child).get(), (b->*quadrant.child).get());
  }
  return records;
}

TEST_F(QuadTree, AnExportLoadsAsLuaAndRebuildsAnEqualTree) {
  // The seed is fixed so that a failure repeats. The pieces are hard to quote: line ends, a zero
  // byte, '\1' that a digit 7 may follow, and one that closes the string and adds a key. Numbers
  // are eighths from -250 to 250, at most six digits long, so the seven digits of the export keep
  // them exact.
  Run(R"lua(
    math.randomseed(7)
    local pieces = {'"', "'", '\\', '\n', '\r', '\0', '\1', '\127', '7', 'n', '石', '",evil="'}
    local function text()
      local result = ''
      for _ = 1, math.random(0, 5) do result = result .. pieces[math.random(#pieces)] end
      return result
    end
    local function number() return math.random(-2000, 2000) / 8 end
    local function vector() return V(number(), number(), number()) end

    local inputs = {}
    for i = 1, 300 do
      inputs[i] = input(text(), number(), number(), math.random() ^ 4 * 200)
      local r = inputs[i].serializeInfo
      r.prefabPath, r.parentPath, r.layer = text(), text(), text()
      r.localPositioon, r.localRotation, r.localScale = vector(), vector(), vector()
      for j = 1, math.random(0, 2) do
        r:AddLightmapInfo(text(), j, Engine.Vector4(number(), number(), 1 / 0, -1 / 0))
        r:AddChildLayerInfo(text())
      end
    end
    built = KvQuadTree()
    built:GenTree(inputs, V(3, 1, -2), 250, 10)

    local data = {}
    setfenv(assert(loadstring(built:ToLua())), data)()
    rebuilt = KvQuadTree.CreateTree(V(unpack(data.root.center)), data.root.range)
    local function fill(node, from)
      for _, o in ipairs(from.gameObjects or {}) do
        local r = rebuilt:AddNodeGameObjectInfo(node, o.prefabPath, o.parentPath,
            V(unpack(o.localPosition)), V(unpack(o.localRotation)), V(unpack(o.localScale)),
            o.layer, o.name)
        for j = 0, math.huge do
          local l = o.lightmapInfo[j]
          if not l then break end
          r:AddLightmapInfo(l.name, l.lightmapIndex, Engine.Vector4(unpack(l.lightmapScaleOffset)))
          r:AddChildLayerInfo(o.childLayer[j])
        end
      end
      for _, slot in ipairs(slots) do
        local child = from[slot]
        if child then fill(rebuilt:AddNode(node, slot, V(unpack(child.center)), child.range), child) end
      end
    end
    fill(rebuilt.root, data.root))lua");
  // The count has to match the 300 inputs, or two equal trees that both lack records would pass.
  EXPECT_EQ(ExpectEqual(Eval<TreeNode*>("built.root"), Eval<TreeNode*>("rebuilt.root")), 300);
}

struct FlatNode {
  std::shared_ptr<TreeNode> node;
  std::vector<const TreeNode*> lineage;  // itself and its ancestors
};

// Children lie anywhere near their parent, on whole numbers, so that many squares just touch.
std::shared_ptr<TreeNode> RandomNode(std::mt19937& random, std::vector<const TreeNode*> lineage,
                                     std::vector<FlatNode>& all) {
  const auto between = [&](int low, int high) {
    return static_cast<float>(std::uniform_int_distribution(low, high)(random));
  };
  auto node = std::make_shared<TreeNode>();
  // The height varies widely because it must make no difference to the search.
  node->center = {between(-20, 20), between(-999, 999), between(-20, 20)};
  node->range = between(0, 25);
  if (between(0, 3) > 0) node->serializeInfo = {std::make_shared<GameObjectSerializeInfo>()};
  // lineage is a copy, so siblings stay out of each other's. Adding the node before its children
  // gives the parent-first order in which the search has to report.
  lineage.push_back(node.get());
  all.push_back({node, lineage});
  for (auto* child : {&node->leftDown, &node->leftUp, &node->rightDown, &node->rightUp}) {
    if (lineage.size() < 5 && between(0, 3) > 0) *child = RandomNode(random, lineage, all);
  }
  return node;
}

// A node counts when it has records and its square and those of all its ancestors overlap the
// view; ancestors matter because a child may stick out of its parent. Squares that only touch do
// not overlap: one at 0 with range 5 ends at 5, just where a view at 20 with range 15 begins.
void LookAtEveryNode(const std::vector<FlatNode>& all, Vector3 at, float range, TreeNodes& seen) {
  const auto overlaps = [&](const TreeNode* node) {
    const Vector3 low = node->center - node->range;
    const Vector3 high = node->center + node->range;
    return low.x < at.x + range && high.x > at.x - range && low.z < at.z + range &&
           high.z > at.z - range;
  };
  for (const auto& [node, lineage] : all) {
    if (!node->serializeInfo.empty() && std::ranges::all_of(lineage, overlaps))
      seen.push_back(node);
  }
}

TEST_F(QuadTree, TheViewQueryAgreesWithLookingAtEveryNode) {
  std::mt19937 random(11);
  std::uniform_int_distribution coordinate(-30, 30);
  constexpr float kRanges[] = {15, 6, 1};
  std::size_t seen = 0;
  for (int world = 0; world < 30; ++world) {
    KvQuadTree trees[3];
    std::vector<FlatNode> nodes[3];
    for (int i = 0; i < 3; ++i) trees[i].root = RandomNode(random, {}, nodes[i]);
    for (int look = 0; look < 30; ++look) {
      const Vector3 at(coordinate(random), 0, coordinate(random));
      TreeNodes expected;
      for (int i = 0; i < 3; ++i) LookAtEveryNode(nodes[i], at, kRanges[i], expected);
      ASSERT_EQ(KvQuadTreeObjMgr::Instance()->getNodesAtPosition(
                    at, &trees[0], kRanges[0], &trees[1], kRanges[1], &trees[2], kRanges[2]),
                expected);
      seen += expected.size();
    }
  }
  // Without this, searches that find nothing would agree and pass.
  EXPECT_GT(seen, 1000);
}

TEST_F(QuadTree, ScriptsReadAndWriteListsAsTables) {
  // The nil in the list is dropped, so the second entry read back is the record again.
  // getVisableNode adds to the table it is given.
  Run(R"(node, record = TreeNode(), GameObjectSerializeInfo()
         record.lightmapInfos = {{gameObjectName = 'top', lightmapIndex = 3}}
         node.serializeInfo = {record, nil, record}
         found = {'first'}
         manager:getVisableNode(node, V(), 1, found))");
  EXPECT_TRUE(Eval<bool>("#found == 2 and node:equal(found[2]) and not node:equal(TreeNode())"));
  EXPECT_EQ(Eval<int>("node.serializeInfo[2].lightmapInfos[1].lightmapIndex"), 3);
}

TEST_F(QuadTree, CyclesAndEndlessChainsDoNotOverflowTheStack) {
  Run(R"(tree = KvQuadTree.CreateTree(V(), 8)
         for _, slot in ipairs(slots) do tree.root[slot] = tree.root end)");
  EXPECT_THAT(ErrorOf("tree:ToLua()"), HasSubstr("cycle"));
  EXPECT_THAT(ErrorOf("manager:GetVisableNodes(false, tree, tree, tree, V(), 1, 1, 1)"),
              HasSubstr("cycle"));
  Run("for _, slot in ipairs(slots) do tree.root[slot] = nil end");

  auto chain = KvQuadTree::CreateTree({}, 8);
  TreeNode* last = chain->root.get();
  // Each node is owned by the one above it, so freeing them one inside the other would nest
  // 300,000 destructor calls. The weak pointer shows that the release got to the end.
  for (int i = 0; i < 300'000; ++i) last = chain->AddNode(*last, "leftUp", {}, 8, {}).get();
  const std::weak_ptr<PlainObject> end = last->weak_from_this();
  chain.reset();
  EXPECT_TRUE(end.expired());
}

}  // namespace
}  // namespace kv
