#include "tutorial/TutorialNextSpawnStep.h"

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/Log.h"
#include "engine/Routines.h"
#include "engine/Time.h"
#include "flow/CourotineManager.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/Tutorial.h"

namespace hl {

TutorialNextSpawnStep::TutorialNextSpawnStep(const TutorialNextSpawnStepData& data, Board& board)
    : TutorialStepBase(board), _notEmptyPos(data._notEmptyPos), _description(data._description), _board(&board) {}

TutorialNextSpawnStep::~TutorialNextSpawnStep() {
  if (_waiting && CourotineManager::Instance) CourotineManager::Instance->StopCourotine(kRoutineKey);
}

void TutorialNextSpawnStep::Enter(Tutorial& owner) {
  tutorial = &owner;
  _board->GetBoardInputSystem().ActiveGameInputSystem(false);
  if (!CourotineManager::Instance) {
    HL_LOG(Warning, "TutorialNextSpawnStep: no routine manager, the step cannot run");
    return;
  }
  _waiting = true;
  CourotineManager::Instance->StartCourotine(kRoutineKey, [this] { return WaitSpawn(); });
  LessonFocus::Of(*_board).Show(_notEmptyPos, std::nullopt, _description, false);
}

Routine TutorialNextSpawnStep::WaitSpawn() {
  BoardInputSystem& input = _board->GetBoardInputSystem();
  const double due = Time::TimeSinceStart() + 1;
  // The refill of the move before this step gives the board back to the
  // player when it ends; checked after each frame's animation, the input is
  // off again before the player could press. The spawn also waits for that
  // refill, never moving dots that are still falling.
  do {
    co_await EndOfFrame{};
    input.ActiveGameInputSystem(false);
  } while (Time::TimeSinceStart() < due || _board->RefilBoard);
  _waiting = false;
  if (Cell* dot = _board->GetCell(_notEmptyPos.front().x, _notEmptyPos.front().y)) dot->Relise();
  _board->CorrectingMainPam(_notEmptyPos, true, 1);
  _board->BlockSpawn = true;
  Transiiton();
}

void TutorialNextSpawnStep::Transiiton() {
  Exit();
  LessonFocus::Of(*_board).Hide();
  tutorial->NextStep();
}

}  // namespace hl
