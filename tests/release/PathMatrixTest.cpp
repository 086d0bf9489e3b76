/*
 * Builds path matrices from small columns of numbers and compares each column's path, place by
 * place, with a written list. A path runs from the lowest place a dot can reach back up to where
 * it enters, and may cross into other columns through teleports. Build feeds the calculator, and
 * Places flattens a path into comparable, printable values. The cases cover teleports, blocks
 * before and after breaking, and a teleport ring.
 */
#include <gtest/gtest.h>

#include "board/PathMatrixCalculator.h"

using namespace hl;

namespace {

struct Place {
  int row, column;
  bool active, block, teleport;
  friend bool operator==(const Place&, const Place&) = default;
};

std::ostream& operator<<(std::ostream& o, const Place& p) {
  return o << "(r" << p.row << " c" << p.column << (p.active ? " active" : "") << (p.block ? " block" : "") << (p.teleport ? " exit" : "")
           << ")";
}

std::vector<Place> Places(const CellColumn& path) {
  std::vector<Place> out;
  // XPos is the row and YPos the column, the reverse of what the names suggest.
  for (const PathCell& c : path.Cells) out.push_back({c.XPos, c.YPos, c.IsActive, c.IsDestructibleBlock, c.IsTeleport});
  return out;
}

// Columns given bottom row first.
PathMatrix Build(std::vector<std::vector<int>> columns, std::vector<NewTeleport> teleports = {}) {
  static Grid<Vec3> positions;
  // The size is read before `columns` is moved from below, and the first column's height stands
  // for all, so columns must be equally tall. Both statics are overwritten by the next Build, so
  // finish with one matrix before building another.
  positions = Grid<Vec3>(int(columns.front().size()), int(columns.size()));
  static BoardMap map;
  map = BoardMap::FromColumns(std::move(columns));
  return PathMatrixCalculator().GetPathMatrix(map, teleports, positions);
}

}  // namespace

TEST(PathMatrix, AColumnFallsThroughATeleportIntoTheTopOfAnother) {
  // Column 0's bottom is the entrance; the exit is column 1's top.
  const PathMatrix m = Build({{1, 1, 1, 1, 1}, {1, 1, 1, 1, 1}}, {NewTeleport({0, 0}, {1, 4})});
  std::vector<Place> expected;
  for (int r = 0; r < 5; ++r) expected.push_back({r, 1, true, false, r == 4});
  for (int r = 0; r < 5; ++r) expected.push_back({r, 0, true, false, false});
  // Teleport positions are (column, row), while places are (row, column). Column 1 comes first
  // because it is the far end of the fall.
  EXPECT_EQ(Places(m.Paths[0]), expected);
  EXPECT_TRUE(m.Paths[1].Cells.empty());  // its places all come through the teleport
  // CheckIsTeleport takes (row, column) and is true for the entrance only; the exit at (4, 1) is
  // marked by its path cell's IsTeleport instead.
  EXPECT_TRUE(m.CheckIsTeleport(0, 0));
  EXPECT_FALSE(m.CheckIsTeleport(4, 1));
  EXPECT_FALSE(m.CheckIsTeleport(1, 0));
}

TEST(PathMatrix, BlocksHoldWhatIsBelowThemUntilTheyBreak) {
  struct Case {
    const char* name;
    std::vector<int> column;  // bottom first
    std::vector<Place> before;
    GridPos broken;  // (row, column) to break; row -1: none
    std::vector<Place> after;
  } cases[] = {
      {"[1, -3, 2]", {1, -3, 2}, {{0, 0, false, false, false}, {1, 0, false, true, false}, {2, 0, true, false, false}}, {1, 0},
       {{0, 0, true, false, false}, {1, 0, true, false, false}, {2, 0, true, false, false}}},
      {"[-1, 1, 1]: a plain block is passed over", {-1, 1, 1}, {{1, 0, true, false, false}, {2, 0, true, false, false}}, {-1, 0}, {}},
      {"a hole opens with the block beside it", {1, -5, -3, 1},
       {{0, 0, false, false, false}, {1, 0, false, false, false}, {2, 0, false, true, false}, {3, 0, true, false, false}}, {2, 0},
       {{0, 0, true, false, false}, {1, 0, true, false, false}, {2, 0, true, false, false}, {3, 0, true, false, false}}},
      {"a border block does not hold, and stops the opening", {1, -11, -9, 1},
       {{0, 0, false, false, false}, {1, 0, false, true, false}, {2, 0, false, true, false}, {3, 0, true, false, false}}, {2, 0},
       {{0, 0, false, false, false}, {1, 0, false, true, false}, {2, 0, true, false, false}, {3, 0, true, false, false}}},
      {"a border block alone", {1, -11, 1}, {{0, 0, true, false, false}, {1, 0, false, true, false}, {2, 0, true, false, false}}, {-1, 0}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PathMatrix m = Build({c.column});
    EXPECT_EQ(Places(m.Paths[0]), c.before);
    // Here `after` is empty because nothing breaks, so it must not be compared.
    if (c.broken.x < 0) continue;
    // Changes the matrix in place and opens places downwards until another block stops it: in {1,
    // -11, -9, 1}, breaking row 2 activates row 2 but leaves rows 1 and 0 closed.
    m.DestroyDestructibleBlock(c.broken.x, c.broken.y);
    EXPECT_EQ(Places(m.Paths[0]), c.after);
  }
}

TEST(PathMatrix, ATeleportRingInBrokenLevelDataEndsTheWalk) {
  // Column 1's bottom leads to column 0's top, whose bottom leads there again.
  const PathMatrix m = Build({{1, 1}, {1, 1}}, {NewTeleport({1, 0}, {0, 1}), NewTeleport({0, 0}, {0, 1})});
  // Column 0's top is a teleport exit, so it has no path of its own.
  EXPECT_TRUE(m.Paths[0].Cells.empty());
  // Read from the end: down column 1, through its teleport into column 0, then through column 0's
  // own teleport for a second pass. The walk stops there, so two places appear twice.
  const std::vector<Place> expected = {{0, 0, true, false, false}, {1, 0, true, false, true}, {0, 0, true, false, false},
                                       {1, 0, true, false, true}, {0, 1, true, false, false}, {1, 1, true, false, false}};
  EXPECT_EQ(Places(m.Paths[1]), expected);
}
