#pragma once
// Easing curves: map a tween's progress 0..1 to the eased fraction of the way.
// Every curve starts at 0 and ends at 1; Back and Elastic overshoot between.

namespace hl {

enum class Ease {
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InBack, OutBack, InOutBack,
  InElastic, OutElastic, InOutElastic,
  InBounce, OutBounce, InOutBounce,
  // The value flashes to its end, back to its start and to its end again;
  // In/Out/InOut bunch the flashes towards the end, the start or both ends.
  Flash, InFlash, OutFlash, InOutFlash,
};

// What a tween uses when no ease is given.
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// t is clamped to 0..1.
float EaseValue(Ease ease, float t);

}  // namespace hl
