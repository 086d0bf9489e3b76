/*
 * Checks how a JSON scene file becomes SceneSettings: which values it overrides, what is logged
 * for a bad entry, and whether the authored file in the content folder agrees with the code. The
 * loading tests mostly write short JSON texts to a temporary file, load it and compare the result
 * with default-constructed settings, so they follow along when a default is retuned. The last test
 * launches the whole game twice, first without a scene file and then with one that overrides each
 * row of its table, and asks the built components what they received.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <stdexcept>

#include "../flow/FlowFixture.h"
#include "app/SceneSettings.h"
#include "board/BoardUnionComponent.h"
#include "engine/Animator.h"
#include "engine/HexColor.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "tutorial/SoftTutorial.h"
#include "ui/MoveInfoPanel.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

// The process id keeps test processes that run side by side off each other's file. Within one
// process each call gives the same path, which lets a test rebuild the path that LoadText used and
// look for it in the log.
fs::path TempFile() { return fs::temp_directory_path() / ("hl_scene_" + std::to_string(getpid()) + ".json"); }

// What loading `text` (nullptr: no file) gave, and what it logged.
struct Loaded {
  SceneSettings settings;
  std::string log;
};
// Runs one load from a clean start to a clean end, so a case sees neither the file nor the log of
// the case before it. A null text and an empty text differ: the first leaves no file at all, the
// second leaves a file of zero bytes.
Loaded LoadText(const char* text) {
  const fs::path file = TempFile();
  // A file left by an aborted run with the same process id would otherwise be read in the case
  // that wants no file.
  fs::remove(file);
  // The stream is a temporary, so it is flushed and closed at the end of this statement, before
  // Load opens the file.
  if (text) std::ofstream(file) << text;
  Loaded out;
  Log::CaptureInto(&out.log);
  out.settings = SceneSettings::Load(file);
  // The capture was given the address of a string inside a local object, so it has to end before
  // this function returns.
  Log::CaptureInto(nullptr);
  fs::remove(file);
  return out;
}

}  // namespace

// Runs through a missing file, an empty object, a good value, a number written as text, JSON cut
// off in the middle, valid JSON that is no object, and an empty file. Only the good value may
// change the count; in the other cases Load still has to return usable settings.
TEST(SceneSettings, TheFileOverridesWhatItSetsAndNothingElse) {
  const GameEntryPoint::Settings defaults;
  const struct {
    const char* text;  // nullptr: no file
    int openLevelCount;
  } cases[] = {
      {nullptr, defaults.openLevelCount},
      {"{}", defaults.openLevelCount},
      {R"({"GameEntryPoint": {"_openLevelCount": 3}})", 3},
      {R"({"GameEntryPoint": {"_openLevelCount": "3"}})", defaults.openLevelCount},
      {R"({"GameEntryPoint": {"_openLevelCount": 3)", defaults.openLevelCount},
      {"[1, 2]", defaults.openLevelCount},
      {"", defaults.openLevelCount},
  };
  for (const auto& c : cases) {
    const SceneSettings s = LoadText(c.text).settings;
    // The missing-file case has a null text, which must not be streamed as a C string, so it gets
    // a name of its own here.
    EXPECT_EQ(s.gameEntryPoint.openLevelCount, c.openLevelCount) << (c.text ? c.text : "no file");
    // No case sets levelCount, so it has to keep its default even when its neighbour in the same
    // section is overridden.
    EXPECT_EQ(s.gameEntryPoint.levelCount, defaults.levelCount);
  }
}

// Zero counts as no gap given and falls back to the default, as a value of the wrong type does.
TEST(SceneSettings, TheHintWaitsThePositiveGapTheFileGives) {
  const fs::path file = fs::temp_directory_path() / ("hl_scene_gap_" + std::to_string(getpid()) + ".json");
  const float kDefault = SoftTutorial::Settings{}.invokeGap;
  const struct {
    const char* text;
    float invokeGap;
  } cases[] = {
      {"{}", kDefault},
      {R"({"SoftTutorial": {"_invokeGap": 2.5}})", 2.5f},
      {R"({"SoftTutorial": {"_invokeGap": 0}})", kDefault},
      {R"({"SoftTutorial": {"_invokeGap": "soon"}})", kDefault},
  };
  for (const auto& c : cases) {
    // Opening the stream truncates the file, so nothing of the previous case's text remains. Here
    // too the temporary closes it before the load.
    std::ofstream(file) << c.text;
    // Exact comparison works because 2.5 has an exact binary form, so reading it as a double and
    // narrowing it to float loses nothing.
    EXPECT_EQ(SceneSettings::Load(file).softTutorial.invokeGap, c.invokeGap) << c.text;
  }
  fs::remove(file);
}

// Every mistake an author can make is named with the file and the key; the
// default stays, and what the same file gets right still counts.
TEST(SceneSettings, ABadValueIsReportedAndItsDefaultStays) {
  // The lambdas in the table hold this object by reference, so it has to be declared before them
  // and outlive the loop that calls them.
  const SceneSettings d;
  // Besides wrong types and misspelt names, the rows try the limits of the target types: 1e300 is
  // a valid double but far above the largest float, about 3.4e38, and 99999999999 does not fit a
  // 32-bit int, whose largest value is 2147483647. The curve rows try points whose first numbers
  // fall from 1 to 0, and a point with three numbers instead of two.
  const struct {
    const char* text;
    // The message as it follows the file's path and a colon. Some rows give only its beginning,
    // because the check looks for a substring.
    const char* said;
    // Compares the setting with its default; in rows that also hold a good value, it checks that
    // this value was taken.
    std::function<bool(const SceneSettings&)> defaultStays;
  } cases[] = {
      {R"({"Board": {"_refreshCellSpeed": "fast"}})", "Board._refreshCellSpeed: \"fast\" is not a number",
       [&](const SceneSettings& s) { return s.board.refreshCellSpeed == d.board.refreshCellSpeed; }},
      {R"({"BoardUnionComponent": {"_flyReliseCellSpeed": -1, "_lineWidth": 0.3}})",
       "BoardUnionComponent._flyReliseCellSpeed: -1 is not a number of 0 or more", [&](const SceneSettings& s) {
         // The negative speed is refused by itself: the line width of 0.3 in the same section is
         // still applied.
         return s.board.boardUnionComponent.flyReliseCellSpeed == d.board.boardUnionComponent.flyReliseCellSpeed &&
                s.board.boardUnionComponent.lineWidth == 0.3f;
       }},
      {R"({"Cell": {"_speed": 1e300}})", "Cell._speed: 1e+300 is not",
       [&](const SceneSettings& s) { return s.board.cell.speed == d.board.cell.speed; }},
      {R"({"MoveInfoPanel": {"_thresholdChangeColor": 2.5}})", "MoveInfoPanel._thresholdChangeColor: 2.5 is not a whole number",
       [&](const SceneSettings& s) { return s.gui.moveInfoPanel.thresholdChangeColor == d.gui.moveInfoPanel.thresholdChangeColor; }},
      {R"({"GameEntryPoint": {"_openLevelCount": 99999999999}})", "GameEntryPoint._openLevelCount: 99999999999 is not",
       [&](const SceneSettings& s) { return s.gameEntryPoint.openLevelCount == d.gameEntryPoint.openLevelCount; }},
      {R"({"PaintComponent": {"_maxAnchorCount": -2}})", "PaintComponent._maxAnchorCount: -2 is not",
       [&](const SceneSettings& s) { return s.board.paintComponent.maxAnchorCount == d.board.paintComponent.maxAnchorCount; }},
      {R"({"MoveInfoPanel": {"_startColor": "orange"}})", "MoveInfoPanel._startColor: \"orange\" is not a colour",
       [&](const SceneSettings& s) { return s.gui.moveInfoPanel.startColor == d.gui.moveInfoPanel.startColor; }},
      {R"({"MoveInfoPanel": {"_endColor": [1, 0, 0, 1]}})", "MoveInfoPanel._endColor: [1,0,0,1] is not a colour",
       [&](const SceneSettings& s) { return s.gui.moveInfoPanel.endColor == d.gui.moveInfoPanel.endColor; }},
      {R"({"PaintComponent": {"_colorCurve": [[1, 1], [0, 0]]}})", "PaintComponent._colorCurve: [[1,1],[0,0]] is not",
       [&](const SceneSettings& s) { return s.board.paintComponent.colorCurve.keys == d.board.paintComponent.colorCurve.keys; }},
      {R"({"PaintComponent": {"_colorCurve": [[0, 0, 1]]}})", "PaintComponent._colorCurve: [[0,0,1]] is not",
       [&](const SceneSettings& s) { return s.board.paintComponent.colorCurve.keys == d.board.paintComponent.colorCurve.keys; }},
      {R"({"LoseView": {"_noMoves": 5, "_limitMovesDescr": "Out of moves"}})", "LoseView._noMoves: 5 is not a text",
       [&](const SceneSettings& s) {
         return s.gui.loseView.noMoves == d.gui.loseView.noMoves && s.gui.loseView.limitMovesDescr == "Out of moves";
       }},
      {R"({"GlassBoard": {"_hitsToBreak": 0}})", "GlassBoard._hitsToBreak: 0 is not a whole number from 1 to 9",
       [&](const SceneSettings& s) { return s.board.glass.hitsToBreak == d.board.glass.hitsToBreak; }},
      {R"({"GlassBoard": {"_hitsToBreak": 12}})", "GlassBoard._hitsToBreak: 12 is not",
       [&](const SceneSettings& s) { return s.board.glass.hitsToBreak == d.board.glass.hitsToBreak; }},
      {R"({"WaterBoarder": {"_speedWater": 0}})", "WaterBoarder._speedWater: 0 is not a number above 0",
       [&](const SceneSettings& s) { return s.board.water.speedWater == d.board.water.speedWater; }},
      {R"({"Cell": {"_sped": 2}})", "Cell._sped: no such setting",
       [&](const SceneSettings& s) { return s.board.cell.speed == d.board.cell.speed; }},
      {R"({"Boardd": {"_refreshCellSpeed": 2}})", "Boardd: no such section",
       [&](const SceneSettings& s) { return s.board.refreshCellSpeed == d.board.refreshCellSpeed; }},
      {R"({"Difficulty": {"hard": {"winRate": [0.8, 0.5], "movesLeft": [0, 3]}, "easy": {"winRate": [0.9, 1], "movesLeft": [8, 12]}}})",
       "Difficulty.hard: {\"movesLeft\":[0,3],\"winRate\":[0.8,0.5]} is not", [&](const SceneSettings& s) {
         // A difficulty is accepted or refused as a whole. The win rates of "hard" run from 0.8
         // down to 0.5, so its move range is named in the message too, while "easy" beside it is
         // taken and gives 8. The message lists movesLeft before winRate although the text has
         // them the other way round, because nlohmann::json keeps object keys sorted.
         return s.difficulty.hard.minWinRate == d.difficulty.hard.minWinRate && s.difficulty.easy.minMovesLeft == 8;
       }},
      {R"({"Difficulty": {"normal": {"winRate": [0.8, 1.5], "movesLeft": [2, 5]}}})", "Difficulty.normal: ",
       [&](const SceneSettings& s) { return s.difficulty.normal.maxWinRate == d.difficulty.normal.maxWinRate; }},
      {R"({"Difficulty": {"normal": {"winRate": [0.8, 1]}}})", "Difficulty.normal: ",
       [&](const SceneSettings& s) { return s.difficulty.normal.minMovesLeft == d.difficulty.normal.minMovesLeft; }},
      {R"({"TaskView": 0.5})", "TaskView: not an object of settings",
       [&](const SceneSettings& s) { return s.gui.taskView.commonDelay == d.gui.taskView.commonDelay; }},
  };
  for (const auto& c : cases) {
    const Loaded l = LoadText(c.text);
    // A search rather than a comparison of the whole log, since loading also logs a line for
    // settings the text leaves out.
    EXPECT_NE(l.log.find(TempFile().string() + ": " + c.said), std::string::npos) << c.text << "\nlogged:\n" << l.log;
    EXPECT_TRUE(c.defaultStays(l.settings)) << c.text;
  }
}

// The authored file lists every setting, each at the code's own default: an
// author sees all there is to tune, and a build from it plays as the code does.
TEST(SceneSettings, TheContentListsEverySettingAtItsDefault) {
  std::string log;
  Log::CaptureInto(&log);
  SceneSettings::Load(fs::path(HUELOOP_SOURCE_DIR) / "content" / SceneSettings::kFileName);
  Log::CaptureInto(nullptr);
  // Load also logs keys that are not set, so an empty log proves more than the absence of errors:
  // no key it knows is missing from the file.
  EXPECT_EQ(log, "") << "every key set, none unknown, none wrong";

  // The defaults as loading an empty file names them, against the file.
  std::map<std::string, std::string> defaults, authored;
  // An empty object leaves all keys unset, so the log itself becomes the list of known settings
  // and their defaults, and no second list has to be maintained here.
  const std::string empty = LoadText("{}").log;
  // The groups are section, key and default. A line "A.b not set, the default 2 stays" gives the
  // entry "A.b" with the text "2". The dot does not match a line break, so the greedy group cannot
  // run on into the next log line.
  const std::regex line(R"((\w+)\.(\w+) not set, the default (.*) stays)");
  // The iterator refers to both the log string and the regex without copying them, so both must be
  // named variables that live through the loop. The default-constructed one marks the end.
  for (std::sregex_iterator m(empty.begin(), empty.end(), line), end; m != end; ++m)
    defaults[(*m)[1].str() + "." + (*m)[2].str()] = (*m)[3].str();
  std::ifstream in(fs::path(HUELOOP_SOURCE_DIR) / "content" / SceneSettings::kFileName);
  const nlohmann::json file = nlohmann::json::parse(in);
  // Goes exactly two levels deep, so a value that is itself an object or array stays one entry.
  // dump() writes it as compact JSON, with quotes around a text, and that has to match how the log
  // writes the default.
  for (auto section = file.begin(); section != file.end(); ++section)
    for (auto key = section->begin(); key != section->end(); ++key) authored[section.key() + "." + key.key()] = key->dump();
  // Comparing whole maps catches differences in both directions: a key only the file has, a key
  // only the code has, or another value. Values are compared as text, so 1 and 1.0 would count as
  // different.
  EXPECT_EQ(authored, defaults);
}

namespace hl::test {

// The game's scene built over a scene.json that changes every setting.
class SceneSettingsGame : public FlowTest {
 protected:
  struct Override {
    const char* section;
    const char* key;
    // JSON text, parsed when the file is built; a string therefore carries its own quotes inside
    // the C++ literal.
    const char* value;
    // Called once after each launch. It captures the fixture and fetches the component anew on
    // each call, so the second call looks at the newly built scene and not at one that is gone.
    std::function<bool()> reached;  // what the built scene shows of it
  };

  // Sets the panel to the given number of moves and reads back the colour. This changes the panel
  // despite the const, so each check names its own move count and relies on none left by an
  // earlier one.
  Color MoveColorAt(int moves) const {
    MoveInfoPanel& panel = Gui().GetLevelView().GetMoveInfoPanel();
    panel.ChangeMoveValue(moves);
    return panel.GetMoveTextColor();
  }
  std::string LoseReason(LoseType type) const {
    Gui().GetLoseView().Init(type);
    return Gui().GetLoseView().GetDescriptionLoseText().GetText();
  }
  // Holes give null, so the scan goes along the rows from the bottom until it meets a cell. A
  // reference cannot express "none", hence the exception, which fails the test.
  const Cell& AnyCell() const {
    for (int y = 0; y < GetBoard().GetBoardHeight(); ++y)
      for (int x = 0; x < GetBoard().GetBoardWidth(); ++x)
        if (const Cell* c = GetBoard().GetCell(x, y)) return *c;
    throw std::runtime_error("no cell on the board");
  }
  // The distance between the centres of neighbouring cells; the board's offset is half of it.
  float Pitch() const { return GetBoard().GetOffset() * 2; }
  const BoardUnionComponent& Chain() const { return GetBoard().GetBoardUnionComponent(); }
  const TaskView::Settings& Task() const { return Gui().GetTaskView().GetSettings(); }
  // For sizes that are computed from the pitch and may differ in the last bits. Values handed on
  // unchanged are compared exactly.
  static bool Near(float a, float b) { return std::abs(a - b) < 1e-5f; }
};

TEST_F(SceneSettingsGame, EveryOverrideReachesItsComponent) {
  // The rows are applied together in one file, so a check may lean on another row: the start
  // colour is looked for at 4 moves because the threshold is set to 4 as well. A new row needs a
  // value that differs from the default, or the first pass fails.
  const Override overrides[] = {
      {"GameEntryPoint", "_openLevelCount", "7", [&] { return flow_->GetSettings().openLevelCount == 7; }},
      {"Board", "_refreshCellSpeed", "0.9", [&] { return GetBoard().GetRefreshCellSpeed() == 0.9f; }},
      {"Cell", "_speed", "2.5", [&] { return AnyCell().GetSpeed() == 2.5f; }},
      {"WaterBoarder", "_speedWater", "3", [&] { return GetBoard().GetWaterBoard().GetSpeedWater() == 3; }},
      {"WaterBoarder", "_speedWaterFly", "0.8", [&] { return GetBoard().GetWaterBoard().GetSpeedWaterFly() == 0.8f; }},
      {"GlassBoard", "_speedFly", "0.9", [&] { return GetBoard().GetGlassBoard().GetSpeedFly() == 0.9f; }},
      {"GlassBoard", "_hitsToBreak", "5", [&] { return GetBoard().GetGlassBoard().GetHitsToBreak() == 5; }},
      {"BoardUnionComponent", "_flyReliseCellSpeed", "0.7", [&] { return Chain().GetFlyReliseCellSpeed() == 0.7f; }},
      {"BoardUnionComponent", "_removeExtraCellSpeed", "0.05", [&] { return Chain().GetRemoveExtraCellSpeed() == 0.05f; }},
      {"BoardUnionComponent", "_lineWidth", "0.3", [&] { return Near(Chain().GetLineRenderer().GetWidth(), Pitch() * 0.3f); }},
      {"BoardUnionComponent", "_backlightMargin", "1",
       [&] {
         // The margin is counted in pitches and added once to the whole width: 4 columns at a
         // pitch of 1 with a margin of 1 give 4 + 1 = 5.
         return Near(Chain().GetBacklight().GetNode().GetLocalScale().x,
                     float(GetBoard().GetBoardWidth()) * Pitch() + Pitch());
       }},
      {"PaintComponent", "_colorCurve", "[[0, 0.2], [1, 0.8]]",
       [&] {
         return GetBoard().GetPaintComponent().GetColorCurve().keys == std::vector<Vec2>{{0, 0.2f}, {1, 0.8f}};
       }},
      {"PaintComponent", "_maxAnchorCount", "5", [&] { return GetBoard().GetPaintComponent().GetMaxAnchorCount() == 5; }},
      // Five moves show the normal colour only below a threshold of five.
      {"MoveInfoPanel", "_thresholdChangeColor", "4", [&] { return MoveColorAt(5).Same(MoveColorAt(50)); }},
      {"MoveInfoPanel", "_startColor", "\"#102030\"", [&] { return MoveColorAt(4).Same(*HexColor("#102030")); }},
      {"MoveInfoPanel", "_endColor", "\"#20304080\"", [&] { return MoveColorAt(0).Same(*HexColor("#20304080")); }},
      {"MoveInfoPanel", "_normanColor", "\"#304050\"", [&] { return MoveColorAt(50).Same(*HexColor("#304050")); }},
      {"TaskView", "_commonDelay", "0.01", [&] { return Task().commonDelay == 0.01f; }},
      {"TaskView", "_bgHideTime", "0.02", [&] { return Task().bgHideTime == 0.02f; }},
      {"TaskView", "_pictureFlyTime", "0.03", [&] { return Task().pictureFlyTime == 0.03f; }},
      {"TaskView", "_beforeCountTxt", "\"Finish in \"",
       [&] { return Gui().GetTaskView().GetCountMovesUnderText().GetText().rfind("Finish in ", 0) == 0; }},
      {"TaskView", "_afterCoutntTxt", "\" turns\"",
       [&] {
         const std::string& t = Gui().GetTaskView().GetCountMovesUnderText().GetText();
         // The suffix has 6 characters. Without the length check, a shorter text would make the
         // unsigned subtraction wrap round and compare would throw.
         return t.size() > 6 && t.compare(t.size() - 6, 6, " turns") == 0;
       }},
      {"LoadingView", "_animationSpeed", "2", [&] { return Gui().GetLoadingView().GetAnimator().GetSpeed() == 2; }},
      {"LoseView", "_limitMovesDescr", "\"Out of moves\"", [&] { return LoseReason(LoseType::LimitMoves) == "Out of moves"; }},
      {"LoseView", "_noMoves", "\"Stuck\"", [&] { return LoseReason(LoseType::NoMoves) == "Stuck"; }},
      {"SoftTutorial", "_invokeGap", "2", [&] { return GetBoard().GetSoftTutorial().GetInvokeGap() == 2; }},
  };
  Content({{{0}}});

  // Without a file none shows, so each check sees its own override.
  Launch();
  for (const Override& o : overrides) EXPECT_FALSE(o.reached()) << o.section << "." << o.key << " is not the default";

  nlohmann::json file = nlohmann::json::object();
  // Indexing creates a section at its first row and finds it again at the next, so rows of one
  // section end up in the same object.
  for (const Override& o : overrides) file[o.section][o.key] = nlohmann::json::parse(o.value);
  std::ofstream(dir_ / "assets" / SceneSettings::kFileName) << file.dump(1);
  FreshData();
  Launch();
  // These are the phrases Load uses for refused values and unknown names. Lines about keys that
  // are merely not set contain neither, so settings outside the table do not fail the check.
  EXPECT_FALSE(Said(" is not ")) << log_;
  EXPECT_FALSE(Said("no such")) << log_;
  for (const Override& o : overrides) EXPECT_TRUE(o.reached()) << o.section << "." << o.key << " = " << o.value;
}

}  // namespace hl::test
