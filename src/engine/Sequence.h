#pragma once
// A timeline of tweens and callbacks played as one tween (made by
// Tweens::NewSequence). Build it right after making it, before it first
// advances; tweens given to it are then played by it alone. A sequence eases
// Linear unless told otherwise.
//
//   Sequence s = Tweens::NewSequence();
//   s.Append(Tweens::Scale(star, 0.7f, 1)).Join(Tweens::Rotate(star, {0, 0, 120}, 1))
//    .Insert(1, Tweens::MoveAxis(pen, Axis::Y, 190, 0.6f).SetRelative().SetEase(Ease::Linear));
//   s.SetDelay(0.2f).OnComplete(done);
#include <functional>

#include "engine/Tween.h"

namespace hl {

class Sequence : public Tween {
 public:
  Sequence() = default;

  // At the current end of the timeline.
  Sequence& Append(const Tween& tween);
  // At the start of the tween added last.
  Sequence& Join(const Tween& tween);
  // At a time from the start of the timeline.
  Sequence& Insert(float at, const Tween& tween);
  Sequence& AppendInterval(float seconds);
  // Moves everything already in the timeline later.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& InsertCallback(float at, std::function<void()> fn);

 private:
  friend class Tweens;
  using Tween::Tween;
};

}  // namespace hl
