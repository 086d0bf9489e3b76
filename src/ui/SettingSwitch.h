#pragma once
// A switch of one of the player's settings: a pill that is green and says
// "On", or pale and says "Off"; a tap flips the setting and stores it. It
// always shows what is stored, wherever else the setting was changed.
#include "engine/Node.h"
#include "engine/Types.h"
#include "ui/PlayerSettings.h"

namespace hl {

class Board;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SettingSwitch : public Component {
 public:
  static constexpr Vec2 kSize{190, 96};

  // Under parent, its right edge `pos` from the anchor, centred in height.
  static SettingSwitch& Create(Node& parent, Vec2 anchor, Vec2 pos, PlayerSettings::Switch setting, Board* board);

  ui::Button& GetButton() const { return *_button; }
  PlayerSettings::Switch GetSetting() const { return _setting; }

  bool WantsUpdate() const override { return true; }
  void Update() override { Show(); }

 private:
  void Show();

  PlayerSettings::Switch _setting = PlayerSettings::Switch::Effects;
  Board* _board = nullptr;
  ui::Button* _button = nullptr;
  ui::Image* _track = nullptr;
  Node* _knob = nullptr;
  ui::Text* _state = nullptr;
  int _shown = -1;
};

}  // namespace hl
