#pragma once
// Cells where water starts.
#include <vector>

#include "engine/Types.h"

namespace hl {

struct WaterBoardData {
  std::vector<GridPos> WaterPositionInBoard;  // x = column, y = row

  static WaterBoardData Copy(const WaterBoardData& data) { return data; }
};

}  // namespace hl
