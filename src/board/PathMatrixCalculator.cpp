/*
 * Turns the board map and teleports into one path per column, each walked from the top down and
 * then reversed to run bottom-up. GetPathMatrix stores its inputs in members, where the recursive
 * walk and its teleport checks read them. A direct call of GetCellPathForColumn therefore needs an
 * earlier GetPathMatrix call whose map and positions still exist. In these walks a GridPos holds
 * the row in x and the column in y.
 */
#include "board/PathMatrixCalculator.h"

#include <algorithm>

#include "engine/Log.h"

namespace hl {

namespace {

// Border blocks are left out: they stand in a path as blocks but don't make the places below
// inactive.
bool HoldsBelow(int code) { return code == CellCode::DestructibleBlock || (code <= CellCode::DestructibleBlockBot && code >= CellCode::DestructibleBlockRight); }

}  // namespace

PathMatrix PathMatrixCalculator::GetPathMatrix(const BoardMap& boardMap, const std::vector<NewTeleport>& teleports,
                                               const Grid<Vec3>& realPositions) {
  _boardMap = &boardMap;
  _teleports = teleports;
  _realPositions = &realPositions;
  PathMatrix matrix;
  for (int c = 0; c < int(boardMap.BoardColumns.size()); ++c) {
    const BoardColumn& column = boardMap.BoardColumns[size_t(c)];
    matrix.Paths.push_back({GetCellPathForColumn(column, c, int(column.ColorIdes.size()) - 1, true, false)});
  }
  return matrix;
}

std::vector<PathCell> PathMatrixCalculator::GetCellPathForColumn(const BoardColumn& boardColumn, int columnNumber,
                                                                 int startCellNumber, bool revers, bool isFromTeleport) {
  std::vector<PathCell> cells;
  const int c = columnNumber;
  for (int r = startCellNumber; r >= 0; --r) {
    if (CheckIsOutTeleport(r, c) && !isFromTeleport) break;  // this place and those below come through that teleport
    const int code = boardColumn.ColorIdes[size_t(r)];
    // A place outside the position grid gets the zero vector instead of an out-of-range read.
    const Vec3 real = _realPositions->Contains(r, c) ? (*_realPositions)(r, c) : Vec3{};
    bool added = true;
    if (code >= 0 || code == CellCode::FireDot || code == CellCode::Universal) {
      cells.emplace_back(r, c, real, CheckIsActive(boardColumn, r), false, isFromTeleport);
    } else if (HoldsBelow(code) || code == CellCode::BorderBlock) {
      cells.emplace_back(r, c, real, false, true, isFromTeleport);
    } else if (code == CellCode::Hole) {
      cells.emplace_back(r, c, real, false, false, isFromTeleport);
    } else {
      added = false;  // the path passes over this place
    }
    // Cleared only once a place was added, so when the exit itself is passed over, the next place
    // added carries the mark.
    if (added) isFromTeleport = false;

    GridPos out;
    if (!CheckIsInTeleport(r, c, out)) continue;
    HL_LOG(Debug, "Find teleport path at number " << r << " with outPos " << out.x << "," << out.y);
    const GridPos entrance{r, c};
    // Teleports chained into a ring would walk for ever: the level is broken, the walk stops there.
    if (std::find(_walkedEntrances.begin(), _walkedEntrances.end(), entrance) != _walkedEntrances.end() || out.y < 0 ||
        out.y >= int(_boardMap->BoardColumns.size()) || out.x < 0 ||
        out.x >= int(_boardMap->BoardColumns[size_t(out.y)].ColorIdes.size())) {
      HL_LOG(Warning, "Teleport at " << r << "," << c << " leads into a ring or off the board; not followed");
      continue;
    }
    // Listed only while its own walk runs: a ring is caught, yet a later walk may use the same
    // teleport again.
    _walkedEntrances.push_back(entrance);
    // The inner part stays top-down because the outermost call reverses the whole list once:
    // entrance A, exit B and C below it go in as A, B, C and come out as C, B, A.
    std::vector<PathCell> through = GetCellPathForColumn(_boardMap->BoardColumns[size_t(out.y)], out.y, out.x, false, true);
    _walkedEntrances.pop_back();
    cells.insert(cells.end(), through.begin(), through.end());
  }
  HL_LOG(Debug, "pathCells = " << cells.size());
  if (revers) std::reverse(cells.begin(), cells.end());
  return cells;
}

bool PathMatrixCalculator::CheckIsOutTeleport(int xPos, int yPos) const {
  bool found = false;
  for (const NewTeleport& t : _teleports)
    if (t.GetOutPosition() == GridPos{xPos, yPos}) {
      found = true;
      break;
    }
  HL_LOG(Debug, "Check to teleport " << xPos << "," << yPos << " " << (found ? "True" : "False"));
  return found;
}

bool PathMatrixCalculator::CheckIsInTeleport(int xPos, int yPos, GridPos& teleportOut) const {
  for (const NewTeleport& t : _teleports)
    if (t.GetInPosition() == GridPos{xPos, yPos}) {
      teleportOut = t.GetOutPosition();
      return true;
    }
  // (0, 0) is also a real place, so only the return value tells whether a teleport was found.
  teleportOut = {0, 0};
  return false;
}

// With a single block at row 5, rows 0 to 5 are inactive and rows from 6 up are active.
bool PathMatrixCalculator::CheckIsActive(const BoardColumn& column, int cellNumber) const {
  for (size_t r = size_t(std::max(cellNumber, 0)); r < column.ColorIdes.size(); ++r)
    if (HoldsBelow(column.ColorIdes[r])) return false;
  return true;
}

}  // namespace hl
