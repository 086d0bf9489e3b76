#pragma once
// The spark an end-of-level dot sends to each of its neighbours.
#include "engine/Node.h"

namespace hl {

class Cell;

class EndTrail : public Component {
 public:
  // Flies to the cell in 0.4 s; there the cell scores and goes, and so does the trail.
  void PushTrailToCell(Cell& cell);
};

}  // namespace hl
