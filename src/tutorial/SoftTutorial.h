#pragma once
// The idle hint: searches the board for a closed loop of one colour and has
// the hint line trace it until the player presses again. It only ever
// proposes loops; a board without one gets no hint.
#include <utility>
#include <vector>

#include "board/Cell.h"
#include "board/Grid.h"
#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

class Board;
class TutorLine;

class SoftTutorial : public Component {
 public:
  // The values set when the scene is built.
  struct Settings {
    float invokeGap = 5;  // idle seconds before a hint is offered
  };

  SoftTutorial(Board& board, TutorLine& tutorLine) : _board(&board), _tutorLine(&tutorLine) {}
  void SetSettings(const Settings& settings) { _invokeGap = settings.invokeGap; }

  void Init();
  void Clear();
  // Searches and, when a loop turns up, shows it. Does nothing while a hint shows.
  void InvokeSoftTutorial(bool square);
  void DeactiveSoftTutorial();

  // The smallest loop on the board, start first and again last; empty when
  // there is none. Of equal loops the one starting first in the scan (lowest
  // row, then leftmost) wins.
  std::vector<GridPos> FindSquare();
  // The last loop closed by the search from one start cell.
  std::vector<GridPos> FindPath(const Cell& startCell);

  float GetInvokeGap() const { return _invokeGap; }
  bool IsShowTutorial() const { return _showTutorial; }

 private:
  void dfs(int y, int x, const std::vector<GridPos>& path);
  bool Matches(const Cell& from, const Cell& neighbour) const;
  static void printPath(const std::vector<GridPos>& path);

  float _invokeGap = Settings{}.invokeGap;
  Grid<int> _cellsMap;  // 0 unvisited, 1 the start, n > 1 depth along the search
  const Grid<CellRef>* _cells = nullptr;
  Board* _board;
  TutorLine* _tutorLine;
  static constexpr std::pair<int, int> _moves[4] = {{0, 1}, {0, -1}, {1, 0}, {-1, 0}};
  std::vector<GridPos> _squarePositions;
  bool _showTutorial = false;
};

}  // namespace hl
