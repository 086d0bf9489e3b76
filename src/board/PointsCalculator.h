#pragma once
// The points of the running level and the win count that turns the moves
// left into points and stars. Until the level screen has its move counter
// and the win view exists, it also shows the moves left and keeps what the
// win view is to show.
#include <functional>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"

namespace hl {

class AdaptiveBoardScaler;
class Board;
class TextRenderer;
struct CellArt;

class PointsCalculator : public Component {
 public:
  static inline PointsCalculator* Instance = nullptr;

  // What the win view shows of a won level.
  struct WinInfo {
    int Points = 0;
    int StarsCount = 0;
  };

  PointsCalculator(Board& board, TextRenderer& pointsValueText, TextRenderer& moveInfoPanel, NodeTemplate endTrail);
  ~PointsCalculator() override;
  // The points and the move counter above the picture area.
  static PointsCalculator& Create(Node& parent, Board& board, const CellArt& art, const AdaptiveBoardScaler& area);

  int GetPoints() const { return _pointValue; }
  const NodeTemplate& GetEndTrail() const { return _endTrail; }
  const WinInfo& GetWinInfo() const { return _winInfo; }
  Vec3 GetMoveCounterPosition() const;

  void Clear();
  void AddPoints(int points);
  void UpdateText();
  // The win count, then endLevel.
  void EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel);
  void CalculateAndSetStarsInfo();
  static int StarsFor(int points);
  // The move counter shows value.
  void ChangeMoveValue(int value);

 private:
  Routine EndLevelAnimation(int remainingMoves, std::function<void()> endLevel);

  Board* _board;
  TextRenderer* pointsValueText;
  TextRenderer* moveInfoPanel;
  NodeTemplate _endTrail;
  int _pointValue = 0;
  WinInfo _winInfo;
  bool _endDotsDone = false;
  RoutineRunner _routines;
};

}  // namespace hl
