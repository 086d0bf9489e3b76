// What a released dot does to the board around it, and the anchors that
// leave at the bottom.
#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "board/GlassBoard.h"

namespace hl {

namespace {

// Whether a block breaks when a released dot touches it from `side` (the
// block's place minus the dot's).
bool Breaks(CellStatus status, GridPos side) {
  switch (status) {
    case CellStatus::DestructibleBlock: return true;
    case CellStatus::DestructibleBlockTop: return side == GridPos{0, -1};    // the dot touches its top
    case CellStatus::DestructibleBlockRight: return side == GridPos{-1, 0};  // its right side
    case CellStatus::DestructibleBlockBot: return side == GridPos{0, 1};     // its bottom
    case CellStatus::DestructibleBlockLeft: return side == GridPos{1, 0};    // its left side
    default: return false;
  }
}

}  // namespace

void Board::TryHitGlassCells(const std::vector<GridPos>& cells) { _glassBoard->TryHitGlassCells(cells); }

std::vector<GridPos> Board::TryHitDestructibleBlock(const std::vector<GridPos>& cells) {
  static constexpr GridPos kSides[4] = {{0, -1}, {-1, 0}, {0, 1}, {1, 0}};  // below, left, above, right
  std::vector<GridPos> destroyed;
  for (GridPos p : cells)
    for (GridPos side : kSides) {
      const GridPos q{p.x + side.x, p.y + side.y};
      Cell* block = GetCell(q.x, q.y);
      if (!block || !Breaks(block->GetCellStatus(), side)) continue;
      destroyed.push_back(q);
      block->ReliseImmediate();
      _pathMatrix.DestroyDestructibleBlock(q.y, q.x);
    }
  return destroyed;
}

std::vector<GridPos> Board::ThyHitFireDots(const std::vector<GridPos>& cells) {
  static constexpr GridPos kSides[4] = {{0, 1}, {0, -1}, {-1, 0}, {1, 0}};  // above, below, left, right
  std::vector<GridPos> destroyed;
  for (GridPos p : cells)
    for (GridPos side : kSides) {
      const GridPos q{p.x + side.x, p.y + side.y};
      Cell* fire = GetCell(q.x, q.y);
      if (!fire || fire->GetCellStatus() != CellStatus::FireDot) continue;
      _fireDotConnect = true;
      destroyed.push_back(q);
      fire->ReliseImmediate();
    }
  return destroyed;
}

bool Board::CheckForAnchorZeroPositions(std::function<void()> callBackRefill) {
  std::vector<CellRef> collected;
  for (const CellRef& ref : _anchores) {
    Cell* anchor = ref.Get();
    // Only a resting anchor: one already flying (its object lives to the end
    // of the frame) must not be released a second time.
    if (!anchor || anchor->GetCellStatus() != CellStatus::Anchor) continue;
    const int x = anchor->GetXMapPos();
    for (int y = anchor->GetYMapPos();; --y) {
      if (y == 0) {
        // At a teleport's mouth it leaves through the teleport instead.
        if (!_pathMatrix.CheckIsTeleport(0, x)) collected.push_back(ref);
        break;
      }
      const Cell* below = GetCell(x, y - 1);
      if (!below || below->GetCellStatus() != CellStatus::Block) break;
    }
  }
  if (collected.empty()) return false;
  _boardUnionComponent->RealiseAnchorCells(collected, std::move(callBackRefill));
  return true;
}

}  // namespace hl
