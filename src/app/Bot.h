#pragma once
// The autoplay bot: a player made of pointer events. Each frame it looks at
// what the game shows, and when the player could act it presses, drags cell
// by cell and lifts on the board, taps where a boost lesson's hand taps, or
// taps the goal introduction, the
// buttons of the win and lose views and the gallery's play button where they
// are drawn. It feeds the frame
// loop like any other input source, so a recording of its run replays
// without it.
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "app/BotMoves.h"
#include "engine/Input.h"

namespace hl {

class BotReport;

class Bot {
 public:
  // Levels to play (each win or loss counts); none: until the content runs
  // out; 0: stop at the first frame a player could act.
  Bot(BotReport& report, std::optional<int> levels) : report_(report), levels_(levels) {}

  // The frame loop's input source: this frame's events; false once the bot
  // is done.
  bool Feed(std::vector<InputEvent>& out);
  // Why the bot stopped before it had played what it was asked; empty otherwise.
  const std::string& GetError() const { return error_; }

  // Give up a level the bot lost this many times in a row.
  static constexpr int kMaxLossesInARow = 8;
  // Chains that change no move counter: the game is not playing them.
  static constexpr int kMaxChainsWithoutMove = 5;
  // Chains in one level before the bot calls it endless.
  static constexpr int kMaxChainsPerLevel = 200;
  // Game seconds with nothing to do before the bot calls the run stuck.
  static constexpr double kMaxIdleSeconds = 120;

  // The chain the bot would draw on the board now (a lesson's own, else the
  // best); none while the board takes no chain.
  static std::optional<BotMove> NextMove();
  // Where to tap the level's goal introduction away, once it lets the player on.
  static std::optional<Vec2> IntroductionTap();

 private:
  bool Act();
  bool Stop(std::string error);
  void Tap(Vec2 at);
  bool TryBoard();
  bool TryLesson();
  bool TryView();
  static std::optional<BotBoard> ReadBoard();

  BotReport& report_;
  std::optional<int> levels_;
  std::string error_;
  std::deque<std::vector<InputEvent>> plan_;  // the coming frames' events
  double waitUntil_ = 0;
  double idleSince_ = -1;
  std::string view_;  // the view the bot last saw, and since when
  double viewSince_ = 0;
  int chainsWithoutMove_ = 0;
  int chainsInLevel_ = 0;
  int lastMoves_ = -1;
  int lossLevel_ = -1;
  int lossesInARow_ = 0;
  size_t levelsSeen_ = 0;
  std::optional<Vec3> lessonTap_;  // where the bot last tapped for a lesson, and when
  double lessonTapAt_ = 0;
};

}  // namespace hl
