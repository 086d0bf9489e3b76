#pragma once
// What a level's scripted tutorial is made of, as the level asset carries it.
// The running tutorial builds its steps from these records.
#include <string>
#include <variant>
#include <vector>

#include "engine/Types.h"
#include "flow/PathsData.h"

namespace hl {

// The player draws the given chains, one after the other.
struct LearningHardMoveStepData {
  std::vector<PathsData> _pathsDatas;
  std::vector<std::string> _description;  // caption per chain
  std::vector<bool> _isSquare;            // per chain: a closed loop
  bool _hideGameUIElements = false;
  bool _blockSpawn = false;
};

// The game releases a dot itself and refills.
struct TutorialNextSpawnStepData {
  std::vector<GridPos> _notEmptyPos;  // the first also holds the released dot
  std::string _description;
};

// The last step of a stage.
struct TutorialCompleteStepData {
  bool _removeAllBlock = false;
};

struct TutorialMakeSquareStepData {};

using TutorialStepData = std::variant<LearningHardMoveStepData, TutorialNextSpawnStepData,
                                      TutorialCompleteStepData, TutorialMakeSquareStepData>;

struct TutorialData {
  std::vector<TutorialStepData> _tutorialSteps;
  bool _separateLevel = false;

  bool IsSeparateLevel() const { return _separateLevel; }
};

}  // namespace hl
