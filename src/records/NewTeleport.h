#pragma once
// One teleport pair: dots falling into the in-cell leave at the out-cell.
#include "engine/Types.h"

namespace hl {

class NewTeleport {
 public:
  NewTeleport() = default;
  NewTeleport(GridPos inPos, GridPos outPos) : _inPos(inPos), _outPos(outPos) {}

  // Stored as (x = column, y = row); the fall paths read these as they are.
  GridPos _inPos;
  GridPos _outPos;

  // Row first, column second: the order that indexes the board's row-major grid.
  GridPos GetInPosition() const { return {_inPos.y, _inPos.x}; }
  GridPos GetOutPosition() const { return {_outPos.y, _outPos.x}; }
};

}  // namespace hl
