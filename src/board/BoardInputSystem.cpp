/*
 * Polls the pointer each frame and turns it into calls on the board. Update drives everything: a
 * press goes to Click, which sets _attachCell, and only while that flag is set do held frames
 * reach SmartHold and a lift reach Up. Cells are found by way of PointerWorld and then GetCellAt,
 * which depends on the geometry given to Initialization. Game and boost input have separate
 * switches, and idle time counts only while game input is on.
 */
#include "board/BoardInputSystem.h"

#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "board/BoostFactory.h"
#include "board/Cell.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "tutorial/SoftTutorial.h"

namespace hl {

void BoardInputSystem::Initialization(float offset, float xLeft, float yBot) {
  _attachCell = false;  // a drag of the level before does not carry into this one
  _offset = offset;
  _xLeft = xLeft;
  _yBot = yBot;
}

// Restarts the idle clock in both directions. A drag in progress keeps its flag, so if the finger
// is lifted while input is off, Update ends the chain once input is back.
void BoardInputSystem::ActiveGameInputSystem(bool value) {
  _afkTime = 0;
  _isGameInputActive = value;
}

void BoardInputSystem::ActiveBoostInputSystem(bool value) { _isBoostInputActive = value; }

void BoardInputSystem::Update() {
  if (Time::TimeScale() == 0) return;  // the game is paused: the board stands still with it
  if (_isGameInputActive) {
    // A finger lifted during the pause still ends its chain.
    if (_attachCell && !Input::GetPointer() && !Input::GetPointerUp()) Up();
    _afkTime += Time::DeltaTime();
    const auto& tutorial = _board->GetLevelDataP() ? _board->GetLevelDataP()->GetTutorial() : nullptr;
    if (_afkTime >= GetInvokeGap() && (!tutorial || !tutorial->IsSeparateLevel())) {
      InvokeSoftTutorial();
      // Restarting the clock spaces the hints: with a gap of 5 seconds, an untouched board asks
      // again every 5 seconds or so.
      _afkTime = 0;
    }
    if (Input::GetPointerDown()) Click();
    // The press frame counts as held, so the pressed dot joins at once.
    if (Input::GetPointer() && _attachCell) SmartHold();
    // Comes after Click, so a press and a lift reported in the same frame still start and end a
    // drag in order.
    if (Input::GetPointerUp() && _attachCell) Up();
  }
  if (_isBoostInputActive && Input::GetPointerDown()) ClickBoostInput();
}

Vec3 BoardInputSystem::PointerWorld() const {
  const Vec2 screen = Input::GetPointerPosition();
  const Camera* camera = Camera::Main();
  if (!camera) return {screen.x, screen.y, 0};
  // Projected onto the plane the cells lie in.
  const float plane = _board->GetCellsAnchor().GetWorldPosition().z * -1;
  const float depth = plane - camera->GetNode().GetWorldPosition().z;
  return camera->ScreenToWorldPoint({screen.x, screen.y, depth});
}

Cell* BoardInputSystem::GetCellAt(Vec3 world) const {
  const float p = _offset;
  // Shifted by half a pitch so that a cell's square begins at 0. With a pitch of 2 and xLeft at
  // -4, x = 0.5 gives u = 5.5 and column 2, whose centre is 0.
  const float u = world.x - _xLeft + p / 2;
  // Tested before the conversion to int, which rounds toward zero and would put points just left
  // of the board into column 0.
  if (u <= 0) return nullptr;
  const float v = world.y - _yBot + p / 2;
  if (v <= 0) return nullptr;
  const int column = int(u / p), row = int(v / p);
  if (column >= _board->GetBoardWidth() || row >= _board->GetBoardHeight()) return nullptr;
  return _board->GetCell(column, row);
}

void BoardInputSystem::Click() {
  _afkTime = 0;
  DeactiveSoftTutorial();  // any press hides a showing hint, also beside the board
  const Vec3 world = PointerWorld();
  Cell* cell = GetCellAt(world);
  if (!cell) return;
  switch (cell->GetCellStatus()) {
    case CellStatus::Block:
    case CellStatus::Empty:
    case CellStatus::TutorBlock:
    case CellStatus::Anchor:
    case CellStatus::DestructibleBlock:
    case CellStatus::FireDot:
    case CellStatus::DestructibleBlockBot:
    case CellStatus::DestructibleBlockLeft:
    case CellStatus::DestructibleBlockTop:
    case CellStatus::DestructibleBlockRight:
    case CellStatus::BorderBlock: return;
    default: break;
  }
  if (OnCellTouchIn) OnCellTouchIn();
  // Click only arms the drag; the dot itself is offered to the chain by SmartHold.
  _attachCell = true;
  BoardUnionComponent& chain = _board->GetBoardUnionComponent();
  // The line's end is moved to the pointer before the line is switched on.
  chain.UpdateEndDLR(world);
  chain.EnebleDLR(true);
  chain.SetLineColor(cell->GetColor());
}

void BoardInputSystem::SmartHold() {
  _afkTime = 0;
  const Vec3 world = PointerWorld();
  _board->GetBoardUnionComponent().UpdateEndDLR(world);
  Cell* cell = GetCellAt(world);
  if (!cell) return;
  // Runs every held frame, so a resting finger offers the same cell repeatedly. Moving onto a used
  // dot asks to take it back.
  switch (cell->GetCellStatus()) {
    case CellStatus::ReadyForUse:
    case CellStatus::Universal:
    case CellStatus::ColorBoss: _board->TryUnionCell(*cell); break;
    case CellStatus::Used:
    case CellStatus::ColorBossUsed: _board->TryRemoveCellFromUnion(*cell); break;
    default: break;
  }
}

void BoardInputSystem::Up() {
  if (_attachCell) {
    if (OnCellTouchOut) OnCellTouchOut();
    _board->ReliseCells();
  }
  _board->GetBoardUnionComponent().EnebleDLR(false);
  // Once cleared, later frames cannot release the same chain again.
  _attachCell = false;
}

void BoardInputSystem::ClickBoostInput() {
  Cell* cell = GetCellAt(PointerWorld());
  if (!cell) return;
  switch (cell->GetCellStatus()) {
    case CellStatus::ReadyForUse:
    // Anchors accept a boost although they cannot start a drag.
    case CellStatus::Anchor:
    case CellStatus::Universal:
    case CellStatus::ColorBoss: UseCurrentBoost(*cell); break;
    default: break;
  }
}

// --- Seams ---

float BoardInputSystem::GetInvokeGap() const { return _board->GetSoftTutorial().GetInvokeGap(); }
void BoardInputSystem::InvokeSoftTutorial() { _board->GetSoftTutorial().InvokeSoftTutorial(true); }
void BoardInputSystem::DeactiveSoftTutorial() { _board->GetSoftTutorial().DeactiveSoftTutorial(); }
void BoardInputSystem::UseCurrentBoost(Cell& cell) { _board->GetBoostFactory().UseCurrentBoost(cell); }

}  // namespace hl
