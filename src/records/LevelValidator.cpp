/*
 * Checks a level group against the rules a level must keep and throws AssetError at the first one
 * broken, so a call that returns means that every check passed. CheckHeadLevelData tests the group
 * itself, then runs CheckLevel on each of its levels in turn. CheckLevel goes from the board's
 * shape to its parts, goal counts, cell lists, teleports and tutorial. That order matters: the
 * later checks index the map and compare cells with the board's sides without testing the map's
 * shape again. Nothing is changed or kept between calls.
 */
#include "records/LevelValidator.h"

#include <algorithm>
#include <functional>

namespace hl {
namespace {

[[noreturn]] void Fail(const std::string& where, const std::string& field, const std::string& what) {
  throw AssetError(where + ": " + field + ": " + what);
}

std::string Pos(GridPos p) { return "(" + std::to_string(p.x) + ", " + std::to_string(p.y) + ")"; }

// Part number of an atlas name ("1", "2", ...), 0 for any other name.
int PartNumber(const std::string& name) {
  // At most six characters keeps n at 999999 or below, so the sum cannot overflow. A leading zero
  // is refused because parts are looked up by std::to_string, which never yields "01".
  if (name.empty() || name.size() > 6 || name[0] == '0') return 0;
  int n = 0;
  for (char c : name) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n;
}

// Larger boards no phone screen shows with dots a finger can hit.
constexpr int kMaxBoardSide = 20;
constexpr int kMaxMoves = 9999;

void CheckMap(const LevelDataP& level, const std::string& where) {
  int w = level.GetBoardWidth(), h = level.GetBoardHeight();
  for (auto [side, field] : {std::pair{w, "_boardWidth"}, std::pair{h, "_boardHeight"}})
    if (side < 1 || side > kMaxBoardSide)
      Fail(where, field, "must be 1 to " + std::to_string(kMaxBoardSide) + ", is " + std::to_string(side));
  if (level.GetMoves() < 1 || level.GetMoves() > kMaxMoves)
    Fail(where, "_moves", "must be 1 to " + std::to_string(kMaxMoves) + ", is " + std::to_string(level.GetMoves()));
  // The column count is settled before the row counts, and both before the colour loop below,
  // which indexes by w and h and would otherwise read past a short column.
  const auto& columns = level.GetBoardMap().BoardColumns;
  if (int(columns.size()) != w)
    Fail(where, "_boardMap", std::to_string(columns.size()) + " columns, but _boardWidth is " + std::to_string(w));
  for (size_t x = 0; x < columns.size(); ++x)
    if (int(columns[x].ColorIdes.size()) != h)
      Fail(where, "_boardMap[" + std::to_string(x) + "]",
           std::to_string(columns[x].ColorIdes.size()) + " rows, but _boardHeight is " + std::to_string(h));
  const int colors = int(level.GetColorModel().size());
  // Only codes too high for the colour list fail. With 3 entries, 0 to 2 pass and 3 fails;
  // negative codes stand for special cells and pass here.
  for (int x = 0; x < w; ++x)
    for (int y = 0; y < h; ++y)
      if (const int code = columns[size_t(x)].ColorIdes[size_t(y)]; code >= colors)
        Fail(where, "_boardMap[" + std::to_string(x) + "][" + std::to_string(y) + "]",
             "colour " + std::to_string(code) + ", but the level has " + std::to_string(colors) + " colour entries");
}

// Part k paints colour entry k - 1; only destructible-block entries have no
// part, and they come last.
void CheckParts(const LevelDataP& level, const std::string& where) {
  // parts counts the unbroken run from "1", highest is the largest number found in the names.
  // Sprites "1", "2" and "4" give parts 2 and highest 4, so the gap at "3" is reported instead of
  // "4" being silently ignored.
  int parts = 0;
  int highest = 0;
  if (const SpriteAtlasPtr& atlas = level.GetSpriteAtlas()) {
    // This must come before the loop over the names, which dereferences each sprite without a
    // test.
    for (size_t i = 0; i < atlas->GetSprites().size(); ++i)
      if (const SpritePtr& sprite = atlas->GetSprites()[i]; !sprite || !sprite->texture)
        Fail(where, "_spriteAtlas[" + std::to_string(i) + "]", "a sprite without an image");
    while (atlas->GetSprite(std::to_string(parts + 1))) ++parts;
    for (const SpritePtr& s : atlas->GetSprites()) highest = std::max(highest, PartNumber(s->name));
  }
  if (highest > parts)
    Fail(where, "_spriteAtlas",
         "part \"" + std::to_string(highest) + "\" follows a gap: there is no part \"" + std::to_string(parts + 1) +
             "\", and parts are read from \"1\" up to the first missing number");
  const auto& colors = level.GetColorModel();
  size_t needParts = 0;
  // needParts equals i only while no destructible-block entry has been passed. For ordinary,
  // destructible, ordinary it is 1 when i is 2, so entry 1 is reported as standing too early.
  // Without this order, part k would no longer belong to entry k - 1.
  for (size_t i = 0; i < colors.size(); ++i) {
    if (!colors[i].IsDestructibleBlock) {
      if (needParts != i)
        Fail(where, "_colorModel[" + std::to_string(needParts) + "]",
             "a destructible-block entry must come after every entry that has a picture part");
      ++needParts;
    }
  }
  if (size_t(parts) != needParts)
    Fail(where, "_spriteAtlas",
         std::to_string(parts) + " picture parts, but " + std::to_string(needParts) +
             " colour entries need one (every entry but the destructible-block ones)");
}

void CheckCounts(const LevelDataP& level, const std::string& where) {
  const auto& colors = level.GetColorModel();
  // fullCount is the sum of the goals, canHandOut what the level can supply. An ordinary entry
  // with 5 dots and 5 targets, plus a water entry with goal 8, 6 targets and 2 start cells, gives
  // 13 on both sides.
  long fullCount = 0, canHandOut = 0;
  for (size_t i = 0; i < colors.size(); ++i) {
    const ColorModel& c = colors[i];
    std::string field = "_colorModel[" + std::to_string(i) + "]";
    // Refused first, since the comparison below casts the count to size_t and would turn a
    // negative one into a huge number.
    if (c.ColorCount < 0) Fail(where, field + ".ColorCount", "must not be negative");
    fullCount += c.ColorCount;
    // The goal of a destructible-block entry has already been added, but its Positions are not
    // counted as supply.
    if (c.IsDestructibleBlock) continue;
    if (c.IsOrdinary() && size_t(c.ColorCount) != c.Positions.size())
      Fail(where, field + ".ColorCount",
           std::to_string(c.ColorCount) + ", but Positions holds " + std::to_string(c.Positions.size()) +
               " paint targets; an ordinary or anchor entry needs exactly one per dot");
    canHandOut += long(c.Positions.size());
    if (c.IsWater && level.GetWaterBoardData()) canHandOut += long(level.GetWaterBoardData()->WaterPositionInBoard.size());
  }
  if (fullCount != canHandOut)
    Fail(where, "_colorModel",
         "the goal counts add up to " + std::to_string(fullCount) + " (_fullCount), but the level hands out " +
             std::to_string(canHandOut) + " (paint targets plus water start cells), so it could never be completed");
}

void CheckCellsOnBoard(const LevelDataP& level, const std::vector<GridPos>& cells, const std::string& where,
                       const std::string& field) {
  // Valid cells run from (0, 0) to (width - 1, height - 1). An empty list passes, and duplicates
  // are not looked for.
  for (size_t i = 0; i < cells.size(); ++i) {
    GridPos p = cells[i];
    if (p.x < 0 || p.y < 0 || p.x >= level.GetBoardWidth() || p.y >= level.GetBoardHeight())
      Fail(where, field + "[" + std::to_string(i) + "]", Pos(p) + " is outside the board");
  }
}

// Walks the fall paths the way the refill builds them and fails when a walk
// would come back to a teleport entrance it is already passing through.
class TeleportWalk {
 public:
  // The level and the text are held by reference, so both must outlive the walk. Each teleport
  // goes from Unknown to Walking to Done, and meeting one that is still Walking means a cycle.
  TeleportWalk(const LevelDataP& level, const std::string& where) : level_(level), where_(where) {
    state_.assign(level.GetTeleports().size(), State::Unknown);
  }

  // Every column from its top, then every teleport as if a dot came out of
  // it, so a cycle no column reaches is caught as well.
  void Run() {
    // y counts upwards, so the top row is height - 1 and a fall lowers y.
    for (int x = 0; x < level_.GetBoardWidth(); ++x) Walk(x, level_.GetBoardHeight() - 1, false);
    const auto& ts = level_.GetTeleports();
    // EntranceAt returns the first teleport with a given entrance, so a later one sharing that
    // cell is never taken by a walk and is not started here either.
    for (size_t t = 0; t < ts.size(); ++t)
      if (state_[t] == State::Unknown && EntranceAt(ts[t]._inPos.x, ts[t]._inPos.y) == int(t)) Through(int(t));
  }

 private:
  enum class State { Unknown, Walking, Done };

  int EntranceAt(int x, int y) const {
    const auto& ts = level_.GetTeleports();
    for (size_t i = 0; i < ts.size(); ++i)
      if (ts[i]._inPos == GridPos{x, y}) return int(i);
    return -1;
  }
  bool IsExit(int x, int y) const {
    for (const NewTeleport& t : level_.GetTeleports())
      if (t._outPos == GridPos{x, y}) return true;
    return false;
  }
  // Tells which cells end a walk's exemption from stopping at exits. Colour codes are 0 and up;
  // the rest are named special codes, the last test being an inclusive range with
  // DestructibleBlockRight as its lower end.
  static bool HasPathCell(int code) {
    return code >= 0 || code == CellCode::FireDot || code == CellCode::Universal || code == CellCode::Hole ||
           code == CellCode::DestructibleBlock || code == CellCode::BorderBlock ||
           (code <= CellCode::DestructibleBlockBot && code >= CellCode::DestructibleBlockRight);
  }

  void Walk(int x, int start, bool fromTeleport) {
    for (int y = start; y >= 0; --y) {
      // A fall path ends above a teleport's exit, as the cells from there down belong to the path
      // that comes out of it. A walk that has itself just come out must not stop on its own exit,
      // hence the flag, which holds until the first path cell is passed.
      if (IsExit(x, y) && !fromTeleport) return;
      if (HasPathCell(level_.GetBoardMap().GetCode(x, y))) fromTeleport = false;
      int t = EntranceAt(x, y);
      // A Done teleport has been followed to its end without a cycle, so the walk skips it and
      // goes on down the column. The test for -1 must come first, as t is used as an index.
      if (t < 0 || state_[size_t(t)] == State::Done) continue;
      if (state_[size_t(t)] == State::Walking) {
        // In a board 4 high, take teleport 0 from (0, 0) to (1, 3) and teleport 1 from (1, 0) to
        // (0, 3). Both columns stop at once on an exit, so Run starts teleport 0 itself; its walk
        // enters 1, whose walk meets 0 again, and the message reads "0 -> 1 -> 0". Teleports that
        // merely lead into a cycle are listed too.
        std::string chain;
        for (int s : stack_) chain += std::to_string(s) + " -> ";
        Fail(where_, "_teleports[" + std::to_string(t) + "]",
             "teleports chain into a cycle (" + chain + std::to_string(t) + "): a falling dot would never land");
      }
      Through(t);
    }
  }

  // Walk and Through call each other, but no deeper than the number of teleports, since a Walking
  // one throws instead of being entered again.
  void Through(int t) {
    state_[size_t(t)] = State::Walking;
    stack_.push_back(t);
    GridPos out = level_.GetTeleports()[size_t(t)]._outPos;
    Walk(out.x, out.y, true);
    stack_.pop_back();
    state_[size_t(t)] = State::Done;
  }

  const LevelDataP& level_;
  const std::string& where_;
  std::vector<State> state_;
  std::vector<int> stack_;
};

void CheckTeleports(const LevelDataP& level, const std::string& where) {
  const auto& ts = level.GetTeleports();
  for (size_t i = 0; i < ts.size(); ++i) {
    for (auto [pos, name] : {std::pair{ts[i]._inPos, "._inPos"}, std::pair{ts[i]._outPos, "._outPos"}}) {
      std::string field = "_teleports[" + std::to_string(i) + "]" + name;
      // The bounds are tested before GetCode is asked for the cell. Both ends of every teleport
      // pass before the walk starts, so it can begin at any exit without leaving the board.
      if (pos.x < 0 || pos.y < 0 || pos.x >= level.GetBoardWidth() || pos.y >= level.GetBoardHeight())
        Fail(where, field, Pos(pos) + " is outside the board");
      if (level.GetBoardMap().GetCode(pos.x, pos.y) == CellCode::Hole)
        Fail(where, field, Pos(pos) + " is a hole (-5): a teleport end needs a cell");
    }
  }
  TeleportWalk(level, where).Run();
}

}  // namespace

// Every cell a lesson points at is on the board.
void CheckTutorial(const LevelDataP& level, const TutorialData& tutorial, const std::string& where) {
  // Three kinds of step name cells and are checked; any other kind passes untouched.
  for (size_t s = 0; s < tutorial._tutorialSteps.size(); ++s) {
    const std::string step = "_tutorial._tutorialSteps[" + std::to_string(s) + "]";
    if (const auto* move = std::get_if<LearningHardMoveStepData>(&tutorial._tutorialSteps[s])) {
      for (size_t c = 0; c < move->_pathsDatas.size(); ++c) {
        const std::string field = step + "._pathsDatas[" + std::to_string(c) + "]";
        if (move->_pathsDatas[c].Paths.empty()) Fail(where, field, "a chain of no cells");
        CheckCellsOnBoard(level, move->_pathsDatas[c].GetPathsVector2Int(), where, field);
      }
      // A focus entry may be unset and is then skipped, while its index still counts in the field
      // name.
      for (size_t c = 0; c < move->_focus.size(); ++c)
        if (move->_focus[c]) CheckCellsOnBoard(level, {*move->_focus[c]}, where, step + "._focus[" + std::to_string(c) + "]");
    } else if (const auto* spawn = std::get_if<TutorialNextSpawnStepData>(&tutorial._tutorialSteps[s])) {
      CheckCellsOnBoard(level, spawn->_notEmptyPos, where, step + "._notEmptyPos");
    } else if (const auto* boost = std::get_if<TutorialBoostStepData>(&tutorial._tutorialSteps[s])) {
      CheckCellsOnBoard(level, {boost->_cell}, where, step + "._cell");
    }
  }
}

// CheckMap has to stay first. The tests that need the whole group, the group id and what follows a
// tutorial, are left to CheckHeadLevelData, so a direct call does not cover them.
void LevelValidator::CheckLevel(const LevelDataP& level, const std::string& where) {
  CheckMap(level, where);
  CheckParts(level, where);
  CheckCounts(level, where);
  if (const auto& water = level.GetWaterBoardData())
    CheckCellsOnBoard(level, water->WaterPositionInBoard, where, "_waterBoardData");
  if (const auto& glass = level.GetGlassBoardData())
    CheckCellsOnBoard(level, glass->GlassPositionInBoard, where, "_glassBoardData");
  CheckTeleports(level, where);
  if (const auto& tutorial = level.GetTutorial()) CheckTutorial(level, *tutorial, where);
}

void LevelValidator::CheckHeadLevelData(const HeadLevelDataP& group, const std::string& file) {
  if (!group.GetLinearSprite()) throw AssetError(file + ": _linear: the group has no line art");
  if (group.GetLevelDataPs().empty()) throw AssetError(file + ": _levels: the group has no level");
  for (size_t s = 0; s < group.GetLevelDataPs().size(); ++s) {
    const LevelDataPPtr& level = group.GetLevelDataPs()[s];
    std::string step = " (step " + std::to_string(s) + ")";
    // Tested before the level number is read for the message, so a null entry is reported by its
    // index alone.
    if (!level) throw AssetError(file + ": _levels[" + std::to_string(s) + "]: missing");
    std::string where = file + ": level " + std::to_string(level->GetLevelNum()) + step;
    if (level->GetHEadLevelDataId() != group.GetLevelId())
      Fail(where, "_headLevelDataId",
           std::to_string(level->GetHEadLevelDataId()) + ", but the level is in group " + std::to_string(group.GetLevelId()));
    CheckLevel(*level, where);
    // A lesson that ends as a stage hands over to the group's next step.
    const auto& tutorial = level->GetTutorial();
    // In a group of 3, a TutorialCompleteStepData anywhere in the tutorial of step 2 fails, while
    // in step 0 or 1 it passes.
    if (tutorial && s + 1 == group.GetLevelDataPs().size() &&
        std::any_of(tutorial->_tutorialSteps.begin(), tutorial->_tutorialSteps.end(),
                    [](const TutorialStepData& t) { return std::holds_alternative<TutorialCompleteStepData>(t); }))
      Fail(where, "_tutorial", "ends as a stage, but no step of the group follows it to play");
  }
}

}  // namespace hl
