#pragma once
// The bot's choice of a chain: what a board offers, and the move that helps
// the goals most. Plain data in, plain data out, so it is tried on tiny
// boards without a game around it.
#include <vector>

#include "engine/Types.h"

namespace hl {

// The dots that may join a chain, by colour number.
struct BotBoard {
  static constexpr int kNone = -1;       // nothing a chain may take: a hole, a block, an anchor, ...
  static constexpr int kUniversal = -2;  // joins a chain of any colour

  int width = 0, height = 0;
  std::vector<int> cells;  // row by row from the bottom row
  std::vector<int> need;   // per colour number: the dots its goal still asks for

  int At(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height ? cells[size_t(y * width + x)] : kNone;
  }
};

struct BotMove {
  // The cells to drag through, in order. A loop ends on a cell it already
  // holds, which closes it.
  std::vector<GridPos> path;
  bool loop = false;
  int useful = 0;  // released dots a goal still asks for
  int taken = 0;   // released dots
};

class BotMoves {
 public:
  // Most useful dots first, then most dots taken, then a loop; an empty
  // path when no chain of two dots can be drawn.
  static BotMove Best(const BotBoard& board);
};

}  // namespace hl
