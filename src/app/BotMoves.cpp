#include "app/BotMoves.h"

#include <algorithm>
#include <tuple>

namespace hl {
namespace {

constexpr GridPos kSteps[4] = {{1, 0}, {0, 1}, {-1, 0}, {0, -1}};
// Long chains on a one-colour board have more paths than time: each start
// cell looks at this many of them.
constexpr int kVisitsPerStart = 600;

class Search {
 public:
  Search(const BotBoard& board, int colour) : board_(board), colour_(colour), used_(board.cells.size(), false) {
    for (int c : board.cells) dotsOfColour_ += c == colour;
    need_ = colour < int(board.need.size()) ? std::max(board.need[size_t(colour)], 0) : 0;
  }

  void From(GridPos start, BotMove& best) {
    visits_ = 0;
    path_.clear();
    ownDots_ = 0;
    Walk(start, best);
  }

 private:
  bool Joins(GridPos p) const {
    const int c = board_.At(p.x, p.y);
    return (c == colour_ || c == BotBoard::kUniversal) && !used_[Index(p)];
  }
  size_t Index(GridPos p) const { return size_t(p.y * board_.width + p.x); }

  void Offer(BotMove& best, bool loop, int taken, GridPos closing) const {
    const int useful = std::min(taken, need_);
    if (std::tie(useful, taken, loop) <= std::tie(best.useful, best.taken, best.loop)) return;
    best.path = path_;
    if (loop) best.path.push_back(closing);
    best.loop = loop;
    best.useful = useful;
    best.taken = taken;
  }

  void Walk(GridPos p, BotMove& best) {
    if (++visits_ > kVisitsPerStart) return;
    const bool own = board_.At(p.x, p.y) == colour_;
    path_.push_back(p);
    used_[Index(p)] = true;
    ownDots_ += own;
    const size_t n = path_.size();
    // A chain of universal dots only has no colour of its own: not this search's.
    if (n >= 2 && ownDots_ > 0) {
      Offer(best, false, int(n), {});
      // Back onto a dot of the chain other than the one before: the loop
      // takes every dot of the colour, and the universal ones it holds.
      if (n >= 4)
        for (GridPos s : kSteps) {
          const GridPos q{p.x + s.x, p.y + s.y};
          if (board_.At(q.x, q.y) == BotBoard::kNone || !used_[Index(q)] || q == path_[n - 2]) continue;
          Offer(best, true, dotsOfColour_ + int(n) - ownDots_, q);
          break;
        }
    }
    for (GridPos s : kSteps) {
      const GridPos q{p.x + s.x, p.y + s.y};
      if (board_.At(q.x, q.y) != BotBoard::kNone && Joins(q)) Walk(q, best);
    }
    ownDots_ -= own;
    used_[Index(p)] = false;
    path_.pop_back();
  }

  const BotBoard& board_;
  int colour_;
  int need_ = 0;
  int dotsOfColour_ = 0;
  std::vector<bool> used_;
  std::vector<GridPos> path_;
  int ownDots_ = 0;
  int visits_ = 0;
};

}  // namespace

BotMove BotMoves::Best(const BotBoard& board) {
  BotMove best;
  int colours = int(board.need.size());
  for (int c : board.cells) colours = std::max(colours, c + 1);
  for (int colour = 0; colour < colours; ++colour) {
    Search search(board, colour);
    for (int y = 0; y < board.height; ++y)
      for (int x = 0; x < board.width; ++x) {
        const int c = board.At(x, y);
        if (c == colour || c == BotBoard::kUniversal) search.From({x, y}, best);
      }
  }
  return best;
}

}  // namespace hl
