/*
 * Checks that broken asset files are refused with a message that leads to the fault. Each entry of
 * kCases edits the JSON of a good group, and BrokenAsset writes that group, applies the edit,
 * reads the file back and looks for the expected pieces in the error. AssetFiles covers what such
 * an edit cannot show: cut-off JSON, an unreadable picture, unknown ids and formats, and a writer
 * that must refuse a broken group.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>

#include "LevelFixture.h"
#include "records/LevelValidator.h"

using namespace hl;
using namespace hl::test;
using Json = nlohmann::ordered_json;

namespace {

struct BrokenCase {
  const char* name;
  std::function<void(Json& group)> breakIt;  // edits LevelDataL0/group.json
  // All the pieces must occur in the one message, in whatever order.
  std::vector<std::string> expected;         // parts of the message
};

// GoogleTest finds this by the namespace of its argument, so it has to stay beside BrokenCase.
// Without it a failing case would be printed as raw bytes.
void PrintTo(const BrokenCase& c, std::ostream* os) { *os << c.name; }

// Returns a reference, so an edit made through it changes the group itself.
Json& LevelOf(Json& group) { return group["_levels"][0]; }

// Must stand above kCases: globals of one file are set up in order, and the cases copy this text.
const std::string kLevel = "LevelDataL0/group.json: level 0 (step 0)";

// The fixture's level is 3 x 3: columns {0,1,0}, {1,0,1}, {0,-1,1}, red with
// 2 targets and blue with 3, parts "1" and "2".
const BrokenCase kCases[] = {
    {"map with a short column",
     [](Json& g) { LevelOf(g)["_boardMap"][1].erase(2); },
     {kLevel, "_boardMap[1]", "2 rows, but _boardHeight is 3"}},
    {"map with a missing column",
     [](Json& g) { LevelOf(g)["_boardMap"].erase(2); },
     {kLevel, "_boardMap", "2 columns, but _boardWidth is 3"}},
    {"part numbering gap",
     [](Json& g) { LevelOf(g)["_spriteAtlas"][1]["name"] = "3"; },
     {kLevel, "_spriteAtlas", "part \"3\" follows a gap", "no part \"2\""}},
    {"ordinary entry whose targets differ from its count",
     [](Json& g) { LevelOf(g)["_colorModel"][1]["ColorCount"] = 2; },
     {kLevel, "_colorModel[1].ColorCount", "2, but Positions holds 3"}},
    {"anchor entry whose targets differ from its count",
     [](Json& g) {
       // Red has two targets, so a count of 5 cannot match. Being an anchor does not free an entry
       // from that rule.
       LevelOf(g)["_colorModel"][0]["IsAnchor"] = true;
       LevelOf(g)["_colorModel"][0]["ColorCount"] = 5;
     },
     {kLevel, "_colorModel[0].ColorCount", "5, but Positions holds 2"}},
    {"goal counts that can never complete the level",
     [](Json& g) {
       // A copy of the red entry turned into a block. It has no targets but a count of 1, so the
       // goal becomes 2 + 3 + 1 = 6 while the level can hand out only 5.
       Json block = LevelOf(g)["_colorModel"][0];
       block["IsDestructibleBlock"] = true;
       block["Positions"] = Json::array();
       block["ColorCount"] = 1;
       LevelOf(g)["_colorModel"].push_back(block);
     },
     {kLevel, "_colorModel", "add up to 6 (_fullCount)", "hands out 5"}},
    {"water goal without its start cells",
     [](Json& g) {
       // The goal becomes 2 + 3 + 4 = 9. Targets give 2 + 3 + 2 = 7, and the two start cells that
       // would fill the gap are not on the board.
       Json water = LevelOf(g)["_colorModel"][0];
       water["IsWater"] = true;
       water["ColorCount"] = 4;  // two targets, and two start cells are missing
       LevelOf(g)["_colorModel"].push_back(water);
       // The added entry is not a block, so it gets a part of its own, named "3" to continue the
       // numbering. That leaves the goal count as the fault.
       LevelOf(g)["_spriteAtlas"].push_back(LevelOf(g)["_spriteAtlas"][0]);
       LevelOf(g)["_spriteAtlas"][2]["name"] = "3";
     },
     {kLevel, "_fullCount", "add up to 9", "hands out 7"}},
    {"teleports that chain into a cycle",
     [](Json& g) {
       // Teleport 0 comes out in column 1, where teleport 1 goes in, and that one comes out in
       // column 0, above the entrance of teleport 0. The expected text leaves the index open,
       // since either of them may be named.
       LevelOf(g)["_teleports"] = Json::parse(R"([{"_inPos": [0, 0], "_outPos": [1, 2]},
                                                 {"_inPos": [1, 0], "_outPos": [0, 2]}])");
     },
     {kLevel, "_teleports[", "cycle"}},
    {"teleport into itself",
     [](Json& g) { LevelOf(g)["_teleports"] = Json::parse(R"([{"_inPos": [2, 0], "_outPos": [2, 0]}])"); },
     {kLevel, "_teleports[0]", "cycle (0 -> 0)"}},
    {"teleport end on a hole",
     [](Json& g) {
       // The fixture has colour 1 here. Only the exit is moved onto a hole, so the message must
       // name _outPos.
       LevelOf(g)["_boardMap"][2][2] = -5;
       LevelOf(g)["_teleports"] = Json::parse(R"([{"_inPos": [0, 0], "_outPos": [2, 2]}])");
     },
     {kLevel, "_teleports[0]._outPos", "(2, 2) is a hole"}},
    {"teleport end outside the board",
     [](Json& g) { LevelOf(g)["_teleports"] = Json::parse(R"([{"_inPos": [3, 0], "_outPos": [2, 2]}])"); },
     {kLevel, "_teleports[0]._inPos", "(3, 0) is outside the board"}},
    {"water start outside the board",
     [](Json& g) { LevelOf(g)["_waterBoardData"] = Json::parse("[[0, 0], [0, -1]]"); },
     {kLevel, "_waterBoardData[1]", "outside the board"}},
    {"field of the wrong type",
     [](Json& g) { LevelOf(g)["_moves"] = "ten"; },
     {kLevel, "_moves", "expected an integer"}},
    {"missing field",
     [](Json& g) { LevelOf(g)["_colorModel"][1].erase("Radius"); },
     {kLevel, "_colorModel[1].Radius", "missing"}},
    {"level from another group",
     [](Json& g) { LevelOf(g)["_headLevelDataId"] = 3; },
     {kLevel, "_headLevelDataId", "in group 0"}},
    {"unknown tutorial step",
     [](Json& g) {
       LevelOf(g)["_tutorial"] = Json::parse(R"({"_separateLevel": false, "_tutorialSteps": [{"type": "RunShell"}]})");
     },
     {kLevel, "_tutorial._tutorialSteps[0].type", "unknown tutorial step \"RunShell\""}},
    {"board wider than a screen shows",
     [](Json& g) {
       LevelOf(g)["_boardWidth"] = 21;
       // Adds 18 columns to the 3 there are, so the map agrees with the width of 21 and the width
       // limit is the only rule broken.
       for (int i = 3; i < 21; ++i) LevelOf(g)["_boardMap"].push_back(LevelOf(g)["_boardMap"][0]);
     },
     {kLevel, "_boardWidth", "must be 1 to 20, is 21"}},
    {"no moves to play",
     [](Json& g) { LevelOf(g)["_moves"] = 0; },
     {kLevel, "_moves", "must be 1 to 9999, is 0"}},
    {"cell of a colour the level does not have",
     [](Json& g) { LevelOf(g)["_boardMap"][1][1] = 7; },
     {kLevel, "_boardMap[1][1]", "colour 7, but the level has 2 colour entries"}},
    {"lesson chain off the board",
     [](Json& g) {
       // The board has rows 0 to 2. The first cell is fine and the second is not, so the path ends
       // in [0][1].
       LevelOf(g)["_tutorial"] = Json::parse(R"({"_separateLevel": false, "_tutorialSteps": [{"type": "LearningHardMoveStep",
           "_pathsDatas": [[[0, 0], [0, 9]]], "_description": ["x"], "_isSquare": [false],
           "_hideGameUIElements": false, "_blockSpawn": false}]})");
     },
     {kLevel, "_tutorial._tutorialSteps[0]._pathsDatas[0][1]", "(0, 9) is outside the board"}},
    {"boost lesson's cell off the board",
     [](Json& g) {
       // The file holds a single pair, yet the message names it as _cell[0].
       LevelOf(g)["_tutorial"] = Json::parse(R"({"_separateLevel": false, "_tutorialSteps": [{"type": "TutorialBoostStep",
           "_boostType": 1, "_cell": [0, 9], "_description": "x"}]})");
     },
     {kLevel, "_tutorial._tutorialSteps[0]._cell[0]", "(0, 9) is outside the board"}},
    {"lesson chain past the integer range",
     [](Json& g) {
       // 4294967296 is 2 to the power of 32. Cut down to 32 bits it would become row 0, a valid
       // cell, so the range must be checked before the value is narrowed.
       LevelOf(g)["_tutorial"] = Json::parse(R"({"_separateLevel": false, "_tutorialSteps": [{"type": "LearningHardMoveStep",
           "_pathsDatas": [[[0, 0], [0, 4294967296]]], "_description": ["x"], "_isSquare": [false],
           "_hideGameUIElements": false, "_blockSpawn": false}]})");
     },
     {kLevel, "integer out of range"}},
    {"group that ends on a tutorial stage",
     [](Json& g) {
       // The group has a single level, so no step can follow the stage.
       LevelOf(g)["_tutorial"] = Json::parse(
           R"({"_separateLevel": false, "_tutorialSteps": [{"type": "TutorialCompleteStep", "_removeAllBlock": false}]})");
     },
     {kLevel, "_tutorial", "ends as a stage, but no step of the group follows it"}},
    {"sprite file outside the assets folder",
     [](Json& g) { g["_linear"]["file"] = "../../etc/passwd"; },
     {"LevelDataL0/group.json", "_linear.file", "may not leave"}},
    {"group without line art",
     [](Json& g) { g["_linear"] = nullptr; },
     {"LevelDataL0/group.json", "_linear", "no line art"}},
};

class BrokenAsset : public TempAssets, public ::testing::WithParamInterface<BrokenCase> {};

TEST_P(BrokenAsset, FailsWithFileLevelAndField) {
  // The group is written whole and broken afterwards in the file, because the writer itself
  // refuses a broken group.
  AssetIO::WriteHeadLevelData(root, Group(0, {SimpleLevel()}));
  auto file = root / "LevelDataL0" / "group.json";
  Json group;
  {
    // The inner block closes the file before it is opened again for writing.
    std::ifstream in(file);
    group = Json::parse(in);
  }
  GetParam().breakIt(group);
  // The unnamed stream is closed at the end of this statement, so the read below sees the full
  // text.
  std::ofstream(file) << group.dump(1);

  try {
    AssetIO::ReadHeadLevelData(root, "LevelDataL0");
    // Reached only when the read did not throw. An exception of another type is not caught here
    // and fails the test too.
    FAIL() << "the broken asset loaded";
  } catch (const AssetError& e) {
    for (const std::string& part : GetParam().expected) EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what() << "\n  lacks: " << part;
  }
}

// This adds "Rules/" to the suite name and an index after a slash to the test name, the slashes
// that TempAssets replaces in its folder name.
INSTANTIATE_TEST_SUITE_P(Rules, BrokenAsset, ::testing::ValuesIn(kCases));

class AssetFiles : public TempAssets {
 protected:
  // Runs the read and returns the text of its AssetError. Other exceptions pass through and fail
  // the test.
  std::string ErrorOf(const std::function<void()>& read) {
    try {
      read();
    } catch (const AssetError& e) {
      return e.what();
    }
    return "";
  }
};

TEST_F(AssetFiles, MalformedJsonNamesTheFile) {
  AssetIO::WriteHeadLevelData(root, Group(0, {SimpleLevel()}));
  // The text stops inside the list of levels, so parsing fails before any field is checked.
  std::ofstream(root / "LevelDataL0" / "group.json") << R"({"format": 1, "_levelId": 0, "_levels": [)";
  std::string error = ErrorOf([&] { AssetIO::ReadHeadLevelData(root, "LevelDataL0"); });
  EXPECT_NE(error.find("LevelDataL0/group.json: malformed JSON"), std::string::npos) << error;
}

TEST_F(AssetFiles, UnreadablePartNamesTheFileAndSprite) {
  AssetIO::WriteHeadLevelData(root, Group(0, {SimpleLevel()}));
  // Part "2" is the second in the atlas, hence index 1 in the message.
  std::ofstream(root / "LevelDataL0" / "step0" / "2.png") << "not a picture";
  std::string error = ErrorOf([&] { AssetIO::ReadHeadLevelData(root, "LevelDataL0"); });
  EXPECT_NE(error.find("LevelDataL0/group.json: level 0 (step 0): _spriteAtlas[1]: cannot read 2.png"), std::string::npos)
      << error;
}

TEST_F(AssetFiles, MissingIdSaysWhichId) {
  AssetIO::WriteHeadLevelData(root, Group(0, {SimpleLevel()}));
  // The first id is well formed but has no file. The others lack a number, have a leading zero or
  // a minus sign, contain a path, or lack the prefix. Each must be reported as an unknown id, so a
  // odd spelling never reaches another group's folder.
  for (const char* id : {"LevelDataL9", "LevelDataL", "LevelDataL00", "LevelDataL-1", "LevelDataL../LevelDataL0", "Fox"})
    EXPECT_NE(ErrorOf([&] { AssetIO::ReadHeadLevelData(root, id); }).find("no asset with id \"" + std::string(id) + "\""),
              std::string::npos)
        << id;
  EXPECT_NE(ErrorOf([&] { AssetIO::ReadLevelLink(root, "Level3"); }).find("no asset with id \"Level3\""), std::string::npos);
  EXPECT_NE(ErrorOf([&] { AssetIO::ReadLevelMap(root); }).find("no asset with id \"LevelMap\""), std::string::npos);
}

TEST_F(AssetFiles, UnknownFormatIsRefused) {
  // A valid map is written first and then replaced, so the format number is what the reader
  // objects to.
  AssetIO::WriteLevelMap(root, {});
  std::ofstream(root / "LevelMap.json") << R"({"format": 2, "LevelNumsDatas": []})";
  EXPECT_NE(ErrorOf([&] { AssetIO::ReadLevelMap(root); }).find("LevelMap.json: format: unknown format 2"), std::string::npos);
}

TEST_F(AssetFiles, WriterRefusesABrokenGroupAndWritesNothing) {
  auto level = SimpleLevel();
  level->SetHeadLevelDataId(0);
  // This is a copy, so the changed count takes effect only through the Init below. Red then claims
  // 7 with two targets.
  auto colors = level->GetColorModel();
  colors[0].ColorCount = 7;
  level->Init(3, 3, level->GetBoardMap(), colors, level->GetSpriteAtlas(), 12, 0, std::nullopt, std::nullopt, false, {});
  std::string error = ErrorOf([&] { AssetIO::WriteHeadLevelData(root, Group(0, {level})); });
  EXPECT_NE(error.find("_colorModel[0].ColorCount"), std::string::npos) << error;
  // The check has to come before the first write, or a refused group would leave a half-filled
  // folder behind.
  EXPECT_FALSE(std::filesystem::exists(root / "LevelDataL0"));
}

}  // namespace
