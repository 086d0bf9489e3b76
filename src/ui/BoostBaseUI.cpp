#include "ui/BoostBaseUI.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {

BoostBaseUI::BoostBaseUI(BoostType type, ui::Image& boostImg, ui::Text& countBoostText, Node& adImage,
                         ui::Button& tapOnBoostButton)
    : _boostImg(&boostImg), _countBoostText(&countBoostText), _adImage(&adImage), _tapOnBoostButton(&tapOnBoostButton),
      boostType(type) {
  _tapOnBoostButton->AddListener([this] { TapBoost(); });
}

BoostBaseUI& BoostBaseUI::Create(Node& parent, BoostType type, SpritePtr icon, Vec2 anchor, Vec2 pos) {
  constexpr float kSize = 150;
  ui::Button& button = UiStyle::MakeButton(parent, "Boost", anchor, pos, {kSize, kSize}, UiStyle::kCard, nullptr);
  Node& root = button.GetNode();
  Node& face = *root.Find("Face");
  UiStyle::Icon(UiStyle::Box(*face.Find("Content"), "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {84, 84}), std::move(icon),
                UiStyle::kInk);
  // The badges sit on the face's upper-right edge, over its rim.
  Node& badge = UiStyle::Box(face, "Count", {1, 1}, {0.5f, 0.5f}, {-18, -18}, {62, 62});
  UiStyle::Card(badge, UiStyle::kDanger, 31);
  ui::Text& count = UiStyle::Label(UiStyle::Fill(badge, "Value"), "", UiStyle::kSmall, Color::White());
  Node& ad = UiStyle::Box(face, "Ad", {1, 1}, {0.5f, 0.5f}, {-18, -18}, {70, 56});
  UiStyle::Card(ad, UiStyle::kSky, 18);
  UiStyle::Icon(UiStyle::Fill(ad, "Video", 8), UiArt::Get().Video);
  // No badge until the boosts tell the stock.
  badge.SetActive(false);
  ad.SetActive(false);
  ui::Image& faceImage = *face.GetComponent<ui::Image>();
  return root.AddComponent<BoostBaseUI>(type, faceImage, count, ad, button);
}

void BoostBaseUI::ChangeBoostCount(int value) {
  const bool empty = value <= 0;
  _adImage->SetActive(empty);
  _countBoostText->GetNode().GetParent()->SetActive(!empty);
  _countBoostText->SetText(empty ? "" : std::to_string(value));
}

void BoostBaseUI::EnableAciveEffect() { _boostImg->SetColor({0, 1, 0, 1}); }
void BoostBaseUI::DisableAciveEffect() { _boostImg->SetColor({1, 1, 1, 1}); }

void BoostBaseUI::TapBoost() {
  if (OnTapBoost) OnTapBoost(boostType);
}

}  // namespace hl
