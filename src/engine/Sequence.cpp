/*
 * Plays a timeline of tweens and callbacks as one tween. The builder methods at the end place
 * items while the core has not advanced, keeping the timeline's length and the last tween's start
 * up to date. In play, Startup sorts the items, ApplyCycle turns a loop number and a time into a
 * timeline position, and Step moves the items from cursor_ to it, forwards or backwards. Items may
 * be sequences themselves, linked through parent.
 */
#include "engine/Sequence.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/TweenCore.h"

namespace hl {
namespace detail {

bool SequenceCore::Accept(const std::shared_ptr<TweenCore>& tween) {
  const char* refusal = nullptr;
  if (advanced)
    refusal = "the sequence is already playing";
  else if (!tween || tween->killed)
    refusal = "the tween has ended";
  else if (tween->parent)
    refusal = "the tween is in another sequence";
  else if (tween->advanced)
    refusal = "the tween is already playing";
  // Walks up the parents too, since adding an outer sequence to one nested in it would close a
  // ring.
  for (const TweenCore* p = this; p && !refusal; p = p->parent)
    if (p == tween.get()) refusal = "a sequence cannot hold itself";
  if (refusal) {
    HL_LOG(Warning, "sequence: tween not added, " << refusal);
    return false;
  }
  if (tween->loops < 0) {  // an endless part would never let the timeline end
    HL_LOG(Warning, "sequence: endless loops of a tween inside it play once");
    tween->loops = 1;
  }
  tween->parent = this;
  return true;
}

void SequenceCore::Startup() {
  // Step stops at the first item past its goal, so it needs them in order of time; the stable sort
  // keeps items of equal time as they were added.
  std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) { return a.at < b.at; });
}

void SequenceCore::ApplyCycle(long long cycle, double inCycle) {
  auto warp = [this](double x) {
    if (duration <= 0) return 0.0;
    if (ease == Ease::Linear) return x;
    // An ease that overshoots is cut off at the ends of the timeline.
    return std::clamp(double(EaseValue(ease, float(x / duration))) * duration, 0.0, duration);
  };
  if (cycle != cycle_) {
    // Finish the loop we were in, so nothing in it is skipped.
    bool wasForward = loopType == LoopType::Restart || cycle_ % 2 == 0;
    // The end is passed without warp, so the old loop lands exactly on it whatever the ease.
    Step(wasForward ? duration : 0);
    if (Stopped()) return;
    if (loopType == LoopType::Restart) RewindItems();
    cycle_ = cycle;
  }
  // Outside Restart, odd loops run back: with duration 2, loop 1 at 0.5 aims at 1.5, before
  // easing.
  bool forward = loopType == LoopType::Restart || cycle % 2 == 0;
  Step(warp(forward ? inCycle : duration - inCycle));
}

void SequenceCore::Step(double to) {
  if (to >= cursor_) {
    for (Item& item : items) {
      if (item.at > to + kTimeEpsilon) break;
      if (!item.tween) {
        // Fires as the cursor passes: a step from 0.5 to 1 runs a callback at 1, and the next
        // step, from 1, does not.
        if (item.at > cursor_ + kTimeEpsilon && item.callback) item.callback();
      } else {
        TweenCore& c = *item.tween;
        if (c.killed) continue;
        double total = c.Total();
        double local = to - item.at;
        // Snaps to the end, so rounding cannot leave a tween just short of it.
        if (local + kTimeEpsilon >= total) local = total;
        if (local > c.position) c.Goto(local);
      }
      if (Stopped()) return;
    }
  } else {
    // Later items go back first, so where two tweens share a property the earlier one has the last
    // word.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
      if (!it->tween) continue;  // callbacks run forwards only
      TweenCore& c = *it->tween;
      if (c.killed || c.position < 0) continue;
      double local = std::max(0.0, to - it->at);
      if (local < c.position) c.Goto(local);
      if (Stopped()) return;
    }
  }
  cursor_ = to;
}

void SequenceCore::RewindItems() {
  for (auto it = items.rbegin(); it != items.rend(); ++it)
    if (it->tween && !it->tween->killed && it->tween->position >= 0) it->tween->Rewind();
  // Below zero, so that a callback at time 0 lies ahead of the cursor again.
  cursor_ = -1;
}

void SequenceCore::Rewind() {
  RewindItems();
  cycle_ = 0;
  position = -1;
}

int SequenceCore::KillTarget(const Node* node, bool complete) {
  int n = 0;
  for (Item& item : items) {
    if (!item.tween || item.tween->killed) continue;
    TweenCore& c = *item.tween;
    if (c.hasTarget && c.target.Get() == node) {
      if (complete) c.Goto(c.Total());
      c.killed = true;
      ++n;
    } else {
      n += c.KillTarget(node, complete);
    }
  }
  return n;
}

}  // namespace detail

namespace {
std::shared_ptr<detail::SequenceCore> SeqCore(const std::weak_ptr<detail::TweenCore>& core) {
  return std::static_pointer_cast<detail::SequenceCore>(core.lock());
}

void Place(detail::SequenceCore& s, double at, const std::shared_ptr<detail::TweenCore>& tween) {
  if (!s.Accept(tween)) return;
  s.items.push_back({at, tween, {}});
  s.lastAt = at;
  // Total is read after Accept, which may have cut endless loops to one. A tween that ends within
  // the timeline leaves its length alone.
  s.duration = std::max(s.duration, at + tween->Total());
}

void PlaceCallback(detail::SequenceCore& s, double at, std::function<void()> fn) {
  if (s.advanced) {
    HL_LOG(Warning, "sequence: callback not added, the sequence is already playing");
    return;
  }
  // lastAt stays as it is, so a Join after a callback still starts with the last tween.
  s.items.push_back({at, nullptr, std::move(fn)});
  s.duration = std::max(s.duration, at);
}
}  // namespace

Sequence& Sequence::Append(const Tween& tween) {
  if (auto s = SeqCore(core_)) Place(*s, s->duration, tween.Core());
  return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
  if (auto s = SeqCore(core_)) Place(*s, s->lastAt, tween.Core());
  return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
  if (auto s = SeqCore(core_)) Place(*s, std::max(0.0f, at), tween.Core());
  return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
  if (auto s = SeqCore(core_); s && !s->advanced) s->duration += std::max(0.0f, seconds);
  return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
  auto s = SeqCore(core_);
  if (!s || s->advanced) return *this;
  double d = std::max(0.0f, seconds);
  // Items at 0 and 1 in a timeline of 2, moved by 0.5, give 0.5, 1.5 and a length of 2.5; lastAt
  // moves along to keep Join aligned.
  for (auto& item : s->items) item.at += d;
  s->lastAt += d;
  s->duration += d;
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  if (auto s = SeqCore(core_)) PlaceCallback(*s, s->duration, std::move(fn));
  return *this;
}

Sequence& Sequence::InsertCallback(float at, std::function<void()> fn) {
  if (auto s = SeqCore(core_)) PlaceCallback(*s, std::max(0.0f, at), std::move(fn));
  return *this;
}

}  // namespace hl
