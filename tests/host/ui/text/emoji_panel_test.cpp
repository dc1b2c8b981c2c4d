/*
 * Checks the panel that lays out groups of emoji in a grid and reports the number of the one
 * clicked. Groups are added or removed by atlas name, and the picture follows at the next
 * UpdatePanel, which fills the cells row by row in the order of the groups. ColorOfCell reads the
 * screen to see what was drawn, and Click touches cells and returns the numbers that the script's
 * callback received, with -1 for an empty cell.
 */
#include "host/ui/text/emoji_panel.h"

#include "emoji_fixture.h"
#include "engine/device/input.h"

namespace kv {
namespace {

using testing::StartsWith;

using testing::Not;

constexpr Color kCyan{0, 1, 1, 1};
constexpr Color kYellow{1, 1, 0, 1};
constexpr Color kGrey{0.5F, 0.5F, 0.5F, 1};
// The order gives the numbers: 500 is red, 501 green, and so on to 507, grey.
const std::vector<Color> kGridColors = {kRed,  kGreen,   kBlue,   kWhite,
                                        kCyan, kMagenta, kYellow, kGrey};

// A panel of 80 by 40 in the middle of the screen, cut into 4 by 2 cells of 20. Besides the atlases
// of the fixture there is "grid", whose eight emoji from number 500 on are one colour each.
class EmojiPicker : public EmojiGame {
 protected:
  // The extra bundle must be handed to Start, because EmojiUtils.Init reads the profile and
  // atlases afterwards. The panel then covers columns 60 to 140 and rows 30 to 70 of the screen,
  // which is where Cell gets its offsets.
  void SetUp() override {
    std::vector<std::string> emoji;
    for (int i = 0; i < 8; ++i) emoji.push_back(EmojiJson(i / 8.0F, (i + 1) / 8.0F, 1));
    Start({{"grid.ab",
            {{"ui/emoji/grid.asset", Atlas("grid", 500, 8, emoji)},
             {"ui/emoji/grid.png", Strip(kGridColors)},
             {"ui/emoji/grid.png.meta", R"({"filter": "point"})"}}}});
    MakeCanvas();
    Run(R"(
      EmojiUtils.Init()
      local object = Engine.SceneObject("picker")
      object.transform:SetParent(canvas.transform, false)
      panel = object:AddComponent(EmojiPanel)
      panel.transform.sizeDelta = Engine.Vector2(80, 40)
      panel:SetLayoutParams(4, 2, 0, 0, 0, 0, 20, 20)
      picked = {}
      panel:SetClickCallback(function(number) picked[#picked + 1] = number end)
    )");
    panel = Eval<Handle<EmojiPanel>>("panel");
  }

  // The middle of a cell, counted from the upper left corner.
  static Vector2 Cell(int cell) { return {60 + 10 + 20 * (cell % 4), 70 - 10 - 20 * (cell / 4)}; }
  static Color ColorOfCell(int cell) {
    const Vector2 at = Cell(cell);
    return NextFrameAt(static_cast<int>(at.x), static_cast<int>(at.y));
  }
  // What the script heard for a click on each cell.
  std::string Click(std::initializer_list<int> cells) {
    // Press and release need a frame each to arrive as separate events. The list of picks is
    // emptied afterwards, so each call returns its own clicks.
    for (const int cell : cells) {
      Input::QueueTouch(0, TouchPhase::Began, Cell(cell));
      Step();
      Input::QueueTouch(0, TouchPhase::Ended, Cell(cell));
      Step();
    }
    const auto heard = Eval<std::string>("table.concat(picked, ' ')");
    Run("picked = {}");
    return heard;
  }

  Handle<EmojiPanel> panel;
};

TEST_F(EmojiPicker, GroupsRunOnAcrossTheGridAndAClickNamesTheEmojiShown) {
  // The arguments are the atlas, the first emoji within it and how many to show. Six from "grid"
  // fill cells 0 to 5, and two from "faces", starting at 2, put 102 and 103 into cells 6 and 7.
  Run(R"(
    panel:AddEmojiGroup("grid", 0, 6)
    panel:AddEmojiGroup("faces", 2, 2)
    panel:UpdatePanel()
  )");
  const std::vector<Color> shown = {kRed, kGreen, kBlue, kWhite, kCyan, kMagenta, kBlue, kWhite};
  for (int cell = 0; cell < 8; ++cell) {
    EXPECT_THAT(ColorOfCell(cell), IsColor(shown[cell])) << cell;
  }
  EXPECT_EQ(Click({0, 5, 6, 7}), "500 505 102 103");

  // The second group starts at row 1, column 2.
  const auto* faces = panel->GetTransform().Find("faces");
  ASSERT_NE(faces, nullptr);
  const auto vertices =
      faces->GetSceneObject().GetComponent<EmojiImage>()->GetCanvasRenderer().GetMesh().Vertices();
  ASSERT_EQ(vertices.size(), 8U);
  // Each group draws through a child named after its atlas, with positions counted from the
  // panel's centre. Column 2 starts at -40 + 2 * 20 = 0 and row 1 at 20 - 20 = 0, so the first
  // emoji spans (0, 0) to (20, -20).
  EXPECT_THAT(vertices[0].position, IsNear({0, 0, 1}));
  EXPECT_THAT(vertices[2].position, IsNear({20, -20, 1}));
}

TEST_F(EmojiPicker, AGroupShowsItsShareOfTheAtlas) {
  Run("panel:AddEmojiGroup('grid', 3, 2) panel:UpdatePanel()");
  EXPECT_THAT(ColorOfCell(0), IsColor(kWhite));
  EXPECT_THAT(ColorOfCell(1), IsColor(kCyan));
  EXPECT_THAT(ColorOfCell(2), IsColor(kBlack));
  std::vector<int> heard;
  // This callback joins the one from SetUp and does not replace it: the same four clicks reach
  // both lists.
  panel->SetClickCallback(Callback<void(int)>([&heard](int number) { heard.push_back(number); }));
  EXPECT_EQ(Click({0, 1, 2, 7}), "503 504 -1 -1");
  EXPECT_THAT(heard, ElementsAre(503, 504, -1, -1));

  // A change to a group shows at the next layout.
  Run("panel:AddEmojiGroup('grid', 0, 1)");
  EXPECT_THAT(ColorOfCell(1), IsColor(kCyan));
  // Adding "grid" again has replaced its range of 3 and 4 by 0 alone, so cell 1 becomes empty.
  Run("panel:UpdatePanel()");
  EXPECT_THAT(ColorOfCell(0), IsColor(kRed));
  EXPECT_THAT(ColorOfCell(1), IsColor(kBlack));
}

TEST_F(EmojiPicker, AScriptShowsAGroupThatItLaysOutItself) {
  // The corners given here cover cell 0, in coordinates from the panel's centre. GetLocalEmojiInfo
  // counts from 0 within the atlas, so 2 is the blue emoji.
  Run(R"(
    group = EmojiGroupInfo()
    group.emojiAsset = EmojiUtils.GetEmojiAsset("grid")
    local info = group.emojiAsset:GetLocalEmojiInfo(2)
    local verts = {}
    for k, at in ipairs({{-40, 20}, {-20, 20}, {-20, 0}, {-40, 0}}) do
      local v = Engine.UIVertex()
      v.position, v.uv0, v.uv1 = Engine.Vector3(at[1], at[2], 0), info.uv[k], Engine.Vector2(1, 1)
      verts[k] = v
    end
    group.emojiVerts = verts
    panel:ShowEmojiImage(group)
  )");
  EXPECT_THAT(ColorOfCell(0), IsColor(kBlue));
  EXPECT_THAT(ColorOfCell(1), IsColor(kBlack));
  // The 4 are the corners alone; startIndex and emojiCount stay 0, so ShowEmojiImage draws from
  // the corners without them.
  EXPECT_EQ(Eval<int>("#group.emojiVerts + group.startIndex + group.emojiCount"), 4);
}

TEST_F(EmojiPicker, ARemovedGroupIsNoLongerDrawn) {
  Run(R"(
    panel:AddEmojiGroup("grid", 0, 3)
    panel:AddEmojiGroup("faces", 0, 1)
    panel:UpdatePanel()
    panel:RemoveEmojiGroup("grid")
    panel:RemoveEmojiGroup("never added")
    panel:UpdatePanel()
  )");
  EXPECT_THAT(ColorOfCell(0), IsColor(kRed));  // the faces have closed up
  EXPECT_THAT(ColorOfCell(1), IsColor(kBlack));
  EXPECT_THAT(ColorOfCell(3), IsColor(kBlack));
  EXPECT_EQ(Click({0, 1}), "100 -1");

  Run("panel:AddEmojiGroup('grid', 0, 2) panel:UpdatePanel()");
  // The group added again goes behind "faces", so its two emoji take cells 1 and 2.
  EXPECT_THAT(ColorOfCell(2), IsColor(kGreen));
}

TEST_F(EmojiPicker, AGroupThatCannotBeShownStopsTheLayout) {
  // A group whose atlas fails to load is logged but still kept, and it is the layout that raises
  // the error. "faces" comes before it and is drawn by then, hence the green in cell 1.
  Run("panel:AddEmojiGroup('faces', 0, 2) panel:AddEmojiGroup('nope', 0, 1)");
  EXPECT_THAT(log.TakeErrors(), ElementsAre(StartsWith("LoadEmojiAsset nope Error!!!")));
  EXPECT_THAT(ErrorOf("panel:UpdatePanel()"), HasSubstr("no atlas"));
  EXPECT_THAT(ColorOfCell(1), IsColor(kGreen));

  // The range 6, 7, 8 runs one past the atlas, whose last local number is 7. The huge count below
  // stops at the same number 8, and in each failing case the earlier picture stays.
  Run("panel:RemoveEmojiGroup('nope') panel:AddEmojiGroup('grid', 6, 3)");
  EXPECT_THAT(ErrorOf("panel:UpdatePanel()"), HasSubstr("has no emoji 8"));
  Run("panel:AddEmojiGroup('grid', 0, 2000000000)");
  EXPECT_THAT(ErrorOf("panel:UpdatePanel()"), HasSubstr("has no emoji 8"));
  Run("panel:AddEmojiGroup('grid', 0, -1)");
  EXPECT_THAT(ErrorOf("panel:UpdatePanel()"), HasSubstr("cannot hold -1"));
  EXPECT_THAT(ColorOfCell(1), IsColor(kGreen));
  EXPECT_THAT(ErrorOf("panel:ShowEmojiImage(nil)"), Not(IsEmpty()));
}

TEST_F(EmojiPicker, TheClickMappingDividesTheWholeRectangle) {
  Run("panel:AddEmojiGroup('grid', 0, 8)");
  // Points count from the panel's centre. For (39, -1) that is 79 from the left and 21 from the
  // top, so column 3 of row 1, cell 7. At (-40, -20) the distance from the top is 40, which gives
  // row 2 of a grid that has rows 0 and 1.
  const std::pair<Vector2, int> kCases[] = {
      {{-39, 19}, 500}, {{39, 19}, 503},  {{-39, -19}, 504},
      {{39, -1}, 507},  {{-40, -20}, -1},  // the lowest edge counts as a row below the grid
  };
  Run("panel:UpdatePanel()");
  for (const auto& [point, expected] : kCases) {
    EXPECT_EQ(panel->GetClickEmojiIndex(point), expected) << point.x << ", " << point.y;
  }
  // No columns or rows, and further down a rectangle without size, leave nothing to divide by, so
  // the answer is -1 as for an empty cell.
  Run("panel:SetLayoutParams(0, 0, 0, 0, 0, 0, 20, 20)");
  EXPECT_EQ(panel->GetClickEmojiIndex({0, 0}), -1);
  Run("panel.transform.sizeDelta = Engine.Vector2(0, 0)");
  Run("panel:SetLayoutParams(4, 2, 0, 0, 0, 0, 20, 20)");
  EXPECT_EQ(panel->GetClickEmojiIndex({0, 0}), -1);
}

}  // namespace
}  // namespace kv
