// The refill: dots fall down their paths, through teleports, new dots drop in
// from above the board, and the move ends once everything has landed.
#include <algorithm>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "board/CellSpawner.h"
#include "board/PathMatrixCalculator.h"
#include "engine/Tweens.h"
#include "engine/WorldClip.h"
#include "paint/PaintComponent.h"
#include "records/LoseType.h"

namespace hl {

namespace {
constexpr int kHeld = -1;  // NextFillSource: a standing block holds the place
}  // namespace

void Board::InitPathMatrix() {
  _pathMatrix = PathMatrixCalculator().GetPathMatrix(*_boardMap, _currentLevelDataP->GetTeleports(), _cellsPositonsMap);
}

void Board::FillEmptyCells(const std::vector<GridPos>&, bool spawnNew, int colorNum, std::function<void()> callBack) {
  FillEmpty(spawnNew, colorNum, std::move(callBack));
}

void Board::FillEmpty(bool spawnNew, int colorNum, std::function<void()> callBack) {
  Sequence group = Tweens::NewSequence();
  bool any = false;
  const float speed = _refreshCellSpeed;
  for (const size_t k : FillOrder()) {
    CellColumn& path = _pathMatrix.Paths[k];
    _newCellsCount = 0;
    for (int i = 0; i < int(path.Cells.size()); ++i) {
      std::vector<MovePath> move;
      TryToFillCell(path, i, move, colorNum, 0, spawnNew);
      if (move.empty()) continue;
      float sum = 0;
      for (const MovePath& leg : move) sum += leg.PathLength;
      if (sum <= 0) sum = 1;
      float done = 0;
      Sequence chain = Tweens::NewSequence();
      bool moves = false;
      for (auto leg = move.rbegin(); leg != move.rend(); ++leg) {
        Cell* dot = leg->TargetTransform.Get();
        if (!dot) continue;
        Node& node = dot->GetNode();
        Tween step = Tweens::Move(node, leg->EndPosition, speed * leg->PathLength / sum);
        if (move.size() == 1) step.SetEase(Ease::OutBounce);  // a plain fall lands with a bounce
        chain.Append(step);
        if (leg->IsChangeScale) Tweens::Scale(node, leg->FinaleScale, speed * 0.5f / sum).SetDelay(speed * done / sum);
        done += leg->PathLength;
        moves = true;
      }
      if (!moves) {
        chain.Kill();
        continue;
      }
      group.Insert(0, chain);
      any = true;
    }
  }
  if (!any) {
    group.Kill();
    RefillEnd(std::move(callBack));
    return;
  }
  group.OnComplete([this, callBack] { RefillEnd(callBack); });
}

bool Board::IsEmptyPlace(const PathCell& place) const {
  const Cell* c = GetCell(place.YPos, place.XPos);
  return !c || c->GetCellStatus() == CellStatus::Fly;
}

// The next place up the path a dot can come from. Places that never take a
// dot and never open (a hole no block holds, a border block) are passed over,
// like plain blocks, so the places below them are not left empty for good; a
// standing destructible block holds what is below it. The path's size: nothing
// is above, a new dot comes in.
int Board::NextFillSource(const CellColumn& column, int index) const {
  const int n = int(column.Cells.size());
  for (int i = index + 1; i < n; ++i) {
    const PathCell& c = column.Cells[size_t(i)];
    if (c.IsActive && !c.IsDestructibleBlock) return i;
    const bool border = c.IsDestructibleBlock && _boardMap->GetCode(c.YPos, c.XPos) == CellCode::BorderBlock;
    if (c.IsDestructibleBlock && !border) return kHeld;
    // An inactive place: a hole, or a place a block further up holds (that
    // block ends the search).
  }
  return n;
}

void Board::MoveDown(const PathCell& from, const PathCell& to) {
  Cell* dot = GetCell(from.YPos, from.XPos);
  _cells(to.XPos, to.YPos) = dot;
  _cells(from.XPos, from.YPos) = {};
  if (dot) dot->ChangeMapPosition({to.YPos, to.XPos});
}

void Board::TryToFillCell(CellColumn& column, int cellNumber, std::vector<MovePath>& movePath, int colorNum, int pathLength,
                          bool spawnNew) {
  const PathCell& p = column.Cells[size_t(cellNumber)];
  if (!p.IsActive || p.IsDestructibleBlock || !IsEmptyPlace(p)) return;
  if (movePath.empty()) movePath.emplace_back(p.RealPosition);
  const size_t m = movePath.size() - 1;
  const int lengthHere = pathLength;  // the teleport's legs restart the count
  const int next = NextFillSource(column, cellNumber);
  if (next == kHeld) {
    movePath[m].TargetTransform = {};  // nothing can come from above
    if (p.IsTeleport) FillExitFromAbove(p, movePath, m, colorNum, lengthHere, spawnNew);
    return;
  }
  if (next < int(column.Cells.size())) {
    const PathCell& n = column.Cells[size_t(next)];
    const int steps = next - cellNumber;
    if (!IsEmptyPlace(n)) {
      Cell* dot = GetCell(n.YPos, n.XPos);
      MoveDown(n, p);
      movePath[m].TargetTransform = dot;
      movePath[m].PathLength = float(pathLength + steps);
      if (p.IsTeleport) AddTeleportMoves(p, n, movePath, pathLength);
      return;
    }
    if (p.IsTeleport) BookTeleportMoves(p, n, movePath, pathLength);
    TryToFillCell(column, next, movePath, colorNum, pathLength + steps, spawnNew);
    if (!IsEmptyPlace(n)) {
      MoveDown(n, p);
      if (p.IsTeleport) UpdateTeleportMoves(p, n, movePath, m);
    } else if (p.IsTeleport) {
      FillExitFromAbove(p, movePath, m, colorNum, lengthHere, spawnNew);
    }
    return;
  }
  if (!spawnNew || BlockSpawn || GameState == GameStates::FinishLevel) {
    if (p.IsTeleport) FillExitFromAbove(p, movePath, m, colorNum, lengthHere, spawnNew);
    return;  // the place stays empty for now
  }
  bool isAnchor = false;
  const Color color = colorNum == -1 ? _paintComponent->GetColorsByRemainder(isAnchor, false) : GetColorById(colorNum, isAnchor);
  const float pitch = _offset * 2;
  const Vec3 above{p.RealPosition.x, _yBot + pitch * float(_boardHeight + _newCellsCount), p.RealPosition.z};
  Cell& cell = _cellSpawner->GetCell(*_cellsAnchor, above, _offset);
  // It falls in over the picture: shown only below the board's top edge.
  cell.GetNode().AddComponent<WorldClip>(_yBot + pitch * float(_boardHeight - 1) + _offset);
  _entering.push_back(&cell);
  cell.Initialization(color, p.YPos, p.XPos);
  if (isAnchor) {
    cell.SetAnchor();
    _anchores.push_back(&cell);
  }
  _newCellsCount += 1;
  cell.ChangeMapPosition({p.YPos, p.XPos});
  _cells(p.XPos, p.YPos) = &cell;
  movePath[m].TargetTransform = &cell;
  movePath[m].PathLength = float(pathLength + _newCellsCount);
}

namespace {
// The path whose lowest place stands nearest above a teleport exit in its
// column; paths.size() when none does.
size_t PathAbove(const std::vector<CellColumn>& paths, const PathCell& exit) {
  size_t above = paths.size();
  for (size_t k = 0; k < paths.size(); ++k) {
    const auto& cells = paths[k].Cells;
    if (!cells.empty() && cells[0].YPos == exit.YPos && cells[0].XPos > exit.XPos &&
        (above == paths.size() || cells[0].XPos < paths[above].Cells[0].XPos))
      above = k;
  }
  return above;
}
}  // namespace

// A path above a teleport exit comes after the path through that exit, which
// may draw on it; otherwise the paths keep their order.
std::vector<size_t> Board::FillOrder() const {
  const size_t n = _pathMatrix.Paths.size();
  std::vector<size_t> after(n, n);  // the path each one waits for
  for (size_t k = 0; k < n; ++k)
    for (const PathCell& c : _pathMatrix.Paths[k].Cells) {
      if (!c.IsTeleport) continue;
      const size_t a = PathAbove(_pathMatrix.Paths, c);
      if (a < k) after[a] = k;
    }
  std::vector<size_t> order;
  std::function<void(size_t)> push = [&](size_t k) {
    order.push_back(k);
    for (size_t a = 0; a < n; ++a)
      if (after[a] == k) push(a);
  };
  for (size_t k = 0; k < n; ++k)
    if (after[k] == n) push(k);
  return order;
}

// The exit column's own path stops right above the exit: its lowest place
// is the first of that path, in the exit's column and above it.
void Board::FillExitFromAbove(const PathCell& exit, std::vector<MovePath>& movePath, size_t leg, int colorNum, int pathLength,
                              bool spawnNew) {
  const size_t a = PathAbove(_pathMatrix.Paths, exit);
  if (a == _pathMatrix.Paths.size()) return;
  CellColumn* above = &_pathMatrix.Paths[a];
  const int source = NextFillSource(*above, -1);
  if (source == kHeld || source >= int(above->Cells.size())) return;
  movePath.erase(movePath.begin() + std::ptrdiff_t(leg) + 1, movePath.end());  // the teleport's booked legs carry nothing now
  const PathCell& from = above->Cells[size_t(source)];
  const int steps = from.XPos - exit.XPos;
  if (IsEmptyPlace(from)) TryToFillCell(*above, source, movePath, colorNum, pathLength + steps, spawnNew);
  if (IsEmptyPlace(from)) return;
  Cell* dot = GetCell(from.YPos, from.XPos);
  MoveDown(from, exit);
  if (!movePath[leg].TargetTransform.Get()) {
    movePath[leg].TargetTransform = dot;
    movePath[leg].PathLength = float(pathLength + steps);
  }
}

// The dot came straight from the entrance T (nextCell) into the exit E (pathCell).
void Board::AddTeleportMoves(const PathCell& pathCell, const PathCell& nextCell, std::vector<MovePath>& movePath, int& pathLength) {
  MovePath& m = movePath.back();
  const CellRef dot = m.TargetTransform;
  m.PathLength = float(pathLength);
  pathLength = 0;
  const Vec3 s = dot ? dot->GetNode().GetLocalScale() : Vec3{1, 1, 1};
  MovePath a(pathCell.RealPosition);
  a.TargetTransform = dot;
  a.PathLength = 0.5f;
  a.IsChangeScale = true;
  a.FinaleScale = s;
  MovePath b(pathCell.RealPosition + _teleportOffset);
  b.TargetTransform = dot;
  MovePath c(nextCell.RealPosition - _teleportOffset);
  c.TargetTransform = dot;
  c.PathLength = 0.5f;
  c.IsChangeScale = true;
  MovePath d(nextCell.RealPosition);
  movePath.insert(movePath.end(), {a, b, c, d});
}

// The dot is still to be found above the entrance: legs without it for now.
void Board::BookTeleportMoves(const PathCell& pathCell, const PathCell& nextCell, std::vector<MovePath>& movePath, int& pathLength) {
  movePath.back().PathLength = float(pathLength);
  pathLength = 0;
  MovePath a(pathCell.RealPosition);
  a.PathLength = 0.5f;
  MovePath b(pathCell.RealPosition + _teleportOffset);
  MovePath c(nextCell.RealPosition - _teleportOffset);
  c.PathLength = 0.5f;
  MovePath d(nextCell.RealPosition);
  movePath.insert(movePath.end(), {a, b, c, d});
}

// The dot has arrived in the exit's place: it makes the booked legs.
void Board::UpdateTeleportMoves(const PathCell& pathCell, const PathCell&, std::vector<MovePath>& movePath, size_t currentPath) {
  const size_t k = currentPath;
  if (k + 3 >= movePath.size()) return;
  const CellRef dot = GetCell(pathCell.YPos, pathCell.XPos);
  const Vec3 s = dot ? dot->GetNode().GetLocalScale() : Vec3{1, 1, 1};
  movePath[k].TargetTransform = dot;
  movePath[k + 3].TargetTransform = dot;
  movePath[k + 3].IsChangeScale = true;
  movePath[k + 3].FinaleScale = {};
  movePath[k + 2].TargetTransform = dot;
  movePath[k + 1].TargetTransform = dot;
  movePath[k + 1].IsChangeScale = true;
  movePath[k + 1].FinaleScale = s;
}

void Board::RefillEnd(std::function<void()> callBack) {
  // Landed: a dot flies up to the picture unclipped.
  for (const CellRef& ref : _entering)
    if (Cell* c = ref.Get()) c->GetNode().RemoveComponent<WorldClip>();
  _entering.clear();
  if (GameState == GameStates::FinishLevel) return;  // the level was torn down meanwhile
  // Anchors collected refill again and come back here: the fire of this
  // move spreads only at the first end.
  if (!_fireSpread) SpawnFireDot();
  _fireSpread = true;
  _fireDotConnect = false;
  if (CheckForAnchorZeroPositions(callBack) || _paintComponent->LevelComplete()) return;
  if (LoseOnSpentMoves()) return;
  if (callBack) callBack();
  _boardInputSystem->ActiveGameInputSystem(true);
  RefilBoard = false;
  CheckForMovesAvailable();
  // Handed back: the level is stored as it now stands.
  if (_boardInputSystem->IsGameInputActive() && _flow) _flow->MoveEnded();
}

bool Board::LoseOnSpentMoves() {
  if (_paintComponent->IsMovesAvailable() || _paintComponent->LevelComplete() || _currentLevelDataP->GetTutorial()) return false;
  LoseGame(LoseType::LimitMoves);
  return true;
}

}  // namespace hl
