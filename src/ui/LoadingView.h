#pragma once
// The loading overlay: a calm background and three dots hopping in turn.
#include "engine/Node.h"
#include "ui/BaseView.h"

namespace hl {

class Animator;

class LoadingView : public BaseView {
 public:
  // The overlay, hidden, filling parent; the animation plays at animationSpeed.
  static LoadingView& Create(Node& parent, float animationSpeed = 0.5f);

  Animator& GetAnimator() const { return *_animator; }

 private:
  Animator* _animator = nullptr;
};

}  // namespace hl
