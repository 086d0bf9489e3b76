#pragma once
// Works out, once per level, the fall path of every board column: from the
// top of the column downward, passing over plain blocks and empty places and
// jumping through teleports into other columns.
#include <vector>

#include "board/Grid.h"
#include "board/PathMatrix.h"
#include "records/BoardMap.h"
#include "records/NewTeleport.h"

namespace hl {

class PathMatrixCalculator {
 public:
  // realPositions: the world position of every place, indexed (row, column).
  PathMatrix GetPathMatrix(const BoardMap& boardMap, const std::vector<NewTeleport>& teleports, const Grid<Vec3>& realPositions);

  // One walk down a column from startCellNumber; revers turns the result
  // bottom-up; isFromTeleport marks the first place added as a teleport exit.
  std::vector<PathCell> GetCellPathForColumn(const BoardColumn& boardColumn, int columnNumber, int startCellNumber, bool revers,
                                             bool isFromTeleport);
  // Whether some teleport's exit is (row xPos, column yPos).
  bool CheckIsOutTeleport(int xPos, int yPos) const;
  // Whether some teleport's entrance is (row xPos, column yPos); the first
  // such teleport gives its exit as (row, column), else (0, 0).
  bool CheckIsInTeleport(int xPos, int yPos, GridPos& teleportOut) const;
  // False when a destructible block (not a border block) stands at row
  // cellNumber or above it in the column: it holds everything below it.
  bool CheckIsActive(const BoardColumn& column, int cellNumber) const;

 private:
  std::vector<NewTeleport> _teleports;
  const BoardMap* _boardMap = nullptr;
  const Grid<Vec3>* _realPositions = nullptr;
  std::vector<GridPos> _walkedEntrances;  // the teleports the current walk is inside of
};

}  // namespace hl
