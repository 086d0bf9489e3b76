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
#include "records/LoseType.h"
#include "tutorial/TutorLine.h"

namespace hl {

// A ready dot needs a ready neighbour of its own colour; a universal cell needs a ready neighbour
// of whatever colour. The neighbour itself must be ReadyForUse, so a universal cell beside a plain
// dot is found only on the universal cell's turn, which is why all four sides are tried.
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

// Levels with a tutorial are not lost this way, even when no pair is left.
void Board::CheckForMovesAvailable() {
  if (IsMovesAvailable() || _currentLevelDataP->GetTutorial()) return;
  LoseGame(LoseType::NoMoves);
  // RefillEnd switches input on just before this check and reads the switch just after it, so a
  // lost board is not reported through MoveEnded.
  _boardInputSystem->ActiveGameInputSystem(false);
}

// Spreads to at most one cell per call: the first fire dot, in shuffled order, that has a ready
// neighbour sets it alight. If none has one, nothing changes and no event is raised.
void Board::SpawnFireDot() {
  if (_fireDotConnect) return;  // a fire dot was hit this move
  auto shuffled = [](int n) {
    std::vector<int> order(size_t(std::max(n, 0)));
    std::iota(order.begin(), order.end(), 0);
    // Swapping positions keeps the list a permutation, so each column and row is still visited
    // exactly once.
    for (int i = 0; i < n; ++i) std::swap(order[size_t(Random::Range(0, n))], order[size_t(Random::Range(0, n))]);
    return order;
  };
  const std::vector<int> columns = shuffled(_boardWidth), rows = shuffled(_boardHeight);
  static constexpr GridPos kSides[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};  // up, down, right, left
  for (int x : columns)
    for (int y : rows) {
      const Cell* fire = GetCell(x, y);
      if (!fire || fire->GetCellStatus() != CellStatus::FireDot) continue;
      // Only the choice of the fire is random; the side is not. With ready dots both above and to
      // the right, the one above burns.
      for (GridPos side : kSides) {
        Cell* n = GetCell(x + side.x, y + side.y);
        if (!n || n->GetCellStatus() != CellStatus::ReadyForUse) continue;
        n->SetFire();
        Events.FireSpread.Invoke();
        return;
      }
    }
}

// Draws random ready cells without repetition. If 5 are wanted and 3 are ready, 3 are returned; a
// count of zero or less gives an empty list.
std::vector<Board::EndDot> Board::PickEndDots(int dotsCount) {
  std::vector<CellRef> candidates;
  for (int x = 0; x < _boardWidth; ++x)
    for (int y = 0; y < _boardHeight; ++y)
      if (Cell* c = GetCell(x, y); c && c->GetCellStatus() == CellStatus::ReadyForUse) candidates.push_back(c);
  std::vector<EndDot> picked;
  for (int i = 0; i < dotsCount && !candidates.empty(); ++i) {
    const size_t pick = size_t(Random::Range(0, int(candidates.size())));
    candidates[pick]->SetEndAnchor();
    picked.push_back({candidates[pick], {}});
    // Removing the drawn cell keeps it from being picked again and shrinks the range of the next
    // draw.
    candidates.erase(candidates.begin() + std::ptrdiff_t(pick));
  }
  // After every pick: an end dot is nobody's neighbour, and no neighbour is taken twice.
  for (EndDot& e : picked) e.neighbours = FindNearestDots(*e.dot.Get());
  return picked;
}

void Board::EndLevelDotsRelease(std::vector<EndDot> dots, std::function<void()> onComplete) {
  _routines.Start(EndLevelDotsReleaseAnimation(std::move(dots), std::move(onComplete)));
}

// The parameters are taken by value because the routine is suspended long after its caller has
// returned.
Routine Board::EndLevelDotsReleaseAnimation(std::vector<EndDot> dots, std::function<void()> onComplete) {
  constexpr float kTaking = 0.6f;  // an end dot grows, its trails reach its neighbours and their points come in
  constexpr float kRefill = 0.3f;
  if (!dots.empty()) {
    // Shared: a fire's arrival may come after this routine was stopped.
    auto arrived = std::make_shared<size_t>(0);
    for (const EndDot& e : dots) {
      if (Cell* c = e.dot.Get()) {
        // The entry is copied into the callback, since the list belongs to the routine and goes
        // away with it.
        c->StartEndingAnimation([this, e, arrived] {
          ++*arrived;
          StartEndAnchorAnimation(e);
        });
      } else {
        // A dot that no longer exists will never call back, so it is counted here; otherwise the
        // wait below would not end.
        ++*arrived;
      }
    }
    // The raw pointer stays valid during the wait because the routine itself holds the shared
    // counter.
    const size_t* count = arrived.get(), all = dots.size();
    co_await WaitUntil{[count, all] { return *count >= all; }};
    co_await WaitForSeconds{kTaking};
    // With -1 the paint component chooses the new dots' colours. No callback is passed: the
    // routine goes on after kRefill, whether or not the refill has ended.
    FillEmptyCells({}, true, -1, nullptr);
    co_await WaitForSeconds{kRefill};
  }
  // Reached without dots too, so the callback still comes a frame later.
  co_await NextFrame{};
  if (onComplete) onComplete();
}

void Board::StartEndAnchorAnimation(const EndDot& endDot) {
  Cell* cell = endDot.dot.Get();
  if (!cell || GameState == GameStates::FinishLevel) return;
  // Runs before the places are cleared; afterwards the grid no longer leads to these cells.
  cell->EndDotPointAnim(endDot.neighbours, true);
  // Emptied at once, so the refill fills them while they play.
  for (const CellRef& ref : endDot.neighbours)
    if (ref) _cells(ref->GetYMapPos(), ref->GetXMapPos()) = {};
  // The grid is indexed row first, unlike GetCell, which takes x before y.
  _cells(cell->GetYMapPos(), cell->GetXMapPos()) = {};
}

std::vector<CellRef> Board::FindNearestDots(Cell& cell) {
  std::vector<CellRef> found;
  for (GridPos p : GetTargetPositions(cell.GetXMapPos(), cell.GetYMapPos())) {
    // Positions beside the board are asked for too, so this relies on GetCell answering null
    // there.
    Cell* c = GetCell(p.x, p.y);
    if (!c || c->GetCellStatus() != CellStatus::ReadyForUse) continue;
    // Marked as soon as it is found: a dot lying between two end dots goes to the one picked
    // first.
    c->SetEndUsed();
    found.push_back(c);
  }
  return found;
}

// The eight places around a cell, without a bounds check. For (0, 0), five of them lie off the
// board.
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
  // Also covers LoseOnSpentMoves, which calls this directly and does not touch the input itself.
  _boardInputSystem->ActiveGameInputSystem(false);
  if (_gameEntryPoint) _gameEntryPoint->LoseGame(loseType);
}

void Board::PushEndTrail(Vec3 from, Cell& to) {
  if (!PointsCalculator::Instance || !PointsCalculator::Instance->GetEndTrail()) return;
  Node& trail = PointsCalculator::Instance->GetEndTrail()(*_cellsAnchor);
  // Placed before it is sent off, so that the trail starts from the given world position.
  trail.SetWorldPosition(from);
  if (auto* t = trail.GetComponent<EndTrail>()) t->PushTrailToCell(to);
}

// Listeners hear the event even when there is no calculator to add the point to.
void Board::AddEndPoint() {
  if (PointsCalculator::Instance) PointsCalculator::Instance->AddPoints(1);
  Events.EndPoint.Invoke();
}

}  // namespace hl
