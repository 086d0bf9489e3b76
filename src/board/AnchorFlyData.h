#pragma once
// One colour group of an anchor release: its anchors in release order, a
// target for each of the first ones and the picture points each paints.
#include <vector>

#include "board/Cell.h"
#include "engine/Types.h"

namespace hl {

struct AnchorFlyData {
  ::hl::Color Color;
  std::vector<CellRef> Anchors;
  std::vector<Vec3> FlyPositions;
  std::vector<std::vector<Vec3>> PaintPositions;

  AnchorFlyData(::hl::Color color, std::vector<CellRef> anchors, std::vector<Vec3> flyPositions,
                std::vector<std::vector<Vec3>> paintPositions)
      : Color(color), Anchors(std::move(anchors)), FlyPositions(std::move(flyPositions)),
        PaintPositions(std::move(paintPositions)) {}
};

}  // namespace hl
