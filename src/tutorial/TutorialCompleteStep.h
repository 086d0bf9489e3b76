#pragma once
// The last step of a stage: when the picture is complete the stage is shot
// and the next stage starts, without the win view.
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialStepBase.h"

namespace hl {

class Board;

class TutorialCompleteStep : public TutorialStepBase {
 public:
  TutorialCompleteStep(const TutorialCompleteStepData& data, Board& board);
  ~TutorialCompleteStep() override;

  void Enter(Tutorial& owner) override;
  void Transiiton() override;
  void Exit() override;

 private:
  bool _removeAllBlock;
  Board* _board;
  bool _subscribed = false;
};

}  // namespace hl
