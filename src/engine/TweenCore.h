#pragma once
// Inside of the tween engine: shared by Tween, Sequence and Tweens only.
#include <functional>
#include <memory>
#include <vector>

#include "engine/Ease.h"
#include "engine/Node.h"
#include "engine/Tween.h"

namespace hl::detail {

// Float sums of a fixed step fall a hair short of round durations; anything
// this close to a boundary counts as having reached it.
inline constexpr double kTimeEpsilon = 1e-5;

class TweenCore {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  double delay = 0;
  double duration = 0;
  int loops = 1;
  LoopType loopType = LoopType::Restart;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool unscaled = false;
  bool hasTarget = false;
  NodeRef target;
  std::function<void()> onStart, onUpdate, onComplete, onKill;

  // State.
  TweenCore* parent = nullptr;  // the sequence that plays it
  double elapsed = 0;           // time advanced so far (tweens outside sequences)
  double position = -1;         // where it was last sent; -1 before its first step
  bool started = false;         // its delay is over and its start values are read
  bool advanced = false;        // it has been advanced once (settings are fixed)
  bool killed = false;          // finished, killed or dropped
  bool paused = false;
  bool completing = false;      // Kill(true) is jumping it to the end

  bool Endless() const { return loops < 0 && duration > 0; }
  // Delay included; infinite for endless loops.
  double Total() const;
  bool TargetGone() const { return hasTarget && !target; }
  // Killed itself, or the sequence playing it was.
  bool Stopped() const;

  // Sends it to time t (delay included), running its callbacks on the way.
  void Goto(double t);
  // Back to the values it had when it started, as if never stepped.
  virtual void Rewind();
  // Ends a tween that is not inside a sequence (see Tween::Kill).
  void Kill(bool complete);
  // Drops (or with complete, first finishes) every tween inside it that
  // animates node; returns how many.
  virtual int KillTarget(const Node* node, bool complete);

 protected:
  // Reads the start values.
  virtual void Startup() {}
  // Shows the state at time inCycle (0..duration) of loop number cycle.
  virtual void ApplyCycle(long long cycle, double inCycle) = 0;

 private:
  void Finish();
};

// A value animated from its start to its end: moves, scales, colours, ...
class TweenerCore : public TweenCore {
 protected:
  void ApplyCycle(long long cycle, double inCycle) override;
  // eased: the eased fraction of the way from start to end.
  virtual void Apply(float eased) = 0;
};

class SequenceCore : public TweenCore {
 public:
  struct Item {
    double at = 0;
    std::shared_ptr<TweenCore> tween;  // or else
    std::function<void()> callback;
  };
  std::vector<Item> items;
  double lastAt = 0;  // where Join puts the next tween

  void Rewind() override;
  int KillTarget(const Node* node, bool complete) override;
  // False (and a warning) when the tween cannot go into this sequence.
  bool Accept(const std::shared_ptr<TweenCore>& tween);

 protected:
  void Startup() override;
  void ApplyCycle(long long cycle, double inCycle) override;

 private:
  // Plays the timeline from the cursor to `to`, either way.
  void Step(double to);
  void RewindItems();

  double cursor_ = -1;  // -1: before anything, so callbacks at 0 run
  long long cycle_ = 0;
};

}  // namespace hl::detail
