/*
 * Builds and drives one boost button: its stock or video badge, its armed look and its two
 * gestures. Create assembles the nodes and hands the parts to the component, which reports taps,
 * long presses and arming through optional callbacks. Update times the press and TapBoost reads
 * the result, so the two share _longPressed to keep one press from counting as both gestures.
 */
#include "ui/BoostBaseUI.h"

#include <string>

#include "engine/Ease.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {

namespace {

// Armed: a warm gold face the ink icon stands out on, in a soft glow.
constexpr Color kArmedFace = UiStyle::Rgb(255, 222, 130);
constexpr Color kGlow = UiStyle::Rgb(255, 196, 54, 0.55f);
constexpr float kGlowMargin = 26;

}  // namespace

BoostBaseUI::BoostBaseUI(BoostType type, ui::Image& boostImg, ui::Text& countBoostText, Node& adImage,
                         ui::Button& tapOnBoostButton, ui::Image& glow)
    : _boostImg(&boostImg),
      _countBoostText(&countBoostText),
      _adImage(&adImage),
      _tapOnBoostButton(&tapOnBoostButton),
      _glow(&glow),
      boostType(type) {
  _tapOnBoostButton->AddListener([this] { TapBoost(); });
}

BoostBaseUI& BoostBaseUI::Create(Node& parent, BoostType type, SpritePtr icon, Vec2 anchor, Vec2 pos) {
  constexpr float kSize = 150;
  // Made first, the glow lies behind the button.
  Node& glowNode = UiStyle::Box(parent, "BoostGlow", anchor, {0.5f, 0.5f}, pos, {kSize + 2 * kGlowMargin, kSize + 2 * kGlowMargin});
  // The box is 150 + 2 * 26 = 202 wide, and the corner radius grows by the same 26 so the glow's
  // rounding follows the larger outline.
  ui::Image& glow = UiStyle::Card(glowNode, kGlow, int(UiStyle::kRadius + kGlowMargin));
  glowNode.SetActive(false);
  ui::Button& button = UiStyle::MakeButton(parent, "Boost", anchor, pos, {kSize, kSize}, UiStyle::kCard, nullptr);
  Node& root = button.GetNode();
  Node& face = *root.Find("Face");
  UiStyle::Icon(UiStyle::Box(*face.Find("Content"), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84}), std::move(icon),
                UiStyle::kInk);
  // The badges sit on the face's upper-right edge, over its rim.
  Node& badge = UiStyle::Box(face, "Count", {1, 1}, {0.5f, 0.5f}, {-18, -18}, {62, 62});
  // A radius of 31 on a 62 box makes the badge a circle.
  UiStyle::Card(badge, UiStyle::kDanger, 31);
  ui::Text& count = UiStyle::Label(UiStyle::Fill(badge, "Value"), "", UiStyle::kSmall, Color::White());
  Node& ad = UiStyle::Box(face, "Ad", {1, 1}, {0.5f, 0.5f}, {-18, -18}, {70, 56});
  UiStyle::Card(ad, UiStyle::kSky, 18);
  UiStyle::Icon(UiStyle::Fill(ad, "Video", 8), UiArt::Get().Video);
  // No badge until the boosts tell the stock.
  badge.SetActive(false);
  ad.SetActive(false);
  ui::Image& faceImage = *face.GetComponent<ui::Image>();
  return root.AddComponent<BoostBaseUI>(type, faceImage, count, ad, button, glow);
}

void BoostBaseUI::ChangeBoostCount(int value) {
  const bool empty = value <= 0;
  _adImage->SetActive(empty);
  // The text sits on a child that fills the badge, so its parent is the badge itself.
  _countBoostText->GetNode().GetParent()->SetActive(!empty);
  _countBoostText->SetText(empty ? "" : std::to_string(value));
}

void BoostBaseUI::EnableAciveEffect() {
  _boostImg->SetColor(kArmedFace);
  _glow->GetNode().SetActive(true);
  // Arming twice would otherwise leave two endless tweens pulling at the same scale.
  _pulse.Kill();
  _glow->SetColor(kGlow);
  Node& glow = _glow->GetNode();
  _pulse = Tweens::To([&glow] { return glow.GetLocalScale().x; }, [&glow](float s) { glow.SetLocalScale({s, s, 1}); }, 1.08f, kGlowPulse)
               .SetEase(Ease::InOutSine)
               .SetLoops(-1, LoopType::Yoyo)
               .SetTarget(glow);
  if (OnArmed) OnArmed(boostType);
}

void BoostBaseUI::DisableAciveEffect() {
  _boostImg->SetColor(UiStyle::kCard);
  _pulse.Kill();
  // Killing the pulse leaves the scale wherever it was, say 1.05, and the next pulse would then
  // swing from 1.05 to 1.08 instead of from 1.
  _glow->GetNode().SetLocalScale({1, 1, 1});
  _glow->GetNode().SetActive(false);
}

Rect BoostBaseUI::GetScreenRect() const { return ui::RectTransform::Of(_tapOnBoostButton->GetNode()).GetScreenRect(); }

// The glow's active flag doubles as the armed state, so both armed-look methods must keep
// switching it.
bool BoostBaseUI::IsArmedShown() const { return _glow->GetNode().IsActiveSelf(); }

void BoostBaseUI::Update() {
  const bool pressed = _tapOnBoostButton->IsPressed();
  // A new press clears the flag here as well, since a long press that ends without a tap leaves it
  // set.
  if (pressed && !_wasPressed) {
    _held = 0;
    _longPressed = false;
  }
  _wasPressed = pressed;
  if (!pressed || _longPressed) return;
  // Unscaled time keeps the hold the same length when game time is slowed or stopped.
  _held += Time::UnscaledDeltaTime();
  if (_held < kLongPress) return;
  // Set before the callback and tested above, so a press held on reports once.
  _longPressed = true;
  if (OnLongPress) OnLongPress(boostType);
}

void BoostBaseUI::TapBoost() {
  // A long press only asked what the boost does.
  if (_longPressed) {
    // Used up by the tap that ends the long press, so the next tap counts again. Update leaves the
    // flag alone on release for this reason.
    _longPressed = false;
    return;
  }
  if (OnTapBoost) OnTapBoost(boostType);
}

}  // namespace hl
