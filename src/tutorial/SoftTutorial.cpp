#include "tutorial/SoftTutorial.h"

#include <sstream>

#include "board/Board.h"
#include "engine/Log.h"
#include "tutorial/TutorLine.h"

namespace hl {

namespace {

// Only dots a finger can draw through: the hint must never trace a loop the
// player cannot repeat (a white block beside a universal dot, a dot the
// tutorial holds back, an anchor).
bool Joinable(CellStatus s) {
  return s == CellStatus::ReadyForUse || s == CellStatus::Universal || s == CellStatus::ColorBoss;
}

}  // namespace

void SoftTutorial::Init() { _showTutorial = false; }

void SoftTutorial::Clear() { DeactiveSoftTutorial(); }

void SoftTutorial::InvokeSoftTutorial(bool square) {
  if (_showTutorial) return;
  const std::vector<GridPos> loop = FindSquare();
  if (loop.empty()) return;
  _tutorLine->SetUpPath(loop, square, _board->GetCellsPositonsMap());
  _tutorLine->Active(true);
  _showTutorial = true;
}

void SoftTutorial::DeactiveSoftTutorial() {
  if (!_showTutorial) return;
  _showTutorial = false;
  _tutorLine->Active(false);
}

std::vector<GridPos> SoftTutorial::FindSquare() {
  std::vector<GridPos> best;
  for (int y = 0; y < _board->GetBoardHeight(); ++y)
    for (int x = 0; x < _board->GetBoardWidth(); ++x) {
      const Cell* cell = _board->GetCell(x, y);
      if (!cell) continue;
      const CellStatus s = cell->GetCellStatus();
      if (s != CellStatus::ReadyForUse && s != CellStatus::Universal) continue;
      std::vector<GridPos> found = FindPath(*cell);
      if (!found.empty() && (best.empty() || found.size() < best.size())) {
        best = std::move(found);
        HL_LOG(Debug, "SoftTutorial: loop of " << best.size() << " points");
        printPath(best);
      }
    }
  return best;
}

std::vector<GridPos> SoftTutorial::FindPath(const Cell& startCell) {
  _squarePositions.clear();
  _cells = &_board->GetCells();
  _cellsMap = Grid<int>(_board->GetBoardHeight(), _board->GetBoardWidth());
  const GridPos start = startCell.GetMapPos();
  _cellsMap(start.y, start.x) = 1;
  dfs(start.y, start.x, {start});
  return _squarePositions;
}

bool SoftTutorial::Matches(const Cell& from, const Cell& neighbour) const {
  if (!Joinable(neighbour.GetCellStatus())) return false;
  return neighbour.GetColor().Same(from.GetColor()) || neighbour.GetCellStatus() == CellStatus::Universal;
}

// Marks are never cleared, so each cell is entered at most once per start.
void SoftTutorial::dfs(int y, int x, const std::vector<GridPos>& path) {
  const Cell* here = (*_cells)(y, x).Get();
  std::vector<GridPos> work = path;
  for (const auto& [dx, dy] : _moves) {
    const int nx = x + dx, ny = y + dy;
    if (!_cells->Contains(ny, nx)) continue;
    const Cell* next = (*_cells)(ny, nx).Get();
    if (!next || !Matches(*here, *next)) continue;
    const int m = _cellsMap(ny, nx);
    if (m == 0) {
      _cellsMap(ny, nx) = _cellsMap(y, x) + 1;
      work.push_back({nx, ny});
      dfs(ny, nx, work);
      work.pop_back();
    } else if (m == 1 && _cellsMap(y, x) != 2) {
      // Back at the start from further than its first neighbour: a loop.
      // The search goes on from here without the closing point, so a later
      // loop never passes through its start twice.
      _squarePositions = work;
      _squarePositions.push_back(work.front());
    }
  }
}

void SoftTutorial::printPath(const std::vector<GridPos>& path) {
  std::ostringstream line;
  for (GridPos p : path) line << " (" << p.x << ", " << p.y << ")";
  HL_LOG(Debug, "SoftTutorial: path" << line.str());
}

}  // namespace hl
