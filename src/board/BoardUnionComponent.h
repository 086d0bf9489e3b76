#pragma once
// The chain the player draws: which dot may join, the chain's colour, the
// chain line through the joined dots and the rubber band to the finger,
// taking back the last dot, and closing a loop.
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "board/AnchorFlyData.h"
#include "board/Cell.h"
#include "engine/Event.h"
#include "engine/Material.h"
#include "engine/Node.h"
#include "engine/Sequence.h"

namespace hl {

class Board;
class LineRenderer;
class SpriteRenderer;
struct CellArt;

// The values set when the scene is built.
struct BoardUnionComponentSettings {
  float flyReliseCellSpeed = 0.45f;    // a released dot flies into the picture in this time
  float removeExtraCellSpeed = 0.25f;  // a dot without a target left shrinks away in this time
  float lineWidth = 0.16f;             // both lines, in cell pitches
  float backlightMargin = 0.4f;        // the loop's backlight reaches this far beyond the board, in cell pitches
};

class BoardUnionComponent : public Component {
 public:
  using Settings = BoardUnionComponentSettings;

  BoardUnionComponent(LineRenderer& lineRenderer, LineRenderer& dynamicLR, SpriteRenderer& backlight, Settings settings)
      : _lineRenderer(&lineRenderer),
        _dynamicLR(&dynamicLR),
        _backlight(&backlight),
        _flyReliseCellSpeed(settings.flyReliseCellSpeed),
        _removeExtraCellSpeed(settings.removeExtraCellSpeed),
        _lineWidth(settings.lineWidth),
        _backlightMargin(settings.backlightMargin) {}
  // The component with its two lines and the backlight, under `parent`.
  static BoardUnionComponent& Create(Node& parent, const CellArt& art, Settings settings = {});

  void Initialization(Board& board);
  void Clear();
  void SetLineColor(Color color);
  void AddDot(Vec3 position, Cell& cell);
  void RemoveLastDot(Cell& cell, Vec3 position);
  void RoudingDots(Cell& cell, Vec3 position);
  bool AccesForUnionCell(const Cell& cell) const;
  void ControlCountColor(int curentColorVAlue);
  void EnebleDLR(bool value);
  void UpdateStartDLR(Vec3 pos);
  void UpdateEndDLR(Vec3 pos);
  void SetCurrentUnionPath(std::vector<GridPos> unionPath, bool square);
  void RemoveCurrentUnionPath();
  void AddAllColor();

  // The release: lifting the finger (false, true, none) or a boost (true,
  // false, its callback) turns the chain into a move.
  void ReliseUnionDots(bool reliseOne, bool isMoveDecrease, std::function<void()> callBack);
  void AddDotWithRemove(Cell& cell, std::function<void()> callBack);
  void AddDotsWithRemove(const std::vector<Cell*>& cells, std::function<void()> callBack);
  // The chain without the bosses whose count is not worked off yet.
  std::vector<CellRef> RemoveUnrelisableCells(const std::vector<CellRef>& cells);
  // Whether the chain followed the tutorial's required path, if there is one.
  bool CanRealise(const std::vector<GridPos>& cellCordinMap, bool wasSquare) const;
  // The chain's dots fly into the picture (or shrink away when it has no
  // target left for them), hitting their neighbours; then the refill.
  // The cleared list grows by what the hits destroy.
  void FlyPainCell(std::shared_ptr<std::vector<GridPos>> _clearCellsInxexes, bool restartTutor, bool isMoveDecrease,
                   std::function<void()> callBackRefill);
  // Anchors that reached the bottom fly into the picture, by colour.
  void RealiseAnchorCells(const std::vector<CellRef>& anchors, std::function<void()> callBackRefill);
  void FlyAnchorCell(const std::vector<GridPos>& _clearCellsIndexes, std::vector<AnchorFlyData> flyData, bool levelComplete,
                     std::function<void()> callBackRefill);

  Event<> OnReliseCells;  // the refill of a chain's release has started
  Event<> OnEmptyRelise;  // a release that cleared nothing

  const std::vector<CellRef>& GetUnionCells() const { return _unionCells; }
  bool IsRoundFigure() const { return _roundFigure; }
  // The chain a tutorial step asks for, when one does.
  const std::optional<std::vector<GridPos>>& GetCurrentUnionPath() const { return _currentUnionPath; }
  Color GetCurrentColor() const { return _currentColor; }
  int GetCurrentColorCells() const { return _currentColorCells; }
  const std::vector<CellRef>& GetCellForSelectionEffect() const { return _cellForSelectionEffect; }
  const LineRenderer& GetLineRenderer() const { return *_lineRenderer; }
  const LineRenderer& GetDynamicLR() const { return *_dynamicLR; }
  const SpriteRenderer& GetBacklight() const { return *_backlight; }
  float GetFlyReliseCellSpeed() const { return _flyReliseCellSpeed; }
  float GetRemoveExtraCellSpeed() const { return _removeExtraCellSpeed; }

 private:
  void ShowBossCounts();
  void EndLoopHighlight();
  // The chain empty and colourless, its lines white and empty.
  void ResetChain();
  void HitStep(GridPos position, std::vector<GridPos>& cleared);
  // Water floods the freed places, then continuation; at once without water.
  void MoveWater(const std::vector<GridPos>& cleared, std::function<void(bool)> continuation, bool levelComplete);
  // A dot flies into the picture, or shrinks away, as part of one release.
  void FlyTo(Sequence& group, Cell& cell, Vec3 target, std::function<void()> onStart, std::function<void()> onArrive);
  void ShrinkAway(Sequence& group, Cell& cell, std::function<void()> onStart);

  LineRenderer* _lineRenderer;
  LineRenderer* _dynamicLR;
  std::vector<CellRef> _unionCells;
  SpriteRenderer* _backlight;
  Board* _board = nullptr;
  bool _roundFigure = false;
  MaterialPtr _lineMaterial, _dynamicLineMAterial;
  std::vector<CellRef> _cellForSelectionEffect;
  std::optional<std::vector<GridPos>> _currentUnionPath;
  bool _square = false;
  Color _currentColor = Color::Clear();
  int _currentColorCells = 0;
  std::vector<CellRef> _unionBossCells;
  Vec3 _fingerPos;  // where the rubber band's free end was last sent
  float _flyReliseCellSpeed;
  float _removeExtraCellSpeed;
  float _lineWidth;
  float _backlightMargin;
  // One release's anchors by exact colour, in the order the colours came.
  std::vector<std::pair<Color, std::vector<CellRef>>> _anchorCells;
};

}  // namespace hl
