#pragma once
// The glass of a level: panes over some places of the board. Dots under a
// pane play as usual; every release of the dot under it cracks it one stage
// further, and the last stage breaks it: a shard flies into the picture's
// glass parts. Unbroken glass keeps water out of its place.
#include <utility>
#include <vector>

#include "board/Grid.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "records/ColorModel.h"

namespace hl {

class Board;
class GlassCell;
struct GlassBoardDataSave;

// The values set when the scene is built.
struct GlassBoardSettings {
  float speedFly = 0.5f;  // a shard's flight, seconds
  int hitsToBreak = 3;    // releases of the dot under a pane that break it, 1 to GlassArt::kMaxHits
};

class GlassBoard : public Component {
 public:
  using Settings = GlassBoardSettings;

  GlassBoard(NodeTemplate glassCell, NodeTemplate flyObject, Settings settings)
      : _glassCell(std::move(glassCell)),
        _flyObject(std::move(flyObject)),
        _speedFly(settings.speedFly),
        _hitsToBreak(settings.hitsToBreak) {}
  // The glass layer with its pane and shard, under `parent`.
  static GlassBoard& Create(Node& parent, Settings settings = {});

  // scale: the board's half pitch.
  void Initialization(int boardWidht, int boardHeight, const Grid<Vec3>& cellsPositions,
                      const std::vector<GridPos>& startGlassPositions, const std::vector<ColorModel>& colorModels,
                      Board& board, float scale);
  // After Initialization: only the stored panes stay, with their hits.
  void Resume(const GlassBoardDataSave& save);
  bool Avaible() const { return _avaible; }
  // The unbroken panes, in level order.
  const std::vector<GlassCell*>& GetGlassCells() const { return _glassCells; }
  bool HasGlassAt(GridPos place) const;
  // One hit on the pane at each listed place.
  void TryHitGlassCells(const std::vector<GridPos>& cellIndexes);
  void FlyDotFromeBrokenGlass(Vec3 glassPos);
  // A broken pane leaves the glass.
  void RemoveGlassCell(const GlassCell& glassCell);
  void Clear();

  int GetCountGlass() const { return _countGlass; }
  float GetSpeedFly() const { return _speedFly; }
  int GetHitsToBreak() const { return _hitsToBreak; }

 private:
  NodeTemplate _glassCell;
  NodeTemplate _flyObject;
  int _boardWidth = 0, _boardHeight = 0;
  std::vector<GlassCell*> _glassCells;
  Grid<Vec3> _cellPositions;
  Color _glassCellColor{0.75f, 0.9f, 1, 1};
  Color _colorForUI = _glassCellColor;
  bool _avaible = false;
  int _countGlass = 0;
  Board* _board = nullptr;
  float _speedFly;
  int _hitsToBreak;  // as many as the pane template has stages
};

}  // namespace hl
