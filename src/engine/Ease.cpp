/*
 * Computes each easing curve from clamped progress, without any state. The power curves share In,
 * Out and InOut, the bounces are built from OutBounce, and the flashes send a power curve's result
 * through FlashLegs.
 */
#include "engine/Ease.h"

#include <algorithm>
#include <cmath>

namespace hl {
namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;  // the usual 10% overshoot

float OutBounce(float t) {
  // Four parabolas of the same steepness, shifted and lifted so that they join. The first reaches
  // 1 at t = 1 / 2.75; the last ends at 0.015625 + 0.984375 = 1.
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Three linear legs 0 -> 1 -> 0 -> 1.
float FlashLegs(float t) {
  float s = t * 3;
  // At t = 1, s is 3; the cap keeps it on the last rising leg with u = 1. For t = 0.5, s is 1.5,
  // so leg 1 gives 0.5.
  int leg = std::min(int(s), 2);
  float u = s - float(leg);
  return leg % 2 == 0 ? u : 1 - u;
}

float In(float t, int power) { return std::pow(t, float(power)); }
float Out(float t, int power) { return 1 - std::pow(1 - t, float(power)); }
float InOut(float t, int power) {
  // The factor makes the halves meet at 0.5: for power 3, 4 * 0.125 = 0.5.
  return t < 0.5f ? std::pow(2.0f, float(power - 1)) * std::pow(t, float(power))
                  : 1 - std::pow(-2 * t + 2, float(power)) / 2;
}

}  // namespace

float EaseValue(Ease ease, float t) {
  // Besides pinning the ends, this keeps the square roots of the Circ curves from negative
  // arguments.
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return In(t, 2);
    case Ease::OutQuad: return Out(t, 2);
    case Ease::InOutQuad: return InOut(t, 2);
    case Ease::InCubic: return In(t, 3);
    case Ease::OutCubic: return Out(t, 3);
    case Ease::InOutCubic: return InOut(t, 3);
    case Ease::InQuart: return In(t, 4);
    case Ease::OutQuart: return Out(t, 4);
    case Ease::InOutQuart: return InOut(t, 4);
    case Ease::InQuint: return In(t, 5);
    case Ease::OutQuint: return Out(t, 5);
    case Ease::InOutQuint: return InOut(t, 5);
    // The power alone would give 2^-10, about 0.001, at t = 0, so the end is set exactly.
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      constexpr float c = kBack * 1.525f;
      return t < 0.5f ? (4 * t * t * ((c + 1) * 2 * t - c)) / 2
                      : ((2 * t - 2) * (2 * t - 2) * ((c + 1) * (t * 2 - 2) + c) + 2) / 2;
    }
    case Ease::InElastic:
      if (t <= 0 || t >= 1) return t;
      return -std::pow(2.0f, 10 * t - 10) * std::sin((t * 10 - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
      if (t <= 0 || t >= 1) return t;
      return std::pow(2.0f, -10 * t) * std::sin((t * 10 - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      if (t <= 0 || t >= 1) return t;
      // At t = 0.5 the sine is -1, and both halves give 0.5, so the curve has no jump.
      float s = std::sin((20 * t - 11.125f) * (2 * kPi / 4.5f));
      return t < 0.5f ? -(std::pow(2.0f, 20 * t - 10) * s) / 2 : (std::pow(2.0f, -20 * t + 10) * s) / 2 + 1;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    // Each half plays a whole bounce at double speed: t = 0.25 gives (1 - OutBounce(0.5)) / 2,
    // about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
    case Ease::Flash: return FlashLegs(t);
    case Ease::InFlash: return FlashLegs(In(t, 2));
    case Ease::OutFlash: return FlashLegs(Out(t, 2));
    case Ease::InOutFlash: return FlashLegs(InOut(t, 2));
  }
  // Reached only by a value outside the enumerators, which then eases linearly.
  return t;
}

}  // namespace hl
