#pragma once
// Paint targets of a level from a grid of points laid over each part's outline:
// rows, randomly chosen anchors, and every other point attached to its nearest
// anchor. Part i belongs to colour entry i. Positions are in the picture frame.
#include <optional>
#include <string>
#include <vector>

#include "engine/OutlinePolygon.h"
#include "engine/Types.h"
#include "records/LevelDataP.h"

namespace hl {

class PictureGridCreator {
 public:
  // A removed point stays in its list as an empty entry.
  using Point = std::optional<Vec3>;
  struct Points {
    float Radius = 0;
    std::vector<Point> Positions;
  };
  struct PointData {
    Vec3 AnchorPoint;
    std::vector<Vec3> ChildPoints;
  };

  // Editor values.
  float _distanceToBounds = 0;
  bool _isNeedRemove = false;
  float _radius = 0.1f;
  std::shared_ptr<LevelDataP> _levelDataP;  // receives the targets
  int _levelNum = 0;                        // the level number written with them

  // Takes the outline of every part, in part order (the outlines stay the
  // caller's), and starts fresh lists.
  void CreateMultiplyValues(std::vector<const OutlinePolygon*> partOutlines);
  // Grid, rows, anchors and targets of one part.
  void CreatePointsInCurrentPolygon(int index);
  // Writes the targets into _levelDataP: colour entry i gets part i's targets
  // and paint radius. Parts whose grid was not made this run keep the targets
  // they had, so redoing one part loses none of the others.
  void CreateLevelDataP();

  // Anchors from rows of points; anchorCount is capped at the number of points.
  static std::vector<PointData> CreatePointsAnchors(int anchorCount, std::vector<std::vector<Vec3>> pointsTable);
  // Every point joins its nearest anchor, anchors compared in the order given.
  static std::vector<PointData> AttachToAnchors(const std::vector<Vec3>& anchors,
                                                const std::vector<std::vector<Vec3>>& rows);
  // Points grouped by exact height, in order of first appearance; empty entries skipped.
  static std::vector<std::vector<Vec3>> GroupRows(const std::vector<Point>& points);

  // The spaced layout over every part, and its removal.
  void CreatePointsByCount();
  void CreatePointsByGrid();
  void RemovePoints() { _points.clear(); }
  const std::vector<Point>& GetPoints() const { return _points; }

  const std::vector<Points>& GetPointsP() const { return _pointsP; }
  const std::vector<std::vector<PointData>>& GetNewPointData() const { return _newPointData; }

  std::vector<float> _multiplyValues;  // grid lines per world unit, per part
  std::vector<int> anchorsCount;       // targets wanted, per part

 private:
  void RemoveNearBounds(std::vector<Point>& points, const OutlinePolygon& outline) const;

  std::vector<const OutlinePolygon*> _polygon;
  std::vector<Point> _points;
  std::vector<Points> _pointsP;
  std::vector<PointData> _pointsNew;
  std::vector<std::vector<PointData>> _newPointData;
  std::vector<bool> _gridMade;  // per part: made since CreateMultiplyValues
  BoardMap _boardMap;
  SpriteAtlasPtr _spriteAtlas;
};

}  // namespace hl
