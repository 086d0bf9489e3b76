#pragma once
// What a level's scripted tutorial is made of, as the level asset carries it.
// The running tutorial builds its steps from these records.
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Types.h"
#include "records/PathsData.h"

namespace hl {

// The player draws the given chains, one after the other.
struct LearningHardMoveStepData {
  std::vector<PathsData> _pathsDatas;
  std::vector<std::string> _description;  // caption per chain
  std::vector<bool> _isSquare;            // per chain: a closed loop
  // Per chain, may be shorter: a cell beside the chain the caption points at
  // (an anchor, a fire dot, a block, a teleport's mouth), lit like the chain.
  std::vector<std::optional<GridPos>> _focus;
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

// The player arms the given boost and fires it at the given cell.
struct TutorialBoostStepData {
  BoostType _boostType = BoostType::MixDots;
  GridPos _cell;
  std::string _description;
};

struct TutorialMakeSquareStepData {};

using TutorialStepData = std::variant<LearningHardMoveStepData, TutorialNextSpawnStepData, TutorialCompleteStepData,
                                      TutorialMakeSquareStepData, TutorialBoostStepData>;

struct TutorialData {
  std::vector<TutorialStepData> _tutorialSteps;
  bool _separateLevel = false;

  bool IsSeparateLevel() const { return _separateLevel; }
};

}  // namespace hl
