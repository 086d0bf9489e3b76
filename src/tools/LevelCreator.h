#pragma once
// Fills the paint targets of whole levels: a square grid over each part, just
// fine enough to hold the wanted number of points, dealt out to the colour
// entry's targets. Positions are in the picture frame.
#include <vector>

#include "engine/Texture.h"
#include "engine/Types.h"
#include "paint/LevelPointData.h"
#include "engine/OutlinePolygon.h"

namespace hl {

class LevelCreator {
 public:
  // Least number of grid points per part (editor value).
  int _minPointCount = 0;
  // When set, one sprite per part: a grid point must also fall on one of its
  // opaque pixels, which the simplified outline may overshoot by a pixel.
  std::vector<const Sprite*> _opaque;

  // Grid points and paint radius of every part; wanted[i] is the target count of part i.
  void CreatePoints(const std::vector<const OutlinePolygon*>& parts, const std::vector<int>& wanted);
  // The targets of part i: its old target count, dealt from its grid points.
  std::vector<LevelPointData> CreateTargets(int part, int targetCount) const;

  // Grid positions column by column, bottom to top; the step is width / d for
  // d = 1, 1.5, 2, ... until at least `wanted` positions fall inside. Stops at
  // a one-pixel step so an outline that holds nothing cannot loop for ever.
  // With `opaque`, only positions on its opaque pixels count (the sprite at
  // the origin, as a part node carries it).
  static std::vector<Vec3> GridPoints(const OutlinePolygon& outline, int wanted, float& step,
                                      const Sprite* opaque = nullptr);
  // Anchors P0..P(n-1), then the rest dealt to targets n-1, n-2, ..., 0, again.
  static std::vector<LevelPointData> DealPoints(int targetCount, const std::vector<Vec3>& positions);

  const std::vector<std::vector<Vec3>>& GetNewPoints() const { return _newPoints; }
  const std::vector<float>& GetRadiuses() const { return _radiuses; }
  void Clear() { _newPoints.clear(); _radiuses.clear(); }

 private:
  std::vector<std::vector<Vec3>> _newPoints;
  std::vector<float> _radiuses;
};

}  // namespace hl
