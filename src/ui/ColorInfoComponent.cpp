/*
 * Shows one goal as an icon, a "delivered/total" text and a check mark that appears when nothing
 * is left. The initializers store the total and the amount left, then pass through ChangeParamers,
 * which later count changes use as well. That method redraws the slot, triggers the completion
 * clip at zero and raises OnGoalMet only on a drop from above zero. Update watches for gaps in the
 * frame count, so a finished slot that was hidden gets its final look back.
 */
#include "ui/ColorInfoComponent.h"

#include <string>

#include "engine/Animator.h"
#include "engine/Log.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GoalIcon.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

constexpr Vec2 kSlotSize{124, 150};

// The clips reach the check by its path under the slot, so renaming "Icon" or "Check" in Create
// would silently stop it from appearing.
void SetCheck(Node& slot, float scale) {
  if (Node* check = slot.Find("Icon/Check")) check->SetLocalScale({scale, scale, 1});
}

void SetCountColor(Node& slot, Color c) {
  if (Node* count = slot.Find("Count")) count->GetComponent<ui::Text>()->SetColor(c);
}

// The goal met: the slot bounces, a check pops onto the icon, the count turns green.
AnimationClip CompleteClip() {
  AnimationClip clip;
  clip.duration = 0.55f;
  clip.tracks.push_back(ScaleTrack({{0, {1, 1, 1}}, {0.15f, {1.22f, 1.22f, 1}}, {0.32f, {0.94f, 0.94f, 1}}, {0.45f, {1, 1, 1}}}));
  // The check stays at zero until 0.1 s, overshoots to 1.25 at 0.3 s and settles at 1 by 0.45 s,
  // together with the slot's bounce.
  clip.tracks.push_back(FloatTrack(SetCheck, {{0.1f, 0}, {0.3f, 1.25f}, {0.45f, 1}}));
  clip.tracks.push_back(ColorTrack(SetCountColor, {{0.1f, UiStyle::kInk}, {0.25f, UiStyle::kGreen}}));
  return clip;
}

// One key per track, each equal to the last key of the same track in CompleteClip. Change an end
// value there and it must change here, or a slot coming back into view would look different from
// one just finished.
AnimationClip SetCompleteClip() {
  AnimationClip clip;
  clip.tracks.push_back(ScaleTrack({{0, {1, 1, 1}}}));
  clip.tracks.push_back(FloatTrack(SetCheck, {{0, 1}}));
  clip.tracks.push_back(ColorTrack(SetCountColor, {{0, UiStyle::kGreen}}));
  return clip;
}

}  // namespace

ColorInfoComponent::ColorInfoComponent(ui::Image& colorValue, ui::Text& colorCount, Animator& animator)
    : _colorValue(&colorValue), _colorCount(&colorCount), _animator(&animator) {}

ColorInfoComponent& ColorInfoComponent::Create(Node& parent) {
  Node& slot = UiStyle::Box(parent, "ColorInfoComponent", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, kSlotSize);
  Node& iconNode = UiStyle::Box(slot, "Icon", {0.5f, 1}, {0.5f, 1}, {0, -8}, {84, 84});
  ui::Image& icon = GoalIcon::Create(iconNode, UiArt::Get().GoalDot);
  // Over the icon's lower right, clear of the count below.
  Node& check = UiStyle::Box(iconNode, "Check", {1, 0}, {0.5f, 0.5f}, {-6, 20}, {42, 42});
  UiStyle::Card(check, UiStyle::kGreen, 21);
  UiStyle::Icon(UiStyle::Fill(check, "Mark", 7), UiArt::Get().Check);
  // Hidden by scale rather than by SetActive, since the clips animate only the scale.
  check.SetLocalScale({0, 0, 1});
  ui::Text& count = UiStyle::Label(UiStyle::Box(slot, "Count", {0.5f, 0}, {0.5f, 0}, {0, 4}, {kSlotSize.x + 20, 50}), "",
                                   UiStyle::kSmall, UiStyle::kInk);
  Animator& animator = slot.AddComponent<Animator>();
  animator.AddClip("Complete", CompleteClip());
  animator.AddClip("SetComplete", SetCompleteClip());
  return slot.AddComponent<ColorInfoComponent>(icon, count, animator);
}

void ColorInfoComponent::Initialization(Color color, int colorCount, ColorType colorType, SpritePtr icon) {
  _maxCount = colorCount;
  _color = color;
  // Set before ChangeParamers, which compares the new amount with this one. Being equal, they
  // can't count as a goal met now.
  _colorCountValue = colorCount;
  ChangeParamers(color, colorCount);
  _colorType = colorType;
  _colorValue->SetSprite(std::move(icon));
}

// Water and glass keep their colour too: their counters are found by it.
void ColorInfoComponent::InitializationObstacle(Color color, int colorCount, int used, ColorType type, SpritePtr icon) {
  _maxCount = colorCount;
  _color = color;
  _colorType = type;
  // With 12 in total and 12 used, this is already 0, so the slot shows "12/12" and plays its
  // completion without raising OnGoalMet.
  _colorCountValue = colorCount - used;
  ChangeParamers(color, colorCount - used);
  _colorValue->SetSprite(std::move(icon));
}

void ColorInfoComponent::InitializationWater(Color color, int colorCount, int used, SpritePtr icon) {
  InitializationObstacle(color, colorCount, used, ColorType::Water, std::move(icon));
}

void ColorInfoComponent::InitializationGlass(Color color, int colorCount, int used, SpritePtr icon) {
  InitializationObstacle(color, colorCount, used, ColorType::Glass, std::move(icon));
}

void ColorInfoComponent::ChangeParamers(Color color, int colorCount) {
  // Must be worked out before the old amount is overwritten. Going from 3 to 0 is a goal met; a
  // second 0 is not, though it triggers the clip again.
  const bool met = colorCount == 0 && _colorCountValue > 0;
  _colorCountValue = colorCount;
  _colorValue->SetColor(color);
  // The caller gives what is left and the text shows what is done: a total of 20 with 5 left reads
  // "15/20".
  _colorCount->SetText(std::to_string(_maxCount - colorCount) + "/" + std::to_string(_maxCount));
  if (colorCount == 0) _animator->SetTrigger("Complete");
  // Raised last, so listeners find the slot's amount and text up to date.
  if (met) OnGoalMet.Invoke();
}

// Reuses the stored colour and the current sprite, so the slot must be initialized first.
void ColorInfoComponent::SetSymbol(SpritePtr symbol) { GoalIcon::Show(*_colorValue, _color, _colorValue->GetSprite(), std::move(symbol)); }

void ColorInfoComponent::CheckComplete() {
  if (_colorCountValue != 0) return;
  _animator->SetTrigger("SetComplete");
  HL_LOG(Debug, "CheckComplete()");
}

void ColorInfoComponent::Update() {
  // A slot just made already shows its state.
  const uint64_t frame = Time::FrameCount();
  // Last shown in frame 100 and now in 101 means no gap; now in 180 means the slot was away and
  // may need its finished look. Zero marks a slot that has not been updated yet.
  if (_lastShownFrame != 0 && frame != _lastShownFrame + 1) CheckComplete();
  _lastShownFrame = frame;
}

}  // namespace hl
