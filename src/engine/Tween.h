#pragma once
// A handle to a running tween. Tweens are made by Tweens (Tweens.h) and owned
// by it; a handle never keeps one alive, and every call on a handle whose
// tween has finished or been killed does nothing. A default handle is empty.
//
//   _shake = Tweens::ShakePosition(node, 1, {s, s, 0}, 30, 90, false, false)
//                .SetEase(Ease::OutFlash).SetLoops(-1)
//                .OnKill([this] { PutBack(); });
//   ...
//   _shake.Kill(true);
//
// Settings are read when the tween first advances, so set them right after
// making it. A tween placed in a sequence is played by the sequence: Kill,
// Pause and Play on it do nothing; control the sequence instead.
#include <functional>
#include <memory>

#include "engine/Ease.h"
#include "engine/Node.h"

namespace hl {

namespace detail {
class TweenCore;
}

// Restart: every loop runs start to end. Yoyo: every second loop runs back.
enum class LoopType { Restart, Yoyo };

class Tween {
 public:
  Tween() = default;

  Tween& SetDelay(float seconds);
  Tween& SetEase(Ease ease);
  // loops: how many times it plays (1 by default); -1 plays until killed.
  Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
  // The end value is an offset from the value found when the tween starts.
  Tween& SetRelative(bool relative = true);
  // Runs on real time: the time scale neither slows nor pauses it.
  Tween& SetUnscaled(bool unscaled = true);
  // The node whose value it animates: once that node is gone the tween is
  // dropped without touching anything, callbacks included. Node tweens set
  // it themselves; give it to generic ones and to sequences whose callbacks
  // use a node.
  Tween& SetTarget(const Node& node);

  // OnStart runs once, when the delay is over; OnUpdate after every step;
  // OnComplete when the last loop ends (never for endless loops unless killed
  // with completion); OnKill when a tween that is not inside a sequence ends
  // for any reason other than its target dying.
  Tween& OnStart(std::function<void()> fn);
  Tween& OnUpdate(std::function<void()> fn);
  Tween& OnComplete(std::function<void()> fn);
  Tween& OnKill(std::function<void()> fn);

  // With complete, jumps to the end first (endless loops: the end of the
  // running loop) and runs the completion once.
  void Kill(bool complete = false);
  void Pause();
  void Play();

  // Not finished and not killed.
  bool IsActive() const;
  // Active and not paused.
  bool IsPlaying() const;

 protected:
  friend class Tweens;
  friend class Sequence;
  explicit Tween(const std::shared_ptr<detail::TweenCore>& core) : core_(core) {}
  std::shared_ptr<detail::TweenCore> Core() const { return core_.lock(); }

  std::weak_ptr<detail::TweenCore> core_;
};

}  // namespace hl
