#pragma once
// One boost button of the level screen: the boost's icon, its stock in a
// badge, or an ad badge when the stock is empty. A tap reports the type; a
// long press asks what the boost does instead. Armed, the button turns gold
// and glows.
#include <functional>

#include "board/BoardSeams.h"
#include "board/BoostsData.h"
#include "engine/Node.h"
#include "engine/Tween.h"
#include "engine/Texture.h"

namespace hl {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class BoostBaseUI : public Component, public BoostButton {
 public:
  static constexpr float kLongPress = 0.5f;  // seconds held for "what is this?"
  static constexpr float kGlowPulse = 0.7f;

  std::function<void(BoostType)> OnTapBoost;
  // The boost was armed; the button was held long enough to ask what it does.
  std::function<void(BoostType)> OnArmed, OnLongPress;

  BoostBaseUI(BoostType type, ui::Image& boostImg, ui::Text& countBoostText, Node& adImage, ui::Button& tapOnBoostButton,
              ui::Image& glow);
  // A round button with the boost's icon and badges, under parent.
  static BoostBaseUI& Create(Node& parent, BoostType type, SpritePtr icon, Vec2 anchor, Vec2 pos);

  // 0 or less: the ad badge and no number.
  void ChangeBoostCount(int value) override;
  void EnableAciveEffect() override;
  void DisableAciveEffect() override;
  void TapBoost();

  BoostType GetBoostType() const { return boostType; }
  ui::Button& GetButton() const { return *_tapOnBoostButton; }
  const ui::Image& GetBoostImage() const { return *_boostImg; }
  const ui::Text& GetCountText() const { return *_countBoostText; }
  bool IsAdShown() const { return _adImage->IsActiveSelf(); }
  bool IsArmedShown() const;

  bool WantsUpdate() const override { return true; }
  void Update() override;

 private:
  ui::Image* _boostImg;
  ui::Text* _countBoostText;
  Node* _adImage;
  ui::Button* _tapOnBoostButton;
  ui::Image* _glow;
  Tween _pulse;
  BoostType boostType;
  float _held = 0;
  bool _wasPressed = false, _longPressed = false;
};

}  // namespace hl
