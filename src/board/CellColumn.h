#pragma once
// One fall path, from its lowest end (index 0) to its top (last index): dots
// move toward index 0 and new dots enter at the top.
#include <vector>

#include "board/PathCell.h"

namespace hl {

struct CellColumn {
  std::vector<PathCell> Cells;
};

}  // namespace hl
