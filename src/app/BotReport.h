#pragma once
// What became of every level played in a run, read from what the game shows
// at the end of each frame: a level starts when its board comes into play and
// ends on the win or the lose view. It needs no bot, so a replay of a bot's
// run writes the same report (all but the wall-clock times).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "board/Cell.h"

namespace hl {

class BotReport {
 public:
  struct Level {
    int level = 0;  // counted from 0, like --level
    int step = 0;   // the step of its group it started on
    std::string result;  // "won", "lost", "restarted", "left", "stuck", "unfinished"
    std::string reason;  // lost: "LimitMoves" or "NoMoves"; stuck: what never happened
    bool continued = false;  // it went on from the lose view with more moves
    bool skipOffered = false;  // the level screen offered to skip it
    int moves = 0;       // moves used
    int movesGiven = 0;  // moves used plus moves left
    int points = 0;
    int stars = 0;
    bool byLoop = false;  // won: the chain that ended it was a loop
    uint64_t frames = 0;
    double seconds = 0;      // game time
    double wallSeconds = 0;  // real time
  };

  explicit BotReport(uint64_t seed) : seed_(seed) {}

  // Called at the end of every frame.
  void Observe();
  // Ends the level in play as stuck.
  void Stuck(std::string why);
  // The run is over: a level still in play ends as "unfinished".
  void Finish();
  // The run reached the end of the content.
  void SetContentFinished() { contentFinished_ = true; }
  // The run was shown the finale after the last picture.
  void SetFinaleSeen() { finaleSeen_ = true; }
  bool IsFinaleSeen() const { return finaleSeen_; }

  const std::vector<Level>& GetLevels() const { return levels_; }
  // The level in play, or nullptr.
  const Level* GetOpen() const { return open_ ? &current_ : nullptr; }
  // Levels that ended in a win or a loss.
  int GetPlayed() const;
  bool IsContentFinished() const { return contentFinished_; }

  // The report as JSON; false with the reason in error when it cannot be written.
  bool Write(const std::filesystem::path& path, std::string& error) const;
  // One line: levels, wins, losses, frames and play time against real time.
  std::string Summary() const;

 private:
  void Open(int level, int step, int moves);
  void Close(std::string result, std::string reason = {});

  uint64_t seed_;
  std::vector<Level> levels_;
  Level current_;
  bool open_ = false;
  bool contentFinished_ = false;
  bool finaleSeen_ = false;
  uint64_t startFrame_ = 0;
  double startTime_ = 0;
  double startWall_ = 0;
  int lastMoves_ = 0;
  int lastStep_ = 0;
  bool lastChainLoop_ = false;  // the chain last held on the board closed a loop
  CellRef lossBoard_;  // a cell of the board a loss left: alive again on a continue
};

}  // namespace hl
