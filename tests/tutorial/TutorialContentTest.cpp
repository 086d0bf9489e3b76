/*
 * Builds a tiny content folder with ContentBuild and checks both outcomes: good content reads back
 * through AssetIO as the same tutorial steps, and broken content throws an exception whose text
 * names the file and the field. Both tests start from the same JSON string, kGroup. The failing
 * variants are made from it by replacing one piece of text, so its exact spelling and spacing
 * matter as well as its meaning. Every build gets a temporary folder of its own.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "../save/TempFolder.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

using namespace hl;
using namespace hl::test;
namespace fs = std::filesystem;

namespace {

// A stage that teaches on a 2 x 2 board, then the level it belongs to.
const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <g id="level-1"><rect id="back" x="0" y="0" width="100" height="100" fill="#336699"/></g>
  <g id="level-2"><circle id="ball" cx="50" cy="50" r="30" fill="#ff9900"/></g>
</svg>)";
// Places are written [x, y], each from 0 to 1 on these boards. The loop lists its first place
// again at the end, which makes five entries for four dots. Several fragments below serve as
// search text in the table of mistakes, so reformatting this JSON breaks those cases.
const char* kGroup = R"({"picture": "tiny.svg", "levels": [
  {"stage": true, "moves": 5, "colors": [{"key": "B", "part": "back", "count": 4}],
   "board": ["B B", "B B"],
   "tutorial": {"separateLevel": true, "steps": [
     {"type": "chains", "hideUI": true, "blockSpawn": true, "chains": [
       {"path": [[0, 1], [1, 1]], "caption": "Join two."},
       {"path": [[0, 0], [0, 1], [1, 1], [1, 0], [0, 0]], "loop": true, "caption": "Close a loop.", "focus": [1, 0]}]},
     {"type": "spawn", "cells": [[1, 0], [1, 1]], "caption": "New dots."},
     {"type": "boost", "boost": "row-and-column", "cell": [0, 1], "caption": "Clear a row and a column."},
     {"type": "complete", "removeAllBlock": true}]}},
  {"moves": 9, "colors": [{"key": "O", "part": "ball", "count": 3}], "board": ["O O", "O O"]}]})";
const char* kMap = R"({"groups": [{"group": "tiny", "bgWidth": 0, "bgHeight": 0, "cellHeight": 600,
  "direction": "Left", "contentShift": 0, "stepPositions": [100]}]})";

// Changes the first occurrence only. Text that is not found fails the test and comes back
// unchanged, so a case that no longer matches kGroup is reported with the fragment it looked for.
std::string Replace(std::string text, const std::string& from, const std::string& to) {
  const size_t at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return text;
}

// Only the group's JSON varies between tests; picture, map and scene stay the same.
// create_directories also makes missing parents, so dir itself need not exist beforehand.
void WriteContent(const fs::path& dir, const std::string& group) {
  fs::create_directories(dir / "pictures");
  fs::create_directories(dir / "groups");
  WriteFile(dir / "pictures/tiny.svg", kSvg);
  WriteFile(dir / "groups/tiny.json", group);
  WriteFile(dir / "map.json", kMap);
  WriteFile(dir / "scene.json", "{}");
}

TEST(TutorialContent, AStageAndItsLevelShareOneNumberAndTheStepsLoadBack) {
  TempFolder tmp;
  WriteContent(tmp / "content", kGroup);
  ContentBuild::Build(tmp / "content", tmp / "out");
  auto group = AssetIO::ReadHeadLevelData(tmp / "out", "LevelDataL0");
  // Fatal on a wrong count, because the next two lines index both levels.
  ASSERT_EQ(group->GetCountLevels(), 2);
  const LevelDataP& stage = *group->GetLevelDataPs()[0];
  const LevelDataP& level = *group->GetLevelDataPs()[1];
  EXPECT_EQ(stage.GetLevelNum(), 0);
  EXPECT_EQ(level.GetLevelNum(), 0);
  EXPECT_EQ(level.GetTutorial(), nullptr);
  // The group holds two levels but the map lists one number for it: the stage takes no number of
  // its own. The map's number is 1 where the levels themselves carry 0.
  EXPECT_EQ(AssetIO::ReadLevelMap(tmp / "out")->LevelNumsDatas[0].LevelNums, (std::vector<int>{1}));

  ASSERT_NE(stage.GetTutorial(), nullptr);
  const TutorialData& t = *stage.GetTutorial();
  EXPECT_TRUE(t.IsSeparateLevel());
  ASSERT_EQ(t._tutorialSteps.size(), 4u);
  // std::get throws when the step holds another type, so these calls also check that the steps
  // kept their order.
  const auto& chains = std::get<LearningHardMoveStepData>(t._tutorialSteps[0]);
  EXPECT_TRUE(chains._hideGameUIElements);
  EXPECT_TRUE(chains._blockSpawn);
  ASSERT_EQ(chains._pathsDatas.size(), 2u);
  EXPECT_EQ(chains._pathsDatas[0].GetPathsVector2Int(), (std::vector<GridPos>{{0, 1}, {1, 1}}));
  EXPECT_EQ(chains._pathsDatas[1].GetPathsVector2Int().size(), 5u);
  // Flags, captions and focus places run parallel to the paths, one entry per chain. The first
  // chain gives neither "loop" nor "focus" and reads back as false and nullopt.
  EXPECT_EQ(chains._isSquare, (std::vector<bool>{false, true}));
  EXPECT_EQ(chains._description, (std::vector<std::string>{"Join two.", "Close a loop."}));
  EXPECT_EQ(chains._focus, (std::vector<std::optional<GridPos>>{std::nullopt, GridPos{1, 0}}));
  const auto& spawn = std::get<TutorialNextSpawnStepData>(t._tutorialSteps[1]);
  EXPECT_EQ(spawn._notEmptyPos, (std::vector<GridPos>{{1, 0}, {1, 1}}));
  EXPECT_EQ(spawn._description, "New dots.");
  const auto& boost = std::get<TutorialBoostStepData>(t._tutorialSteps[2]);
  EXPECT_EQ(boost._boostType, BoostType::RemoveLRTBDots);
  EXPECT_EQ(boost._cell, (GridPos{0, 1}));
  EXPECT_EQ(boost._description, "Clear a row and a column.");
  EXPECT_TRUE(std::get<TutorialCompleteStepData>(t._tutorialSteps[3])._removeAllBlock);
}

// Each case spoils one thing in content that otherwise builds. For example, [0, 1] to [1, 0] is a
// diagonal, so the second place, path[1], is blamed; [0, 2] is a neighbour of [0, 1] but lies
// above a board whose rows are 0 and 1.
TEST(TutorialContent, MistakesInATutorialNameTheField) {
  const struct {
    const char* what;
    const char* from;
    const char* to;
    // Searched for as a part of the message, so a case may give just the tail of the field's full
    // path.
    const char* field;
  } cases[] = {
      {"a chain that jumps", "[[0, 1], [1, 1]]", "[[0, 1], [1, 0]]", "tutorial.steps[0].chains[0].path[1]"},
      {"a place off the board", "[[0, 1], [1, 1]]", "[[0, 1], [0, 2]]", "tutorial.steps[0].chains[0].path[1]"},
      {"a loop that does not come back", "[1, 0], [0, 0]], \"loop\"", "[1, 0]], \"loop\"", "chains[1].path"},
      {"a chain of one dot", "[[0, 1], [1, 1]]", "[[0, 1]]", "chains[0].path"},
      {"a spawn without cells", "[[1, 0], [1, 1]]", "[]", "steps[1].cells"},
      {"an unknown step", "\"type\": \"complete\"", "\"type\": \"finish\"", "steps[3].type"},
      {"a focus off the board", "\"focus\": [1, 0]", "\"focus\": [2, 0]", "chains[1].focus"},
      {"an unknown boost", "\"row-and-column\"", "\"bomb\"", "steps[2].boost"},
      {"a boost lesson without its cell", "\"cell\": [0, 1], ", "", "steps[2].cell"},
      {"a boost lesson's cell off the board", "\"cell\": [0, 1]", "\"cell\": [0, -1]", "steps[2].cell"},
      {"a stage without a level after it", "{\"moves\": 9,", "{\"stage\": true, \"tutorial\": {\"steps\": [{\"type\": \"complete\"}]}, \"moves\": 9,",
       "levels[1].stage"},
  };
  for (const auto& c : cases) {
    TempFolder tmp;
    WriteContent(tmp / "content", Replace(kGroup, c.from, c.to));
    try {
      ContentBuild::Build(tmp / "content", tmp / "out");
      // Reached only when Build returned without throwing. The failure is not fatal, so the
      // remaining cases still run.
      ADD_FAILURE() << c.what << ": built";
    } catch (const std::exception& e) {
      const std::string message = e.what();
      EXPECT_NE(message.find("tiny.json"), std::string::npos) << c.what << ": " << message;
      EXPECT_NE(message.find(c.field), std::string::npos) << c.what << ": " << message;
    }
  }
}

}  // namespace
