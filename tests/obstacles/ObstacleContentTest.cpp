// Levels with water and glass as an author writes them, built into assets.
#include <functional>

#include "../tools/TinyContent.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

using namespace hl;
using namespace hl::test;

namespace {

// The rect ids are the names that the "part" fields in kPondGroup refer to, so renaming one here
// means renaming it there as well. Each colour of the level takes a different rect: back for the
// dots, pool for the water, pane for the glass.
const char* kPondSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100">
  <g id="level-1">
    <rect id="back" x="0" y="0" width="200" height="100" fill="#336699"/>
    <rect id="pool" x="10" y="10" width="80" height="80" fill="#55aaee"/>
    <rect id="pane" x="110" y="10" width="80" height="80" fill="#cceeff"/>
  </g>
</svg>)";
// The glass entry stands between the two dot colours.
const char* kPondGroup = R"({"picture": "pond.svg", "levels": [{"moves": 9,
  "colors": [{"key": "B", "part": "back", "count": 4}, {"kind": "glass", "part": "pane"},
             {"kind": "water", "part": "pool"}],
  "board": ["B B B B B", "B B B B B", "B B # B B", "B B B B B", "B B B B B"],
  "water": [[0, 0], [1, 0]], "glass": [[4, 4], [3, 4]]}]})";
// The group name has to match groups/pond.json, the file WritePond writes.
const char* kMap = R"({"groups": [{"group": "pond", "bgWidth": 0, "bgHeight": 0, "cellHeight": 600,
  "direction": "Left", "contentShift": 0, "stepPositions": [100]}]})";

// Swaps the first occurrence only, which is enough because each case below changes one spot. When
// the text isn't found the test fails but the string comes back unchanged, so an edit to
// kPondGroup, even of its spacing, can't leave a case quietly building the good level.
std::string Replace(std::string s, const std::string& from, const std::string& to) {
  const size_t at = s.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) s.replace(at, from.size(), to);
  return s;
}

// Lays out a whole content folder. The picture, the map and the empty scene stay the same for
// every test; the group text is the one input that varies, so a failed build comes from that text.
void WritePond(const fs::path& dir, const std::string& group) {
  Spit(dir / "pictures/pond.svg", kPondSvg);
  Spit(dir / "groups/pond.json", group);
  Spit(dir / "map.json", kMap);
  Spit(dir / "scene.json", "{}");
}

TEST(ObstacleContent, WaterAndGlassBuildIntoTheLevelWithGoalsTheBoardCanMeet) {
  TempDir tmp;
  WritePond(tmp.path / "content", kPondGroup);
  ContentBuild::Build(tmp.path / "content", tmp.path / "out");
  const auto group = AssetIO::ReadHeadLevelData(tmp.path / "out", "LevelDataL0");
  // A reference into the loaded group, which has to stay in scope as long as the level is read.
  const LevelDataP& level = *group->GetLevelDataPs()[0];
  // Both checks stop the test on failure, because the lines after them dereference the data.
  ASSERT_TRUE(level.GetWaterBoardData());
  ASSERT_TRUE(level.GetGlassBoardData());
  // Vectors compare in order, so the places must come out as the author listed them, not sorted.
  EXPECT_EQ(level.GetWaterBoardData()->WaterPositionInBoard, (std::vector<GridPos>{{0, 0}, {1, 0}}));
  EXPECT_EQ(level.GetGlassBoardData()->GlassPositionInBoard, (std::vector<GridPos>{{4, 4}, {3, 4}}));
  const auto& colors = level.GetColorModel();
  ASSERT_EQ(colors.size(), 3u);
  EXPECT_TRUE(colors[1].IsGlass);
  EXPECT_EQ(colors[1].ColorCount, 2) << "one shard per pane";
  EXPECT_EQ(colors[1].Positions.size(), 2u);
  EXPECT_TRUE(colors[2].IsWater);
  // The board has 5 x 5 = 25 places and one '#', which leaves 24. Two of those are under water
  // from the start, so 24 - 2 = 22 need a drop and a target in the picture.
  EXPECT_EQ(colors[2].ColorCount, 24) << "every place but the block is to be flooded";
  EXPECT_EQ(colors[2].Positions.size(), 22u) << "one drop per place flooded after the start";
  EXPECT_EQ(level.GetBoardMap().GetCode(0, 4), 0) << "dot colours are numbered without the glass";
}

// Each case makes one change to the good group and expects the build to throw. Indices in the
// field paths count from zero in the author's order, so the water colour, third in the list, is
// colors[2]. For the pane named twice it is the second mention, glass[1], that gets reported.
TEST(ObstacleContent, WaterAndGlassMistakesNameTheField) {
  struct Case {
    const char* what;
    std::string group;
    const char* field;
  } cases[] = {
      {"water without its colour",
       Replace(kPondGroup, R"({"kind": "water", "part": "pool"})", R"({"key": "W", "part": "pool", "count": 2})"),
       "levels[0].water"},
      {"a water colour without water", Replace(kPondGroup, R"("water": [[0, 0], [1, 0]], )", ""),
       "levels[0].colors[2].kind"},
      {"a count for water", Replace(kPondGroup, R"("part": "pool")", R"("part": "pool", "count": 3)"),
       "levels[0].colors[2].count"},
      {"a key for glass", Replace(kPondGroup, R"({"kind": "glass",)", R"({"key": "G", "kind": "glass",)"),
       "levels[0].colors[1].key"},
      {"glass on a block", Replace(kPondGroup, "[[4, 4], [3, 4]]", "[[2, 2]]"), "levels[0].glass[0]"},
      {"a place off the board", Replace(kPondGroup, "[[0, 0], [1, 0]]", "[[0, 5]]"), "levels[0].water[0]"},
      {"a pane named twice", Replace(kPondGroup, "[[4, 4], [3, 4]]", "[[4, 4], [4, 4]]"), "levels[0].glass[1]"},
      {"an unknown kind", Replace(kPondGroup, R"("kind": "glass")", R"("kind": "ice")"), "levels[0].colors[1].kind"},
  };
  // A fresh folder for each case keeps the output of one build from reaching the next.
  for (const Case& c : cases) {
    TempDir tmp;
    WritePond(tmp.path / "content", c.group);
    try {
      ContentBuild::Build(tmp.path / "content", tmp.path / "out");
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("pond.json"), std::string::npos) << c.what << ": " << message;
      // Both parts are looked for anywhere in the message, so its wording may change as long as
      // the file and the field path stay in it.
      EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    }
  }
}

}  // namespace
