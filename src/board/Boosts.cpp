/*
 * Marks the dots an armed boost can take and carries the boost out at the tapped cell. Each
 * UseBoost refuses while the fuse is on, calls the base, then changes the board. The fuse goes
 * back on and BoostWasUsed frees the buttons only when the animation or refill has ended. The
 * shuffle rewrites the board's map itself, while the removers hand their dots to
 * BoardUnionComponent.
 */
#include "board/Boosts.h"

#include <algorithm>
#include <numeric>

#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "board/BoostFactory.h"
#include "engine/Random.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"

namespace hl {

// --- Shuffle ---

void MixBoost::PrepareUseBoost() {
  for (Cell* c : FreeDots()) c->Shake();
}

void MixBoost::CancelPrepareUseBoost() {
  for (Cell* c : FreeDots()) c->StopShake();  // completing it puts the dot on its place
}

void MixBoost::UseBoost(Cell& attachCell) {
  if (_fuse || _boostCount <= 0) return;
  BoostBase::UseBoost(attachCell);
  Board& board = GetBoard();
  const std::vector<Cell*> dots = FreeDots();
  std::vector<GridPos> places;
  for (const Cell* c : dots) places.push_back(c->GetMapPos());
  const int n = int(dots.size());
  std::vector<int> p(static_cast<size_t>(n));
  std::iota(p.begin(), p.end(), 0);
  // Swapping keeps p a permutation, so each place is dealt exactly once and no two dots meet. With
  // p = {2, 0, 1} dot 0 goes to place 2, dot 1 to place 0 and dot 2 to place 1; a dot may also
  // draw its own place.
  for (int i = 0; i < n; ++i) std::swap(p[size_t(Random::Range(0, n))], p[size_t(i)]);
  // The arming shake stops first, so it never pulls a dot back to its old place.
  for (Cell* c : dots) c->StopShake();
  Sequence deal = Tweens::NewSequence();
  for (int k = 0; k < n; ++k) {
    Cell& dot = *dots[size_t(k)];
    const GridPos to = places[size_t(p[size_t(k)])];
    dot.ChanMapPositionSaveStatus(to);
    board.SetCellAt(to, dot);
    Node& node = dot.GetNode();
    deal.Insert(0, Tweens::ShakePosition(node, 0.1f, {1, 5, 0}, 1, 90, false, false).SetEase(Ease::OutFlash).SetLoops(3));
    // The three shakes of 0.1 s end at 0.3 s, when the move starts. The map already holds the new
    // places by then; only the picture lags behind.
    deal.Insert(0.3f, Tweens::Move(node, board.GetCellsPositonsMap()(to.y, to.x), 0.1f));
  }
  deal.SetTarget(GetNode());
  deal.OnComplete([this] {
    PutOnTheFuse();
    boostFactory->BoostWasUsed();
    SaveCount();
    // Anchors dealt onto the bottom row leave at once.
    GetBoard().CheckForAnchorZeroPositions(nullptr);
  });
}

// --- Removers ---

void RemoverBoost::PrepareUseBoost() {
  for (Cell* c : FreeDots()) c->HighlightForBoost();
}

void RemoverBoost::CancelPrepareUseBoost() {
  for (Cell* c : FreeDots()) c->CancelHighlightForBoost();
}

void RemoverBoost::Done() {
  PutOnTheFuse();
  boostFactory->BoostWasUsed();
}

void RemoveOneBoost::UseBoost(Cell& attachCell) {
  if (_fuse) return;
  // The halos go off while the dots are still free: FreeDots would miss a dot whose status has
  // changed, and its halo would stay lit.
  CancelPrepareUseBoost();
  BoostBase::UseBoost(attachCell);
  // done runs at the end of the refill that follows the release.
  GetBoard().GetBoardUnionComponent().AddDotWithRemove(attachCell, [this] { Done(); });
  SaveCount();
}

void RemoveOneColorBoost::UseBoost(Cell& attachCell) {
  if (_fuse) return;
  CancelPrepareUseBoost();
  BoostBase::UseBoost(attachCell);
  std::vector<Cell*> same;
  for (Cell* c : FreeDots())
    if (c->GetColor().Same(attachCell.GetColor())) same.push_back(c);
  // Only a colour boss, never free itself, can find none: it goes alone.
  if (same.empty()) same.push_back(&attachCell);
  GetBoard().GetBoardUnionComponent().AddDotsWithRemove(same, [this] { Done(); });
  SaveCount();
}

void RemoveRLTBLineBoost::UseBoost(Cell& attachCell) {
  if (_fuse) return;
  CancelPrepareUseBoost();
  BoostBase::UseBoost(attachCell);
  // References, because a dot may be destroyed during the wait in WaitShake.
  std::vector<CellRef> line;
  for (Cell* c : FreeDots())
    if (c->GetXMapPos() == attachCell.GetXMapPos() || c->GetYMapPos() == attachCell.GetYMapPos()) line.push_back(c);
  if (line.empty()) line.push_back(&attachCell);  // a colour boss, on its own
  _routines.Start(WaitShake(std::move(line)));
}

Routine RemoveRLTBLineBoost::WaitShake(std::vector<CellRef> cells) {
  for (const CellRef& c : cells)
    if (c) c->Shake();
  co_await WaitForSeconds{0.17f};
  std::vector<Cell*> dots;
  for (const CellRef& c : cells) {
    if (!c) continue;
    c->StopShake();
    dots.push_back(c.Get());
  }
  // Left to right, and bottom to top within a column, since the stable sort keeps the row order of
  // FreeDots: (2,0), (0,1), (2,1), (3,1) becomes (0,1), (2,0), (2,1), (3,1).
  std::stable_sort(dots.begin(), dots.end(), [](const Cell* a, const Cell* b) { return a->GetXMapPos() < b->GetXMapPos(); });
  GetBoard().GetBoardUnionComponent().AddDotsWithRemove(dots, [this] { Done(); });
  SaveCount();
}

}  // namespace hl
