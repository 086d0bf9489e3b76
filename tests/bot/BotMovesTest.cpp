#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/BotMoves.h"

using namespace hl;

namespace {

// Rows top first, split by spaces: a letter per colour ('a' is colour 0),
// '*' a universal dot, '.' nothing a chain may take.
BotBoard Board(const std::vector<std::string>& rows, std::vector<int> need) {
  BotBoard b;
  b.height = int(rows.size());
  for (const std::string& row : rows) b.width = std::max(b.width, int(row.size() + 1) / 2);
  b.cells.assign(size_t(b.width * b.height), BotBoard::kNone);
  for (int r = 0; r < b.height; ++r)
    for (int x = 0; x < b.width; ++x) {
      const char c = rows[size_t(r)][size_t(2 * x)];
      b.cells[size_t((b.height - 1 - r) * b.width + x)] = c == '*' ? BotBoard::kUniversal : c == '.' ? BotBoard::kNone : c - 'a';
    }
  b.need = std::move(need);
  return b;
}

// What the game accepts from a finger: neighbours one step apart, one
// colour (universal dots fit any), no dot twice, and a loop closed from its
// fourth dot on onto a dot of the chain other than the one before.
void ExpectDrawable(const BotBoard& b, const BotMove& m) {
  ASSERT_GE(m.path.size(), 2u);
  const size_t dots = m.loop ? m.path.size() - 1 : m.path.size();
  int colour = BotBoard::kUniversal;
  for (size_t i = 0; i < m.path.size(); ++i) {
    const GridPos p = m.path[i];
    const int c = b.At(p.x, p.y);
    ASSERT_NE(c, BotBoard::kNone) << "step " << i;
    if (c != BotBoard::kUniversal) {
      if (colour == BotBoard::kUniversal) colour = c;
      EXPECT_EQ(c, colour) << "step " << i;
    }
    if (i > 0) {
      EXPECT_EQ(std::abs(p.x - m.path[i - 1].x) + std::abs(p.y - m.path[i - 1].y), 1) << "step " << i;
    }
    if (i < dots) {
      EXPECT_EQ(std::count(m.path.begin(), m.path.begin() + long(dots), p), 1) << "step " << i;
    }
  }
  if (m.loop) {
    ASSERT_GE(dots, 4u);
    const GridPos close = m.path.back();
    EXPECT_NE(std::find(m.path.begin(), m.path.begin() + long(dots), close), m.path.begin() + long(dots));
    EXPECT_NE(close, m.path[dots - 2]);
  }
}

struct Case {
  const char* name;
  std::vector<std::string> rows;
  std::vector<int> need;
  bool loop;
  int useful, taken;
};

TEST(BotMoves, PicksTheMoveThatHelpsTheGoalsMost) {
  const Case cases[] = {
      {"the longest chain of a needed colour", {"a a a b", "b b a b", "b a a b"}, {9, 0}, false, 6, 6},
      {"a colour no goal wants loses to one that is wanted", {"a a a a", "b b a a", "a a a a"}, {0, 2}, false, 2, 2},
      {"the goal caps what a chain is worth: then more dots", {"a a a b", "b b b b"}, {2, 2}, false, 2, 5},
      {"a loop takes every dot of its colour", {"a a b a", "a a b b", "b b b a"}, {5, 0}, true, 5, 6},
      {"as much from a chain as from a loop: the loop", {"a a", "a a"}, {4}, true, 4, 4},
      {"a universal dot joins either colour", {"a * a b", "b b b b"}, {3, 0}, false, 3, 3},
      {"a loop takes the universal dots it holds too", {"a * b", "a a b", "b b a"}, {9, 0}, true, 5, 5},
      {"without goals the most dots", {"a a b", "b b b"}, {0, 0}, false, 0, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const BotBoard b = Board(c.rows, c.need);
    const BotMove m = BotMoves::Best(b);
    ExpectDrawable(b, m);
    EXPECT_EQ(m.loop, c.loop);
    EXPECT_EQ(m.useful, c.useful);
    EXPECT_EQ(m.taken, c.taken);
  }
}

TEST(BotMoves, NoChainOfTwoMeansNoMove) {
  for (const auto& rows : {std::vector<std::string>{"a b a", "b a b"}, {"a . a", ". * ."}, {"* *", ". ."}}) {
    EXPECT_TRUE(BotMoves::Best(Board(rows, {3, 3})).path.empty()) << rows[0];
  }
}

TEST(BotMoves, AOneColourBoardIsSearchedInBoundedTime) {
  // Every path of a 9 x 9 board of one colour is too many to try: the search
  // stops early and still offers the loop that takes the whole board.
  const BotBoard b = Board(std::vector<std::string>(9, "a a a a a a a a a"), {81});
  const BotMove m = BotMoves::Best(b);
  ExpectDrawable(b, m);
  EXPECT_TRUE(m.loop);
  EXPECT_EQ(m.taken, 81);
}

}  // namespace
