#pragma once
// The game plays one move itself: a second after the step begins it releases
// a dot, opens the listed places and refills the board, so the player sees
// new dots fall in. The board's input stays off meanwhile.
#include <string>
#include <vector>

#include "engine/Routine.h"
#include "engine/Types.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialStepBase.h"

namespace hl {

class Board;

class TutorialNextSpawnStep : public TutorialStepBase {
 public:
  static constexpr const char* kRoutineKey = "TutorialNextSpawnStep";

  TutorialNextSpawnStep(const TutorialNextSpawnStepData& data, Board& board);
  ~TutorialNextSpawnStep() override;

  void Enter(Tutorial& owner) override;
  void Transiiton() override;

 private:
  Routine WaitSpawn();

  std::vector<GridPos> _notEmptyPos;
  std::string _description;
  Board* _board;
  bool _waiting = false;
};

}  // namespace hl
