#pragma once
// Named clips played by triggers ("Complete", "SetComplete"). A clip is a few
// tracks, each a keyframed value (scale, position, colour...) written to the
// node while the clip plays; it holds its last frame when it ends.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/Types.h"

namespace hl {

template <class T>
struct Keyframe {
  float time;  // seconds from the clip's start
  T value;
};

// Writes the value of a track at a time (seconds) to the node.
using AnimationTrack = std::function<void(Node& node, float time)>;

struct AnimationClip {
  float duration = 0;  // 0: the clip jumps to its last frame
  bool loop = false;
  std::vector<AnimationTrack> tracks;
};

// Tracks over keyframes, linear between keys, held before the first and after the last.
AnimationTrack ScaleTrack(std::vector<Keyframe<Vec3>> keys);
AnimationTrack PositionTrack(std::vector<Keyframe<Vec3>> keys);
AnimationTrack RotationTrack(std::vector<Keyframe<float>> zDegrees);
// For colours, alphas or anything else: the caller says where the value goes.
AnimationTrack ColorTrack(std::function<void(Node&, Color)> set, std::vector<Keyframe<Color>> keys);
AnimationTrack FloatTrack(std::function<void(Node&, float)> set, std::vector<Keyframe<float>> keys);

class Animator : public Component {
 public:
  void AddClip(std::string name, AnimationClip clip) { clips_[std::move(name)] = std::move(clip); }
  bool HasClip(const std::string& name) const { return clips_.count(name) != 0; }
  // Plays the clip of that name from its start; an unknown name does nothing.
  void SetTrigger(const std::string& name);
  void Play(const std::string& name) { SetTrigger(name); }
  const std::string& GetCurrentClip() const { return current_; }
  bool IsPlaying() const { return playing_; }
  float GetSpeed() const { return speed_; }
  void SetSpeed(float s) { speed_ = s; }

  bool WantsUpdate() const override { return true; }
  void Update() override;
  // Advances by dt seconds of clip time (times the speed); Update feeds the frame time.
  void Advance(float dt);

 private:
  std::map<std::string, AnimationClip> clips_;
  std::string current_;
  float time_ = 0;
  float speed_ = 1;
  bool playing_ = false;
};

}  // namespace hl
