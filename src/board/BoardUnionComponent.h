#pragma once
// The chain the player draws: which dot may join, the chain's colour, the
// chain line through the joined dots and the rubber band to the finger,
// taking back the last dot, and closing a loop.
#include <optional>
#include <vector>

#include "board/Cell.h"
#include "engine/Material.h"
#include "engine/Node.h"

namespace hl {

class Board;
class LineRenderer;
class SpriteRenderer;
struct CellArt;

class BoardUnionComponent : public Component {
 public:
  BoardUnionComponent(LineRenderer& lineRenderer, LineRenderer& dynamicLR, SpriteRenderer& backlight)
      : _lineRenderer(&lineRenderer), _dynamicLR(&dynamicLR), _backlight(&backlight) {}
  // The component with its two lines and the backlight, under `parent`.
  static BoardUnionComponent& Create(Node& parent, const CellArt& art);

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
  // Every dot of the chain goes back to the board as it was; the chain is
  // empty and colourless afterwards and chain input is on.
  void ReturnUnionDots();

  const std::vector<CellRef>& GetUnionCells() const { return _unionCells; }
  bool IsRoundFigure() const { return _roundFigure; }
  Color GetCurrentColor() const { return _currentColor; }
  int GetCurrentColorCells() const { return _currentColorCells; }
  const std::vector<CellRef>& GetCellForSelectionEffect() const { return _cellForSelectionEffect; }
  const LineRenderer& GetLineRenderer() const { return *_lineRenderer; }
  const LineRenderer& GetDynamicLR() const { return *_dynamicLR; }
  const SpriteRenderer& GetBacklight() const { return *_backlight; }

 private:
  void ShowBossCounts();
  void EndLoopHighlight();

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
};

}  // namespace hl
