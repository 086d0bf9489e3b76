#pragma once
// Cells covered by glass.
#include <vector>

#include "engine/Types.h"

namespace hl {

struct GlassBoardData {
  std::vector<GridPos> GlassPositionInBoard;  // x = column, y = row

  static GlassBoardData Copy(const GlassBoardData& data) { return data; }
};

}  // namespace hl
