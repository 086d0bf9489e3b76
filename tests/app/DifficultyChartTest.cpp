// The difficulty curve as an author reads it: each level's win rate bar and
// moves left in the colour of its verdict, its band behind them, group
// borders and tutorial stages marked where they belong.
#include <gtest/gtest.h>

#include "app/DifficultyChart.h"

using namespace hl;

namespace {

LevelStats Stats(int level, int seeds, std::vector<int> movesLeft) {
  LevelStats s;
  s.level = level;
  s.seeds = seeds;
  s.won = int(movesLeft.size());
  s.movesLeft = std::move(movesLeft);
  return s;
}

bool Near(Rgba8 a, Rgba8 b) { return std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8; }

}  // namespace

TEST(DifficultyChart, EachColumnShowsItsLevelAgainstItsBand) {
  using C = DifficultyChart;
  // Level 0: hard and in its band; 1: hard, won too often; 2: no difficulty,
  // first of a new group, after a tutorial stage.
  const std::vector<BotVerify::ContentLevel> levels = {
      {0, 0, 0, 10, "hard", false}, {1, 0, 1, 10, "hard", false}, {2, 1, 1, 10, "", true}};
  const std::vector<LevelStats> stats = {Stats(0, 10, {1, 2, 0, 1, 2, 1, 1}), Stats(1, 10, std::vector<int>(10, 9)),
                                         Stats(2, 4, {3, 5})};
  const TexturePtr chart = C::Draw(levels, stats, DifficultySettings{});
  ASSERT_TRUE(chart);
  const int col = C::ColumnWidth(3);
  auto mid = [&](int i) { return C::kLeft + i * col + col / 2; };
  auto winY = [](double rate) { return int(C::kWinTop + C::kWinHeight - rate * C::kWinHeight); };

  // The bars reach their win rates: 70 %, 100 %, 50 %.
  EXPECT_TRUE(Near(chart->GetPixel(mid(0), winY(0.6)), C::kInBand));
  EXPECT_FALSE(Near(chart->GetPixel(mid(0), winY(0.8)), C::kInBand)) << "above 70 %";
  EXPECT_TRUE(Near(chart->GetPixel(mid(1), winY(0.97)), C::kOutOfBand));
  EXPECT_TRUE(Near(chart->GetPixel(mid(2), winY(0.4)), C::kNoBand));
  EXPECT_FALSE(Near(chart->GetPixel(mid(2), winY(0.6)), C::kNoBand)) << "above 50 %";
  // The hard band (50 to 80 %) shades the column beside the bar, not the
  // level without a difficulty.
  const Rgba8 beside0 = chart->GetPixel(C::kLeft + 1, winY(0.65)), beside2 = chart->GetPixel(C::kLeft + 2 * col + 2, winY(0.65));
  EXPECT_FALSE(Near(beside0, beside2)) << "band shade only where there is a band";
  // The group border lies between levels 1 and 2, and the stage mark above level 2.
  EXPECT_LT(chart->GetPixel(C::kLeft + 2 * col, winY(0.9)).r, 120);
  EXPECT_TRUE(Near(chart->GetPixel(mid(2), C::kWinTop - 8), C::kStage));
  EXPECT_FALSE(Near(chart->GetPixel(mid(1), C::kWinTop - 8), C::kStage));
}
