#pragma once
// The loading overlay: a calm background and three dots hopping in turn.
#include "engine/Node.h"
#include "ui/BaseView.h"

namespace hl {

class Animator;

// The values set when the scene is built.
struct LoadingViewSettings {
  float animationSpeed = 0.5f;  // the hopping dots' playback speed
};

class LoadingView : public BaseView {
 public:
  using Settings = LoadingViewSettings;

  // The overlay, hidden, filling parent.
  static LoadingView& Create(Node& parent, Settings settings = {});

  Animator& GetAnimator() const { return *_animator; }

 private:
  Animator* _animator = nullptr;
};

}  // namespace hl
