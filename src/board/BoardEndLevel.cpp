// The end of a move and of a level: lost or still playable, fire spreading,
// and the end-of-level dots of the win count.
#include <memory>
#include <numeric>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/EndTrail.h"
#include "board/PointsCalculator.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "flow/GameEntryPoint.h"
#include "flow/LoseType.h"
#include "tutorial/TutorLine.h"

namespace hl {

bool Board::IsMovesAvailable() const {
  static constexpr GridPos kSides[4] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};  // right, left, up, down
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y) {
      const Cell* c = GetCell(x, y);
      if (!c) continue;
      const bool universal = c->GetCellStatus() == CellStatus::Universal;
      if (c->GetCellStatus() != CellStatus::ReadyForUse && !universal) continue;
      for (GridPos side : kSides) {
        const Cell* n = GetCell(x + side.x, y + side.y);
        if (n && n->GetCellStatus() == CellStatus::ReadyForUse && (universal || c->GetColor().Same(n->GetColor()))) return true;
      }
    }
  return false;
}

void Board::CheckForMovesAvailable() {
  if (IsMovesAvailable() || _currentLevelDataP->GetTutorial()) return;
  LoseGame(LoseType::NoMoves);
  _boardInputSystem->ActiveGameInputSystem(false);
}

void Board::SpawnFireDot() {
  if (_fireDotConnect) return;  // a fire dot was hit this move
  auto shuffled = [](int n) {
    std::vector<int> order(size_t(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    for (int i = 0; i < n; ++i) std::swap(order[size_t(Random::Range(0, n))], order[size_t(Random::Range(0, n))]);
    return order;
  };
  const std::vector<int> columns = shuffled(_boardWidth), rows = shuffled(_boardHeight);
  static constexpr GridPos kSides[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // up, down, right, left
  for (int x : columns)
    for (int y : rows) {
      const Cell* fire = GetCell(x, y);
      if (!fire || fire->GetCellStatus() != CellStatus::FireDot) continue;
      for (GridPos side : kSides) {
        Cell* n = GetCell(x + side.x, y + side.y);
        if (!n || n->GetCellStatus() != CellStatus::ReadyForUse) continue;
        n->SetFire();
        Events.FireSpread.Invoke();
        return;
      }
    }
}

void Board::EndLevelDotsRelease(int dotsCount, std::function<void()> onComplete) {
  _routines.Start(EndLevelDotsReleaseAnimation(dotsCount, std::move(onComplete)));
}

Routine Board::EndLevelDotsReleaseAnimation(int dotsCount, std::function<void()> onComplete) {
  std::vector<CellRef> candidates, endDots;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (Cell* c = GetCell(x, y); c && c->GetCellStatus() == CellStatus::ReadyForUse) candidates.push_back(c);
  for (int i = 0; i < dotsCount && !candidates.empty(); ++i) {
    const size_t pick = size_t(Random::Range(0, int(candidates.size())));
    candidates[pick]->SetEndAnchor();
    endDots.push_back(candidates[pick]);
    candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
  }
  while (!endDots.empty()) {
    const int handle = endDots.size() > 2 ? 2 : 1;
    for (int h = 0; h < handle && !endDots.empty(); ++h) {
      if (Cell* first = endDots.front().Get()) {
        // Shared: the fire's arrival may come after this routine was stopped.
        auto arrived = std::make_shared<bool>(false);
        first->StartEndingAnimation([arrived] { *arrived = true; });
        co_await WaitUntil{[&arrived] { return *arrived; }};
      }
      StartEndAnchorAnimation(endDots);
    }
    co_await WaitForSeconds{0.8f};
    FillEmptyCells({}, true, -1, nullptr);
    co_await WaitForSeconds{0.7f};
  }
  co_await NextFrame{};
  if (onComplete) onComplete();
}

void Board::StartEndAnchorAnimation(std::vector<CellRef>& anchorDots) {
  if (anchorDots.empty()) return;
  const CellRef first = anchorDots.front();
  anchorDots.erase(anchorDots.begin());
  Cell* cell = first.Get();
  if (!cell) return;
  const std::vector<CellRef> neighbours = FindNearestDots(*cell);
  cell->EndDotPointAnim(neighbours, true);
  // Emptied at once, so the next refill fills them while they play.
  for (const CellRef& ref : neighbours) _cells(ref->GetYMapPos(), ref->GetXMapPos()) = {};
  _cells(cell->GetYMapPos(), cell->GetXMapPos()) = {};
}

std::vector<CellRef> Board::FindNearestDots(Cell& cell) {
  std::vector<CellRef> found;
  for (GridPos p : GetTargetPositions(cell.GetXMapPos(), cell.GetYMapPos())) {
    Cell* c = GetCell(p.x, p.y);
    if (!c || c->GetCellStatus() != CellStatus::ReadyForUse) continue;
    c->SetEndUsed();
    found.push_back(c);
  }
  return found;
}

std::vector<GridPos> Board::GetTargetPositions(int xPos, int yPos) {
  return {{xPos - 1, yPos},     {xPos + 1, yPos},     {xPos - 1, yPos - 1}, {xPos, yPos - 1},
          {xPos + 1, yPos - 1}, {xPos - 1, yPos + 1}, {xPos, yPos + 1},     {xPos + 1, yPos + 1}};
}

void Board::UnblockTutorCells() {
  for (int y = 0; y < _boardHeight; ++y)
    for (int x = 0; x < _boardWidth; ++x)
      if (Cell* c = GetCell(x, y)) c->UnBlockTutorial();
}

void Board::ActiveTutorAnim(bool value) { _tutorLine->Active(value); }

void Board::LoseGame(LoseType loseType) {
  HL_LOG(Info, "level lost: " << (loseType == LoseType::LimitMoves ? "limit moves" : "no moves"));
  _boardInputSystem->ActiveGameInputSystem(false);
  if (_gameEntryPoint) _gameEntryPoint->LoseGame(loseType);
}

void Board::PushEndTrail(Vec3 from, Cell& to) {
  if (!PointsCalculator::Instance || !PointsCalculator::Instance->GetEndTrail()) return;
  Node& trail = PointsCalculator::Instance->GetEndTrail()(*_cellsAnchor);
  trail.SetWorldPosition(from);
  if (auto* t = trail.GetComponent<EndTrail>()) t->PushTrailToCell(to);
}

void Board::AddEndPoint() {
  if (PointsCalculator::Instance) PointsCalculator::Instance->AddPoints(1);
  Events.EndPoint.Invoke();
}

}  // namespace hl
