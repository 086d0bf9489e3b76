#pragma once
// Turns the primary pointer into board operations. In chain mode a press on
// a dot starts a drag, every held frame offers the dot under the finger to
// the chain, and lifting the finger releases it. In boost mode a tap hands
// the tapped cell to the armed boost. Idle time asks for a hint.
#include <functional>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class Board;
class Cell;

class BoardInputSystem : public Component {
 public:
  explicit BoardInputSystem(Board& board) : _board(&board) {}

  // Raised when a press lands on a cell that may start a drag, and when a
  // drag ends just before the chain is released.
  std::function<void()> OnCellTouchIn;
  std::function<void()> OnCellTouchOut;

  // offset: the cell pitch; xLeft, yBot: centres of column 0 and row 0.
  void Initialization(float offset, float xLeft, float yBot);
  void ActiveGameInputSystem(bool value);
  void ActiveBoostInputSystem(bool value);

  bool WantsUpdate() const override { return true; }
  void Update() override;

  // The cell owning a world point of the board's plane: each cell owns a
  // square of one pitch around its centre. nullptr beside the board or over
  // a hole.
  Cell* GetCellAt(Vec3 world) const;

  bool IsGameInputActive() const { return _isGameInputActive; }
  bool IsBoostInputActive() const { return _isBoostInputActive; }
  bool IsAttached() const { return _attachCell; }
  float GetAfkTime() const { return _afkTime; }

 private:
  void Click();
  void SmartHold();
  void Up();
  void ClickBoostInput();
  Vec3 PointerWorld() const;

  // The hint search, and the boosts' seam: until boosts exist none is armed.
  float GetInvokeGap() const;
  void InvokeSoftTutorial();
  void DeactiveSoftTutorial();
  void UseCurrentBoost(Cell& cell);

  Board* _board;
  bool _isGameInputActive = false;
  bool _isBoostInputActive = false;
  bool _attachCell = false;
  float _offset = 1;
  float _xLeft = 0;
  float _yBot = 0;
  float _afkTime = 0;
};

}  // namespace hl
