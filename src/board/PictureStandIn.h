#pragma once
// The picture side of a level as the board's moves see it, until the picture
// itself plays: it keeps the move counter, hands out the level's paint targets
// placed in the picture area, picks the colours of new dots, counts the dots
// that arrive and starts the win count once the last target has arrived. It
// paints nothing. Its operations are the picture's own, so the board calls
// the real one the same way.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"
#include "flow/LevelDataP.h"

namespace hl {

class AdaptiveBoardScaler;
class Board;

class PictureStandIn : public Component {
 public:
  explicit PictureStandIn(AdaptiveBoardScaler& area) : _area(&area) {}

  void Initialization(const LevelDataP& levelDataP, Board& board);
  void Clear();

  void DecremMoves(bool isMovesDecrease);
  void BlockColor(Color color) { _blockColor = color; }
  void BlockRandomColor();
  // Up to needVAlue targets of the colour, each handed out once, with the
  // points each paints; levelComplete when the last of the picture went.
  std::vector<Vec3> GetPositionForCurrentColor(Color color, int needVAlue, bool& levelComplete,
                                               std::vector<std::vector<Vec3>>& paintPos, bool isMovesDecrease);
  void PaintPoints(const std::vector<Vec3>& positions, Color color, bool last);
  // A random colour of the level for a new dot, never the blocked one while
  // another is left.
  Color GetColorsByRemainder(bool& isAnchor, bool blockSpawnAnchor);

  // What has arrived in the picture this level, in order.
  struct Arrival {
    Color color;
    bool last = false;
  };
  const std::vector<Arrival>& GetArrivals() const { return _arrivals; }

  bool IsMovesAvailable() const { return _moves > 0; }
  bool LevelComplete() const { return _sharedCount == _fullCount; }
  int GetRemainingMoves() const { return _moves; }

 private:
  void EndLevel();

  AdaptiveBoardScaler* _area;
  Board* _board = nullptr;
  struct Entry {
    Color color;
    bool isAnchor = false;
    std::vector<Vec3> targets;             // placed, handed out from the front
    std::vector<std::vector<Vec3>> paint;  // the points of each target
    size_t next = 0;
  };
  std::vector<Entry> _entries;
  int _moves = 0;
  int _sharedCount = 0, _fullCount = 0;
  std::vector<Arrival> _arrivals;
  Color _blockColor = Color::Clear();
};

}  // namespace hl
