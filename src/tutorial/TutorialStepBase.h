#pragma once
// One step of a scripted tutorial: it takes over part of the level from its
// Enter to its Exit. A step destroyed while it runs (the level is torn down)
// lets go of what it holds on the board.
#include "engine/Node.h"

namespace hl {

class Board;
class Tutorial;

class TutorialStepBase {
 public:
  virtual ~TutorialStepBase() = default;
  virtual void Enter(Tutorial& owner) { tutorial = &owner; }
  virtual void Transiiton() {}
  virtual void Exit() {}

 protected:
  TutorialStepBase() = default;
  explicit TutorialStepBase(Board& board);
  // False once the board goes down with the scene: then there is nothing
  // left to let go of.
  bool IsBoardAlive() const { return bool(_boardNode); }

  Tutorial* tutorial = nullptr;

 private:
  NodeRef _boardNode;
};

// A step with no behaviour of its own.
class TutorialMakeSquareStep : public TutorialStepBase {};

}  // namespace hl
