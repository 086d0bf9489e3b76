#pragma once
// A paint target while a level is played: the copy the painting consumes.
#include <vector>

#include "engine/Types.h"
#include "paint/LevelPointData.h"

namespace hl {

struct PositionsData {
  Vec3 PosForDot;
  std::vector<Vec3> PositionsForPaint;

  PositionsData() = default;
  explicit PositionsData(const LevelPointData& point)
      : PosForDot(point.AnchorPosition), PositionsForPaint(point.ChildPositions) {}
};

}  // namespace hl
