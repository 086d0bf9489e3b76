/*
 * Creates tweens, keeps them alive and advances them frame by frame. The factory calls wrap a
 * getter and setter, or a shake, in a core and register it as pending, while the caller gets only
 * a weak handle. Update takes pending cores into the active list, adds the frame's delta time to
 * the elapsed time of those free to run and sends them there with Goto, so Time must have begun
 * the frame before. Cores that are killed or taken over by a sequence stay listed until Compact
 * erases them, outside the update loop.
 */
#include "engine/Tweens.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/Random.h"
#include "engine/Time.h"
#include "engine/TweenCore.h"

namespace hl {
namespace {

using detail::TweenCore;

template <class T>
T Lerp(const T& a, const T& b, float t) { return a + (b - a) * t; }
// Color has no arithmetic operators, so plain overloads take the place of the templates for it.
Color Lerp(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }
template <class T>
T Add(const T& a, const T& b) { return a + b; }
Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }

template <class T>
class ValueCore : public detail::TweenerCore {
 public:
  ValueCore(std::function<T()> get, std::function<void(T)> set, T end)
      : get_(std::move(get)), set_(std::move(set)), end_(end) {}

 protected:
  void Startup() override {
    start_ = get_();
    // Turns the offset into an absolute end: start 3 and offset 2 end at 5. Goto starts a core
    // only once, so the start is not added twice.
    if (relative) end_ = Add(start_, end_);
  }
  void Apply(float eased) override { set_(Lerp(start_, end_, eased)); }

 private:
  std::function<T()> get_;
  std::function<void(T)> set_;
  T start_{};
  T end_;
};

// Runs through a few random offsets, each turned away from the last, and
// back to the origin.
class ShakeCore : public detail::TweenerCore {
 public:
  ShakeCore(Node& node, bool scale, Vec3 strength, int vibrato, float randomness, bool snapping, bool fadeOut)
      : node_(&node), scale_(scale), strength_(strength), vibrato_(vibrato), randomness_(randomness),
        snapping_(snapping), fadeOut_(fadeOut) {}

 protected:
  void Startup() override {
    origin_ = scale_ ? node_->GetLocalScale() : node_->GetLocalPosition();
    // 10 shakes per second over 0.5 seconds give 5 offsets. At least 2 are needed: one away and
    // one back, and n - 1 below must not be 0.
    int n = std::max(2, int(std::lround(double(std::max(vibrato_, 0)) * duration)));
    offsets_.assign(size_t(n), Vec3{});
    float angle = Random::Range(0.0f, 360.0f);
    for (int i = 0; i + 1 < n; ++i) {
      // From 30 degrees with randomness 90, the next shake points somewhere between 120 and 300.
      if (i > 0) angle += 180 + Random::Range(-randomness_, randomness_);
      // With 5 offsets the factors are 1, 0.75, 0.5 and 0.25.
      float fade = fadeOut_ ? float(n - 1 - i) / float(n - 1) : 1;
      float rad = angle * 3.14159265f / 180;
      float z = Random::Range(-1.0f, 1.0f);
      offsets_[size_t(i)] = {std::cos(rad) * strength_.x * fade, std::sin(rad) * strength_.y * fade,
                             z * strength_.z * fade};
    }
  }
  void Apply(float eased) override {
    float e = std::clamp(eased, 0.0f, 1.0f);
    size_t n = offsets_.size();
    float s = e * float(n);
    // With 5 offsets, e = 0.5 gives s = 2.5: halfway from offset 1 to offset 2. At e = 1, s is 5,
    // and the cap at 4 makes it the full last leg.
    size_t i = std::min(size_t(s), n - 1);
    Vec3 from = i == 0 ? Vec3{} : offsets_[i - 1];
    Vec3 v = origin_ + Vec3::Lerp(from, offsets_[i], s - float(i));
    if (snapping_) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
    if (scale_)
      node_->SetLocalScale(v);
    else
      node_->SetLocalPosition(v);
  }

 private:
  Node* node_;  // only touched while the target lives
  bool scale_;
  Vec3 strength_;
  int vibrato_;
  float randomness_;
  bool snapping_, fadeOut_;
  Vec3 origin_;
  std::vector<Vec3> offsets_;  // the last one is the origin itself
};

struct Registry {
  // New tweens wait in `pending` so a tween made inside Update starts next frame.
  std::vector<std::shared_ptr<TweenCore>> active, pending;
  // While set, compacting is left to Update: erasing would shift the list it walks by index.
  bool updating = false;
};

Registry& Reg() {
  static Registry r;
  return r;
}

// A tween with a parent is played by that sequence; advancing it from here too would move it
// twice.
bool Gone(const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; }

void Compact() {
  Registry& r = Reg();
  std::erase_if(r.active, Gone);
  std::erase_if(r.pending, Gone);
}

// Returns a copy, so callbacks run by a kill can add or erase tweens while the caller loops, and
// the cores stay alive meanwhile.
std::vector<std::shared_ptr<TweenCore>> Roots() {
  Registry& r = Reg();
  std::vector<std::shared_ptr<TweenCore>> all;
  all.reserve(r.active.size() + r.pending.size());
  for (auto* list : {&r.active, &r.pending})
    for (auto& c : *list)
      if (!Gone(c)) all.push_back(c);
  return all;
}

template <class Core>
std::shared_ptr<Core> Register(std::shared_ptr<Core> core, float duration, const Node* target) {
  core->duration = std::max(0.0f, duration);
  if (target) {
    core->target = target->Ref();
    core->hasTarget = true;
  }
  Reg().pending.push_back(core);
  return core;
}

template <class T>
std::shared_ptr<TweenCore> MakeValue(std::function<T()> get, std::function<void(T)> set, T to, float duration,
                                     const Node* target) {
  return Register(std::make_shared<ValueCore<T>>(std::move(get), std::move(set), to), duration, target);
}

float& AxisOf(Vec3& v, Axis a) { return a == Axis::X ? v.x : a == Axis::Y ? v.y : v.z; }

}  // namespace

Tween Tweens::Move(Node& node, Vec3 to, float duration) {
  // The lambdas keep a bare pointer; n is also the target, which Goto checks before it calls them.
  Node* n = &node;
  auto get = [n] { return n->GetWorldPosition(); };
  auto set = [n](Vec3 v) { n->SetWorldPosition(v); };
  return Adopt(MakeValue<Vec3>(get, set, to, duration, n));
}

Tween Tweens::MoveLocal(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  auto get = [n] { return n->GetLocalPosition(); };
  auto set = [n](Vec3 v) { n->SetLocalPosition(v); };
  return Adopt(MakeValue<Vec3>(get, set, to, duration, n));
}

Tween Tweens::MoveAxis(Node& node, Axis axis, float to, float duration, Space space) {
  Node* n = &node;
  bool world = space == Space::World;
  auto get = [n, axis, world] {
    Vec3 p = world ? n->GetWorldPosition() : n->GetLocalPosition();
    return AxisOf(p, axis);
  };
  auto set = [n, axis, world](float v) {
    // Read again at each step, so changes made elsewhere to the other two coordinates are kept.
    Vec3 p = world ? n->GetWorldPosition() : n->GetLocalPosition();
    AxisOf(p, axis) = v;
    if (world)
      n->SetWorldPosition(p);
    else
      n->SetLocalPosition(p);
  };
  return Adopt(MakeValue<float>(get, set, to, duration, n));
}

Tween Tweens::Scale(Node& node, Vec3 to, float duration) {
  Node* n = &node;
  auto get = [n] { return n->GetLocalScale(); };
  auto set = [n](Vec3 v) { n->SetLocalScale(v); };
  return Adopt(MakeValue<Vec3>(get, set, to, duration, n));
}

Tween Tweens::Scale(Node& node, float to, float duration) { return Scale(node, Vec3{to, to, to}, duration); }

Tween Tweens::Rotate(Node& node, Vec3 eulerTo, float duration) {
  Node* n = &node;
  auto get = [n] { return n->GetLocalEuler(); };
  auto set = [n](Vec3 v) { n->SetLocalEuler(v); };
  return Adopt(MakeValue<Vec3>(get, set, eulerTo, duration, n));
}

Tween Tweens::ShakePosition(Node& node, float duration, Vec3 strength, int vibrato, float randomness,
                            bool snapping, bool fadeOut) {
  return Adopt(Register(std::make_shared<ShakeCore>(node, false, strength, vibrato, randomness, snapping, fadeOut),
                        duration, &node));
}

Tween Tweens::ShakeScale(Node& node, float duration, Vec3 strength, int vibrato, float randomness, bool snapping,
                         bool fadeOut) {
  return Adopt(Register(std::make_shared<ShakeCore>(node, true, strength, vibrato, randomness, snapping, fadeOut),
                        duration, &node));
}

Tween Tweens::To(std::function<float()> getter, std::function<void(float)> setter, float to, float duration) {
  // With no target the tween does not end along with an object, so what getter and setter refer to
  // must outlive it unless SetTarget is called.
  return Adopt(MakeValue(std::move(getter), std::move(setter), to, duration, nullptr));
}

Tween Tweens::To(std::function<Vec2()> getter, std::function<void(Vec2)> setter, Vec2 to, float duration) {
  return Adopt(MakeValue(std::move(getter), std::move(setter), to, duration, nullptr));
}

Tween Tweens::To(std::function<Vec3()> getter, std::function<void(Vec3)> setter, Vec3 to, float duration) {
  return Adopt(MakeValue(std::move(getter), std::move(setter), to, duration, nullptr));
}

Tween Tweens::To(std::function<Color()> getter, std::function<void(Color)> setter, Color to, float duration) {
  return Adopt(MakeValue(std::move(getter), std::move(setter), to, duration, nullptr));
}

Sequence Tweens::NewSequence() {
  auto core = Register(std::make_shared<detail::SequenceCore>(), 0, nullptr);
  core->ease = Ease::Linear;
  return Sequence(core);
}

void Tweens::Update() {
  Registry& r = Reg();
  // A callback that calls Update would otherwise advance tweens twice in one frame and grow the
  // list being walked.
  if (r.updating) return;
  for (auto& c : r.pending) r.active.push_back(std::move(c));
  r.pending.clear();
  r.updating = true;
  const double scaled = Time::DeltaTime(), unscaled = Time::UnscaledDeltaTime();
  // Callbacks only flag kills and add to `pending`, so `active` holds still.
  for (size_t i = 0; i < r.active.size(); ++i) {
    TweenCore& c = *r.active[i];
    if (c.killed || c.parent || c.paused) continue;
    if (c.TargetGone()) {
      c.killed = true;
      continue;
    }
    double dt = c.unscaled ? unscaled : scaled;
    // At time scale 0 a tween still gets its first advance, so one without delay or duration can
    // complete; after that it waits and onUpdate stays silent.
    if (dt <= 0 && c.advanced) continue;
    c.advanced = true;
    c.elapsed += dt;
    double t = c.elapsed, total = c.Total();
    // For a total of 1, both 0.999995 and 1.02 become 1, so Goto sees the end reached exactly.
    if (t + detail::kTimeEpsilon >= total) t = total;
    c.Goto(t);
  }
  r.updating = false;
  Compact();
}

void Tweens::KillAll(bool complete) {
  for (auto& c : Roots()) c->Kill(complete);
  if (!Reg().updating) Compact();
}

int Tweens::Kill(const Node& node, bool complete) {
  int n = 0;
  for (auto& c : Roots()) {
    // A callback of an earlier kill may have ended it, and then it must not be counted.
    if (Gone(c)) continue;
    if (c->hasTarget && c->target.Get() == &node) {
      c->Kill(complete);
      ++n;
    } else {
      n += c->KillTarget(&node, complete);
    }
  }
  if (!Reg().updating) Compact();
  return n;
}

int Tweens::Count() {
  int n = 0;
  for (auto* list : {&Reg().active, &Reg().pending})
    for (auto& c : *list) n += !Gone(c);
  // Counted one by one, as killed cores stay listed until Compact runs.
  return n;
}

}  // namespace hl
