/*
 * One index walks parallel lists of paths, shapes and captions. Enter hooks the board's events and
 * sets up the first chain; a valid release runs Transiiton, which sets up the next chain or calls
 * Exit, and Exit unhooks and hands control back to the tutorial. The hint line and the chain
 * builder must be given the same path each time. _subscribed tells Exit and the destructor whether
 * hooks are still in place.
 */
#include "tutorial/LearningHardMoveStep.h"

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "paint/PaintComponent.h"
#include "tutorial/LessonFocus.h"
#include "tutorial/TutorLine.h"
#include "tutorial/Tutorial.h"

namespace hl {

LearningHardMoveStep::LearningHardMoveStep(const LearningHardMoveStepData& data, Board& board)
    : TutorialStepBase(board),
      _pathsDatas(data._pathsDatas),
      _description(data._description),
      _isSquare(data._isSquare),
      _focus(data._focus),
      _hideGameUIElements(data._hideGameUIElements),
      _blockSpawn(data._blockSpawn),
      _board(&board) {}

LearningHardMoveStep::~LearningHardMoveStep() {
  // _subscribed is false before Enter has hooked anything and after Exit, so a finished step
  // leaves the line and caption alone, which another step may be using by then.
  if (!IsBoardAlive() || !_subscribed) return;
  _board->GetTutorLine().Active(false);
  LessonFocus::Of(*_board).Hide();
  Unsubscribe();
}

void LearningHardMoveStep::Enter(Tutorial& owner) {
  if (_blockSpawn) _board->BlockSpawn = true;
  tutorial = &owner;
  _pathsIndex = 0;
  if (_pathsDatas.empty()) {
    Exit();
    return;
  }
  _board->GetViews().SetActiveUIElemrnts(!_hideGameUIElements);
  TutorLine& line = _board->GetTutorLine();
  line.SetUpPath(GetCurrentPath().GetPathsVector2Int(), _isSquare[0], _board->GetCellsPositonsMap());
  line.Active(true);
  BoardUnionComponent& chain = _board->GetBoardUnionComponent();
  // A wrong release shows the chain again; a right one too, before the step moves on.
  _onEmpty = chain.OnEmptyRelise.Add([&line] { line.Active(true); });
  _onRelise = chain.OnReliseCells.Add([&line] { line.Active(true); });
  _board->GetBoardInputSystem().OnCellTouchIn = [&line] { line.Active(false); };
  chain.SetCurrentUnionPath(GetCurrentPath().GetPathsVector2Int(), _isSquare[0]);
  _board->GetPaintComponent().SetCompleteWithoutWinView(true);
  // Added after _onRelise: with handlers run in the order added, the line is back on before
  // Transiiton, so Exit has the last word and leaves it hidden.
  _onTransition = chain.OnReliseCells.Add([this] { Transiiton(); });
  _subscribed = true;
  // Comes after the line is active, because the caption is placed clear of the rows the hint's
  // hand visits.
  ShowLesson();
}

void LearningHardMoveStep::ShowLesson() {
  const size_t i = size_t(_pathsIndex);
  // _focus may be shorter than the paths, a missing entry meaning no ring; _description needs an
  // entry for each path.
  LessonFocus::Of(*_board).Show(GetCurrentPath().GetPathsVector2Int(), i < _focus.size() ? _focus[i] : std::nullopt,
                                _description[i]);
}

void LearningHardMoveStep::Transiiton() {
  // With three paths, releases at index 0 and 1 move on and the one at index 2 exits.
  if (_pathsIndex + 1 >= int(_pathsDatas.size())) {
    Exit();
    return;
  }
  ++_pathsIndex;
  const std::vector<GridPos> path = GetCurrentPath().GetPathsVector2Int();
  const bool square = _isSquare[size_t(_pathsIndex)];
  TutorLine& line = _board->GetTutorLine();
  line.Active(false);
  line.SetUpPath(path, square, _board->GetCellsPositonsMap());
  line.Active(true);
  BoardUnionComponent& chain = _board->GetBoardUnionComponent();
  chain.RemoveCurrentUnionPath();
  chain.SetCurrentUnionPath(path, square);
  ShowLesson();
}

void LearningHardMoveStep::Exit() {
  if (_blockSpawn) _board->BlockSpawn = false;
  // Must precede NextStep: OnCellTouchIn holds one handler, and clearing it later would drop one
  // the next step had set.
  Unsubscribe();
  _board->GetTutorLine().Active(false);
  _board->GetBoardUnionComponent().RemoveCurrentUnionPath();
  LessonFocus::Of(*_board).Hide();
  tutorial->NextStep();
}

void LearningHardMoveStep::Unsubscribe() {
  if (!_subscribed) return;
  _subscribed = false;
  BoardUnionComponent& chain = _board->GetBoardUnionComponent();
  chain.OnEmptyRelise.Remove(_onEmpty);
  chain.OnReliseCells.Remove(_onRelise);
  chain.OnReliseCells.Remove(_onTransition);
  _board->GetBoardInputSystem().OnCellTouchIn = nullptr;
}

}  // namespace hl
