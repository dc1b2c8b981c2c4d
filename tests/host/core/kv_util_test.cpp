/*
 * Tests the script utility's functions for poses, hierarchy, camera mounts, rectangles and
 * colours, mostly from inside Lua. SetUp defines make and reset, and reset builds the two objects
 * a and b that most tests work on. Some tests assert within the script, others read a value with
 * Eval and compare it here. Several functions take either numbers or a second object to copy from,
 * and both forms are covered.
 */
#include "support/game.h"

namespace kv {
namespace {

// `a` and `b` stand under different parents, so that world and local values all differ.
class Util : public Game {
 protected:
  void SetUp() override {
    // The parent of a is turned by 90 and scaled by 2, so the local place (0, 0, 1) becomes (2, 0,
    // 0) from the parent and (12, 0, 0) in the world. Its yaw is 90 + 90 = 180 and its scale 2 * 3
    // = 6. For b the place is 20 + 4 * 1 = 24 up and the yaw 30 + 15 = 45. A function that mixes
    // up the spaces therefore gives a wrong number.
    Run(R"(
      V, U = Engine.Vector3, KvUtil
      function make(name, parent, position, yaw, scale)
        local object = Engine.SceneObject(name)
        local t = object.transform
        t:SetParent(parent and parent.transform, false)
        t.localPosition, t.localScale = position or V.zero, V.one * (scale or 1)
        t.localEulerAngles = V(0, yaw or 0, 0)
        return object
      end
      function reset()
        a = make('a', make('left', nil, V(10, 0, 0), 90, 2), V(0, 0, 1), 90, 3)
        b = make('b', make('right', nil, V(0, 20, 0), 30, 4), V(0, 1, 0), 15, 5)
        ta, tb = a.transform, b.transform
      end
      reset())");
  }
};

TEST_F(Util, EachPoseFunctionWorksInItsOwnSpace) {
  // An empty action only reads. V gathers the separate numbers that a getter returns into one
  // vector. Some readings add two or three properties to check them at once: after CopyPosAndRot
  // the height 24 and the yaw 45 make 69, and after TransformReset only the scale of 1 is left.
  // SetParent with false keeps the local place, so b lands 6 * 1 above a, at (12, 6, 0).
  const struct {
    const char* action;
    const char* reading;
    Vector3 expected;
  } kCases[] = {
      {"", "V(U.GetPosition(a))", {12, 0, 0}},
      {"", "V(U.GetPositionT(ta))", {12, 0, 0}},
      {"", "V(U.GetLocalPosition(a, nil, nil, nil))", {0, 0, 1}},
      {"", "V(U.GetLocalPositionT(ta))", {0, 0, 1}},
      {"", "V(U.GetLocalScale(a))", {3, 3, 3}},
      {"", "V(U.GetLossyScale(a))", {6, 6, 6}},
      {"", "V(U.GetEulerAngles(b))", {0, 45, 0}},
      {"", "V(U.GetEulerAnglesY(b), U.GetLocalEulerAnglesY(b), 0)", {45, 15, 0}},
      {"", "V(U.GetRight(a))", {-1, 0, 0}},
      {"", "V(U.GetForward(a))", {0, 0, -1}},
      {"U.SetPosition(a, 1, 2, 3)", "ta.position", {1, 2, 3}},
      {"U.SetPositionT(ta, 1, 2, 3)", "ta.position", {1, 2, 3}},
      {"U.SetPosition(a, b)", "ta.position", {0, 24, 0}},
      {"U.SetLocalPosition(a, 1, 2, 3)", "ta.localPosition", {1, 2, 3}},
      {"U.SetLocalPositionT(ta, 1, 2, 3)", "ta.localPosition", {1, 2, 3}},
      {"U.SetLocalPosition(a, b)", "ta.localPosition", {0, 1, 0}},
      {"U.SetChildLocalPosition(ta.parent.sceneObject, 0, 1, 2, 3)", "ta.localPosition", {1, 2, 3}},
      {"U.SetLocalScale(a, 1, 2, 3)", "ta.localScale", {1, 2, 3}},
      {"U.SetLocalScaleT(ta, 1, 2, 3)", "ta.localScale", {1, 2, 3}},
      {"U.SetLocalScale1(a, 7)", "ta.localScale", {7, 7, 7}},
      {"U.SetLocalScaleT1(ta, 7)", "ta.localScale", {7, 7, 7}},
      {"U.SetLocalScale(a, b)", "ta.localScale", {5, 5, 5}},
      {"U.SetRotation(a, b)", "ta.eulerAngles", {0, 45, 0}},
      {"U.SetLocalRotation(a, 10, 20, 30)", "ta.localEulerAngles", {10, 20, 30}},
      {"U.SetLocalRotation(a, b)", "ta.localEulerAngles", {0, 15, 0}},
      {"U.SetLocalRotationIdentity(a)", "ta.eulerAngles", {0, 90, 0}},
      {"U.SetForward(a, -5, 0, 0)", "ta.forward", {-1, 0, 0}},
      {"U.CopyForward(a, b)", "ta.eulerAngles", {0, 45, 0}},
      {"U.SetLookAt(a, b)", "ta.forward", Normalized(Vector3(-12, 24, 0))},
      {"U.CopyPosAndRot(a, b)", "ta.position + ta.eulerAngles", {0, 24 + 45, 0}},
      {"U.CopyLocalPosAndLocalRot(a, b)", "ta.localPosition + ta.localEulerAngles", {0, 16, 0}},
      {"U.CopyLocalPosRotT(ta, tb)", "ta.localPosition + ta.localEulerAngles", {0, 16, 0}},
      {"U.TransformReset(a)", "ta.localPosition + ta.localEulerAngles + ta.localScale", {1, 1, 1}},
      {"U.SetParent(a, b, true)", "ta.position", {12, 0, 0}},
      {"U.SetParent(b, a, false)", "tb.position", {12, 6, 0}},
      {"", "V(U.GetTeleportPosition(90, 2, 1, 0, 1))", {3, 0, 1}},
  };
  for (const auto& [action, reading, expected] : kCases) {
    // Every case starts from new objects, so no action affects the next one. The earlier ones stay
    // in the scene under the same names, which is why the scripts use the variables and do not
    // search.
    Run(std::string("reset() ") + action);
    EXPECT_THAT(Eval<Vector3>(reading), IsNear(expected, 1e-3F)) << action << " " << reading;
  }
}

TEST_F(Util, ReadsAndReordersTheHierarchy) {
  // The order of the children goes from xyz to yzx, zyx and zxy, each step building on the last.
  // After the renaming, a path finds w and no longer x. The search by name and tag passes over the
  // inactive hero, and finds no y because the tag belongs to z: both must match on one object.
  Run(R"(
    local x, y, z = make('x', a), make('y', a), make('z', a)
    local function order()
      local names = ''
      for i = 0, U.GetChildCount(a) - 1 do names = names .. U.GetChild(a, i).name end
      return names
    end
    U.SetAsLastSibling(x);   assert(order() == 'yzx')
    U.SetAsFirstSibling(z);  assert(order() == 'zyx')
    U.SetSiblingIndex(x, 1); assert(order() == 'zxy' and U.GetSiblingIndex(y) == 2)
    U.SetName(x, 'w');       assert(U.GetName(x) == 'w')
    assert(U.TransformFind(ta.parent.sceneObject, 'a/w') == x.transform)
    assert(U.TransformFind(a, 'x') == nil)

    local hidden, shown = make('hero'), make('hero')
    hidden.tag, shown.tag, z.tag = 'Player', 'Player', 'Player'
    hidden:SetActive(false)
    assert(U.FindGameObjectByNameAndTag('hero', 'Player') == shown)
    assert(U.FindGameObjectByNameAndTag('y', 'Player') == nil))");
}

TEST_F(Util, FindChildByNameGoesLevelByLevelHoweverWideTheHierarchy) {
  // The first goal lies three levels down under the first child, the second two levels down under
  // the last. A search that followed one branch to its end would meet the deeper one first. The
  // start object itself counts, and upper and lower case differ.
  Run(R"(
    local children = {}
    for i = 1, 300 do children[i] = make('child' .. i, a) end
    make('goal', make('between', children[1]))
    local nearer = make('goal', children[300])
    assert(U.FindChildByName(ta, 'goal') == nearer.transform)
    assert(U.FindChildByName(ta, 'child2') == children[2].transform)
    assert(U.FindChildByName(ta, 'a') == ta)
    assert(U.FindChildByName(ta, 'Goal') == nil))");
}

TEST_F(Util, BadArgumentsAreScriptErrors) {
  EXPECT_THAT(ErrorOf("U.SetPosition(nil, 1, 2, 3)"), HasSubstr("NullReference"));
  EXPECT_THAT(ErrorOf("U.SetParent(a, nil, true)"), HasSubstr("NullReference"));
  // A new a has no children, so even index 0 is out of range.
  EXPECT_THAT(ErrorOf("U.GetChild(a, 0)"), HasSubstr("OutOfRange"));
  EXPECT_THAT(ErrorOf("U.SetChildLocalPosition(a, -1, 0, 0, 0)"), HasSubstr("OutOfRange"));
  // An unknown tag is an error, whereas a known tag with no matching object gives nil.
  EXPECT_THAT(ErrorOf("U.FindGameObjectByNameAndTag('a', 'Nobody')"), HasSubstr("Nobody"));
}

TEST_F(Util, TheCameraMountOrbitsWithinItsPitchLimits) {
  const struct {
    int pitch, delta, expected;
  } kCases[] = {{18, 2, 20}, {18, 3, 18}, {350, -2, 348}, {350, -3, 350}};
  for (const auto& [pitch, delta, expected] : kCases) {
    // The mount starts 5 behind the point (1, 2, 3) and looks at it. The turn to yaw 40 must
    // happen even when the pitch is refused, and the point must stay 5 ahead.
    Run(fmt::format(R"(
      mount = make('mount')
      t = mount.transform
      t.eulerAngles = V({}, 0, 0)
      t.position = V(1, 2, 3) - t.forward * 5
      U.SetCameraMountRotateRound(mount, 1, 2, 3, 40, {}))",
                    pitch, delta));
    EXPECT_THAT(Eval<Vector3>("t.eulerAngles"), IsNear({expected, 40, 0}, 1e-3F));
    EXPECT_THAT(Eval<Vector3>("t.position + t.forward * 5"), IsNear({1, 2, 3}));
  }
}

TEST_F(Util, OffsetAnglesLeadBackToTheOriginalDirection) {
  // An object that already faces the given direction has no offset. For a, the first number is the
  // yaw difference 10 - 40 = -30 and the second the pitch difference 15 - (-5) = 20. The
  // directions can be given as two vectors or as six numbers.
  Run(R"(
    tb.eulerAngles = V(15, 10, 0)
    local f, r = tb.forward, tb.right
    assert(U.CalOffsetAngle(b, f, r).magnitude < 1e-3)
    ta.eulerAngles = V(-5, 40, 0)
    offset = U.CalOffsetAngle(a, f.x, f.y, f.z, r.x, r.y, r.z))");
  EXPECT_THAT(Eval<Vector3>("V(offset.x, offset.y, 0)"), IsNear({-30, 20, 0}, 1e-3F));
}

TEST_F(Util, PositionsCountAsTheSameUpToTheirLimits) {
  // JudgeSamePos3 ignores the height and lets x and z differ by up to 0.5, the limit included.
  // JudgeSamePos4 also compares the height, with a limit of 3.
  Run(R"(
    local t = make('t', nil, V(10, 50, 10)).transform
    assert(U.JudgeSamePos3(t, 10.5, 0, 9.5))
    assert(not U.JudgeSamePos3(t, 10.51, 0, 10) and not U.JudgeSamePos3(t, 10, 0, 9.49))
    assert(U.JudgeSamePos4(t, 10, 53, 10))
    assert(not U.JudgeSamePos4(t, 10, 53.01, 10) and not U.JudgeSamePos4(t, 11, 50, 10)))");
}

TEST_F(Util, RectangleFunctionsReadWriteAndCopyTheirOwnPair) {
  // The pairs (1, 2), (2, 5), (3, 10), (4, 17) and (5, 26) share no whole pair, so a function that
  // touches the wrong property is noticed. The size and anchor reading is the size 5, 26 followed
  // by the anchors' distance 4 - 3 = 1 and 17 - 10 = 7. It has to come before the offsets are set,
  // because they change the size.
  Run(R"(
    V2 = Engine.Vector2
    assert(U.IsRectTransform(a) == false)
    ra, rb = a:AddComponent(Engine.RectTransform), b:AddComponent(Engine.RectTransform)
    assert(U.IsRectTransform(a) == true)
    for i, name in ipairs({ 'AnchoredPosition', 'Pivot', 'AnchorMin', 'AnchorMax', 'SizeDelta' }) do
      local property, pair = name:gsub('^.', string.lower), V2(i, i * i + 1)
      U['Set' .. name](a, pair.x, pair.y)
      U['Set' .. name](b, a)
      assert(ra[property] == pair and rb[property] == pair, name)
      assert(V2(U['Get' .. name](a)) == pair, name)
    end
    assert(table.concat({ U.GetWidgetSizeAnchorDelta(a) }, ' ') == '5 26 1 7')
    U.SetOffsetMin(a, 1, 2)
    U.SetOffsetMax(a, 30, 40)
    assert(ra.offsetMin == V2(1, 2) and ra.offsetMax == V2(30, 40)))");
  EXPECT_THAT(ErrorOf("U.SetPivot(a, make('plain'))"), HasSubstr("plain has no rectangle"));
}

TEST_F(Util, ColourFunctionsTakeTheirOwnKindOfGraphic) {
  // The four channels differ, so swapped ones show, and as binary fractions they compare exactly.
  // The variable graphic is global on purpose: after the loop it holds the Text, which the Image
  // function must refuse.
  Run(R"(
    for _, kind in ipairs({ 'Image', 'RawImage', 'Text' }) do
      graphic = make(kind):AddComponent(Engine.UI[kind])
      U['SetUI' .. kind .. 'Color'](graphic, 0, 0.25, 0.5, 0.75)
      assert(graphic.color == Engine.Color(0, 0.25, 0.5, 0.75), kind)
      assert(Engine.Color(U['GetUI' .. kind .. 'Color'](graphic)) == graphic.color, kind)
    end)");
  EXPECT_THAT(ErrorOf("U.GetUIImageColor(graphic)"), HasSubstr("Image"));
}

}  // namespace
}  // namespace kv
