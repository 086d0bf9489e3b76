/*
 * Compiles authored JSON and SVG pictures into the folder of content the game loads. WriteAll
 * follows the group list of map.json; BuildGroup turns each group into level data, and MapRow adds
 * its row of the level map. Values are read through Field, which knows its place in the file, so
 * that a bad one ends the build with a ContentError naming it. Level numbers run on from group to
 * group, so the order in map.json matters. Doubtful but playable content is only collected as
 * warnings, which Build returns after swapping the finished folder in.
 */
#include "tools/ContentBuild.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <sstream>

#include "engine/BakedArt.h"
#include "engine/Fnv.h"
#include "engine/HexColor.h"
#include "engine/Random.h"
#include "records/AssetIO.h"
#include "records/LevelValidator.h"
#include "tools/ArtBake.h"
#include "tools/ContentError.h"
#include "tools/LevelCreator.h"
#include "tools/PartNode.h"
#include "tools/SoundSynth.h"
#include "tools/SvgPicture.h"

namespace hl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Used for a group that gives no minPointCount of its own.
constexpr int kDefaultMinPointCount = 40;

// A JSON value with the file and the path to it, for messages.
struct Field {
  // A reference, not a copy: the parsed document must outlive each Field taken from it, as the
  // Json locals in BuildGroup and WriteAll do.
  const Json& json;
  std::string file, path;

  Field operator[](const std::string& key) const {
    // A value of the wrong type is reported at its own path, a missing key at the path it would
    // have: "moves" missing from the third level reads "levels[2].moves".
    if (!json.is_object()) Fail("an object");
    auto it = json.find(key);
    if (it == json.end()) throw ContentError(file, Join(key), "missing");
    return {*it, file, Join(key)};
  }
  // False for anything that is not an object as well, so asking for an optional key never throws.
  bool Has(const std::string& key) const { return json.is_object() && json.contains(key); }
  Field At(size_t i) const { return {json.at(i), file, path + "[" + std::to_string(i) + "]"}; }
  size_t Size() const {
    if (!json.is_array()) Fail("a list");
    return json.size();
  }
  int Int(int least) const {
    if (!json.is_number_integer()) Fail("a whole number");
    const long long v = json.get<long long>();
    // The upper limit keeps the value well within int for the cast below.
    if (v < least || v > 1000000) Fail("a whole number of at least " + std::to_string(least));
    return int(v);
  }
  std::string String() const {
    if (!json.is_string()) Fail("a text");
    return json.get<std::string>();
  }
  bool Bool() const {
    if (!json.is_boolean()) Fail("true or false");
    return json.get<bool>();
  }
  // Only an absent key gives the fallback; one that is present must be true or false, and even
  // null fails.
  bool BoolOr(const std::string& key, bool otherwise) const { return Has(key) ? (*this)[key].Bool() : otherwise; }
  // Never returns, so callers may go on to use the value they have just checked.
  [[noreturn]] void Fail(const std::string& expected) const {
    throw ContentError(file, path, "must be " + expected);
  }
  std::string Join(const std::string& key) const { return path.empty() ? key : path + "." + key; }
};

Json ReadJson(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw ContentError(file.string(), "", "cannot be read");
  std::stringstream text;
  text << in.rdbuf();
  try {
    // The parser's own exception knows no file name, so it is turned into a ContentError that
    // does.
    return Json::parse(text.str());
  } catch (const Json::parse_error& e) {
    throw ContentError(file.string(), "", std::string("malformed JSON: ") + e.what());
  }
}

// A plain name: no folder, no dots to climb with.
std::string SafeName(const Field& f) {
  const std::string name = f.String();
  // "harbour-2.svg" passes; "a/b" fails on the slash, "a..b" on the double dot and ".hidden" on
  // the leading one. The cast to unsigned char is needed because isalnum is undefined for negative
  // values.
  const bool ok = !name.empty() && std::all_of(name.begin(), name.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' || c == '.';
  }) && name.find("..") == std::string::npos && name[0] != '.';
  if (!ok) f.Fail("a plain file name (letters, digits, '-', '_', '.')");
  return name;
}

Color ParseHex(const Field& f) {
  // Colours here are opaque: one that parses but has an alpha other than 1 is refused too.
  const std::optional<Color> color = HexColor(f.String());
  if (!color || color->a != 1) f.Fail("a colour like \"#a1b2c3\"");
  return *color;
}

// Board cells other than colour keys; the legend of `hueloop-author build --help`.
struct CellToken {
  const char* text;
  int code;
  const char* meaning;
};
// Stands for "?" only while the board is parsed; ParseBoard swaps it for a dealt colour before it
// stores the cell. It lies far above the colour numbers, which count one-letter keys from 0.
constexpr int kRandomCell = 1 << 20;
// Lies just below BorderBlock, in the range that WarnUnbreakable counts as dots.
constexpr int kWhiteDot = CellCode::BorderBlock - 1;
// Both ParseBoard and BoardLegend read this table, so a sign added here is parsed and shown in the
// help alike. No sign may be a single letter: those are left to the colour keys.
constexpr CellToken kCells[] = {
    {"?", kRandomCell, "a dot of a random colour, never an anchor (the same every build)"},
    {"*", CellCode::FireDot, "a fire dot: a chain beside it puts it out; a move that puts none out spreads it to a dot beside it"},
    {"+", CellCode::Universal, "a universal dot: joins a chain of any colour"},
    {"0", kWhiteDot, "a white dot: chains with white dots only; its place is not refilled"},
    {"#", CellCode::Block, "a block: a fixed wall; dots fall past it"},
    {"=", CellCode::BorderBlock, "a border block: a wall no chain breaks; dots fall past it"},
    {"[]", CellCode::DestructibleBlock, "a destructible block: a released dot beside it breaks it; till then, places below it that empty stay empty"},
    {"[^", CellCode::DestructibleBlockTop, "a destructible block that breaks only from a dot above it"},
    {"[v", CellCode::DestructibleBlockBot, "... only from a dot below it"},
    {"[<", CellCode::DestructibleBlockLeft, "... only from a dot on its left"},
    {"[>", CellCode::DestructibleBlockRight, "... only from a dot on its right"},
    {".", CellCode::Empty, "an empty place: never holds a dot; dots fall past it"},
    {"_", CellCode::Hole, "a hole: no place at all, nothing drawn; dots fall past it"},
};

bool IsBreakable(int code) {
  // Needs the one-sided kinds to have neighbouring codes, with DestructibleBlockBot the highest
  // and DestructibleBlockRight the lowest; a new code put between them would count as breakable
  // too.
  return code == CellCode::DestructibleBlock ||
         (code <= CellCode::DestructibleBlockBot && code >= CellCode::DestructibleBlockRight);
}

// Rows top first, cells split by spaces. `?` deals one of `plain` (the dot
// colours that are not anchors).
BoardMap ParseBoard(const Field& board, const std::map<char, int>& keys, const std::vector<int>& plain, int& width,
                    int& height) {
  std::vector<std::vector<std::string>> rows;
  for (size_t r = 0; r < board.Size(); ++r) {
    std::istringstream line(board.At(r).String());
    std::vector<std::string> cells;
    // Reading word by word lets authors line the columns up with as many spaces as they like.
    for (std::string cell; line >> cell;) cells.push_back(cell);
    if (cells.empty()) board.At(r).Fail("a row of cells");
    // The first row sets the width. The columns below are filled by that width, so a shorter row
    // would be read past its end.
    if (!rows.empty() && cells.size() != rows[0].size())
      board.At(r).Fail("as long as the first row (" + std::to_string(rows[0].size()) + " cells)");
    rows.push_back(std::move(cells));
  }
  if (rows.empty()) board.Fail("a list of rows");
  height = int(rows.size());
  width = int(rows[0].size());
  // The board is kept by column, with row 0 at the bottom, while the text comes by row from the
  // top.
  std::vector<std::vector<int>> columns(width, std::vector<int>(height));
  for (int r = 0; r < height; ++r)
    for (int x = 0; x < width; ++x) {
      const std::string& cell = rows[r][x];
      std::optional<int> code;
      if (cell.size() == 1 && keys.count(cell[0])) code = keys.at(cell[0]);
      for (const CellToken& t : kCells)
        if (cell == t.text) code = t.code;
      if (!code) board.At(r).Fail("cells that are colour keys or signs of the legend in hueloop-author build --help (found \"" + cell + "\")");
      if (*code == kRandomCell) {
        if (plain.empty()) board.At(r).Fail("without \"?\": the level has no dot colour that is not an anchor");
        // Cells are dealt in reading order from the level's own random stream, so a "?" added near
        // the top can change the colours of those after it.
        code = plain[size_t(Random::Range(0, int(plain.size())))];
      }
      // Turns the rows over: on a board 8 high the first text row, r = 0, lands at y = 7 and the
      // last at y = 0.
      columns[x][height - 1 - r] = *code;
    }
  return BoardMap::FromColumns(std::move(columns));
}

// A destructible block breaks when a released dot touches the side it opens
// to; a side at the edge or against a place that never holds a dot never does.
void WarnUnbreakable(const Field& board, const BoardMap& map, int width, int height, std::vector<std::string>& warnings) {
  // Says whether a place may hold a dot at some time, not whether it does now. Colour dots have
  // codes from 0 up, white dots lie below BorderBlock. A breakable neighbour counts as well, so
  // two destructible blocks side by side raise no warning about each other. Places off the board
  // do not count.
  auto holdsDot = [&](int x, int y) {
    if (x < 0 || y < 0 || x >= width || y >= height) return false;
    const int c = map.GetCode(x, y);
    return c >= 0 || c == CellCode::FireDot || c == CellCode::Universal || c < CellCode::BorderBlock || IsBreakable(c);
  };
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) {
      const int c = map.GetCode(x, y);
      if (!IsBreakable(c)) continue;
      bool breaks = false;
      // The plain block needs one usable side of four, the others exactly the side they open to: a
      // "[^" in the top row is always warned about, since y + 1 is off the board.
      if (c == CellCode::DestructibleBlock)
        breaks = holdsDot(x - 1, y) || holdsDot(x + 1, y) || holdsDot(x, y - 1) || holdsDot(x, y + 1);
      else if (c == CellCode::DestructibleBlockTop) breaks = holdsDot(x, y + 1);
      else if (c == CellCode::DestructibleBlockBot) breaks = holdsDot(x, y - 1);
      else if (c == CellCode::DestructibleBlockLeft) breaks = holdsDot(x - 1, y);
      else breaks = holdsDot(x + 1, y);
      // Only a warning, since the level can still be built. The row is turned back to the author's
      // order: on a board 8 high, y = 7 is named as board[0].
      if (!breaks)
        warnings.push_back(board.file + ": " + board.At(size_t(height - 1 - y)).path + ": the block in column " +
                           std::to_string(x) + " can never break: the side it breaks from has no dot beside it");
    }
}

// A board position [column, row], counted from the bottom-left place.
GridPos ParsePosition(const Field& f, int width, int height) {
  // The size is checked before the two entries are read, so a list that is too short fails with
  // this message instead of being read past its end.
  if (!f.json.is_array() || f.json.size() != 2 || !f.json[0].is_number_integer() || !f.json[1].is_number_integer())
    f.Fail("a position [column, row], counted from the bottom-left place");
  const GridPos p{f.json[0].get<int>(), f.json[1].get<int>()};
  // Checked here for callers too: they use the result to look up board cells without a further
  // range check.
  if (p.x < 0 || p.y < 0 || p.x >= width || p.y >= height)
    f.Fail("a position on the " + std::to_string(width) + " x " + std::to_string(height) + " board");
  return p;
}

// A chain the player is shown: neighbouring places, a loop coming back to its first.
PathsData ParseChain(const Field& path, bool loop, int width, int height) {
  PathsData chain;
  for (size_t i = 0; i < path.Size(); ++i) {
    const GridPos p = ParsePosition(path.At(i), width, height);
    if (!chain.Paths.empty()) {
      const GridPos q = chain.Paths.back().V2Int();
      // The distances across and up must add up to 1: this refuses diagonal steps, jumps and the
      // same place twice in a row.
      if (std::abs(p.x - q.x) + std::abs(p.y - q.y) != 1) path.At(i).Fail("a neighbour of the place before it");
    }
    chain.Paths.emplace_back(p.x, p.y);
  }
  // A loop names its first place again at the end, so the smallest, four places round a square,
  // has five entries: [0,0], [1,0], [1,1], [0,1], [0,0].
  if (loop ? chain.Paths.size() < 5 || chain.Paths.front().V2Int() != chain.Paths.back().V2Int() : chain.Paths.size() < 2)
    path.Fail(loop ? "a loop of at least four places that ends where it starts" : "a chain of at least two places");
  return chain;
}

// The boosts by the names authors use, in the order of BoostType.
constexpr const char* kBoostNames[] = {"shuffle", "one-dot", "one-color", "row-and-column"};

//   "tutorial": {"separateLevel"?, "steps": [
//     {"type": "chains", "hideUI"?, "blockSpawn"?, "chains": [{"path": [[x, y], ...], "loop"?, "caption",
//      "focus"?: [x, y]}, ...]},
//     {"type": "spawn", "cells": [[x, y], ...], "caption"},   the first cell's dot is released
//     {"type": "boost", "boost": NAME, "cell": [x, y], "caption"},
//     {"type": "complete", "removeAllBlock"?}]}
std::shared_ptr<TutorialData> ParseTutorial(const Field& t, int width, int height) {
  // Steps are kept in the order they are written. Their places are checked against the board's
  // size only, not against what its cells hold.
  auto tutorial = std::make_shared<TutorialData>();
  tutorial->_separateLevel = t.BoolOr("separateLevel", false);
  const Field steps = t["steps"];
  if (steps.Size() == 0) steps.Fail("a list of at least one step");
  for (size_t i = 0; i < steps.Size(); ++i) {
    const Field step = steps.At(i);
    const std::string type = step["type"].String();
    if (type == "chains") {
      LearningHardMoveStepData d;
      d._hideGameUIElements = step.BoolOr("hideUI", false);
      d._blockSpawn = step.BoolOr("blockSpawn", false);
      const Field chains = step["chains"];
      if (chains.Size() == 0) chains.Fail("a list of at least one chain");
      for (size_t c = 0; c < chains.Size(); ++c) {
        const Field chain = chains.At(c);
        const bool loop = chain.BoolOr("loop", false);
        // Paths, loop flags and captions are parallel lists: each chain adds one entry to all
        // three, so that one index fits them all.
        d._pathsDatas.push_back(ParseChain(chain["path"], loop, width, height));
        d._isSquare.push_back(loop);
        d._description.push_back(chain["caption"].String());
        if (chain.Has("focus")) {
          // Fills up for earlier chains without a focus, so the index stays that of the chain: if
          // only the third of four has one, the list grows to two default entries and the focus
          // goes in at 2. Chains after the last focus get no entry, so the list may be shorter
          // than the others.
          d._focus.resize(c);
          d._focus.push_back(ParsePosition(chain["focus"], width, height));
        }
      }
      tutorial->_tutorialSteps.emplace_back(std::move(d));
    } else if (type == "spawn") {
      TutorialNextSpawnStepData d;
      const Field cells = step["cells"];
      if (cells.Size() == 0) cells.Fail("a list starting with the place of the dot to release");
      for (size_t c = 0; c < cells.Size(); ++c) d._notEmptyPos.push_back(ParsePosition(cells.At(c), width, height));
      d._description = step["caption"].String();
      tutorial->_tutorialSteps.emplace_back(std::move(d));
    } else if (type == "boost") {
      TutorialBoostStepData d;
      const std::string name = step["boost"].String();
      const auto* found = std::find(std::begin(kBoostNames), std::end(kBoostNames), name);
      if (found == std::end(kBoostNames)) step["boost"].Fail("\"shuffle\", \"one-dot\", \"one-color\" or \"row-and-column\"");
      // The place in the list is the enum value: "one-color" is at index 2 and becomes
      // BoostType(2). Reordering either side alone would give authors the wrong boost.
      d._boostType = BoostType(found - std::begin(kBoostNames));
      d._cell = ParsePosition(step["cell"], width, height);
      d._description = step["caption"].String();
      tutorial->_tutorialSteps.emplace_back(std::move(d));
    } else if (type == "complete") {
      tutorial->_tutorialSteps.emplace_back(TutorialCompleteStepData{step.BoolOr("removeAllBlock", false)});
    } else {
      step["type"].Fail("\"chains\", \"spawn\", \"boost\" or \"complete\"");
    }
  }
  return tutorial;
}

// Reads the places of water or glass. A place named twice is refused because both callers count
// the list: a repeated pane would ask for a shard that never comes. An empty list fails too; a
// level without such places leaves the key out.
std::vector<GridPos> ParsePlaces(const Field& list, int width, int height) {
  std::vector<GridPos> places;
  for (size_t i = 0; i < list.Size(); ++i) {
    const GridPos p = ParsePosition(list.At(i), width, height);
    if (std::find(places.begin(), places.end(), p) != places.end()) list.At(i).Fail("named once");
    places.push_back(p);
  }
  if (places.empty()) list.Fail("a list of at least one position");
  return places;
}

//   "water": [[x, y], ...]: where water lies at the start, with a colour of
//   "kind": "water". Its goal is to flood every place a dot can ever leave
//   (no wall, border block, empty place or hole), as the board counts it:
//   each place flooded sends one drop into the water part.
std::optional<WaterBoardData> ParseWater(const Field& level, const BoardMap& map, int width, int height, int entry,
                                         const Field& colors, std::vector<ColorModel>& entries) {
  // The list and its colour need each other. A colour without a list would have nothing to paint
  // its part, and a list without a colour no part to paint, so either one alone is an error.
  if (!level.Has("water")) {
    if (entry >= 0) colors.At(size_t(entry))["kind"].Fail("used with a \"water\" list of the level's start water");
    return std::nullopt;
  }
  if (entry < 0) level["water"].Fail("given with a colour of \"kind\": \"water\" that its drops paint");
  WaterBoardData water{ParsePlaces(level["water"], width, height)};
  // Destructible blocks count as places to flood, since they can be broken; the four kinds listed
  // here do not.
  const auto floods = [&](int x, int y) {
    const int code = map.GetCode(x, y);
    return code != CellCode::Block && code != CellCode::BorderBlock && code != CellCode::Empty && code != CellCode::Hole;
  };
  // Counts the start water as well. With 30 such places and 4 under water at the start, the
  // colour's count becomes 30, and BuildGroup later makes 30 - 4 = 26 paint targets.
  int open = 0;
  for (int x = 0; x < width; ++x)
    for (int y = 0; y < height; ++y) open += floods(x, y);
  for (size_t i = 0; i < water.WaterPositionInBoard.size(); ++i) {
    const GridPos p = water.WaterPositionInBoard[i];
    if (!floods(p.x, p.y))
      level["water"].At(i).Fail("a place a dot can leave, not a block, border block, empty place or hole");
  }
  // The places are unique and each passed the check above, so equal numbers mean that water covers
  // everything at the start and no drop would ever be sent.
  if (open == int(water.WaterPositionInBoard.size())) level["water"].Fail("leaving some place for the water to flood");
  // The picture counts the start water as delivered already.
  entries[size_t(entry)].ColorCount = open;
  return water;
}

//   "glass": [[x, y], ...]: the panes, with a colour of "kind": "glass";
//   each broken pane sends one shard into the glass part.
std::optional<GlassBoardData> ParseGlass(const Field& level, const BoardMap& map, int width, int height, int entry,
                                         const Field& colors, std::vector<ColorModel>& entries) {
  // As with water, the list and the colour must come together.
  if (!level.Has("glass")) {
    if (entry >= 0) colors.At(size_t(entry))["kind"].Fail("used with a \"glass\" list of the level's panes");
    return std::nullopt;
  }
  if (entry < 0) level["glass"].Fail("given with a colour of \"kind\": \"glass\" that its shards paint");
  GlassBoardData glass{ParsePlaces(level["glass"], width, height)};
  for (size_t i = 0; i < glass.GlassPositionInBoard.size(); ++i) {
    const GridPos p = glass.GlassPositionInBoard[i];
    if (map.GetCode(p.x, p.y) == CellCode::Block)
      level["glass"].At(i).Fail("a place that is not a block: no dot could break it");
  }
  // The author gives no count for glass; it follows from the panes, so 5 panes make 5 shards and 5
  // paint targets.
  entries[size_t(entry)].ColorCount = int(glass.GlassPositionInBoard.size());
  return glass;
}

//   "teleports": [{"mouth": [x, y], "exit": [x, y]}, ...]: a dot falling into
//   the mouth leaves at the exit and falls on from there.
std::vector<NewTeleport> ParseTeleports(const Field& level, const BoardMap& map, int width, int height) {
  std::vector<NewTeleport> teleports;
  if (!level.Has("teleports")) return teleports;
  const Field list = level["teleports"];
  for (size_t i = 0; i < list.Size(); ++i) {
    const Field t = list.At(i);
    GridPos ends[2];
    const char* names[2] = {"mouth", "exit"};
    // Mouths are compared with mouths and exits with exits, so no two teleports share the same
    // kind of end. The exit of one may be the mouth of another; where such a walk leads is left to
    // LevelValidator in BuildGroup.
    for (int e = 0; e < 2; ++e) {
      const Field f = t[names[e]];
      ends[e] = ParsePosition(f, width, height);
      const int code = map.GetCode(ends[e].x, ends[e].y);
      if (code == CellCode::Hole) f.Fail("a place on the board, not a hole: a teleport end needs a cell");
      if (code == CellCode::Block) f.Fail("a place dots fall through, not a block");
      for (const NewTeleport& o : teleports)
        if ((e == 0 ? o._inPos : o._outPos) == ends[e]) f.Fail(std::string("the ") + names[e] + " of one teleport only");
    }
    // Runs after both ends have been read and checked, since it compares them.
    if (ends[0] == ends[1]) t["exit"].Fail("another place than the mouth");
    teleports.emplace_back(ends[0], ends[1]);
  }
  return teleports;
}

// What one group yields for WriteAll: the level data is written group by group, while the grey
// pictures are gathered and written together at the end.
struct BuiltGroup {
  HeadLevelDataP group;
  SpritePtr blackWhite;
};

// Makes the grey picture of a whole group: the parts are painted with their final colours, then
// each pixel is turned to grey with its alpha kept.
SpritePtr BlackWhite(const SvgPicture& pic, const std::map<std::string, Color>& colors, int index) {
  auto composite = pic.Composite(colors);
  for (int y = 0; y < composite->Height(); ++y)
    for (int x = 0; x < composite->Width(); ++x) {
      Rgba8 p = composite->GetPixel(x, y);
      // The three weights add up to 1, so the brightness runs from 0 to 1.
      const float lum = (0.299f * p.r + 0.587f * p.g + 0.114f * p.b) / 255.0f;
      // Lifts the darkest tone to 0.3, so that no part goes fully black: black becomes 77, pure
      // green 181, and white stays 255.
      const uint8_t v = uint8_t(std::lround((0.3f + 0.7f * lum) * 255.0f));
      composite->SetPixel(x, y, {v, v, v, p.a});
    }
  return SvgPicture::CropToSprite(*composite, std::to_string(index));
}

// Each level deals its "?" cells and paint targets from a stream of its own,
// so editing one level, or adding a group, re-deals no other level.
uint64_t LevelSeed(const std::string& group, size_t index) {
  // Only the group's name and the level's index go in: the third level of "harbour" hashes
  // "harbour" and then "/2". Renaming a group, or putting a level in front of others, therefore
  // does deal those levels anew.
  Fnv mix;
  mix.Text(group);
  mix.Text("/" + std::to_string(index));
  return mix.h;
}

// Builds one group from its JSON file and its SVG picture. For each level the order matters: the
// colours come first because they give the board its keys, then the board, then the obstacles that
// are checked against it and fix their colours' counts, and only then the paint targets, which
// need those counts. levelNum is read and advanced, so that the next group counts on from here.
BuiltGroup BuildGroup(const fs::path& contentDir, const std::string& name, int groupId, int& levelNum,
                      std::vector<std::string>& warnings) {
  const fs::path file = contentDir / "groups" / (name + ".json");
  const Json json = ReadJson(file);
  const Field root{json, file.string(), ""};
  const SvgPicture pic = SvgPicture::Load((contentDir / "pictures" / SafeName(root["picture"])).string());
  const int minPoints = root.Has("minPointCount") ? root["minPointCount"].Int(1) : kDefaultMinPointCount;
  const bool groupPro = root.BoolOr("pro", false);
  const Field levels = root["levels"];
  // Levels and the picture's level groups are matched by index, so their numbers must agree before
  // svgLevel is looked up below.
  if (levels.Size() != pic.GetLevels().size())
    levels.Fail(std::to_string(pic.GetLevels().size()) + " levels long, one per level group of " + pic.GetPath());

  std::map<std::string, Color> finished;
  std::vector<LevelDataPPtr> built;
  for (size_t s = 0; s < levels.Size(); ++s) {
    const Field level = levels.At(s);
    // Must come before the board is parsed and the targets are made, so that both draw on this
    // level's stream and not on what the level before left over.
    Random::Seed(LevelSeed(name, s));
    const Field colors = level["colors"];
    const SvgPicture::Level& svgLevel = pic.GetLevels()[s];
    // Each colour takes its part out of this set. A part that cannot be taken out belongs to
    // another level or was painted before; one that is left after the last colour has none.
    std::set<std::string> unpainted(svgLevel.parts.begin(), svgLevel.parts.end());
    std::map<char, int> keys;
    std::vector<int> plainKeys;  // what "?" deals: the dot colours that are not anchors
    std::vector<ColorModel> entries;
    std::vector<std::unique_ptr<Node>> parts;
    // These are addresses got from the nodes that parts owns, so parts must live until the targets
    // have been made.
    std::vector<const OutlinePolygon*> outlines;
    std::vector<int> counts;
    auto atlas = std::make_shared<SpriteAtlas>();
    // Index of the water or glass colour, -1 while there is none. It fits both colors and entries,
    // since each colour adds one entry in the same order.
    int waterEntry = -1, glassEntry = -1;
    for (size_t k = 0; k < colors.Size(); ++k) {
      const Field c = colors.At(k);
      // Water and glass paint their parts from the board's obstacles, not
      // from dots: they have no key.
      const std::string kind = c.Has("kind") ? c["kind"].String() : "dots";
      if (kind != "dots" && kind != "water" && kind != "glass") c["kind"].Fail("\"water\" or \"glass\"");
      // Used only when the kind is water or glass; for dots the reference is bound but not
      // touched.
      int& obstacle = kind == "water" ? waterEntry : glassEntry;
      if (kind != "dots") {
        if (obstacle >= 0) c["kind"].Fail("\"" + kind + "\" in one colour of the level only");
        if (c.Has("key")) c["key"].Fail("left out: " + kind + " has no dots on the board");
        if (c.Has("anchor")) c["anchor"].Fail("left out: " + kind + " has no dots to be anchors");
        obstacle = int(k);
      } else {
        const std::string key = c["key"].String();
        if (key.size() != 1 || !std::isalpha(static_cast<unsigned char>(key[0]))) c["key"].Fail("one letter");
        if (keys.count(key[0])) c["key"].Fail("unique in the level");
        // Board codes number the dot colours only.
        const int number = int(keys.size());
        // The code counts keys, not colours: with A, water and B in the list, A is 0 and B is 1 on
        // the board, though B is the third entry. Code that walks the entries has to skip
        // obstacles to find a colour's code.
        keys[key[0]] = number;
        if (!c.BoolOr("anchor", false)) plainKeys.push_back(number);
        if (c.BoolOr("anchor", false) && !c.Has("part"))
          throw ContentError(file.string(), c.Join("part"), "missing: the anchors of a colour paint its part when they are collected");
      }
      const std::string part = c["part"].String();
      if (!pic.HasPart(part)) throw ContentError(file.string(), c["part"].path, "no part \"" + part + "\" in " + pic.GetPath());
      // Reached only for a part the picture does have, so the reason left is a wrong level group
      // or a second use.
      if (!unpainted.erase(part))
        throw ContentError(file.string(), c["part"].path,
                           "\"" + part + "\" is not in group " + svgLevel.id + " of " + pic.GetPath() + ", or is painted twice");
      ColorModel entry;
      // An explicit colour wins; without one the part keeps the colour it has in the picture.
      entry.Color = c.Has("color") ? ParseHex(c["color"]) : pic.PartColor(part);
      entry.IsWater = kind == "water";
      entry.IsGlass = kind == "glass";
      entry.IsAnchor = kind == "dots" && c.BoolOr("anchor", false);
      if (kind == "dots")
        entry.ColorCount = c["count"].Int(1);
      else if (c.Has("count"))
        c["count"].Fail("left out: the board's " + kind + " gives the count");
      SpritePtr sprite = SvgPicture::CropToSprite(*pic.PartTexture(part), std::to_string(k + 1));
      parts.push_back(MakePartNode(*sprite));
      outlines.push_back(&PartOutline(*parts.back()));
      atlas->Add(sprite);
      // Gathered over all levels of the group, since the grey picture made at the end shows every
      // part painted so far.
      finished[part] = entry.Color;
      entries.push_back(std::move(entry));
    }
    if (!unpainted.empty())
      throw ContentError(file.string(), colors.path, "part \"" + *unpainted.begin() + "\" of " + svgLevel.id + " has no colour");

    int width = 0, height = 0;
    BoardMap map = ParseBoard(level["board"], keys, plainKeys, width, height);
    WarnUnbreakable(level["board"], map, width, height, warnings);
    // Anchors the board starts with beyond a colour's count are collected into nothing.
    for (size_t k = 0, number = 0; k < entries.size(); ++k) {
      // Obstacles have no code on the board, so number moves on only for colours with dots, in
      // step with how the keys were numbered above.
      if (!entries[k].IsOrdinary()) continue;
      int placed = 0;
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) placed += map.GetCode(x, y) == int(number);
      if (entries[k].IsAnchor && placed > entries[k].ColorCount)
        warnings.push_back(file.string() + ": " + colors.At(k).Join("count") + ": " + std::to_string(placed) +
                           " anchors on the board, but only " + std::to_string(entries[k].ColorCount) +
                           " are collected into the picture");
      ++number;
    }
    // These three read the board, so they must run before Init takes the map over by move.
    const std::vector<NewTeleport> teleports = ParseTeleports(level, map, width, height);
    const std::optional<WaterBoardData> water = ParseWater(level, map, width, height, waterEntry, colors, entries);
    const std::optional<GlassBoardData> glass = ParseGlass(level, map, width, height, glassEntry, colors, entries);

    // Paint targets: one per dot, drop or shard; the start water is painted by no drop.
    for (const ColorModel& e : entries)
      counts.push_back(e.IsWater ? e.ColorCount - int(water->WaterPositionInBoard.size()) : e.ColorCount);
    LevelCreator creator;
    creator._minPointCount = minPoints;
    for (const SpritePtr& sprite : atlas->GetSprites()) creator._opaque.push_back(sprite.get());
    creator.CreatePoints(outlines, counts);
    for (size_t k = 0; k < entries.size(); ++k) {
      entries[k].Positions = creator.CreateTargets(int(k), counts[k]);
      entries[k].Radius = creator.GetRadiuses()[k];
      // The creator may return fewer targets than it was asked for. The error points to the count
      // where the author gave one, and to the part for water and glass, whose count comes from the
      // board.
      if (int(entries[k].Positions.size()) < counts[k])
        throw ContentError(file.string(), colors.At(k).Join(entries[k].IsOrdinary() ? "count" : "part"),
                           "part \"" + colors.At(k)["part"].String() + "\" is too small for " +
                               std::to_string(counts[k]) + " paint targets");
    }
    // Destructible blocks take the level's block colour; its entry has no part and comes last.
    if (level.Has("blockColor")) {
      bool any = false;
      for (int x = 0; x < width; ++x)
        for (int y = 0; y < height; ++y) any = any || IsBreakable(map.GetCode(x, y));
      if (!any) level["blockColor"].Fail("given with a destructible block on the board");
      ColorModel block;
      block.Color = ParseHex(level["blockColor"]);
      block.IsDestructibleBlock = true;
      block.IsUse = false;
      // Added only now, since the loops above use one index for entries, counts and colors; an
      // entry without a part would put them out of step.
      entries.push_back(std::move(block));
    }
    auto data = std::make_shared<LevelDataP>();
    // A stage is a tutorial step of the level after it: both share one level number.
    const bool stage = level.BoolOr("stage", false);
    // A stage takes its number from the level after it, so the last level of a group cannot be
    // one.
    if (stage && (s + 1 == levels.Size() || !level.Has("tutorial")))
      level["stage"].Fail("set only on a level with a tutorial that another level of the group follows");
    // A stage uses the number without advancing it: with levelNum at 4, a stage and the level
    // after it both get 4, and the next one gets 5. The map and the entries are moved from here
    // and must not be read again.
    data->Init(width, height, std::move(map), std::move(entries), atlas, level["moves"].Int(1), stage ? levelNum : levelNum++,
               water, glass, level.BoolOr("pro", groupPro), teleports);
    data->SetHeadLevelDataId(groupId);
    if (level.Has("tutorial")) data->SetTutorial(ParseTutorial(level["tutorial"], width, height));
    if (level.Has("difficulty")) {
      const std::string d = level["difficulty"].String();
      const auto& known = LevelDataP::kDifficulties;
      if (std::find(known.begin(), known.end(), d) == known.end()) level["difficulty"].Fail("easy, normal or hard");
      data->SetDifficulty(d);
    }
    try {
      LevelValidator::CheckLevel(*data, "");
    } catch (const AssetError& e) {
      // The teleport walk is the one rule the fields above cannot see alone.
      // Its message names the asset's field ("_teleports[1]: ..."): name the content's.
      std::string what = e.what(), field = "board";
      // With the empty name passed above, the text reads like ": _teleports[1]: reason". The first
      // two signs and the underscore are skipped, which leaves "teleports[1]" as the field and
      // "reason" as the message. Any other failure is reported under "board".
      if (what.rfind(": _teleports", 0) == 0) {
        const size_t colon = what.find(": ", 2);
        field = what.substr(3, colon - 3);
        what.erase(0, colon + 2);
      }
      throw ContentError(file.string(), level.Join(field), what);
    }
    built.push_back(std::move(data));
  }
  SpritePtr linear = SvgPicture::CropToSprite(*pic.LineArtTexture(), "Linear");
  return {HeadLevelDataP(groupId, std::move(built), std::move(linear)), BlackWhite(pic, finished, groupId)};
}

// Turns a row of map.json into the map's data for one group. It needs the built group, because the
// numbers shown on the map come from its levels.
LevelNumsData MapRow(const Field& row, const HeadLevelDataP& group) {
  LevelNumsData d;
  for (const LevelDataPPtr& level : group.GetLevelDataPs()) {
    const int shown = level->GetLevelNum() + 1;
    // A stage and its level share a number and stand side by side, so comparing with the last one
    // is enough: levels numbered 4, 4, 5 are shown as 5, 6.
    if (d.LevelNums.empty() || d.LevelNums.back() != shown) d.LevelNums.push_back(shown);
  }
  d.BgW = row["bgWidth"].Int(0);
  d.BgH = row["bgHeight"].Int(0);
  d.CellH = row["cellHeight"].Int(0);
  const std::string dir = row["direction"].String();
  if (dir != "Left" && dir != "Right") row["direction"].Fail("\"Left\" or \"Right\"");
  d.CellDirect = dir == "Left" ? CellDirect::Left : CellDirect::Right;
  const Field shift = row["contentShift"];
  // Read without Int, which demands a least value: a shift, like the step positions below, may be
  // negative.
  if (!shift.json.is_number_integer()) shift.Fail("a whole number");
  d.ContentShift = shift.json.get<int>();
  const Field steps = row["stepPositions"];
  for (size_t i = 0; i < steps.Size(); ++i) {
    if (!steps.At(i).json.is_number_integer()) steps.At(i).Fail("a whole number");
    d.StepLocalPositions.push_back(steps.At(i).json.get<int>());
  }
  // Counts the numbers shown, not the levels: a group of three levels, one of them a stage, needs
  // two positions.
  if (d.StepLocalPositions.size() != d.LevelNums.size())
    steps.Fail("one position per level of the group (" + std::to_string(d.LevelNums.size()) + ")");
  return d;
}

// Fills an empty folder with the whole content: the groups first, then the map and the pictures
// gathered from them, the scene settings, the sounds and the baked art. It writes as it goes and
// may throw half way, so it must be given a folder that can be thrown away.
void WriteAll(const fs::path& contentDir, const fs::path& out, std::vector<std::string>& warnings) {
  const fs::path mapFile = contentDir / "map.json";
  const Json mapJson = ReadJson(mapFile);
  const Field groups = Field{mapJson, mapFile.string(), ""}["groups"];
  if (groups.Size() == 0) groups.Fail("a list of at least one group");
  HeadLevelNumerationDataP map;
  BlackWhitePictureData pictures;
  std::set<std::string> seen;
  int levelNum = 0;
  for (size_t g = 0; g < groups.Size(); ++g) {
    const Field row = groups.At(g);
    const std::string name = SafeName(row["group"]);
    // insert reports false for a name already in the set; a group listed twice would have its
    // levels built twice under different numbers.
    if (!seen.insert(name).second) row["group"].Fail("named once");
    // The index in map.json becomes the group's id, which also names its grey picture.
    BuiltGroup built = BuildGroup(contentDir, name, int(g), levelNum, warnings);
    AssetIO::WriteHeadLevelData(out, built.group);
    map.LevelNumsDatas.push_back(MapRow(row, built.group));
    pictures.BlackWhiteSprites.push_back(built.blackWhite);
  }
  AssetIO::WriteLevelMap(out, map);
  AssetIO::WriteBlackWhitePictures(out, pictures);

  const fs::path sceneFile = contentDir / "scene.json";
  const Json scene = ReadJson(sceneFile);
  if (!scene.is_object()) throw ContentError(sceneFile.string(), "", "must be an object of settings");
  std::ofstream sceneOut(out / "scene.json", std::ios::binary);
  // The settings are parsed and written again rather than copied, so malformed JSON stops the
  // build here.
  sceneOut << scene.dump(1) << '\n';
  // Tested after writing, so one check covers a file that could not be opened and a write that
  // failed.
  if (!sceneOut) throw ContentError((out / "scene.json").string(), "", "cannot be written");
  SoundSynth::WriteAll(out / "sounds");
  ArtBake::Write(out / BakedArt::kFileName);
}

}  // namespace

std::string ContentBuild::BoardLegend() {
  std::string legend = "Board cells, split by spaces, top row first:\n  A-Z a-z  a dot of the colour with that key (an anchor when the colour has \"anchor\": true)\n";
  // Pads each sign to a column of nine: "?" gets 8 spaces, "[]" gets 7. A sign longer than nine
  // would make the unsigned subtraction wrap round to a huge length.
  for (const CellToken& t : kCells) legend += "  " + std::string(t.text) + std::string(9 - std::strlen(t.text), ' ') + t.meaning + "\n";
  legend +=
      "Beside the board a level may give \"teleports\": [{\"mouth\": [x, y], \"exit\": [x, y]}, ...], \"blockColor\": \"#8d6e63\"\n"
      "(the destructible blocks' colour) and \"pro\": true (also on the group); a colour may be \"anchor\": true.\n"
      "Positions are [x, y]: the column from the left, the row from the bottom, both from 0.\n";
  return legend;
}

// Builds into a temporary folder and swaps it in at the end, so a build that fails on its content
// leaves the last good output as it was.
std::vector<std::string> ContentBuild::Build(const fs::path& contentDir, const fs::path& outDir) {
  std::vector<std::string> warnings;
  const fs::path target = fs::absolute(outDir).lexically_normal();
  const fs::path parent = target.parent_path();
  fs::create_directories(parent);
  const std::string tag = ".tmp-" + std::to_string(::getpid());
  // Placed beside the target because a rename works only within one file system. The process id in
  // the name keeps two builds running at once out of each other's folders.
  const fs::path temp = parent / (target.filename().string() + tag);
  const fs::path old = parent / (target.filename().string() + ".old" + tag);
  // Clears what an interrupted build with the same process id may have left, so no stale file gets
  // into the result.
  fs::remove_all(temp);
  fs::create_directories(temp);
  try {
    WriteAll(contentDir, temp, warnings);
  } catch (...) {
    fs::remove_all(temp);
    // Passes the same error on to the caller once the half-written folder is gone.
    throw;
  }
  // Swap the finished folder in; the old one goes only once the new one stands.
  if (fs::exists(target)) fs::rename(target, old);
  fs::rename(temp, target);
  fs::remove_all(old);
  return warnings;
}

}  // namespace hl
