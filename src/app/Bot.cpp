/*
 * Plays the game by turning what is on screen into pointer events. While plan_ holds batches, Feed
 * hands out the front one; otherwise Act looks at the report, the current view and the board, and
 * may queue a tap or a drag. Act tries the view's button first, then a lesson's tap, then a chain
 * from NextMove, and stops at the first that queues something. Pauses after a new view and after a
 * finished plan pace the play, while an idle clock and counters of losses and chains end a run
 * that gets nowhere.
 */
#include "app/Bot.h"

#include <algorithm>

#include "app/BotMoves.h"
#include "app/BotReport.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/BoardUnionComponent.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "tutorial/TutorLine.h"
#include "ui/GUIIniter.h"
#include "ui/FinaleView.h"
#include "ui/GalleryView.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/TaskView.h"
#include "ui/WinView.h"

namespace hl {
namespace {

// A player glances at a new screen before tapping, and at the board before
// the next chain.
constexpr double kViewPause = 0.4;
// Feed counts this from the last event of every plan, so button and lesson taps are followed by it
// as well as chains.
constexpr double kMovePause = 0.15;
// A lesson's tap that changed nothing is tried again after this long.
constexpr double kLessonRetap = 1.5;

// The middle of a button, when a tap there reaches it: it is shown, takes
// taps, and nothing is drawn over it.
std::optional<Vec2> TapPoint(const ui::Button& button) {
  const Node& node = button.GetNode();
  const ui::RectTransform* rect = node.GetComponent<ui::RectTransform>();
  if (!rect || !node.IsActiveInHierarchy() || !button.IsInteractable()) return std::nullopt;
  const Rect r = rect->GetScreenRect();
  const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
  const ui::Graphic* hit = ui::Canvas::Raycast(at);
  // The graphic hit may be a child of the button, so the walk goes up the parents until it meets
  // the button's own node. A hit elsewhere, or none at all, gives no point.
  for (const Node* n = hit ? &hit->GetNode() : nullptr; n; n = n->GetParent())
    if (n == &node) return at;
  return std::nullopt;
}

// The board waits for a finger: no chain, nothing flying or falling.
bool Playable(const Board& board) {
  const BoardInputSystem& input = board.GetBoardInputSystem();
  if (board.GameState != Board::GameStates::Gameplay || !input.IsGameInputActive() || input.IsAttached() ||
      input.IsBoostInputActive() || !board.GetBoardUnionComponent().GetUnionCells().empty())
    return false;
  // One cell still used or flying is enough to hold the next chain back; places without a cell are
  // passed over.
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x)
      if (const Cell* cell = board.GetCell(x, y)) {
        const CellStatus s = cell->GetCellStatus();
        if (s == CellStatus::Used || s == CellStatus::Fly || s == CellStatus::ColorBossUsed) return false;
      }
  return true;
}

}  // namespace

// Hands out one batch per call, which keeps a press and its release on separate frames. A call
// that reaches Act adds nothing to out: what Act queues starts with the next call.
bool Bot::Feed(std::vector<InputEvent>& out) {
  if (!plan_.empty()) {
    out.insert(out.end(), plan_.front().begin(), plan_.front().end());
    plan_.pop_front();
    if (plan_.empty()) waitUntil_ = Time::UnscaledTimeSinceStart() + kMovePause;
    return true;
  }
  return Act();
}

// Returns false so that Act can end the run with it directly; the text goes both to GetError and
// into the report.
bool Bot::Stop(std::string error) {
  error_ = std::move(error);
  report_.Stuck(error_);
  return false;
}

void Bot::Tap(Vec2 at) {
  plan_.push_back({{InputEvent::Type::PointerDown, at}});
  plan_.push_back({{InputEvent::Type::PointerUp, at}});
}

// True keeps the run going, whether or not something was queued. False ends it, and only a call to
// Stop makes that an error.
bool Bot::Act() {
  const double now = Time::UnscaledTimeSinceStart();
  // Another level has ended. Only a repeated loss on the same level lengthens the streak: losing
  // level 7 twice gives 2, a loss on level 8 then gives 1, and a result other than a loss gives 0.
  if (report_.GetLevels().size() != levelsSeen_) {
    levelsSeen_ = report_.GetLevels().size();
    const BotReport::Level& last = report_.GetLevels().back();
    if (last.result != "lost") lossesInARow_ = 0;
    else if (lossLevel_ == last.level) ++lossesInARow_;
    else lossesInARow_ = 1;
    lossLevel_ = last.level;
    chainsWithoutMove_ = 0;
    chainsInLevel_ = 0;
  }
  // Zero is kept out of this test because a played count of 0 would already meet it, before a
  // player could act. Coming before the loss check, a quota reached on the eighth loss ends
  // without an error.
  if (levels_ && *levels_ > 0 && report_.GetPlayed() >= *levels_) return false;
  if (lossesInARow_ >= kMaxLossesInARow)
    return Stop("lost level " + std::to_string(lossLevel_) + " " + std::to_string(lossesInARow_) + " times in a row");

  const GUIIniter* gui = GUIIniter::Instance;
  const GameEntryPoint* flow = GameEntryPoint::Instance;
  if (!gui || !flow) return Stop("the game has no level flow");
  std::string view = GameScene::CurrentView();
  // The suffix makes the introduction a view of its own: the view pause starts afresh when it
  // opens or closes, and TryLesson and TryBoard, which want exactly "level", hold off meanwhile.
  if (gui->GetTaskView().IsOpen()) view += "+goals";
  if (view != view_) {
    view_ = view;
    viewSince_ = now;
  }
  // A negative mark means the bot has acted, so the idle clock starts at the first look after that
  // plan has run out. Time spent loading counts towards it too.
  if (idleSince_ < 0) idleSince_ = now;

  const bool busy = flow->IsLoading() || gui->GetLoadingView().IsOpen();
  if (!busy && now >= waitUntil_) {
    // An empty levels_ does not equal 0, so only an explicit zero gets here.
    if (levels_ == 0 && (TryView() || TryLesson() || TryBoard())) {
      plan_.clear();  // a start-up check: the first frame a player could act on
      return false;
    }
    if (TryView() || TryLesson() || TryBoard()) {
      idleSince_ = -1;
      return true;
    }
    // TryBoard returns false both when there is no chain to draw and when it has given up; the
    // error text tells the two apart.
    if (!error_.empty()) return false;
    if ((view == "gallery" || view == "none") && now - viewSince_ >= kViewPause) {
      if (flow->IsContentFinished()) {
        report_.SetContentFinished();
        return false;
      }
      return Stop("the " + view + " view is open and offers no level to play");
    }
  }
  if (now - idleSince_ > kMaxIdleSeconds)
    return Stop("nothing to do for " + std::to_string(int(kMaxIdleSeconds)) + " s on the " + view_ + " view");
  return true;
}

std::optional<Vec2> Bot::IntroductionTap() {
  const GUIIniter* gui = GUIIniter::Instance;
  if (!gui || !gui->GetTaskView().IsOpen() || !gui->GetTaskView().IsPermitToContinue()) return std::nullopt;
  return TapPoint(gui->GetTaskView().GetContinueButton());
}

bool Bot::TryView() {
  const GUIIniter& gui = *GUIIniter::Instance;
  if (Time::UnscaledTimeSinceStart() - viewSince_ < kViewPause) return false;
  const ui::Button* button = nullptr;
  // An open introduction comes before the view beneath it: until it can be tapped away, no other
  // button is tried.
  if (gui.GetTaskView().IsOpen()) {
    if (const std::optional<Vec2> at = IntroductionTap()) {
      Tap(*at);
      return true;
    }
    return false;
  } else if (view_ == "win") {
    button = &gui.GetWinView().GetCompleteButton();
  } else if (view_ == "lose") {
    button = &gui.GetLoseView().GetRestartButton();
  } else if (const FinaleView* finale = gui.GetFinaleView(); view_ == "finale" && finale) {
    if (finale->GetShownCount() < finale->GetPictureCount()) return false;  // watched to the end
    report_.SetFinaleSeen();
    button = &finale->GetGalleryButton();
  } else if (auto* gallery = dynamic_cast<const GalleryView*>(gui.GetGalleryView());
             view_ == "gallery" && gallery && !GameEntryPoint::Instance->IsContentFinished()) {
    button = &gallery->GetPlayButton();  // a player who has played before starts here
  }
  if (!button) return false;
  // A button that cannot be hit counts as nothing to do, so Act looks again next frame, except on
  // the gallery view, where it ends the run.
  const std::optional<Vec2> at = TapPoint(*button);
  if (!at) return false;
  Tap(*at);
  return true;
}

// A boost lesson: tap where the hand taps, its button and then its cell.
bool Bot::TryLesson() {
  if (view_ != "level") return false;
  const Board& board = GameEntryPoint::Instance->GetBoard();
  const Camera* camera = Camera::Main();
  const std::optional<Vec3>& hand = board.GetTutorLine().GetTapPoint();
  if (!camera || !hand || board.GameState != Board::GameStates::Gameplay) return false;
  // The hand taps again and again until the player follows: one tap a place,
  // unless the game let it pass.
  const double now = Time::UnscaledTimeSinceStart();
  // A hand at a new place is tapped without this delay. At the same place, a tap at 10.0 s is
  // repeated at 11.5 s at the earliest.
  if (lessonTap_ && *lessonTap_ == *hand && now - lessonTapAt_ < kLessonRetap) return false;
  lessonTap_ = *hand;
  lessonTapAt_ = now;
  Tap(camera->WorldToScreenPoint(*hand).XY());
  return true;
}

std::optional<BotMove> Bot::NextMove() {
  if (!GameEntryPoint::Instance) return std::nullopt;
  const Board& board = GameEntryPoint::Instance->GetBoard();
  if (!Camera::Main() || !board.GetLevelDataP() || !Playable(board)) return std::nullopt;
  BotMove move;
  // A tutorial step takes only the chain it shows.
  if (const auto& asked = board.GetBoardUnionComponent().GetCurrentUnionPath()) {
    // Only the path is filled in here, so useful and taken stay 0 for a tutorial chain.
    move.path = *asked;
  } else if (const std::optional<BotBoard> seen = ReadBoard()) {
    move = BotMoves::Best(*seen);
  }
  if (move.path.empty()) return std::nullopt;
  return move;
}

bool Bot::TryBoard() {
  if (view_ != "level") return false;
  const std::optional<BotMove> next = NextMove();
  if (!next) return false;
  const BotMove& move = *next;
  const Board& board = GameEntryPoint::Instance->GetBoard();
  // Needs no null check, since NextMove gives no move without a main camera.
  const Camera* camera = Camera::Main();
  if (++chainsInLevel_ > kMaxChainsPerLevel) {
    Stop("the level did not end after " + std::to_string(kMaxChainsPerLevel) + " chains");
    return false;
  }

  // Read before this chain is drawn, so it shows what the previous one cost. If the count stays at
  // 20, the sixth chain raises the counter to 6 and stops the run, five chains having cost
  // nothing.
  const int moves = board.GetPaintComponent().GetRemainingMoves();
  if (moves != lastMoves_) chainsWithoutMove_ = 0;
  lastMoves_ = moves;
  if (++chainsWithoutMove_ > kMaxChainsWithoutMove) {
    Stop(std::to_string(kMaxChainsWithoutMove) + " chains in a row cost no move");
    return false;
  }
  // One cell a frame, as a finger crosses the board: every frame offers the
  // cell under it to the chain.
  const Grid<Vec3>& places = board.GetCellsPositonsMap();
  Vec2 at;
  // The screen points of the whole drag are fixed now, though they are sent over later frames. A
  // loop round a 2 by 2 square has five path entries: one press, four moves and the release make
  // six frames.
  for (size_t i = 0; i < move.path.size(); ++i) {
    const GridPos p = move.path[i];
    at = camera->WorldToScreenPoint(places(p.y, p.x)).XY();
    plan_.push_back({{i == 0 ? InputEvent::Type::PointerDown : InputEvent::Type::PointerMove, at}});
  }
  plan_.push_back({{InputEvent::Type::PointerUp, at}});
  HL_LOG(Debug, "bot: a " << (move.loop ? "loop" : "chain") << " of " << move.path.size() << " for " << move.useful
                          << " goal dots");
  return true;
}

std::optional<BotBoard> Bot::ReadBoard() {
  const Board& board = GameEntryPoint::Instance->GetBoard();
  BotBoard seen;
  std::vector<Color> colours;
  // Numbers colours in the order they are first met, so a goal and a dot of the same colour share
  // one number.
  auto number = [&colours](const Color& c) {
    for (size_t i = 0; i < colours.size(); ++i)
      if (colours[i].Same(c)) return int(i);
    colours.push_back(c);
    return int(colours.size()) - 1;
  };
  // The goals first, so that colour numbers index what they still ask for.
  for (const PaintLevelData& record : board.GetPaintComponent().GetPaintLevelDatas()) {
    // Skipped before their colour is numbered, so these records neither add to need nor take an
    // index.
    if (record.IsAnchor || record.IsWater || record.IsGlass || record.IsIsDestructibleBlock) continue;
    const size_t n = size_t(number(record.Color));
    seen.need.resize(std::max(seen.need.size(), n + 1));
    // Records of one colour add up: 6 red, 4 blue and 3 red give 9 and 4. A green dot met later on
    // the board becomes number 2, past the end of need, which the search takes as a goal of 0.
    seen.need[n] += int(record.PositionsDatas.size());
  }
  seen.width = board.GetBoardWidth();
  seen.height = board.GetBoardHeight();
  // Starting from kNone covers missing cells and the statuses the switch does not name. The row by
  // row order is the one BotBoard::At reads.
  seen.cells.assign(size_t(seen.width * seen.height), BotBoard::kNone);
  for (int y = 0; y < seen.height; ++y)
    for (int x = 0; x < seen.width; ++x) {
      const Cell* cell = board.GetCell(x, y);
      if (!cell) continue;
      int& c = seen.cells[size_t(y * seen.width + x)];
      switch (cell->GetCellStatus()) {
        case CellStatus::ReadyForUse:
        case CellStatus::ColorBoss: c = number(cell->GetColor()); break;
        case CellStatus::Universal: c = BotBoard::kUniversal; break;
        default: break;
      }
    }
  if (seen.width == 0 || seen.height == 0) return std::nullopt;
  return seen;
}

}  // namespace hl
