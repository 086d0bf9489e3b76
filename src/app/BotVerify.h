#pragma once
// `hueloop verify`: the content check. The bot plays every level of the
// content (or of --range), each seed from a fresh data folder, several at
// once, and each level's win rate, moves left, stars and losses are printed
// (and with --report written as JSON). A level the bot wins at no seed, or a
// run that goes wrong, is an error. Any number of jobs gives the same results.
#include <array>
#include <filesystem>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "app/AppOptions.h"
#include "app/Difficulty.h"

namespace hl {

// What the bot made of one level over all its seeds.
struct LevelStats {
  int level = 0;
  int seeds = 0;
  int won = 0;
  std::vector<int> movesLeft;        // of each win, in seed order
  std::array<int, 4> stars{};        // wins by stars reached, 0 to 3
  int byLoop = 0;                    // wins whose last chain was a loop
  std::map<std::string, int> losses;  // the other seeds by what they ended in
  std::vector<std::string> failures;  // each of them, with its seed

  Difficulty::Tally Tally() const;
  double WinRate() const { return Tally().WinRate(); }
  double MeanMovesLeft() const { return Tally().MeanMovesLeft(); }
};

class BotVerify {
 public:
  // The exit code: 0 when every level was won at some seed, else 1.
  static int Run(const AppOptions& options, std::ostream& out);

  // A level of the built content as the tools see it.
  struct ContentLevel {
    int level = 0;  // counted from 0
    int group = 0;
    int step = 0;   // its own step in the group, after a tutorial stage
    int moves = 0;
    std::string difficulty;
    bool stage = false;  // a tutorial stage of the group comes before it
  };
  // The levels of the built content in order; empty with the reason logged
  // when it has none or cannot be read.
  static std::vector<ContentLevel> Content(const std::filesystem::path& assets);
  // Those of options' --range; empty with the reason logged when none is.
  static std::vector<ContentLevel> Chosen(const AppOptions& options);
  // Plays each level at seeds firstSeed, firstSeed + 1, ... with up to
  // jobs processes at once; the stats in the order of levels. False with
  // the reason logged when the game cannot be built.
  static bool Play(const AppOptions& options, const std::vector<int>& levels, std::vector<LevelStats>& stats);
  // A fresh folder for one run's scratch files, in memory when the machine has it.
  static std::filesystem::path ScratchDir(const std::string& what);
  // The core count, the default of --jobs.
  static int Cores();
};

}  // namespace hl
