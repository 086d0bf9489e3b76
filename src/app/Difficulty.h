#pragma once
// The difficulty bands: the win rate and the moves left the bot should have
// on a level of each difficulty, how far a level's figures lie from its band,
// and the move count that puts it there.
#include <string>
#include <string_view>
#include <vector>

namespace hl {

struct DifficultyBand {
  float minWinRate = 0, maxWinRate = 1;         // of the seeds, 0 to 1
  float minMovesLeft = 0, maxMovesLeft = 1000;  // on average over the wins
};

// A win ends with 100 points a move left on top of some 450 to 500 from the
// play; three stars take 1500 points, two 1350: about 11 and 9 moves left.
// So an easy level gives a good player three stars, a normal one two (three
// with better play than the bot's), and a hard one is won with one.
struct DifficultySettings {
  DifficultyBand easy{0.95f, 1, 11, 15};
  DifficultyBand normal{0.8f, 1, 7, 11};
  DifficultyBand hard{0.5f, 0.8f, 0, 4};

  // nullptr for a name that is no difficulty.
  const DifficultyBand* Find(std::string_view name) const;
};

class Difficulty {
 public:
  // A level's figures as counts, so a band's edge is met exactly: 8 wins of
  // 10 are 80 %, whatever 0.8 becomes as a float.
  struct Tally {
    int seeds = 0;
    int won = 0;
    long long movesLeft = 0;  // summed over the wins
    double WinRate() const { return seeds ? double(won) / seeds : 0; }
    double MeanMovesLeft() const { return won ? double(movesLeft) / won : 0; }
  };
  static bool WinRateIn(const DifficultyBand& band, const Tally& t);
  // Never true of a level never won.
  static bool MovesLeftIn(const DifficultyBand& band, const Tally& t);
  // 0 inside the band; else ten for every whole win rate (100 %) outside it
  // plus one for every move left outside it. A level never won misses by 1000.
  static double Miss(const DifficultyBand& band, const Tally& t);
  // "in its band", or what lies outside it.
  static std::string Verdict(const DifficultyBand& band, const Tally& t);

  struct Suggestion {
    int moves = 0;
    Tally tally;  // of the seeds with that many moves
    double miss = 0;
  };
  // The move count nearest the band, the middle one of several as near. needs:
  // the moves the bot took in each seed it won with moves to spare (its play
  // does not depend on the moves it has); seeds: all it played.
  static Suggestion Suggest(const std::vector<int>& needs, int seeds, const DifficultyBand& band);
  // What many moves do on those seeds.
  static Suggestion At(int moves, const std::vector<int>& needs, int seeds, const DifficultyBand& band);
};

}  // namespace hl
