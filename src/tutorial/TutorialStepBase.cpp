/*
 * Ties a step to its board's node, which IsBoardAlive tests later.
 */
#include "tutorial/TutorialStepBase.h"

#include "board/Board.h"

namespace hl {

TutorialStepBase::TutorialStepBase(Board& board) : _boardNode(board.GetNode().Ref()) {}

}  // namespace hl
