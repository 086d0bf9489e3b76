#pragma once
// The player draws given chains, one after the other: the hint line shows
// each, the chain builder accepts only it, and a caption explains it. A
// valid release moves on to the next chain; after the last the step ends.
#include <optional>
#include <string>
#include <vector>

#include "engine/Event.h"
#include "records/PathsData.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialStepBase.h"

namespace hl {

class Board;

class LearningHardMoveStep : public TutorialStepBase {
 public:
  LearningHardMoveStep(const LearningHardMoveStepData& data, Board& board);
  ~LearningHardMoveStep() override;

  void Enter(Tutorial& owner) override;
  void Transiiton() override;
  void Exit() override;

  const PathsData& GetCurrentPath() const { return _pathsDatas[size_t(_pathsIndex)]; }

 private:
  void Unsubscribe();
  // The current chain lit, its caption beside it.
  void ShowLesson();

  std::vector<PathsData> _pathsDatas;
  std::vector<std::string> _description;
  std::vector<bool> _isSquare;
  std::vector<std::optional<GridPos>> _focus;
  bool _hideGameUIElements;
  bool _blockSpawn;
  int _pathsIndex = 0;
  Board* _board;
  bool _subscribed = false;
  Event<>::Id _onEmpty = 0, _onRelise = 0, _onTransition = 0;
};

}  // namespace hl
