#pragma once
// Owns the four boosts and their stored stock ("BoostsSaveData.dat"), takes
// the taps on their buttons and hands the board's target tap to the armed one.
#include <optional>
#include <string_view>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class Board;
class BoostBase;
class BoostButtons;
class Cell;

class BoostFactory : public Component {
 public:
  static constexpr std::string_view BOOSTSSAVEDATAPATH = "BoostsSaveData.dat";

  explicit BoostFactory(Board& board) : _board(&board) {}
  // The factory with its four boosts, under `parent`.
  static BoostFactory& Create(Node& parent, Board& board);

  // At every level start: the stored stock, all disarmed, none current.
  void Init();
  void Clear();
  void TapOnBoost(BoostType boostType);
  void UseCurrentBoost(Cell& attacedCell);
  void ChangeBoostsData(BoostType boostType, int newCount);
  void BoostWasUsed() { _boostInUse = false; }
  // A tutorial's boost lesson: only that boost arms, and it fires only at that cell.
  struct Lesson {
    BoostType type;
    GridPos cell;
  };
  void SetLesson(std::optional<Lesson> lesson) { _lesson = lesson; }

  Board& GetBoard() const { return *_board; }
  BoostBase& GetBoost(BoostType boostType) const;
  BoostBase* GetCurrentBoost() const { return _currentBoost; }
  bool IsBoostInUse() const { return _boostInUse; }
  const BoostsData& GetBoostsData() const { return _boostsData; }

 private:
  std::vector<BoostBase*> _boosts;
  BoostBase* _currentBoost = nullptr;
  bool _boostInUse = false;
  std::optional<Lesson> _lesson;
  BoostsData _boostsData;
  Board* _board;
  BoostButtons* _boostFactoryUI = nullptr;
};

}  // namespace hl
