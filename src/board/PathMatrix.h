#pragma once
// The fall paths of a board, one per board column in column order. A path
// may run through several columns (through teleports); a column whose places
// all belong to other paths has an empty path.
#include <vector>

#include "board/CellColumn.h"

namespace hl {

class PathMatrix {
 public:
  std::vector<CellColumn> Paths;

  // Opens the path at (row xPos, column yPos) once the block there broke,
  // and the places around it up to the next block on either side.
  void DestroyDestructibleBlock(int xPos, int yPos);
  // Whether (row xPos, column yPos) is a teleport entrance in its path.
  bool CheckIsTeleport(int xPos, int yPos) const;

 private:
  static void ActivateNearest(CellColumn& column, int index);
};

}  // namespace hl
