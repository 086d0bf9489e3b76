/*
 * Runs a boost lesson as a routine that looks at the boost once a frame. Enter notes the stock,
 * tops up an empty one, sets the lesson's boost and cell and turns chain input off. Watch then
 * moves the hand between button and cell as the boost is armed or disarmed, and ends the step
 * after the shot. LetGo serves both ways out, the normal Exit and destruction in mid-lesson.
 */
#include "tutorial/TutorialBoostStep.h"

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoostBase.h"
#include "board/BoostFactory.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "flow/CourotineManager.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "tutorial/Tutorial.h"

namespace hl {

TutorialBoostStep::TutorialBoostStep(const TutorialBoostStepData& data, Board& board)
    : TutorialStepBase(board), _boostType(data._boostType), _cell(data._cell), _description(data._description), _board(&board) {}

TutorialBoostStep::~TutorialBoostStep() {
  if (!_running) return;
  // The routine works through this object's pointer, so it has to stop before the object goes.
  if (CourotineManager::Instance) CourotineManager::Instance->StopCourotine(kRoutineKey);
  if (IsBoardAlive()) LetGo();
}

void TutorialBoostStep::Enter(Tutorial& owner) {
  tutorial = &owner;
  BoostFactory& boosts = _board->GetBoostFactory();
  BoostBase& boost = boosts.GetBoost(_boostType);
  // Read before the free boost is added, because LetGo brings the count back to this number.
  _stockBefore = boost.GetBoostCount();
  if (_stockBefore <= 0) boost.AddBoost(1);  // armed without a rewarded video
  boosts.SetLesson(BoostFactory::Lesson{_boostType, _cell});
  _board->GetBoardInputSystem().ActiveGameInputSystem(false);
  if (!CourotineManager::Instance) {
    HL_LOG(Warning, "TutorialBoostStep: no routine manager, the step cannot run");
    return;
  }
  _running = true;
  PointHand(false);
  CourotineManager::Instance->StartCourotine(kRoutineKey, [this] { return Watch(); });
}

Routine TutorialBoostStep::Watch() {
  BoostFactory& boosts = _board->GetBoostFactory();
  const BoostBase& boost = boosts.GetBoost(_boostType);
  bool pointsAtCell = false, fired = false;
  for (;;) {
    co_await EndOfFrame{};
    // Kept once set: IsBoostInUse is false both before the shot and after it, so the flag tells a
    // finished boost from one not fired yet.
    fired = fired || boosts.IsBoostInUse();
    if (fired) {
      if (!boosts.IsBoostInUse() && !_board->RefilBoard) break;
      continue;
    }
    const bool armed = !boost.IsFuseActive();
    // Disarming gives chain input back: this lesson draws no chains.
    if (!armed) _board->GetBoardInputSystem().ActiveGameInputSystem(false);
    // Acts on a change only; Enter has already pointed at the button, which matches the false that
    // pointsAtCell starts with.
    if (armed != pointsAtCell) {
      pointsAtCell = armed;
      PointHand(armed);
    }
  }
  _running = false;
  Transiiton();
}

void TutorialBoostStep::PointHand(bool armed) {
  TutorLine& line = _board->GetTutorLine();
  const Vec3 cell = _board->GetCellsPositonsMap()(_cell.y, _cell.x);
  if (armed) {
    line.SetUpTap(cell, _cell.y <= 1);  // a hand hanging below a low cell would cover the boost row
    line.Active(true);
  } else if (const BoostButtons* buttons = _board->GetViews().GetBoostButtons(); buttons && Camera::Main()) {
    const Rect r = buttons->GetBoosUI(_boostType)->GetScreenRect();
    const Camera& camera = *Camera::Main();
    // Takes the cell's distance from the camera along z, so the button's screen point lands at the
    // depth of the board.
    const float depth = cell.z - camera.GetNode().GetWorldPosition().z;
    // Onto the top edge of the button, from above: the hand draws under the screen's buttons.
    line.SetUpTap(camera.ScreenToWorldPoint({r.x + r.w / 2, r.y + r.h * 0.85f, depth}), true);
    line.Active(true);
  }
  LessonFocus::Of(*_board).Show({_cell}, _cell, _description);  // the caption clear of the hand
}

void TutorialBoostStep::Transiiton() { Exit(); }

void TutorialBoostStep::Exit() {
  // Must come before NextStep: the next step's Enter may set up the same caption, which a later
  // Hide would take away.
  LetGo();
  tutorial->NextStep();
}

void TutorialBoostStep::LetGo() {
  _running = false;
  _board->GetTutorLine().Active(false);
  LessonFocus::Of(*_board).Hide();
  BoostFactory& boosts = _board->GetBoostFactory();
  boosts.SetLesson(std::nullopt);
  BoostBase& boost = boosts.GetBoost(_boostType);
  // Works in both directions: 3 before and 2 now adds 1, while 0 before and an unused free boost
  // adds -1.
  if (boost.GetBoostCount() != _stockBefore) {
    boost.AddBoost(_stockBefore - boost.GetBoostCount());
    boosts.ChangeBoostsData(_boostType, _stockBefore);
  }
}

}  // namespace hl
