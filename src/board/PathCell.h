#pragma once
// One place of a fall path. Throughout the fall paths XPos is the ROW of the
// board place (0 = bottom) and YPos its COLUMN (0 = left): the reverse of the
// board's (column, row) pairs.
#include "engine/Types.h"

namespace hl {

struct PathCell {
  int XPos = 0;
  int YPos = 0;
  bool IsActive = false;             // can receive a falling or new dot
  bool IsDestructibleBlock = false;  // a destructible or border block stands here
  bool IsTeleport = false;           // the first place reached after a teleport (its exit)
  Vec3 RealPosition;                 // world position of the place

  PathCell(int xPos, int yPos, Vec3 realPosition, bool isActive, bool isDestructibleBlock, bool isTeleport)
      : XPos(xPos), YPos(yPos), IsActive(isActive), IsDestructibleBlock(isDestructibleBlock), IsTeleport(isTeleport),
        RealPosition(realPosition) {}
};

}  // namespace hl
