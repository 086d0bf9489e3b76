#pragma once
// The board's water layer. Water lies under the dots and never blocks them;
// after every release it floods the freed places connected to it, wave by
// wave outward from the old water, each wave flowing in as strips from the
// places beside it, and each flooded place sends a drop into the picture's
// water parts. Glass keeps water out of its place.
#include <functional>
#include <memory>
#include <vector>

#include "board/Grid.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "engine/Types.h"
#include "records/ColorModel.h"

namespace hl {

class Board;
class WaterCell;

// The values set when the scene is built.
struct WaterBoarderSettings {
  float speedWater = 1;         // a wave takes 1 / speedWater seconds
  float speedWaterFly = 0.4f;   // a drop's flight, seconds
};

class WaterBoarder : public Component {
 public:
  using Settings = WaterBoarderSettings;

  WaterBoarder(NodeTemplate waterCell, NodeTemplate flyWaterObject, NodeTemplate waterFillCell, Settings settings)
      : _waterCell(std::move(waterCell)),
        _flyWaterObject(std::move(flyWaterObject)),
        _waterFillCell(std::move(waterFillCell)),
        _speedWater(settings.speedWater),
        _speedWaterFly(settings.speedWaterFly) {}
  // The water layer with its place, drop and strip, under `parent`.
  static WaterBoarder& Create(Node& parent, Settings settings = {});

  // offset: the board's half pitch. countUnusedCells: the places water can
  // never reach, left out of the water goal.
  void Initialization(float offset, int boardWidht, int boardHeight, const Grid<Vec3>& waterCellPositions,
                      const std::vector<GridPos>& startWaterPositons, int countUnusedCells,
                      const std::vector<ColorModel>& colorModels, Board& board);
  bool Avaible() const { return _avaible; }
  // The water step of a release: newWaterPos are the freed places; callBack
  // gets the level-complete flag once the water has moved.
  void CalculateNewWaterPosition(const std::vector<GridPos>& newWaterPos, std::function<void(bool)> callBack,
                                 bool levelComplete);
  void Clear();

  // Work grid values: -1 water, -2 freed and dry, 0 neither.
  static constexpr int kWater = -1, kFreed = -2;
  // The flood: every freed place that water reaches through freed places
  // gets its wave number, 1 for those touching the water; the rest keep -2.
  static Grid<int> GetMoveBoard(const Grid<int>& sourceBoard);

  const WaterCell* GetWaterCell(int x, int y) const;
  int GetFilledWithWater() const { return _filledWithWater; }
  int GetRequareWater() const { return _requareWater; }
  // Strips made this level, for tests and clean-up.
  size_t GetWaterPoolSize() const { return _waterPool.size(); }
  float GetSpeedWater() const { return _speedWater; }
  float GetSpeedWaterFly() const { return _speedWaterFly; }

 private:
  void PlaceWaterCells(const std::vector<GridPos>& startWaterPositons);
  void MoveWater(const Grid<int>& sourceBoard, std::function<void(bool)> callBack, bool levelComplete);
  Routine MovingWater(std::vector<std::vector<GridPos>> waves, Grid<int> board, std::function<void(bool)> callBack,
                      bool levelComplete);
  WaterCell& CellAt(GridPos p) const { return *_waterCells(p.y, p.x); }
  bool OnBoard(GridPos p) const { return p.x >= 0 && p.y >= 0 && p.x < _boardWidth && p.y < _boardHeight; }
  bool HasGlassAt(GridPos p) const;

  NodeTemplate _waterCell;
  NodeTemplate _flyWaterObject;
  NodeTemplate _waterFillCell;
  float _speedWater;
  float _speedWaterFly;
  float _offset = 1;
  int _boardWidth = 0, _boardHeight = 0;
  Grid<WaterCell*> _waterCells;
  Grid<Vec3> _waterCellPositions;
  Color _wotarColor{0.29f, 0.64f, 0.87f, 1};
  int _filledWithWater = 0;
  int _requareWater = 0;
  std::vector<NodeRef> _waterPool;
  bool _avaible = false;
  Board* _board = nullptr;
  RoutineRunner _routines;
};

}  // namespace hl
