/*
 * Builds a hidden full-screen cover with a caption and three dots, and a looping clip that makes
 * the dots hop one after another. Create lays out the dots, adds an animator to their parent node
 * and starts the clip there. The clip finds each dot by name, so the names and x places given in
 * Create and in HopClip have to agree.
 */
#include "ui/LoadingView.h"

#include <cmath>
#include <string>

#include "engine/Animator.h"
#include "engine/Shapes.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

constexpr int kDots = 3;
constexpr float kClip = 0.6f;   // clip seconds; at the default speed a hop cycle takes 1.2 s
constexpr float kHop = 70, kGap = 90, kDot = 56;

// Each dot hops in its turn and squashes a little as it lands.
AnimationClip HopClip() {
  AnimationClip clip;
  clip.duration = kClip;
  clip.loop = true;
  for (int i = 0; i < kDots; ++i) {
    // Starts lie 0.132 s apart and a hop lasts 0.216 s, so neighbouring hops overlap; the last dot
    // lands at 0.48 s and is round again at 0.564 s, inside the 0.6 s clip.
    const float start = kClip * 0.22f * float(i), up = start + kClip * 0.18f, down = up + kClip * 0.18f;
    const std::string name = "Dot" + std::to_string(i);
    // The track writes the whole position, so it repeats the x from Create: -90, 0, 90.
    const float x = (float(i) - 1) * kGap;
    clip.tracks.push_back(FloatTrack(
        [name, x](Node& dots, float y) {
          if (Node* dot = dots.Find(name)) dot->SetLocalPosition({x, y, 0});
        },
        {{start, 0}, {up, kHop}, {down, 0}}));
    clip.tracks.push_back(FloatTrack(
        [name](Node& dots, float squash) {
          if (Node* dot = dots.Find(name)) dot->SetLocalScale({1 + squash, 1 - squash, 1});
        },
        {{down - 0.001f, 0}, {down + kClip * 0.06f, 0.18f}, {down + kClip * 0.14f, 0}}));
  }
  return clip;
}

}  // namespace

LoadingView& LoadingView::Create(Node& parent, Settings settings) {
  using namespace UiStyle;
  Node& root = Fill(parent, "LoadingView");
  LoadingView& view = root.AddComponent<LoadingView>();
  root.AddComponent<ui::Image>().SetColor(kPaper);  // also keeps taps from what loads underneath

  Node& dots = Box(root, "Dots", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 20}, {3 * kGap, kHop + kDot});
  const Color colors[kDots] = {kCoralLight, kGold, kSkyLight};
  for (int i = 0; i < kDots; ++i) {
    Node& dot = Box(dots, "Dot" + std::to_string(i), {0.5f, 0.5f}, {0.5f, 0}, {(float(i) - 1) * kGap, 0}, {kDot, kDot});
    Icon(dot, Shapes::Circle(128), colors[i]);
  }
  Label(Box(root, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -90}, {600, 70}), "Loading", kBody, kInkSoft);
  view._animator = &dots.AddComponent<Animator>();
  view._animator->AddClip("Loading", HopClip());
  view._animator->SetSpeed(settings.animationSpeed);
  view._animator->Play("Loading");
  root.SetActive(false);
  return view;
}

}  // namespace hl
