/*
 * Runs the content build on the game's own content and on a tiny group, then checks what it wrote.
 * Results are mostly read back through AssetIO, the reader of the asset files, so writing and
 * loading are tested together; where repeatability matters, files are compared byte for byte.
 * Failing builds are checked for a message that names the file and field, and for an output folder
 * left as it was. The tests on tiny content work in a temporary folder, while the starter content
 * test reads the assets already built.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>

#include "TinyContent.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

using namespace hl;
using namespace hl::test;
namespace fs = std::filesystem;

namespace {

// Swaps only the first occurrence. A text that is not found fails the test, so a changed template
// cannot quietly turn a spoiled input back into a good one.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

}  // namespace

TEST(ContentBuild, StarterContentTargetsLieOnTheirPartsAndMatchTheGoals) {
  const fs::path assets = HUELOOP_ASSETS_DIR;
  auto map = AssetIO::ReadLevelMap(assets);
  ASSERT_GE(map->LevelNumsDatas.size(), 1u);
  auto pictures = AssetIO::ReadBlackWhitePictures(assets);
  // One black and white picture for each group of the map.
  EXPECT_EQ(pictures->BlackWhiteSprites.size(), map->LevelNumsDatas.size());
  for (size_t g = 0; g < map->LevelNumsDatas.size(); ++g) {
    auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(int(g)));
    // A tutorial stage shares its level's number: a group is 3 to 5 levels.
    ASSERT_GE(map->LevelNumsDatas[g].LevelNums.size(), 3u) << "group " << g;
    ASSERT_LE(map->LevelNumsDatas[g].LevelNums.size(), 5u) << "group " << g;
    for (const LevelDataPPtr& level : group->GetLevelDataPs()) {
      // The starter boards are held to between 5 and 8 cells each way.
      EXPECT_GE(level->GetBoardWidth(), 5);
      EXPECT_LE(level->GetBoardWidth(), 8);
      EXPECT_GE(level->GetBoardHeight(), 5);
      EXPECT_LE(level->GetBoardHeight(), 8);
      const auto& colors = level->GetColorModel();
      for (size_t k = 0; k < colors.size(); ++k) {
        if (colors[k].IsDestructibleBlock) continue;  // a block colour paints no part
        SpritePtr part = level->GetSpriteAtlas()->GetSprite(std::to_string(k + 1));
        // Asserted, because the part is dereferenced for each target below.
        ASSERT_TRUE(part) << "level " << level->GetLevelNum() << " part " << k + 1;
        // The start water counts towards its goal without a target.
        const int start = colors[k].IsWater ? int(level->GetWaterBoardData()->WaterPositionInBoard.size()) : 0;
        // A water colour with a goal of 12 and 3 water cells on the board at the start must have 9
        // targets. For other colours the start is 0, so targets and goal are equal.
        EXPECT_EQ(int(colors[k].Positions.size()), colors[k].ColorCount - start);
        EXPECT_GT(colors[k].Radius, 0);
        for (const LevelPointData& t : colors[k].Positions) {
          // The alpha of the part's sprite is read at the target's own position. Zero would mean
          // paint landing outside the part's shape.
          EXPECT_GT(AlphaAt(*part, t.AnchorPosition), 0) << "level " << level->GetLevelNum() << " part " << k + 1;
          for (Vec3 c : t.ChildPositions)
            EXPECT_GT(AlphaAt(*part, c), 0) << "level " << level->GetLevelNum() << " part " << k + 1 << " at " << c.x << "," << c.y;
        }
      }
    }
  }
}

// Builds the same source twice into separate folders. Anything that varies between runs, such as
// an unseeded random deal or a time stamp, would show up as a difference.
TEST(ContentBuild, SameContentBuildsByteIdenticalAssets) {
  TempDir tmp;
  ContentBuild::Build(fs::path(HUELOOP_SOURCE_DIR) / "content", tmp.path / "a");
  ContentBuild::Build(fs::path(HUELOOP_SOURCE_DIR) / "content", tmp.path / "b");
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(tmp.path / "a")) {
    if (!e.is_regular_file()) continue;
    const fs::path rel = fs::relative(e.path(), tmp.path / "a");
    // Asserted before the file is read, so a file absent from the second build is reported by its
    // name.
    ASSERT_TRUE(fs::exists(tmp.path / "b" / rel)) << rel;
    EXPECT_EQ(Slurp(e.path()), Slurp(tmp.path / "b" / rel)) << rel;
    ++files;
  }
  // An empty first build would pass the loop without comparing anything.
  EXPECT_GT(files, 0u);
}

// A level deals its random cells on its own: re-dealing an earlier group
// must not move a single dot of a later one.
TEST(ContentBuild, EditingOneGroupLeavesTheOthersDealtAsTheyWere) {
  TempDir tmp;
  const fs::path content = tmp.path / "content";
  WriteTinyContent(content);
  // Two rows of fixed dots become "?" cells, which the build deals at random: ten cells in all on
  // a board five wide.
  const std::string dealt = Replace(Replace(kGroup, "\"B O B O B\"", "\"? ? ? ? ?\""), "\"O B O B O\"", "\"? ? ? ? ?\"");
  Spit(content / "groups/late.json", dealt);
  // The fragment ends with the brace that closes its group, so the map text below adds only the
  // openings and the final brackets.
  const std::string row = R"("bgWidth": 0, "bgHeight": 0, "cellHeight": 600, "direction": "Left", "contentShift": 0, "stepPositions": [100]})";
  Spit(content / "map.json", R"({"groups": [{"group": "tiny", )" + row + R"(, {"group": "late", )" + row + "]}");
  ContentBuild::Build(content, tmp.path / "a");
  // The late group's file and the map stay the same between the two builds, so any change in the
  // late group could come only from the edit to the group before it.
  Spit(content / "groups/tiny.json", dealt);  // the first group now deals ten cells more
  ContentBuild::Build(content, tmp.path / "b");

  const std::string late = AssetIO::HeadLevelDataId(1);
  size_t files = 0;
  for (const auto& e : fs::recursive_directory_iterator(tmp.path / "a" / late)) {
    if (!e.is_regular_file()) continue;
    // Paths are taken relative to the build's root, not to the group's folder, so the same path
    // leads to the file in the second build.
    EXPECT_EQ(Slurp(e.path()), Slurp(tmp.path / "b" / fs::relative(e.path(), tmp.path / "a"))) << e.path();
    ++files;
  }
  EXPECT_GT(files, 0u);
  const auto late0 = AssetIO::ReadHeadLevelData(tmp.path / "b", late)->GetLevelDataPs()[0];
  const auto tiny0 = AssetIO::ReadHeadLevelData(tmp.path / "b", AssetIO::HeadLevelDataId(0))->GetLevelDataPs()[0];
  // Same board text in two files: each file deals its own cells.
  bool differs = false;
  // Row 0 is the bottom, so rows 3 and 4 are the top two, where the dealt cells are. One differing
  // cell out of the ten is enough.
  for (int x = 0; x < 5; ++x)
    for (int y = 3; y < 5; ++y) differs = differs || late0->GetBoardMap().GetCode(x, y) != tiny0->GetBoardMap().GetCode(x, y);
  EXPECT_TRUE(differs);
}

TEST(ContentBuild, TinyContentLoadsBack) {
  TempDir tmp;
  WriteTinyContent(tmp.path / "content");
  ContentBuild::Build(tmp.path / "content", tmp.path / "out");
  auto group = AssetIO::ReadHeadLevelData(tmp.path / "out", "LevelDataL0");
  ASSERT_EQ(group->GetCountLevels(), 1);
  const LevelDataP& level = *group->GetLevelDataPs()[0];
  EXPECT_EQ(level.GetBoardMap().GetCode(0, 4), 0);  // top-left "B"
  EXPECT_EQ(level.GetBoardMap().GetCode(1, 4), 1);  // "O"
  EXPECT_EQ(level.GetBoardMap().GetCode(2, 2), CellCode::Block);
  const auto& colors = level.GetColorModel();
  EXPECT_TRUE(colors[1].Color.Same({1, 0.6f, 0, 1}));  // taken from the drawing
  // The ball covers the middle of the back: no target of the back lands there.
  for (const LevelPointData& t : colors[0].Positions)
    for (Vec3 c : t.ChildPositions) EXPECT_GT(Vec3::Distance(c, {0, 0, 0}), 0.29f);
  EXPECT_EQ(AssetIO::ReadLevelMap(tmp.path / "out")->LevelNumsDatas[0].LevelNums, (std::vector<int>{1}));
  EXPECT_EQ(level.GetDifficulty(), "");

  // Builds again into the same output folder, so this also checks that a good build replaces the
  // earlier one.
  Spit(tmp.path / "content/groups/tiny.json", Replace(kGroup, "\"moves\": 5,", "\"moves\": 5, \"difficulty\": \"hard\","));
  ContentBuild::Build(tmp.path / "content", tmp.path / "out");
  EXPECT_EQ(AssetIO::ReadHeadLevelData(tmp.path / "out", "LevelDataL0")->GetLevelDataPs()[0]->GetDifficulty(), "hard");
}

// Spoils one thing at a time in good content and expects the build to throw. The message must hold
// both the file's name and the path of the field, with list entries counted from 0: the second
// colour of the first level is levels[0].colors[1].
TEST(ContentBuild, BadInputNamesFileAndFieldAndLeavesTheOutputAlone) {
  struct Case {
    const char* what;
    // Changes the content folder in place after the good tiny content has been written there.
    std::function<void(const fs::path&)> spoil;
    const char* file;
    const char* field;
  };
  const Case cases[] = {
      {"malformed JSON", [](const fs::path& d) { Spit(d / "groups/tiny.json", "{\"levels\": ["); }, "tiny.json", "malformed JSON"},
      {"part missing from the drawing",
       [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"ball\"", "\"moon\"")); }, "tiny.json",
       "levels[0].colors[1].part"},
      {"part without a colour",
       [](const fs::path& d) {
         // The ball stays in the drawing but loses its colour entry. There is no single entry to
         // blame, so the field named is the whole colours list.
         Spit(d / "groups/tiny.json",
              Replace(kGroup, R"(, {"key": "O", "part": "ball", "count": 4})", ""));
       },
       "tiny.json", "levels[0].colors"},
      {"uneven board", [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"B O # O B\"", "\"B O #\"")); },
       "tiny.json", "levels[0].board[2]"},
      {"unknown cell", [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"B O # O B\"", "\"B O X O B\"")); },
       "tiny.json", "levels[0].board[2]"},
      {"more targets than the part holds",
       [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"count\": 4", "\"count\": 90000")); },
       "tiny.json", "levels[0].colors[1].count"},
      {"SVG without level groups",
       [](const fs::path& d) { Spit(d / "pictures/tiny.svg", Replace(kSvg, "level-1", "layer-1")); }, "tiny.svg", "level-1"},
      {"SVG that is not XML", [](const fs::path& d) { Spit(d / "pictures/tiny.svg", "<svg"); }, "tiny.svg", "malformed"},
      {"picture outside the pictures folder",
       [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"tiny.svg\"", "\"../map.json\"")); },
       "tiny.json", "picture"},
      {"step positions that do not add up",
       [](const fs::path& d) { Spit(d / "map.json", Replace(kMap, "[100]", "[100, 200]")); }, "map.json",
       "groups[0].stepPositions"},
      {"missing moves", [](const fs::path& d) { Spit(d / "groups/tiny.json", Replace(kGroup, "\"moves\": 5,", "")); },
       "tiny.json", "levels[0].moves"},
      {"a difficulty of no band",
       [](const fs::path& d) {
         // "hard" is accepted in the test above, so it is the value that is refused here, not the
         // field.
         Spit(d / "groups/tiny.json", Replace(kGroup, "\"moves\": 5,", "\"moves\": 5, \"difficulty\": \"medium\","));
       },
       "tiny.json", "levels[0].difficulty"},
      {"a see-through dot colour",
       [](const fs::path& d) {
         // The last two hex digits are the alpha: 80 is 128 of 255, about half see-through.
         Spit(d / "groups/tiny.json", Replace(kGroup, R"("part": "ball", "count": 4)", R"("part": "ball", "count": 4, "color": "#ff000080")"));
       },
       "tiny.json", "levels[0].colors[1].color"},
  };
  for (const Case& c : cases) {
    TempDir tmp;
    WriteTinyContent(tmp.path / "content");
    // Stands for the result of an earlier build. It must survive with the same text after the
    // failure.
    Spit(tmp.path / "out/keep.txt", "earlier build");
    c.spoil(tmp.path / "content");
    try {
      ContentBuild::Build(tmp.path / "content", tmp.path / "out");
      // Reached only if nothing was thrown. It records a failure without throwing, so the checks
      // after the catch still run.
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find(c.file), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    }
    EXPECT_EQ(Slurp(tmp.path / "out/keep.txt"), "earlier build") << c.what;
    size_t entries = 0;
    // The build may work in a folder beside its output. Apart from the content, only "out" may
    // remain, so the count must be 1.
    for (auto& e : fs::directory_iterator(tmp.path)) entries += e.path().filename() != "content";
    EXPECT_EQ(entries, 1u) << c.what << ": a temporary folder was left behind";
  }
}

// Runs the real command line tool, to show that a build error becomes a non-zero exit code with
// the message on the error stream.
TEST(ContentBuild, AuthorToolExitsNonZeroWithTheMessage) {
  TempDir tmp;
  WriteTinyContent(tmp.path / "content");
  Spit(tmp.path / "content/map.json", "[");
  const std::string log = (tmp.path / "log.txt").string();
  const std::string cmd = std::string(HUELOOP_AUTHOR_EXE) + " build " + (tmp.path / "content").string() + " " +
                          (tmp.path / "out").string() + " 2> " + log;
  EXPECT_NE(std::system(cmd.c_str()), 0);
  EXPECT_NE(Slurp(log).find("map.json"), std::string::npos);
  // No output folder existed before this run, and a failed build must not create one.
  EXPECT_FALSE(fs::exists(tmp.path / "out"));
}
