#include "tutorial/TutorialCompleteStep.h"

#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "paint/PaintComponent.h"

namespace hl {

TutorialCompleteStep::TutorialCompleteStep(const TutorialCompleteStepData& data, Board& board)
    : TutorialStepBase(board), _removeAllBlock(data._removeAllBlock), _board(&board) {}

TutorialCompleteStep::~TutorialCompleteStep() {
  if (IsBoardAlive() && tutorial) _board->GetPaintComponent().OnCompleteAllPaint = nullptr;
}

void TutorialCompleteStep::Enter(Tutorial& owner) {
  tutorial = &owner;
  _subscribed = true;
  // Raised from inside the picture's own call: the step only marks itself
  // done there and lets go of the action when the stage is torn down.
  _board->GetPaintComponent().OnCompleteAllPaint = [this] {
    if (_subscribed) Transiiton();
  };
}

void TutorialCompleteStep::Transiiton() { Exit(); }

void TutorialCompleteStep::Exit() {
  _subscribed = false;
  PaintComponent& paint = _board->GetPaintComponent();
  paint.ScreenTutorialStage();
  if (_removeAllBlock) {
    _board->BlockSpawn = false;
    paint.SetCompleteWithoutWinView(false);
    _board->GetBoardUnionComponent().RemoveCurrentUnionPath();
  }
}

}  // namespace hl
