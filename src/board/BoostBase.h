#pragma once
// The base of the four boosts: a stock, and the arming that switches the
// board from drawing chains to waiting for the tap that fires the boost.
// Arming a boost whose stock is empty asks for a rewarded video; its reward
// refills the stock and arms the boost.
#include <functional>
#include <string_view>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Node.h"

namespace hl {

class Board;
class BoostButton;
class BoostFactory;
class Cell;

class BoostBase : public Component {
 public:
  explicit BoostBase(BoostType type) : boostType(type) {}

  // boostBaseUI may be absent: a board without its level screen.
  virtual void Init(int boostCount, BoostFactory& boostFactory, BoostButton* boostBaseUI);
  // Fires the boost at the tapped cell. The base takes one from the stock.
  virtual void UseBoost(Cell& attachCell);
  // Arms the boost; with an empty stock, asks for the reward first.
  virtual void RemoveFuse();
  // Disarms it, if armed.
  virtual void PutOnTheFuse();
  void AddBoost(int addCount);

  int GetBoostCount() const { return _boostCount; }
  BoostType GetBoostType() const { return boostType; }
  bool IsFuseActive() const { return _fuse; }

  // The starting stock, which is also what a rewarded video gives, and the
  // placement the video is asked for at.
  static int DefaultCount(BoostType type);
  static std::string_view RewardPlacement(BoostType type);

 protected:
  // The look of an armed boost on the free dots, and its removal.
  virtual void PrepareUseBoost() = 0;
  virtual void CancelPrepareUseBoost() = 0;

  Board& GetBoard() const;
  // Cells that exist and are ReadyForUse, Anchor or Universal, row by row
  // from the bottom, each row from the left.
  std::vector<Cell*> FreeDots() const;
  void ShowCount() const;
  void SaveCount() const;

  int _boostCount = 0;
  BoostType boostType;
  bool _fuse = true;
  BoostFactory* boostFactory = nullptr;
  BoostButton* boostBaseUI = nullptr;
};

}  // namespace hl
