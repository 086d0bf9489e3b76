/*
 * Plays keyframed clips on a node: SetTrigger picks a clip, and Advance moves its time on and
 * passes it to the clip's tracks. A track is a closure that owns its keys and works out its value
 * from the time alone, so a clip can restart at any moment.
 */
#include "engine/Animator.h"

#include <cmath>

#include "engine/Time.h"

namespace hl {
namespace {

Vec3 Mix(Vec3 a, Vec3 b, float t) { return Vec3::Lerp(a, b, t); }
float Mix(float a, float b, float t) { return a + (b - a) * t; }
Color Mix(const Color& a, const Color& b, float t) { return Color::Lerp(a, b, t); }

// Keys must be sorted by time, as the first key later than `time` ends the span. With keys 0 at 1
// s and 10 at 3 s, a time of 1.5 s gives 2.5.
template <class T>
T Sample(const std::vector<Keyframe<T>>& keys, float time) {
  if (keys.empty()) return T{};
  if (time <= keys.front().time) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i)
    if (time < keys[i].time) {
      const float span = keys[i].time - keys[i - 1].time;
      return Mix(keys[i - 1].value, keys[i].value, span > 0 ? (time - keys[i - 1].time) / span : 1);
    }
  return keys.back().value;
}

}  // namespace

AnimationTrack ScaleTrack(std::vector<Keyframe<Vec3>> keys) {
  return [keys = std::move(keys)](Node& n, float t) { n.SetLocalScale(Sample(keys, t)); };
}

AnimationTrack PositionTrack(std::vector<Keyframe<Vec3>> keys) {
  return [keys = std::move(keys)](Node& n, float t) { n.SetLocalPosition(Sample(keys, t)); };
}

AnimationTrack RotationTrack(std::vector<Keyframe<float>> keys) {
  return [keys = std::move(keys)](Node& n, float t) {
    // Only z is animated; x and y keep what the node has.
    Vec3 e = n.GetLocalEuler();
    e.z = Sample(keys, t);
    n.SetLocalEuler(e);
  };
}

AnimationTrack ColorTrack(std::function<void(Node&, Color)> set, std::vector<Keyframe<Color>> keys) {
  return [set = std::move(set), keys = std::move(keys)](Node& n, float t) { set(n, Sample(keys, t)); };
}

AnimationTrack FloatTrack(std::function<void(Node&, float)> set, std::vector<Keyframe<float>> keys) {
  return [set = std::move(set), keys = std::move(keys)](Node& n, float t) { set(n, Sample(keys, t)); };
}

void Animator::SetTrigger(const std::string& name) {
  if (!clips_.count(name)) return;
  current_ = name;
  time_ = 0;
  playing_ = true;
  // Shows the first frame at once instead of on the next update. A clip of zero duration also ends
  // here.
  Advance(0);
}

void Animator::Update() { Advance(Time::DeltaTime()); }

void Animator::Advance(float dt) {
  if (!playing_) return;
  const AnimationClip& clip = clips_[current_];
  time_ += dt * speed_;
  float t = time_;
  if (clip.loop && clip.duration > 0) {
    // A 2 second loop at time 5 shows its frame at 1.
    t = std::fmod(time_, clip.duration);
  } else if (time_ >= clip.duration) {
    t = clip.duration;
    playing_ = false;  // holds the last frame
  }
  for (const AnimationTrack& track : clip.tracks) track(GetNode(), t);
}

}  // namespace hl
