/*
 * Turns what the game shows at the end of each frame into a log of levels, and writes that log as
 * JSON or as one line of text. Observe compares the board, the move counter and the current view
 * with what it kept from earlier frames, and opens, updates or closes a single current record.
 * Closing copies the record into the finished list, which Write, Summary and GetPlayed read.
 * Finish has to run before those, or a level still in play is absent from them.
 */
#include "app/BotReport.h"

#include <chrono>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>

#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardUnionComponent.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/LoseView.h"
#include "ui/WinView.h"

namespace hl {
namespace {

// Counts from an arbitrary start, so only the difference of two readings means anything.
double WallNow() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }

// Any cell of the board: it outlives a continue, never a new board.
CellRef AnyCell(const Board& board) {
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x)
      if (Cell* cell = board.GetCell(x, y)) return cell;
  return {};
}

}  // namespace

void BotReport::Observe() {
  const GameEntryPoint* flow = GameEntryPoint::Instance;
  const GUIIniter* gui = GUIIniter::Instance;
  if (!flow || !gui) return;
  const Board& board = flow->GetBoard();
  const LevelDataPPtr& level = board.GetLevelDataP();
  const std::string view = GameScene::CurrentView();
  const bool onBoard = level && view == "level" && board.GameState != Board::GameStates::FinishLevel;
  const int moves = board.GetPaintComponent().GetRemainingMoves();

  // The win count may run the move counter down: only play spends moves.
  const bool playing = board.GameState == Board::GameStates::Gameplay;
  const bool sameLevel = open_ && level && level->GetLevelNum() == current_.level;
  bool restarted = false;
  if (open_ && playing) {
    // Counts by difference: going from 20 to 18 adds two. Open sets lastMoves_, so the frame that
    // opens a level adds nothing.
    if (moves < lastMoves_) current_.moves += lastMoves_ - moves;
    // More moves on the same step without the lose view: the level began again.
    restarted = sameLevel && moves > lastMoves_ && flow->GetCurrentStepId() == lastStep_;
    lastMoves_ = moves;
    lastStep_ = flow->GetCurrentStepId();
  }
  // An empty chain leaves the flag alone, so the shape of the last chain is still known when the
  // win view appears.
  if (const BoardUnionComponent& chain = board.GetBoardUnionComponent(); !chain.GetUnionCells().empty())
    lastChainLoop_ = chain.IsRoundFigure();
  if (open_) {
    // The win and lose views are tested first because either one also makes onBoard false, and the
    // level would be filed as left.
    if (view == "win") {
      current_.points = gui->GetWinView().GetPoints();
      current_.stars = gui->GetWinView().GetStarsCount();
      current_.byLoop = lastChainLoop_;
      Close("won");
    } else if (view == "lose") {
      // The offer of more moves is only made when the moves ran out.
      const bool outOfMoves = gui->GetLoseView().GetAddMovesButton().GetNode().IsActiveSelf();
      Close("lost", outOfMoves ? "LimitMoves" : "NoMoves");
      // A loss may be followed by more moves on the same board. The cell kept here shows, when the
      // next level opens, whether that board is still alive.
      lossBoard_ = AnyCell(board);
    } else if (restarted) {
      Close("restarted");
    } else if (!onBoard || !sameLevel) {
      Close("left");
    }
  }
  // Runs after the closing branches, so a restarted level is closed and opened again within the
  // same call.
  if (!open_ && onBoard && playing) {
    Open(level->GetLevelNum(), flow->GetCurrentStepId(), moves);
    // A continue makes a second record: the loss stays in the list and the new one is marked.
    // Clearing the reference keeps the mark off the level after it.
    current_.continued = bool(lossBoard_);
    lossBoard_ = {};
  }
  if (open_ && onBoard && gui->GetLevelView().GetSkipButton().GetNode().IsActiveSelf()) current_.skipOffered = true;
}

void BotReport::Open(int level, int step, int moves) {
  current_ = Level{};
  current_.level = level;
  current_.step = step;
  open_ = true;
  lastMoves_ = moves;
  lastStep_ = step;
  startFrame_ = Time::FrameCount();
  startTime_ = Time::UnscaledTimeSinceStart();
  startWall_ = WallNow();
}

void BotReport::Close(std::string result, std::string reason) {
  current_.result = std::move(result);
  current_.reason = std::move(reason);
  // lastMoves_ holds what was left at the last frame of play: 18 used and 7 left give 25.
  current_.movesGiven = current_.moves + lastMoves_;
  current_.frames = Time::FrameCount() - startFrame_;
  current_.seconds = Time::UnscaledTimeSinceStart() - startTime_;
  current_.wallSeconds = WallNow() - startWall_;
  levels_.push_back(current_);
  open_ = false;
}

void BotReport::Stuck(std::string why) {
  if (open_) Close("stuck", std::move(why));
}

void BotReport::Finish() {
  if (open_) Close("unfinished");
}

int BotReport::GetPlayed() const {
  int n = 0;
  for (const Level& l : levels_) n += l.result == "won" || l.result == "lost";
  return n;
}

bool BotReport::Write(const std::filesystem::path& path, std::string& error) const {
  nlohmann::ordered_json levels = nlohmann::ordered_json::array();
  int won = 0, lost = 0;
  uint64_t frames = 0;
  double seconds = 0, wall = 0;
  for (const Level& l : levels_) {
    won += l.result == "won";
    lost += l.result == "lost";
    frames += l.frames;
    seconds += l.seconds;
    wall += l.wallSeconds;
    nlohmann::ordered_json j;
    j["level"] = l.level;
    j["step"] = l.step;
    j["result"] = l.result;
    if (!l.reason.empty()) j["reason"] = l.reason;
    if (l.continued) j["continued"] = true;
    if (l.skipOffered) j["skipOffered"] = true;
    j["moves"] = l.moves;
    j["movesGiven"] = l.movesGiven;
    j["points"] = l.points;
    j["stars"] = l.stars;
    if (l.byLoop) j["byLoop"] = true;
    j["frames"] = l.frames;
    j["seconds"] = l.seconds;
    j["wallSeconds"] = l.wallSeconds;
    levels.push_back(std::move(j));
  }
  nlohmann::ordered_json out;
  out["seed"] = seed_;
  out["played"] = won + lost;
  out["won"] = won;
  out["lost"] = lost;
  out["contentFinished"] = contentFinished_;
  out["finale"] = finaleSeen_;
  out["frames"] = frames;
  out["seconds"] = seconds;
  out["wallSeconds"] = wall;
  out["levels"] = std::move(levels);
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << out.dump(1) << '\n';
  // Closing flushes the buffer, so a full disk is seen by the test below.
  file.close();
  if (!file) {
    error = path.string() + ": cannot be written";
    return false;
  }
  return true;
}

std::string BotReport::Summary() const {
  int won = 0, lost = 0, other = 0;
  double seconds = 0, wall = 0;
  for (const Level& l : levels_) {
    won += l.result == "won";
    lost += l.result == "lost";
    other += l.result != "won" && l.result != "lost";
    seconds += l.seconds;
    wall += l.wallSeconds;
  }
  char line[256];
  // The temporary string behind c_str lives until the call returns. The ratio falls back to 0 when
  // no wall time was measured; 300 s of play in 2 s prints as 150x.
  std::snprintf(line, sizeof line, "autoplay: %d levels played, %d won, %d lost%s; %.1f s of play in %.2f s (%.0fx real time)%s",
                won + lost, won, lost, other ? (", " + std::to_string(other) + " other").c_str() : "", seconds, wall,
                wall > 0 ? seconds / wall : 0.0, contentFinished_ ? finaleSeen_ ? "; the content is finished, the finale shown" : "; the content is finished" : "");
  return line;
}

}  // namespace hl
