#pragma once
// The points of the running level, shown on the level screen, and the win
// count that turns the moves left into points and stars for the win view.
#include <functional>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace hl {

class Board;
class LevelView;
class MoveInfoPanel;
class WinView;
struct CellArt;
namespace ui {
class Text;
}

class PointsCalculator : public Component {
 public:
  static inline PointsCalculator* Instance = nullptr;

  PointsCalculator(Board& board, ui::Text& pointsValueText, MoveInfoPanel& moveInfoPanel, WinView& winView, NodeTemplate endTrail);
  ~PointsCalculator() override;
  // With the level screen's points and move counter, and end trails drawn from the cell art.
  static PointsCalculator& Create(Node& parent, Board& board, const CellArt& art, LevelView& levelView, WinView& winView);

  int GetPoints() const { return _pointValue; }
  const NodeTemplate& GetEndTrail() const { return _endTrail; }

  void Clear();
  void AddPoints(int points);
  void SetPoints(int points);
  void UpdateText();
  // The win count, then endLevel.
  void EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel);
  void CalculateAndSetStarsInfo();

 private:
  Routine EndLevelAnimation(int remainingMoves, std::function<void()> endLevel);

  Board* _board;
  ui::Text* pointsValueText;
  MoveInfoPanel* moveInfoPanel;
  WinView* _winView;
  NodeTemplate _endTrail;
  int _pointValue = 0;
  bool _endDotsDone = false;
  RoutineRunner _routines;
};

}  // namespace hl
