/*
 * Turns events of the board, its picture and the screens into named effects and music. The
 * constructor subscribes through Listen, which also stores how to undo each subscription, and the
 * destructor runs those undo steps. Effects go out through Cue, which lets a name through once a
 * frame; move counts and landing dots pass a filter of their own before that.
 */
#include "ui/SoundCues.h"

#include <algorithm>

#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "ui/BaseView.h"
#include "ui/ColorInfoComponent.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/WinView.h"
#include "ui/map/LevelTable.h"
#include "ui/map/ProgressLine.h"

namespace hl {
namespace {
constexpr int kLandTakes = 5;
}  // namespace

template <class... Args, class Fn>
void SoundCues::Listen(Event<Args...>& event, Fn fn) {
  const auto id = event.Add(std::move(fn));
  // The undo step holds the event by reference, so the event must still exist when this component
  // is destroyed.
  _unlisten.push_back([&event, id] { event.Remove(id); });
}

SoundCues::SoundCues(Board& board, GUIIniter& gui, Settings settings) : _settings(settings) {
  BoardEvents& play = board.Events;
  // The chain's length becomes a variant counted from 0: a chain of 3 plays variant 2. Taking back
  // down to length 0 would give -1, hence the check in the next listener.
  Listen(play.DotJoined, [this](int length) { Cue("join", length - 1); });
  Listen(play.DotTakenBack, [this](int length) {
    if (length > 0) Cue("unjoin", length - 1);
  });
  Listen(play.LoopClosed, [this] { Cue("loop"); });
  Listen(play.ChainRelised, [this](int) { Cue("release"); });
  Listen(play.GlassCracked, [this] { Cue("crack"); });
  Listen(play.GlassBroken, [this] { Cue("break"); });
  Listen(play.WaterFlowed, [this] { Cue("water"); });
  Listen(play.FireSpread, [this] { Cue("fire"); });
  Listen(play.BoostUsed, [this](BoostType type) { Cue("boost", int(type)); });
  // Each move left over a step higher.
  Listen(play.EndPoint, [this] { _bonus += Cue("bonus", _bonus); });

  PaintComponent& picture = board.GetPaintComponent();
  Listen(picture.OnDotLanded, [this] { Landed(); });
  Listen(picture.OnPartFilled, [this] { Cue("fill"); });

  Listen(ColorInfoComponent::OnGoalMet, [this] { Cue("goal"); });
  Listen(gui.GetLevelView().GetMoveInfoPanel().OnMovesChanged, [this](int moves) { MovesChanged(moves); });
  Listen(gui.GetWinView().OnViewOpen, [this] { Cue("win"); });
  Listen(gui.GetWinView().OnStarShown, [this](int star) { Cue("star", star); });
  Listen(gui.GetLoseView().OnViewOpen, [this] { Cue("lose"); });
  Listen(ui::Button::OnAnyClick, [this] { Cue("tap"); });
  Listen(ProgressLine::OnPenWrites, [this] { Cue("pen"); });
  Listen(LevelTable::OnStarsPop, [this](int) { Cue("starpop"); });

  Listen(gui.GetLevelView().OnViewOpen, [this] {
    _bonus = 0;
    Audio::PlayMusic("play");
  });
  if (BaseView* gallery = gui.GetGalleryView()) Listen(gallery->OnViewOpen, [] { Audio::PlayMusic("gallery"); });
}

SoundCues::~SoundCues() {
  for (auto& unlisten : _unlisten) unlisten();
}

bool SoundCues::Cue(std::string_view name, int variant) {
  const uint64_t frame = Time::FrameCount();
  auto it = std::find_if(_lastFrame.begin(), _lastFrame.end(), [name](const auto& e) { return e.first == name; });
  // A new name starts with the largest 64-bit number as its frame, so its first use is not taken
  // for a repeat. The list keeps the string_view itself, so the text of a name must outlive this
  // component, as the literals above do.
  if (it == _lastFrame.end()) it = _lastFrame.insert(_lastFrame.end(), {name, ~uint64_t(0)});
  if (it->second == frame) return false;
  it->second = frame;
  Audio::Play(name, variant);
  return true;
}

void SoundCues::MovesChanged(int moves) {
  // Only a drop counts: the first report (_moves is still -1) and a rise are just remembered. With
  // warningMoves at 3, going from 4 to 3 warns, and going from 1 to 0 does not.
  const bool spent = _moves >= 0 && moves < _moves;
  _moves = moves;
  if (spent && moves > 0 && moves <= _settings.warningMoves) Cue("warning");
}

void SoundCues::Landed() {
  const double now = Time::UnscaledTimeSinceStart();
  // A skipped landing does not move _lastLand, so a steady stream still sounds. With a gap of
  // 0.06, landings at 0, 0.04 and 0.08 seconds pass, skip and pass.
  if (_lastLand >= 0 && now - _lastLand < _settings.landGap) return;
  _lastLand = now;
  Cue("land", _landTake++ % kLandTakes);
}

}  // namespace hl
