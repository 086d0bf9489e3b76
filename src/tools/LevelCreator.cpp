/*
 * Fills each part's outline with a square grid of points and deals them out to targets.
 * CreatePoints rebuilds the per-part point lists and radii, and CreateTargets reads one of those
 * lists by part index, so it has to come second. Both lean on static helpers that keep no state.
 */
#include "tools/LevelCreator.h"

#include <algorithm>

#include "engine/Log.h"

namespace hl {
namespace {
// A finer step than a pixel of the part finds nothing new.
constexpr float kFinestStep = 0.01f;
// At half-step divisions the last column falls exactly on the far edge, where
// rounding must not let it in.
constexpr float kEdge = 1e-4f;

bool OnOpaquePixel(const Sprite& s, Vec2 p) {
  const float ppu = s.pixelsPerUnit > 0 ? s.pixelsPerUnit : 100;
  // p is measured from the pivot with y up, while py counts down from the rect's top, hence the
  // flip.
  const float px = p.x * ppu + s.pivot.x * s.rect.w, py = s.rect.h - (p.y * ppu + s.pivot.y * s.rect.h);
  if (px < 0 || py < 0 || px >= s.rect.w || py >= s.rect.h) return false;
  return s.texture->GetPixel(int(s.rect.x) + int(px), int(s.rect.y) + int(py)).a > 0;
}
}  // namespace

std::vector<Vec3> LevelCreator::GridPoints(const OutlinePolygon& outline, int wanted, float& step,
                                           const Sprite* opaque) {
  step = 1;
  if (wanted <= 0) return {};
  const Rect box = outline.GetBounds();
  const float x0 = box.x, x1 = box.x + box.w, y0 = box.y, y1 = box.y + box.h;
  std::vector<Vec3> found;
  // Only the width sets the step: 6 wide tries 6, 4, 3 and so on. At 4 the second column lands on
  // x0 + 6, the far edge, and kEdge drops it.
  for (float d = 1;; d += 0.5f) {
    const float c = (x1 - x0) / d;
    // An empty or NaN width ends here with no points and step still 1.
    if (!(c > 0)) break;
    step = c;
    found.clear();
    for (int k = 0; x0 + c / 2 + float(k) * c < x1 - kEdge; ++k)
      for (int l = 0; y0 + c / 2 + float(l) * c < y1 - kEdge; ++l) {
        const Vec2 p{x0 + c / 2 + float(k) * c, y0 + c / 2 + float(l) * c};
        if (outline.OverlapPoint(p) && (!opaque || OnOpaquePixel(*opaque, p))) found.push_back({p.x, p.y, 0});
      }
    // The last grid is returned whole, so callers may get more points than wanted, or fewer once
    // the step is too fine.
    if (int(found.size()) >= wanted || c < kFinestStep) break;
  }
  return found;
}

void LevelCreator::CreatePoints(const std::vector<const OutlinePolygon*>& parts, const std::vector<int>& wanted) {
  Clear();
  for (size_t i = 0; i < parts.size(); ++i) {
    const int want = std::max(_minPointCount, i < wanted.size() ? wanted[i] : 0);
    float step = 1;
    _newPoints.push_back(GridPoints(*parts[i], want, step, i < _opaque.size() ? _opaque[i] : nullptr));
    if (int(_newPoints.back().size()) < want)
      Log::Warning("Part " + std::to_string(i + 1) + " holds only " + std::to_string(_newPoints.back().size()) +
                   " grid points of the " + std::to_string(want) + " wanted");
    _radiuses.push_back(step * 1.15f);
  }
}

std::vector<LevelPointData> LevelCreator::CreateTargets(int part, int targetCount) const {
  return DealPoints(targetCount, _newPoints.at(size_t(part)));
}

std::vector<LevelPointData> LevelCreator::DealPoints(int targetCount, const std::vector<Vec3>& positions) {
  const size_t n = size_t(std::max(targetCount, 0));
  std::vector<LevelPointData> targets;
  for (size_t t = 0; t < std::min(n, positions.size()); ++t) targets.emplace_back(positions[t], positions[t]);
  if (targets.empty()) return targets;  // nothing to deal to
  size_t next = targets.size() - 1;
  // Leftovers go round from the last target backwards: with 3 targets and 8 points, points 3 to 7
  // join targets 2, 1, 0, 2, 1.
  for (size_t p = targets.size(); p < positions.size(); ++p) {
    targets[next].ChildPositions.push_back(positions[p]);
    next = next == 0 ? targets.size() - 1 : next - 1;
  }
  return targets;
}

}  // namespace hl
