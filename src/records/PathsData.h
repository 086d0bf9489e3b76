#pragma once
// A chain of board positions, as the tutorial prescribes it.
#include <vector>

#include "engine/Types.h"

namespace hl {

struct Vector2IntData {
  int X = 0;
  int Y = 0;

  Vector2IntData() = default;
  Vector2IntData(int x, int y) : X(x), Y(y) {}
  GridPos V2Int() const { return {X, Y}; }
};

struct PathsData {
  std::vector<Vector2IntData> Paths;

  std::vector<GridPos> GetPathsVector2Int() const {
    std::vector<GridPos> out;
    out.reserve(Paths.size());
    for (const Vector2IntData& p : Paths) out.push_back(p.V2Int());
    return out;
  }
};

}  // namespace hl
