/*
 * Moves a tween along its own timeline and lets handles change it. Goto takes a time with the
 * delay included, starts the tween once the delay is over, turns the time into a loop number and a
 * time within that loop, shows that state and runs the callbacks. A callback may kill the tween or
 * its sequence, so the flags are looked at again after it. The handle methods lock a weak pointer
 * first and do nothing when the core is gone.
 */
#include "engine/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Log.h"
#include "engine/TweenCore.h"

namespace hl {
namespace detail {

double TweenCore::Total() const {
  if (Endless()) return std::numeric_limits<double>::infinity();
  // Without a duration there is nothing to repeat, so it counts one cycle whatever loops says.
  int cycles = duration > 0 ? std::max(loops, 1) : 1;
  return delay + duration * cycles;
}

bool TweenCore::Stopped() const {
  for (const TweenCore* c = this; c; c = c->parent)
    if (c->killed) return true;
  return false;
}

void TweenCore::Goto(double t) {
  if (TargetGone()) {
    killed = true;
    return;
  }
  double before = position;
  if (t < delay) {
    // Only a sequence playing backwards brings a started tween back here.
    if (started) ApplyCycle(0, 0);
    position = t;
    return;
  }
  if (!started) {
    started = true;
    Startup();
    if (onStart) onStart();
    if (Stopped()) return;
  }
  double local = t - delay;
  long long cycle = 0;
  double inCycle = duration;
  if (duration > 0) {
    cycle = (long long)std::floor((local + kTimeEpsilon) / duration);
    // Keeps the last loop at its end: with duration 2 and 3 loops, local 6 gives cycle 3, cut to
    // 2, and inCycle 2 instead of the start of a fourth loop.
    if (!Endless()) cycle = std::min<long long>(cycle, std::max(loops, 1) - 1);
    inCycle = std::clamp(local - double(cycle) * duration, 0.0, duration);
  }
  ApplyCycle(cycle, inCycle);
  if (Stopped()) return;
  position = t;
  if (onUpdate) onUpdate();
  if (Stopped()) return;
  double total = Total();
  // Only a step that crosses the end completes; position starts at -1 so that a total of 0 is
  // crossed too.
  if (t >= total && before < total) Finish();
}

void TweenCore::Finish() {
  if (onComplete) onComplete();
  // Inside a sequence it stays unkilled so that it can be played again. If onComplete killed it,
  // onKill has already run.
  if (parent || killed) return;
  killed = true;
  if (onKill) onKill();
}

void TweenCore::Rewind() {
  if (started && !killed && !TargetGone()) ApplyCycle(0, 0);
  // started stays set, so a replay keeps the start values and skips onStart, while -1 lets it
  // complete again.
  position = -1;
}

void TweenCore::Kill(bool complete) {
  if (killed || parent || completing) return;
  if (TargetGone()) {  // never touch what is gone
    killed = true;
    return;
  }
  if (complete) {
    completing = true;  // its own callbacks may ask again on the way
    if (!Endless()) {
      Goto(Total());
    } else {
      if (!started) Goto(delay);
      if (Stopped()) return;
      double local = std::max(0.0, position - delay);
      // Shows the end of the running loop: duration 2 and local 5 give cycle 2 at its full 2. A
      // Yoyo loop on its way back ends on the start value.
      ApplyCycle((long long)std::floor((local + kTimeEpsilon) / duration), duration);
      if (Stopped()) return;
      Finish();
    }
    if (killed) return;  // the completion has killed it
  }
  killed = true;
  if (onKill) onKill();
}

int TweenCore::KillTarget(const Node*, bool) { return 0; }

void TweenerCore::ApplyCycle(long long cycle, double inCycle) {
  if (TargetGone()) {
    killed = true;
    return;
  }
  double p = duration > 0 ? inCycle / duration : 1;
  // Reversed before easing, so the way back retraces the same curve: a quarter into cycle 1, p is
  // 0.75.
  if (loopType == LoopType::Yoyo && cycle % 2 == 1) p = 1 - p;
  Apply(EaseValue(ease, float(p)));
}

}  // namespace detail

namespace {
// Timing settings of a tween inside a sequence are fixed: the sequence has
// laid out its timeline with them.
bool CanRetime(const detail::TweenCore& c, const char* what) {
  if (!c.parent) return true;
  HL_LOG(Warning, "tween: " << what << " ignored on a tween inside a sequence");
  return false;
}
}  // namespace

Tween& Tween::SetDelay(float seconds) {
  if (auto c = Core(); c && CanRetime(*c, "SetDelay")) c->delay = std::max(0.0f, seconds);
  return *this;
}

Tween& Tween::SetEase(Ease ease) {
  if (auto c = Core()) c->ease = ease;
  return *this;
}

Tween& Tween::SetLoops(int loops, LoopType type) {
  if (auto c = Core(); c && CanRetime(*c, "SetLoops")) {
    c->loops = loops < 0 ? -1 : std::max(loops, 1);
    c->loopType = type;
  }
  return *this;
}

Tween& Tween::SetRelative(bool relative) {
  if (auto c = Core()) c->relative = relative;
  return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
  if (auto c = Core()) c->unscaled = unscaled;
  return *this;
}

Tween& Tween::SetTarget(const Node& node) {
  if (auto c = Core()) {
    c->target = node.Ref();
    // Tells a tween whose node is gone from one that was not given a node.
    c->hasTarget = true;
  }
  return *this;
}

Tween& Tween::OnStart(std::function<void()> fn) {
  if (auto c = Core()) c->onStart = std::move(fn);
  return *this;
}

Tween& Tween::OnUpdate(std::function<void()> fn) {
  if (auto c = Core()) c->onUpdate = std::move(fn);
  return *this;
}

Tween& Tween::OnComplete(std::function<void()> fn) {
  if (auto c = Core()) c->onComplete = std::move(fn);
  return *this;
}

Tween& Tween::OnKill(std::function<void()> fn) {
  if (auto c = Core()) c->onKill = std::move(fn);
  return *this;
}

void Tween::Kill(bool complete) {
  if (auto c = Core()) c->Kill(complete);
}

void Tween::Pause() {
  if (auto c = Core(); c && !c->parent) c->paused = true;
}

void Tween::Play() {
  if (auto c = Core(); c && !c->parent) c->paused = false;
}

bool Tween::IsActive() const {
  auto c = Core();
  return c && !c->Stopped();
}

bool Tween::IsPlaying() const {
  auto c = Core();
  if (!c || c->Stopped()) return false;
  // Pause is ignored inside a sequence, so the outermost sequence holds the flag that counts.
  const detail::TweenCore* root = c.get();
  while (root->parent) root = root->parent;
  return !root->paused;
}

}  // namespace hl
