// The difficulty bands: how a level's figures meet its band, the move count
// proposed from the moves the bot took at each seed, and the edit of a group
// file that changes that one number.
#include <gtest/gtest.h>

#include "app/Difficulty.h"
#include "app/DifficultyTune.h"

using namespace hl;

TEST(Difficulty, TheSuggestionIsTheMiddleOfTheCountsThatMeetTheBand) {
  const DifficultyBand hard{0.5f, 0.8f, 0, 3};
  const DifficultyBand easy{0.95f, 1, 4, 8};
  const struct {
    std::vector<int> needs;  // moves taken by each seed won
    int seeds;
    DifficultyBand band;
    int moves, won;
    double movesLeft, miss;
  } cases[] = {
      // 6 moves win 7 of 10 seeds (70 %), 7 win 8 (80 %, 1.4 moves left):
      // both meet the band; of two, the later.
      {{4, 5, 5, 6, 6, 6, 6, 7, 8, 9}, 10, hard, 7, 8, 11.0 / 8, 0},
      // Every count from 11 to 14 wins all ten with 4 to 8 left on average.
      {{4, 5, 5, 6, 6, 6, 6, 7, 8, 8}, 10, easy, 13, 10, 13 - 6.1, 0},
      // All seeds take 2 moves, so no count meets a hard band's win rate;
      // 2 to 5 miss only by that: the middle one.
      {{2, 2, 2, 2}, 4, hard, 4, 4, 2, 2},
      // Two seeds are never won: 80 % at most, 8 to 11 moves miss by that alone.
      {{3, 3, 3, 4, 4, 4, 5, 5}, 10, easy, 10, 8, 6.125, 1.5},
  };
  for (const auto& c : cases) {
    const Difficulty::Suggestion s = Difficulty::Suggest(c.needs, c.seeds, c.band);
    EXPECT_EQ(s.moves, c.moves) << c.needs.size() << " wins of " << c.seeds;
    EXPECT_EQ(s.tally.won, c.won) << c.moves;
    EXPECT_NEAR(s.tally.MeanMovesLeft(), c.movesLeft, 1e-9) << c.moves;
    EXPECT_NEAR(s.miss, c.miss, 1e-6) << c.moves;
  }
}

TEST(Difficulty, TheVerdictNamesWhatLiesOutsideTheBand) {
  const DifficultyBand normal{0.8f, 0.95f, 2, 5};
  // seeds, won, moves left summed over the wins
  EXPECT_EQ(Difficulty::Verdict(normal, {10, 9, 32}), "in its band");
  EXPECT_EQ(Difficulty::Verdict(normal, {10, 10, 104}), "out of its band: wins 100 % above 95 %, 10.4 moves left above 5");
  EXPECT_EQ(Difficulty::Verdict(normal, {10, 5, 2}), "out of its band: wins 50 % below 80 %, 0.4 moves left below 2");
  EXPECT_EQ(Difficulty::Verdict(normal, {10, 0, 0}), "out of its band: wins 0 % below 80 %");
  EXPECT_EQ(DifficultySettings{}.Find("medium"), nullptr);
  const DifficultySettings bands;
  EXPECT_EQ(bands.Find("hard"), &bands.hard);
}

// A figure exactly on an edge is inside: 0.8 as a float is a hair above
// 8 of 10, and 0.95 is not 19 of 20 in binary either.
TEST(Difficulty, FiguresOnABandsEdgeAreInside) {
  const DifficultySettings bands;
  const struct {
    const char* what;
    const DifficultyBand& band;
    Difficulty::Tally tally;
    bool winIn, movesIn;
  } cases[] = {
      {"normal at its lowest win rate", bands.normal, {10, 8, 80}, true, true},
      {"normal a seed below", bands.normal, {10, 7, 70}, false, true},
      {"hard at its highest win rate", bands.hard, {10, 8, 16}, true, true},
      {"hard a seed above", bands.hard, {10, 9, 18}, false, true},
      {"hard at its lowest", bands.hard, {10, 5, 0}, true, true},
      {"easy at 19 of 20", bands.easy, {20, 19, 19 * 11}, true, true},
      {"easy at 18 of 20", bands.easy, {20, 18, 18 * 15}, false, true},
      {"moves left on the top edge", bands.normal, {3, 3, 33}, true, true},
      {"a third of a move above it", bands.normal, {3, 3, 34}, true, false},
      {"moves left on the bottom edge", bands.easy, {7, 7, 77}, true, true},
      {"a seventh of a move below it", bands.easy, {7, 7, 76}, true, false},
      {"never won", bands.hard, {10, 0, 0}, false, false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Difficulty::WinRateIn(c.band, c.tally), c.winIn) << c.what;
    EXPECT_EQ(Difficulty::MovesLeftIn(c.band, c.tally), c.movesIn) << c.what;
    EXPECT_EQ(Difficulty::Miss(c.band, c.tally) == 0, c.winIn && c.movesIn) << c.what;
    EXPECT_EQ(Difficulty::Verdict(c.band, c.tally) == "in its band", c.winIn && c.movesIn) << c.what;
  }
}

TEST(Difficulty, WritingMovesChangesThatNumberAndNothingElse) {
  const std::string file =
      "{\n  \"picture\": \"fox.svg\",\n  \"moves\": 99,\n  \"levels\": [\n"
      "    {\"moves\": 16, \"colors\": [{\"key\": \"S\", \"count\": 12}], \"board\": [\"S ? }\", \"] , {\"]},\n"
      "    {\n      \"difficulty\": \"hard\",\n      \"tutorial\": {\"steps\": [{\"moves\": 3}]},\n"
      "      \"moves\" :   17\n    }\n  ]\n}\n";
  const struct {
    size_t step;
    int moves;
    std::optional<std::string> want;
  } cases[] = {
      {0, 9, std::string(file).replace(file.find("16"), 2, "9")},
      {1, 120, std::string(file).replace(file.find("17"), 2, "120")},
      {2, 5, std::nullopt},  // no third level
  };
  for (const auto& c : cases) EXPECT_EQ(DifficultyTune::SetMoves(file, c.step, c.moves), c.want) << c.step;
  EXPECT_EQ(DifficultyTune::SetMoves("{\"levels\": [{\"board\": []}]}", 0, 4), std::nullopt) << "a level without moves";
  EXPECT_EQ(DifficultyTune::SetMoves("{\"levels\": [{\"moves\": \"16", 0, 4), std::nullopt) << "a file cut short";
}
