/*
 * Draws a setting as a rounded track with a knob and a word on it, and keeps it in step with
 * PlayerSettings. A tap only flips the stored value; Show then reads it back and redraws. Update
 * calls Show as well, so a change made elsewhere reaches the pill by the same path.
 */
#include "ui/SettingSwitch.h"

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

using namespace UiStyle;

constexpr Color kOff = Rgb(206, 200, 188);
constexpr float kKnob = 78;

}  // namespace

SettingSwitch& SettingSwitch::Create(Node& parent, Vec2 anchor, Vec2 pos, PlayerSettings::Switch setting, Board* board) {
  Node& track = Box(parent, "Switch", anchor, {1, 0.5f}, pos, kSize);
  SettingSwitch& s = track.AddComponent<SettingSwitch>();
  s._setting = setting;
  s._board = board;
  s._track = &Card(track, kOff, int(kSize.y / 2), true);
  s._knob = &Box(track, "Knob", {0, 0.5f}, {0.5f, 0.5f}, {kSize.y / 2, 0}, {kKnob, kKnob});
  Card(*s._knob, kCard, int(kKnob / 2));
  s._state = &Label(Box(track, "State", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kSize.x - kKnob, kSize.y}), "", kSmall,
                    Color::White());
  s._button = &track.AddComponent<ui::Button>();
  s._button->SetPressedTint({0.9f, 0.9f, 0.9f, 1});
  s._button->AddListener([&s] {
    PlayerSettings::Set(s._setting, !PlayerSettings::IsOn(s._setting), s._board);
    s.Show();
  });
  s.Show();
  return s;
}

void SettingSwitch::Show() {
  const bool on = PlayerSettings::IsOn(_setting);
  // _shown starts at -1, which is neither 0 nor 1, so the first call draws; later ones stop here
  // until the value changes.
  if (int(on) == _shown) return;
  _shown = on;
  _track->SetColor(on ? kGreen : kOff);
  const float half = kSize.y / 2;
  ui::RectTransform& knob = ui::RectTransform::Of(*_knob);
  // The anchors move to the end where the knob rests, so the offset points inward: with a height
  // of 96, +48 when off and -48 when on.
  knob.SetAnchors({on ? 1.0f : 0.0f, 0.5f}, {on ? 1.0f : 0.0f, 0.5f});
  knob.SetAnchoredPosition({on ? -half : half, 0});
  _state->SetText(on ? "On" : "Off");
  // The word shifts away from the knob by 48 / 1.6 = 30.
  ui::RectTransform::Of(_state->GetNode()).SetAnchoredPosition({on ? -half / 1.6f : half / 1.6f, 0});
}

}  // namespace hl
