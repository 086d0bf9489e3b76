#pragma once
// One paint target: where a released dot flies, and the points it paints when
// it lands, in this order. Positions are in the picture's own frame (picture
// centred on the origin at scale 1, x right, y up, z 0).
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

struct LevelPointData {
  Vec3 AnchorPosition;
  std::vector<Vec3> ChildPositions;

  LevelPointData() = default;
  LevelPointData(Vec3 anchorPosition, std::vector<Vec3> childPositions)
      : AnchorPosition(anchorPosition), ChildPositions(std::move(childPositions)) {}
  // A target with one child.
  LevelPointData(Vec3 anchorPosition, Vec3 pointPosition) : AnchorPosition(anchorPosition), ChildPositions{pointPosition} {}
  // From marker objects of the authoring scene: their world positions.
  LevelPointData(const Node& anchor, const std::vector<const Node*>& points) : AnchorPosition(anchor.GetWorldPosition()) {
    ChildPositions.reserve(points.size());
    for (const Node* p : points) ChildPositions.push_back(p->GetWorldPosition());
  }
};

}  // namespace hl
