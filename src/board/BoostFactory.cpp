/*
 * Turns button taps into at most one current boost and passes the board's target tap on to it. An
 * active fuse means disarmed, so a boost fires only with its fuse off. Firing ends its time as the
 * current boost and sets _boostInUse, which blocks further button and target taps until the boost
 * calls BoostWasUsed. Init loads the stocks and hands them to the boosts, and ChangeBoostsData
 * writes them back at each change.
 */
#include "board/BoostFactory.h"

#include <utility>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/Boosts.h"
#include "board/Cell.h"
#include "engine/Log.h"
#include "records/Save.h"

namespace hl {

BoostFactory& BoostFactory::Create(Node& parent, Board& board) {
  Node& node = parent.CreateChild("Boosts");
  BoostFactory& factory = node.AddComponent<BoostFactory>(board);
  factory._boosts = {&node.AddComponent<MixBoost>(), &node.AddComponent<RemoveOneBoost>(),
                     &node.AddComponent<RemoveOneColorBoost>(), &node.AddComponent<RemoveRLTBLineBoost>()};
  return factory;
}

void BoostFactory::Init() {
  _currentBoost = nullptr;
  _boostInUse = false;
  _lesson.reset();
  _boostsData = Save<BoostsData>::LoadGame(BoostsData{}, BOOSTSSAVEDATAPATH);
  // The level screen's buttons; without them the boosts still play.
  _boostFactoryUI = _board->GetViews().GetBoostButtons();
  for (BoostBase* boost : _boosts) {
    const BoostType type = boost->GetBoostType();
    BoostButton* button = _boostFactoryUI ? _boostFactoryUI->GetBoosUI(type) : nullptr;
    // A type not stored yet gets an entry with its default count here, so ChangeBoostsData later
    // finds an entry for each boost.
    const BoostData& data = _boostsData.GetBoostData(type, BoostBase::DefaultCount(type));
    boost->Init(data.Count, *this, button);
  }
  // The starting stocks are stored at the first level.
  Save<BoostsData>::SaveGame(_boostsData, BOOSTSSAVEDATAPATH);
  if (_boostFactoryUI) _boostFactoryUI->Init([this](BoostType type) { TapOnBoost(type); });
}

void BoostFactory::Clear() {
  _currentBoost = nullptr;
  // A boost armed when the level ended leaves no boost mode behind.
  _board->GetBoardInputSystem().ActiveBoostInputSystem(false);
  if (_boostFactoryUI) _boostFactoryUI->Clear();
}

void BoostFactory::TapOnBoost(BoostType boostType) {
  auto text = [](bool v) { return v ? "True" : "False"; };
  HL_LOG(Debug, "TAP BOOST " << text(_board->RefilBoard) << text(!_boostInUse));
  if (_board->RefilBoard || _boostInUse || (_lesson && boostType != _lesson->type)) return;
  BoostBase& boost = GetBoost(boostType);
  // A second tap on the current boost toggles it: it stays current while disarmed, and a third tap
  // asks it to arm again.
  if (&boost == _currentBoost) {
    if (boost.IsFuseActive())
      boost.RemoveFuse();
    else
      boost.PutOnTheFuse();
    return;
  }
  // The old boost is disarmed first, so switching buttons doesn't leave two armed.
  if (_currentBoost) _currentBoost->PutOnTheFuse();
  _currentBoost = &boost;
  boost.RemoveFuse();
}

void BoostFactory::UseCurrentBoost(Cell& attacedCell) {
  if (!_currentBoost || _currentBoost->IsFuseActive() || _boostInUse) return;
  if (_lesson && attacedCell.GetMapPos() != _lesson->cell) return;  // the boost stays armed
  _boostInUse = true;
  // Cleared before firing, so the next button tap starts afresh instead of toggling the spent
  // boost.
  BoostBase* boost = std::exchange(_currentBoost, nullptr);
  boost->UseBoost(attacedCell);
}

void BoostFactory::ChangeBoostsData(BoostType boostType, int newCount) {
  _boostsData.ChangeBoostCount(boostType, newCount);
  Save<BoostsData>::SaveGame(_boostsData, BOOSTSSAVEDATAPATH);
}

BoostBase& BoostFactory::GetBoost(BoostType boostType) const {
  for (BoostBase* boost : _boosts)
    if (boost->GetBoostType() == boostType) return *boost;
  return *_boosts.front();  // every type has its boost
}

}  // namespace hl
