#pragma once
// The points of the running level, shown on the level screen, and the win
// count that turns the moves left into points and stars for the win view
// (both told through the board's views).
#include <functional>

#include "board/Board.h"
#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace hl {

struct CellArt;
namespace ui {
class Text;
}

class PointsCalculator : public Component {
 public:
  static inline PointsCalculator* Instance = nullptr;

  PointsCalculator(Board& board, ui::Text& pointsValueText, NodeTemplate endTrail);
  ~PointsCalculator() override;
  // With the level screen's points text, and end trails drawn from the cell art.
  static PointsCalculator& Create(Node& parent, Board& board, const CellArt& art, ui::Text& pointsText);

  int GetPoints() const { return _pointValue; }
  const NodeTemplate& GetEndTrail() const { return _endTrail; }

  void Clear();
  void AddPoints(int points);
  void SetPoints(int points);
  void UpdateText();
  // The win count, then endLevel. Its points are known from the start: 450
  // or so, 100 a move left, and the end-of-level dots' points.
  void EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel);
  // The player tapped: the win count ends now, with the points it would have
  // ended with; asked before it began, it ends as soon as it begins.
  void SkipEndLevel();
  bool IsCounting() const { return bool(_endLevel); }
  void CalculateAndSetStarsInfo();

  // Moves beyond the end-of-level dots' count in steps this long; past
  // kCountedSteps of them the rest go in one step. The whole count takes at
  // most about 2.5 s however many moves are left.
  static constexpr float kCountStep = 0.08f;
  static constexpr int kCountedSteps = 5, kEndDots = 5;

 private:
  Routine EndLevelAnimation(int remainingMoves, std::vector<Board::EndDot> endDots);
  void Finish();

  Board* _board;
  ui::Text* pointsValueText;
  NodeTemplate _endTrail;
  int _pointValue = 0;
  int _finalPoints = 0;
  bool _endDotsDone = false;
  bool _skipAsked = false;
  std::function<void()> _endLevel;  // set while the win count runs
  RoutineRunner _routines;
};

}  // namespace hl
