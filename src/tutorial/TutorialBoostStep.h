#pragma once
// A boost lesson: the hand taps the boost's button until the player arms it,
// then the cell to fire it at; no chain can be drawn meanwhile, no other
// boost arms, and the boost fires at that cell only. The step ends once the
// boost's move is over. The lesson's boost is free: the stock is the same
// after it as before.
#include <string>

#include "engine/Routine.h"
#include "engine/Types.h"
#include "tutorial/TutorialData.h"
#include "tutorial/TutorialStepBase.h"

namespace hl {

class Board;

class TutorialBoostStep : public TutorialStepBase {
 public:
  static constexpr const char* kRoutineKey = "TutorialBoostStep";

  TutorialBoostStep(const TutorialBoostStepData& data, Board& board);
  ~TutorialBoostStep() override;

  void Enter(Tutorial& owner) override;
  void Transiiton() override;
  void Exit() override;

 private:
  Routine Watch();
  // The hand on the button, or once the boost is armed on the cell.
  void PointHand(bool armed);
  void LetGo();

  BoostType _boostType;
  GridPos _cell;
  std::string _description;
  Board* _board;
  int _stockBefore = 0;
  bool _running = false;
};

}  // namespace hl
