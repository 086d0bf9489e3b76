#pragma once
// The four boosts. The shuffle deals the free dots out to new places; the
// removers release the tapped dot, every free dot of its colour, or every
// free dot of its row and column, through the chain release: the dots fly
// into the picture, hit their neighbours, let water in and are refilled,
// and it costs no move.
#include "board/BoostBase.h"
#include "board/Cell.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace hl {

class MixBoost : public BoostBase {
 public:
  MixBoost() : BoostBase(BoostType::MixDots) {}
  void UseBoost(Cell& attachCell) override;

 protected:
  void PrepareUseBoost() override;
  void CancelPrepareUseBoost() override;
};

// The three removers light up the dots they could take while armed.
class RemoverBoost : public BoostBase {
 public:
  using BoostBase::BoostBase;

 protected:
  void PrepareUseBoost() override;
  void CancelPrepareUseBoost() override;
  // Disarms and lets the other buttons answer again.
  void Done();
};

class RemoveOneBoost : public RemoverBoost {
 public:
  RemoveOneBoost() : RemoverBoost(BoostType::RemoveOneDot) {}
  void UseBoost(Cell& attachCell) override;
};

class RemoveOneColorBoost : public RemoverBoost {
 public:
  RemoveOneColorBoost() : RemoverBoost(BoostType::RemoveOneColorDots) {}
  void UseBoost(Cell& attachCell) override;
};

class RemoveRLTBLineBoost : public RemoverBoost {
 public:
  RemoveRLTBLineBoost() : RemoverBoost(BoostType::RemoveLRTBDots) {}
  void UseBoost(Cell& attachCell) override;

 private:
  // The row and column shake a moment before they go.
  Routine WaitShake(std::vector<CellRef> cells);
  RoutineRunner _routines;
};

}  // namespace hl
