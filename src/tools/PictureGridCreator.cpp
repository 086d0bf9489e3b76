/*
 * Each part's outline is covered with a grid, some grid points are drawn at random as anchors, and
 * the others become children of the nearest one. CreateMultiplyValues must run first, since it
 * sizes the per-part lists; then CreatePointsInCurrentPolygon is called for each wanted part, and
 * CreateLevelDataP writes the parts marked as made. The spaced layout of CreatePointsByCount also
 * keeps its points in _pointsP and replaces what the grids left there, so start again with
 * CreateMultiplyValues before going back to grids.
 */
#include "tools/PictureGridCreator.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Random.h"

namespace hl {

void PictureGridCreator::CreateMultiplyValues(std::vector<const OutlinePolygon*> partOutlines) {
  _polygon = std::move(partOutlines);
  const size_t parts = _polygon.size();
  _multiplyValues.assign(parts, 50.0f);
  anchorsCount.assign(parts, 10);
  _newPointData.assign(parts, {});
  _pointsNew.clear();
  _pointsP.assign(parts, Points{});
  _gridMade.assign(parts, false);
}

void PictureGridCreator::CreatePointsInCurrentPolygon(int index) {
  if (index < 0 || size_t(index) >= _polygon.size()) {
    Log::Error("CreatePointsInCurrentPolygon: there is no part " + std::to_string(index));
    return;
  }
  const OutlinePolygon& outline = *_polygon[index];
  const Rect box = outline.GetBounds();
  const float m = _multiplyValues[index];
  // At 50 lines a unit, a box 2 wide and 1 high gets 100 columns and 50 rows. The product is cut
  // to a whole number, so a side under 0.02 gets no lines.
  const int b = int(box.h * m), n = int(box.w * m);
  std::vector<Point> points;
  for (int i = 1; i <= b; ++i)
    for (int j = 1; j <= n; ++j) {
      // Counting from 1 puts the first point one step in from the box's origin and the last on its
      // far edge.
      const Vec2 p{box.x + box.w * float(j) / float(n), box.y + box.h * float(i) / float(b)};
      if (outline.OverlapPoint(p)) points.push_back(Vec3{p.x, p.y, 0});
    }
  // Must come before GroupRows, which skips the emptied entries, so removed points become neither
  // anchors nor children.
  if (_isNeedRemove) RemoveNearBounds(points, outline);
  // The radius is half the column step: 2 / (2 * 100) = 0.01. Without columns it is 0, which
  // avoids dividing by zero.
  _pointsP[index] = Points{n > 0 ? box.w / (2.0f * float(n)) : 0.0f, points};

  _pointsNew = CreatePointsAnchors(anchorsCount[index], GroupRows(points));
  if (_newPointData.size() <= size_t(index)) _newPointData.resize(index + 1);
  _newPointData[index] = _pointsNew;
  _gridMade[index] = true;
}

void PictureGridCreator::CreateLevelDataP() {
  if (!_levelDataP) return;
  LevelDataP& level = *_levelDataP;
  _boardMap = level.GetBoardMap();
  _spriteAtlas = level.GetSpriteAtlas();
  if (_pointsP.empty()) return;  // no grid prepared
  // The changes go into a copy, and the level receives them in the single Init call at the end.
  std::vector<ColorModel> colors = level.GetColorModel();
  for (size_t i = 0; i < _newPointData.size(); ++i) {
    if (!_gridMade[i]) continue;
    if (i >= colors.size()) {
      Log::Warning("Part " + std::to_string(i + 1) + " has no colour entry in level " +
                   std::to_string(level.GetLevelNum()) + ": its targets are not written");
      continue;
    }
    ColorModel& entry = colors[i];
    // Old targets are replaced, so writing twice does not double them.
    entry.Positions.clear();
    entry.Radius = _pointsP[i].Radius;
    for (const PointData& d : _newPointData[i]) entry.Positions.emplace_back(d.AnchorPoint, d.ChildPoints);
  }
  level.Init(level.GetBoardWidth(), level.GetBoardHeight(), _boardMap, std::move(colors), _spriteAtlas,
             level.GetMoves(), _levelNum, level.GetWaterBoardData(), level.GetGlassBoardData(), level.GetProPic(),
             level.GetTeleports());
}

std::vector<std::vector<Vec3>> PictureGridCreator::GroupRows(const std::vector<Point>& points) {
  std::vector<std::vector<Vec3>> rows;
  for (const Point& p : points) {
    if (!p) continue;
    // Comparing floats exactly works for the grid because all points of a row get their y from the
    // same calculation.
    auto row = std::find_if(rows.begin(), rows.end(), [&](const auto& r) { return r.front().y == p->y; });
    if (row == rows.end()) rows.push_back({*p});
    else row->push_back(*p);
  }
  return rows;
}

std::vector<PictureGridCreator::PointData> PictureGridCreator::CreatePointsAnchors(
    int anchorCount, std::vector<std::vector<Vec3>> pointsTable) {
  size_t total = 0;
  for (const auto& row : pointsTable) total += row.size();
  if (anchorCount < 0) anchorCount = 0;
  // The cap also lets the sharing loop below finish: it could never give out more anchors than the
  // rows hold.
  if (size_t(anchorCount) > total) {
    Log::Warning("Only " + std::to_string(total) + " grid points for " + std::to_string(anchorCount) +
                 " targets: making " + std::to_string(total) + " targets");
    anchorCount = int(total);
  }
  const int rowCount = int(pointsTable.size());
  std::vector<Vec3> anchors;
  // With fewer anchors than rows, random rows are left out and each remaining row gives one
  // anchor: 5 rows and 3 anchors skip 2. Redrawing ends because an unmarked row is left at every
  // draw. Rows must not be empty, which GroupRows ensures by starting each with a point.
  if (anchorCount < rowCount) {
    std::vector<bool> skip(rowCount, false);
    for (int k = 0; k < rowCount - anchorCount; ++k) {
      int r = Random::Range(0, rowCount);
      while (skip[r]) r = Random::Range(0, rowCount);
      skip[r] = true;
    }
    for (int r = 0; r < rowCount; ++r) {
      if (skip[r]) continue;
      auto& row = pointsTable[r];
      const int pick = Random::Range(0, int(row.size()));
      anchors.push_back(row[pick]);
      // Taking the anchor out of its row keeps it from becoming a child as well.
      row.erase(row.begin() + pick);
    }
  } else {
    // Every row gets one anchor, then more are added in rounds from the last row to the first,
    // passing over full rows. Rows of 4, 1 and 4 points with 6 anchors end with shares of 2, 1 and
    // 3.
    std::vector<int> share(rowCount, 0);
    int given = 0;
    for (int r = rowCount - 1; r >= 0 && given < anchorCount; --r, ++given) share[r] = 1;
    while (given < anchorCount)
      for (int r = rowCount - 1; r >= 0 && given < anchorCount; --r)
        if (share[r] < int(pointsTable[r].size())) { ++share[r]; ++given; }
    // Drawn from the points not yet taken, which is what redrawing until a free
    // point comes up amounts to, without a limit that could pick a point twice.
    for (int r = rowCount - 1; r >= 0; --r) {
      auto& row = pointsTable[r];
      for (int k = 0; k < share[r]; ++k) {
        const int pick = Random::Range(0, int(row.size()));
        anchors.push_back(row[pick]);
        row.erase(row.begin() + pick);
      }
    }
  }
  return AttachToAnchors(anchors, pointsTable);
}

std::vector<PictureGridCreator::PointData> PictureGridCreator::AttachToAnchors(
    const std::vector<Vec3>& anchors, const std::vector<std::vector<Vec3>>& rows) {
  std::vector<PointData> result;
  for (Vec3 a : anchors) result.push_back({a, {}});
  // Without anchors there is nothing to attach to, and the search below needs result[0].
  if (result.empty()) return result;
  for (const auto& row : rows)
    for (Vec3 p : row) {
      size_t best = 0;
      float bestDistance = Vec3::Distance(p, result[0].AnchorPoint);
      for (size_t k = 1; k < result.size(); ++k) {
        const float d = Vec3::Distance(p, result[k].AnchorPoint);
        if (d < bestDistance) { bestDistance = d; best = k; }  // a tie keeps the earlier anchor
      }
      result[best].ChildPoints.push_back(p);
    }
  return result;
}

void PictureGridCreator::RemoveNearBounds(std::vector<Point>& points, const OutlinePolygon& outline) const {
  if (outline.GetPathCount() == 0) return;
  // Distances are taken to the vertices of the first path. The test is strict, so a distance of 0
  // removes nothing, and a point already emptied by an earlier vertex is not read again.
  for (Point& p : points)
    for (Vec2 v : outline.GetPath(0))
      if (p && Vec3::Distance(*p, Vec3{v.x, v.y, 0}) < _distanceToBounds) p.reset();
}

void PictureGridCreator::CreatePointsByCount() {
  _pointsP.clear();
  _points.clear();
  const float r = _radius;
  // A radius of 0 would keep the loops below from ever ending. Both lists are already cleared by
  // then.
  if (r <= 0) return;
  for (const OutlinePolygon* outline : _polygon) {
    const Rect box = outline->GetBounds();
    // Points sit at odd multiples of the radius, two radii apart: with 0.1 in a box 0.6 wide, at
    // 0.1, 0.3 and 0.5.
    std::vector<Point> part;
    for (int row = 0; r * float(2 * row + 1) < box.h; ++row)
      for (int col = 0; r * float(2 * col + 1) < box.w; ++col) {
        const Vec2 p{box.x + r * float(2 * col + 1), box.y + r * float(2 * row + 1)};
        if (outline->OverlapPoint(p)) part.push_back(Vec3{p.x, p.y, 0});
      }
    if (_isNeedRemove) RemoveNearBounds(part, *outline);
    _points.insert(_points.end(), part.begin(), part.end());
    _pointsP.push_back(Points{0, std::move(part)});
  }
}

// With _pointsP empty, CreateLevelDataP returns before writing targets.
void PictureGridCreator::CreatePointsByGrid() {
  _pointsP.clear();
  _points.clear();
}

}  // namespace hl
