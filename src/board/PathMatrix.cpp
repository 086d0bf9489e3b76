/*
 * Reopens fall paths when a block breaks and recognises teleport entrances, in both cases using
 * the first cell that matches.
 */
#include "board/PathMatrix.h"

namespace hl {

void PathMatrix::DestroyDestructibleBlock(int xPos, int yPos) {
  for (CellColumn& path : Paths)
    for (size_t i = 0; i < path.Cells.size(); ++i) {
      PathCell& cell = path.Cells[i];
      if (cell.XPos != xPos || cell.YPos != yPos) continue;
      cell.IsActive = true;
      cell.IsDestructibleBlock = false;
      ActivateNearest(path, int(i));
      return;
    }
}

// Both loops stop before the next block, so places beyond it keep their state: breaking index 2
// with a block at 5 opens 3 and 4, and 1 and 0.
void PathMatrix::ActivateNearest(CellColumn& column, int index) {
  auto& cells = column.Cells;
  for (int i = index + 1; i < int(cells.size()) && !cells[size_t(i)].IsDestructibleBlock; ++i) cells[size_t(i)].IsActive = true;
  for (int i = index - 1; i >= 0 && !cells[size_t(i)].IsDestructibleBlock; --i) cells[size_t(i)].IsActive = true;
}

// Paths run bottom-up, so the exit sits one index before its entrance.
bool PathMatrix::CheckIsTeleport(int xPos, int yPos) const {
  for (const CellColumn& path : Paths)
    for (int i = int(path.Cells.size()) - 1; i >= 0; --i) {
      const PathCell& cell = path.Cells[size_t(i)];
      if (cell.XPos != xPos || cell.YPos != yPos) continue;
      return i >= 2 && path.Cells[size_t(i - 1)].IsTeleport;
    }
  return false;
}

}  // namespace hl
