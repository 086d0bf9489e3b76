// A level using every cell kind, written as an author writes it, built into
// assets and played through fed pointer events: each mechanic once.
#include <functional>

#include "../tools/TinyContent.h"
#include "ObstacleFixture.h"
#include "engine/HexColor.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

using namespace hl;
using namespace hl::test;

namespace {

// The ids of the shapes are what the "part" fields of the group name, so renaming one here breaks
// the group below.
const char* kHarbourSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="300" height="200">
  <g id="level-1">
    <rect id="sky" x="0" y="0" width="300" height="200" fill="#88bbee"/>
    <rect id="sea" x="0" y="120" width="300" height="80" fill="#2266aa"/>
    <rect id="sand" x="0" y="100" width="120" height="30" fill="#eedd99"/>
    <circle id="sun" cx="230" cy="50" r="35" fill="#ffcc33"/>
    <rect id="boat" x="140" y="90" width="60" height="30" fill="#aa5533"/>
  </g>
</svg>)";
// K is the anchor colour; column 4's bottom leads through a teleport to the
// top of column 5, which fills through it.
const char* kHarbourGroup = R"({"picture": "harbour.svg", "pro": true, "levels": [{"moves": 20,
  "colors": [{"key": "R", "part": "sky", "count": 30}, {"key": "G", "part": "sea", "count": 30},
             {"key": "B", "part": "sand", "count": 30}, {"key": "Y", "part": "sun", "count": 30},
             {"key": "K", "part": "boat", "count": 1, "anchor": true}],
  "blockColor": "#8d6e63",
  "board": [
    "G  G  G  G  R  R",
    "[] B  *  .  #  =",
    "R  +  R  R  B  G",
    "K  [v 0  0  B  G",
    "R  R  B  _  Y  R"],
  "teleports": [{"mouth": [4, 0], "exit": [5, 4]}]}]})";
// One step position for the group's one level; the group name leads to groups/harbour.json.
const char* kMap = R"({"groups": [{"group": "harbour", "bgWidth": 0, "bgHeight": 0, "cellHeight": 600,
  "direction": "Left", "contentShift": 0, "stepPositions": [100]}]})";

// Changes the first match alone. Text that is not found fails the test, so an edit of the harbour
// group cannot leave a case quietly building the unchanged level.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Writes the same four files each time, so in a loop of cases only the group differs from one
// build to the next.
void WriteHarbour(const fs::path& dir, const std::string& group) {
  Spit(dir / "pictures/harbour.svg", kHarbourSvg);
  Spit(dir / "groups/harbour.json", group);
  Spit(dir / "map.json", kMap);
  Spit(dir / "scene.json", "{}");
}

// Keeps the authored files in "content" and the build's result in "out", both under the test's own
// folder.
class MechanicsContent : public ObstacleFixture {
 protected:
  // Reads the level back from the built assets, so the tests see what survived writing and
  // reading. The group and the level are both the first, hence L0 and index 0.
  LevelDataPPtr BuildLevel(std::vector<std::string>* warnings = nullptr) {
    WriteHarbour(dir_ / "content", kHarbourGroup);
    auto w = ContentBuild::Build(dir_ / "content", dir_ / "out");
    if (warnings) *warnings = w;
    return AssetIO::ReadHeadLevelData(dir_ / "out", "LevelDataL0")->GetLevelDataPs()[0];
  }
  // The release, its refill and any anchor collection it led to are over.
  void Settle() {
    // Runs at least one frame even when nothing is refilling. A failed wait ends this helper but
    // not the test that called it.
    Frame();
    ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  }
  // Gives no value where there is no cell, as in a hole. A check that a status is not X therefore
  // passes both for a refilled place and for one left without a cell.
  std::optional<CellStatus> StatusAt(int x, int y) {
    const Cell* c = board->GetCell(x, y);
    return c ? std::optional(c->GetCellStatus()) : std::nullopt;
  }
};

TEST_F(MechanicsContent, EveryCellKindBuildsIntoTheLevelData) {
  std::vector<std::string> warnings;
  const LevelDataPPtr level = BuildLevel(&warnings);
  // front() is evaluated only when the check fails, that is when there is a warning to show.
  EXPECT_TRUE(warnings.empty()) << warnings.front();
  const BoardMap& map = level->GetBoardMap();
  // Five rows, so the first string is y = 4 and the last is y = 0.
  const int top = 4;
  // A dot's code is the place of its colour in "colors": R is 0, G is 1, and so on up to K with 4.
  EXPECT_EQ(map.GetCode(0, top), 1);  // G
  EXPECT_EQ(map.GetCode(0, 3), CellCode::DestructibleBlock);
  EXPECT_EQ(map.GetCode(2, 3), CellCode::FireDot);
  EXPECT_EQ(map.GetCode(3, 3), CellCode::Empty);
  EXPECT_EQ(map.GetCode(4, 3), CellCode::Block);
  EXPECT_EQ(map.GetCode(5, 3), CellCode::BorderBlock);
  EXPECT_EQ(map.GetCode(1, 2), CellCode::Universal);
  EXPECT_EQ(map.GetCode(0, 1), 4);  // K, the fifth dot colour
  EXPECT_EQ(map.GetCode(1, 1), CellCode::DestructibleBlockBot);
  EXPECT_TRUE(CellCode::IsPlainWhite(map.GetCode(2, 1)));
  EXPECT_EQ(map.GetCode(3, 0), CellCode::Hole);
  ASSERT_EQ(level->GetTeleports().size(), 1u);
  EXPECT_EQ(level->GetTeleports()[0]._inPos, (GridPos{4, 0}));
  EXPECT_EQ(level->GetTeleports()[0]._outPos, (GridPos{5, 4}));
  EXPECT_TRUE(level->GetProPic()) << "the group's pro flag reaches its levels";
  const auto& colors = level->GetColorModel();
  // Five listed colours and the block colour added behind them.
  ASSERT_EQ(colors.size(), 6u);
  EXPECT_TRUE(colors[4].IsAnchor);
  EXPECT_EQ(colors[4].Positions.size(), 1u) << "an anchor colour gets its paint targets";
  EXPECT_TRUE(colors[5].IsDestructibleBlock) << "the block colour comes after every part";
  EXPECT_TRUE(colors[5].Color.Same(*HexColor("#8d6e63")));
}

TEST_F(MechanicsContent, EachMechanicDoesItsThingThroughThePointer) {
  board->Initialization(nullptr, BuildLevel());
  Settle();
  EXPECT_TRUE(At(0, 3).GetColor().Same(*HexColor("#8d6e63"))) << "destructible blocks wear the block colour";
  EXPECT_EQ(board->GetCell(3, 0), nullptr) << "a hole has no cell";

  // A universal dot joins the red chain; the plain block above it and the
  // fire dot beside it go, the block that breaks only from below stays.
  Release({{0, 2}, {1, 2}, {2, 2}, {3, 2}});
  Settle();
  EXPECT_NE(StatusAt(0, 3), CellStatus::DestructibleBlock);
  EXPECT_NE(StatusAt(2, 3), CellStatus::FireDot);
  // This block lies under the universal dot at (1, 2), so the chain reached it from above, the
  // side it does not break from.
  EXPECT_EQ(StatusAt(1, 1), CellStatus::DestructibleBlockBot);
  EXPECT_EQ(StatusAt(3, 3), CellStatus::Empty) << "an empty place takes no falling dot";

  // White dots chain together, and their places stay empty.
  Release({{2, 1}, {3, 1}});
  Settle();
  // The refill is over by now, so no cell means that nothing from the rows above has dropped in.
  EXPECT_EQ(board->GetCell(2, 1), nullptr);
  EXPECT_EQ(board->GetCell(3, 1), nullptr);

  // The chain under the directional block breaks it, and the anchor sinks to
  // the bottom and is collected into its part.
  const int anchorTargets = int(board->GetPaintComponent().GetPaintLevelDatas()[4].PositionsDatas.size());
  // Exactly the one target that "count": 1 asks for; the check after the release expects it to be
  // used up.
  ASSERT_EQ(anchorTargets, 1);
  // These two dots lie directly below the directional block at (1, 1) and the anchor at (0, 1), so
  // one release both breaks the block from below and lets the anchor fall to y = 0.
  Release({{0, 0}, {1, 0}});
  Settle();
  EXPECT_NE(StatusAt(1, 1), CellStatus::DestructibleBlockBot);
  EXPECT_EQ(board->GetPaintComponent().GetPaintLevelDatas()[4].PositionsDatas.size(), 0u);
  // Looks at the whole board, so an anchor that stayed behind or came in with the refill would be
  // found too.
  for (int x = 0; x < 6; ++x)
    for (int y = 0; y < 5; ++y) EXPECT_NE(StatusAt(x, y), CellStatus::Anchor) << x << "," << y;

  // Column 5 fills through the teleport: the dot in column 4's mouth comes
  // out at the top of column 5; the border block and the wall stay.
  Cell* mouth = board->GetCell(4, 0);
  // Keeps the cell itself, because after the release another dot may stand at (4, 0). Two places
  // come free in column 5, and the dots to fill them enter through its exit.
  ASSERT_NE(mouth, nullptr);
  Release({{5, 1}, {5, 2}});
  Settle();
  EXPECT_EQ(mouth->GetMapPos().x, 5) << "the mouth's dot left through the exit";
  EXPECT_EQ(StatusAt(5, 3), CellStatus::BorderBlock);
  EXPECT_EQ(StatusAt(4, 3), CellStatus::Block);
}

// The boat's part filled by water from the top-left corner instead of anchors.
std::string WaterHarbour(const std::string& start) {
  // Three edits that belong together: the K entry becomes water for the same part, the start
  // places go in before the block colour, and the K on the board becomes R because its key is
  // gone. start is a list of [x, y] pairs without outer brackets, such as "[0, 4], [5, 3]".
  return Replace(Replace(Replace(kHarbourGroup, R"({"key": "K", "part": "boat", "count": 1, "anchor": true})",
                                 R"({"kind": "water", "part": "boat"})"),
                         R"("blockColor")", R"("water": [)" + start + R"(], "blockColor")"),
                 "K  [v", "R  [v");
}

TEST_F(MechanicsContent, WaterGoalCountsThePlacesADotCanLeave) {
  WriteHarbour(dir_ / "content", WaterHarbour("[0, 4]"));
  ContentBuild::Build(dir_ / "content", dir_ / "out");
  const LevelDataPPtr level = AssetIO::ReadHeadLevelData(dir_ / "out", "LevelDataL0")->GetLevelDataPs()[0];
  // Water took K's place in the list, so it is still entry 4.
  const ColorModel& water = level->GetColorModel()[4];
  ASSERT_TRUE(water.IsWater);
  // 30 places less the wall, the border block, the empty place and the hole;
  // the start water is delivered already and paints nothing.
  EXPECT_EQ(water.ColorCount, 26);
  // 30 - 4 = 26 places count towards the goal, and the one start place at (0, 4) takes away a
  // target: 26 - 1 = 25.
  EXPECT_EQ(int(water.Positions.size()), 25);
  board->Initialization(nullptr, level);
  Settle();
  // The build and the running board count separately; if they differed, the picture would wait for
  // drops that do not come or be full too early.
  EXPECT_EQ(Water().GetRequareWater(), water.ColorCount) << "the picture waits for as many drops as the board sends";
}

TEST_F(MechanicsContent, MistakesNameTheLevelAndField) {
  // Each case spoils the working group and names the JSON path the error must contain. Positions
  // are [x, y] from the bottom left, but board[3] counts strings from the top, so it is the row at
  // y = 1. The ring runs from the exit at (5, 4) down to the mouth at (5, 0), out at (4, 4) and
  // down to the first mouth at (4, 0).
  struct Case {
    const char* what;
    std::string group;
    const char* field;
  } cases[] = {
      {"a teleport off the board", Replace(kHarbourGroup, R"("mouth": [4, 0])", R"("mouth": [6, 0])"),
       "levels[0].teleports[0].mouth"},
      {"a teleport onto a hole", Replace(kHarbourGroup, R"("exit": [5, 4])", R"("exit": [3, 0])"),
       "levels[0].teleports[0].exit"},
      {"a teleport onto a wall", Replace(kHarbourGroup, R"("exit": [5, 4])", R"("exit": [4, 3])"),
       "levels[0].teleports[0].exit"},
      {"teleports in a ring",
       Replace(kHarbourGroup, R"("exit": [5, 4]})", R"("exit": [5, 4]}, {"mouth": [5, 0], "exit": [4, 4]})"),
       "levels[0].teleports"},
      {"two teleports from one mouth",
       Replace(kHarbourGroup, R"("exit": [5, 4]})", R"("exit": [5, 4]}, {"mouth": [4, 0], "exit": [0, 4]})"),
       "levels[0].teleports[1].mouth"},
      {"a teleport without its exit", Replace(kHarbourGroup, R"(, "exit": [5, 4])", ""),
       "levels[0].teleports[0].exit"},
      {"an anchor colour without a part", Replace(kHarbourGroup, R"("key": "K", "part": "boat",)", R"("key": "K",)"),
       "levels[0].colors[4].part"},
      {"an anchor flag on water",
       Replace(Replace(kHarbourGroup, R"({"key": "K", "part": "boat", "count": 1, "anchor": true})",
                       R"({"kind": "water", "part": "boat", "anchor": true})"),
               R"("blockColor")", R"("water": [[0, 4]], "blockColor")"),
       "levels[0].colors[4].anchor"},
      {"start water in a hole", WaterHarbour("[3, 0]"), "levels[0].water[0]"},
      {"start water on a border block", WaterHarbour("[0, 4], [5, 3]"), "levels[0].water[1]"},
      {"an anchor flag that is no flag", Replace(kHarbourGroup, R"("anchor": true)", R"("anchor": "yes")"),
       "levels[0].colors[4].anchor"},
      {"a sign the legend does not know", Replace(kHarbourGroup, "[v", "[x"), "levels[0].board[3]"},
      {"a key that is no letter", Replace(kHarbourGroup, R"("key": "Y")", R"("key": "*")"), "levels[0].colors[3].key"},
      {"a block colour that is no colour", Replace(kHarbourGroup, "#8d6e63", "brown"), "levels[0].blockColor"},
      {"a block colour without blocks",
       Replace(Replace(kHarbourGroup, "[] B", "G  B"), "[v 0", "B  0"), "levels[0].blockColor"},
      {"a pro flag that is no flag", Replace(kHarbourGroup, R"("pro": true)", R"("pro": 1)"), "pro"},
  };
  for (const Case& c : cases) {
    WriteHarbour(dir_ / "content", c.group);
    try {
      ContentBuild::Build(dir_ / "content", dir_ / "out");
      // Does not stop the test, so the remaining cases still run and report.
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("harbour.json"), std::string::npos) << c.what << ": " << message;
      // Looks for the path inside the message, so the wording around it may change but the path
      // may not.
      EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    }
  }
}

TEST_F(MechanicsContent, WhatCanNeverPlayAsWrittenBuildsWithAWarning) {
  // These levels are legal but hold something that cannot happen: a block whose breaking side has
  // no neighbour in the top row, at the left edge or over the hole at (3, 0), or two K anchors on
  // the board where the colour collects one.
  struct Case {
    const char* what;
    std::string group;
    const char* field;
  } cases[] = {
      {"breaks from above, in the top row", Replace(kHarbourGroup, R"("G  G  G  G  R  R")", R"("[^ G  G  G  R  R")"),
       "levels[0].board[0]"},
      {"breaks from the left, at the left edge", Replace(kHarbourGroup, R"("R  +  R)", R"("[< +  R)"),
       "levels[0].board[2]"},
      {"breaks from below, over the hole", Replace(kHarbourGroup, R"("K  [v 0  0)", R"("K  [v 0  [v)"),
       "levels[0].board[3]"},
      {"more anchors on the board than the colour collects", Replace(kHarbourGroup, R"("R  R  B  _)", R"("K  R  B  _)"),
       "levels[0].colors[4].count"},
  };
  for (const Case& c : cases) {
    WriteHarbour(dir_ / "content", c.group);
    const std::vector<std::string> warnings = ContentBuild::Build(dir_ / "content", dir_ / "out");
    // Exactly one warning: the change is noticed and nothing else in the level is complained
    // about. It also guards the index below, and it ends the test at the first case that fails.
    ASSERT_EQ(warnings.size(), 1u) << c.what;
    EXPECT_NE(warnings[0].find("harbour.json"), std::string::npos) << warnings[0];
    EXPECT_NE(warnings[0].find(c.field), std::string::npos) << c.what << ": " << warnings[0];
  }
}

}  // namespace
