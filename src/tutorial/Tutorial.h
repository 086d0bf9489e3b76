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

  // The level screen's upper caption (an empty text hides it) and its play
  // elements; nothing happens while there is no level screen.
  static void SetTopTutor(const std::string& descript);
  // Where the caption stands (screen pixels from the bottom; none: its own place).
  static void SetTopTutorScreenY(std::optional<float> screenY);
  static float GetTopTutorScreenHeight();
  static void SetActiveUIElemrnts(bool value);

 private:
  std::vector<std::unique_ptr<TutorialStepBase>> _tutorialSteps;
  bool _separateLevel = false;
  int _tutorialIndex = 0;
  TutorialStepBase* _currentTutorialStep = nullptr;
};

}  // namespace hl
