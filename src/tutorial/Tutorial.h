#pragma once
// A level's scripted tutorial while it runs: its steps in order, built from
// the level's tutorial record, each entered when the one before ends.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tutorial/TutorialData.h"
#include "tutorial/TutorialStepBase.h"

namespace hl {

class Board;

class Tutorial {
 public:
  Tutorial(const TutorialData& data, Board& board);

  void Init();
  void NextStep();
  void Transition();

  bool IsSeparateLevel() const { return _separateLevel; }

 private:
  std::vector<std::unique_ptr<TutorialStepBase>> _tutorialSteps;
  bool _separateLevel = false;
  int _tutorialIndex = 0;
  TutorialStepBase* _currentTutorialStep = nullptr;
};

}  // namespace hl
