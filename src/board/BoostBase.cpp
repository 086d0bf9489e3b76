/*
 * Keeps a boost's stock and its armed state and shows both on its button, if it has one. Init must
 * come first, since the board is reached through the factory it stores. RemoveFuse arms the boost
 * and switches input from chains to boosts, PutOnTheFuse switches back, and UseBoost takes one
 * from the stock. While _fuse is true the boost is not armed.
 */
#include "board/BoostBase.h"

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardSeams.h"
#include "board/BoardUnionComponent.h"
#include "board/BoostFactory.h"
#include "board/Cell.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"

namespace hl {

// Also the amount a rewarded video adds in RemoveFuse.
int BoostBase::DefaultCount(BoostType type) { return type == BoostType::RemoveOneDot ? 3 : 1; }

std::string_view BoostBase::RewardPlacement(BoostType type) {
  switch (type) {
    case BoostType::MixDots: return AdPlacement::kRewardBoosterShuffle;
    case BoostType::RemoveOneDot: return AdPlacement::kRewardBoosterDeletePoint;
    case BoostType::RemoveOneColorDots: return AdPlacement::kRewardBoosterSameColor;
    case BoostType::RemoveLRTBDots: break;
  }
  // Reached by RemoveLRTBDots and by values outside the switch, so there is always a placement to
  // return.
  return AdPlacement::kRewardBoosterDeleteLine;
}

void BoostBase::Init(int boostCount, BoostFactory& factory, BoostButton* ui) {
  _boostCount = boostCount;
  boostFactory = &factory;
  boostBaseUI = ui;
  _fuse = true;
  if (boostBaseUI) boostBaseUI->DisableAciveEffect();  // a level left armed starts the next one plain
  ShowCount();
}

void BoostBase::UseBoost(Cell&) {
  --_boostCount;
  ShowCount();
  if (boostFactory) boostFactory->GetBoard().Events.BoostUsed.Invoke(boostType);
}

void BoostBase::RemoveFuse() {
  if (_boostCount <= 0) {
    if (!AdManager::Instanse) return;
    // The reward may arrive after the node is gone, so life is tested before this is used. From 0
    // the stock rises to 1 or 3, so the inner RemoveFuse arms the boost instead of asking for
    // another video.
    AdManager::Instanse->ShowRewardedVideo(
        [life = GetNode().Ref(), this] {
          if (!life) return;
          AddBoost(DefaultCount(boostType));
          RemoveFuse();
          SaveCount();
        },
        RewardPlacement(boostType));
    return;
  }
  _fuse = false;
  BoardInputSystem& input = GetBoard().GetBoardInputSystem();
  input.ActiveGameInputSystem(false);
  input.ActiveBoostInputSystem(true);
  if (boostBaseUI) boostBaseUI->EnableAciveEffect();
  PrepareUseBoost();
}

void BoostBase::PutOnTheFuse() {
  // Without this return, calling it on an unarmed boost would switch chain input on at the wrong
  // moment.
  if (_fuse) return;
  _fuse = true;
  BoardInputSystem& input = GetBoard().GetBoardInputSystem();
  input.ActiveGameInputSystem(true);
  input.ActiveBoostInputSystem(false);
  if (boostBaseUI) boostBaseUI->DisableAciveEffect();
  CancelPrepareUseBoost();
}

void BoostBase::AddBoost(int addCount) {
  _boostCount += addCount;
  ShowCount();
}

Board& BoostBase::GetBoard() const { return boostFactory->GetBoard(); }

// Lists dots row by row; used, blocked and boss dots are left out.
std::vector<Cell*> BoostBase::FreeDots() const {
  const Board& board = GetBoard();
  std::vector<Cell*> dots;
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x) {
      Cell* c = board.GetCell(x, y);
      if (!c) continue;
      const CellStatus s = c->GetCellStatus();
      if (s == CellStatus::ReadyForUse || s == CellStatus::Anchor || s == CellStatus::Universal) dots.push_back(c);
    }
  return dots;
}

void BoostBase::ShowCount() const {
  if (boostBaseUI) boostBaseUI->ChangeBoostCount(_boostCount);
}

void BoostBase::SaveCount() const { boostFactory->ChangeBoostsData(boostType, _boostCount); }

}  // namespace hl
