/*
 * Builds the move counter card and keeps its number, its colour and its listeners in step with the
 * moves left. ChangeMoveValue is the way in for a new count: it redraws the text each time but
 * raises OnMovesChanged only when the count differs from the last one. The getters read the
 * number's place, size and colour from the live text, so they follow the current warning colour.
 */
#include "ui/MoveInfoPanel.h"

#include <algorithm>
#include <string>

#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "ui/UiArt.h"

namespace hl {
namespace {
constexpr float kShakeSeconds = 0.35f, kShakeStrength = 14;  // reference pixels
}  // namespace

MoveInfoPanel::MoveInfoPanel(ui::Text& moveValueText, ui::Text& moveText, Settings s)
    : _moveValueText(&moveValueText),
      _moveText(&moveText),
      _thresholdChangeColor(s.thresholdChangeColor),
      _startColor(s.startColor),
      _endColor(s.endColor),
      _normanColor(s.normanColor) {}

MoveInfoPanel& MoveInfoPanel::Create(Node& parent, Vec2 anchor, Vec2 pos, Settings settings) {
  Node& card = UiStyle::Box(parent, "MoveInfoPanel", anchor, {0.5f, 0.5f}, pos, {230, 150});
  UiStyle::Card(card, UiStyle::kCard);
  UiStyle::Icon(UiStyle::Box(card, "Icon", {0, 1}, {0, 1}, {22, -16}, {46, 46}), UiArt::Get().Moves, UiStyle::kInkSoft);
  ui::Text& caption = UiStyle::Label(UiStyle::Box(card, "Caption", {0, 1}, {0, 1}, {76, -14}, {140, 50}), "Moves",
                                     UiStyle::kSmall, settings.normanColor, TextAnchor::MiddleLeft);
  ui::Text& value = UiStyle::Label(UiStyle::Box(card, "Value", {0.5f, 0}, {0.5f, 0.5f}, {0, 55}, {210, 90}), "0", 80,
                                   settings.normanColor);
  return card.AddComponent<MoveInfoPanel>(value, caption, settings);
}

void MoveInfoPanel::ChangeMoveValue(int value) {
  _moveValueText->SetText(std::to_string(value));
  Color c = _normanColor;
  if (value <= _thresholdChangeColor) {
    // With the threshold at 10, a value of 10 gives t = 1 and the start colour, 5 gives the
    // midpoint and 0 the end colour. Negative counts clamp to 0, and a threshold of 0 skips the
    // division.
    const float t = _thresholdChangeColor > 0 ? std::clamp(float(value) / float(_thresholdChangeColor), 0.0f, 1.0f) : 0;
    c = Color::Lerp(_endColor, _startColor, t);
  }
  _moveValueText->SetColor(c);
  _moveText->SetColor(c);
  if (value == _shownMoves) return;
  // Stored before the event, so a listener that sets the same count again does not raise it twice.
  _shownMoves = value;
  OnMovesChanged.Invoke(value);
}

void MoveInfoPanel::Shake() {
  Node& card = GetNode();
  // Without this a new shake would start from a shifted place and the card could drift.
  Tweens::Kill(card, true);  // a shake still running ends on its place first
  Tweens::ShakePosition(card, kShakeSeconds, {kShakeStrength, 0, 0}, 14, 0);
}

void MoveInfoPanel::SetActiveCountMoveText(bool value) { _moveValueText->GetNode().SetActive(value); }

Vec3 MoveInfoPanel::GetMoveTextPos() const { return UiStyle::ScreenPosition(_moveValueText->GetNode()); }
float MoveInfoPanel::GetMoveTextFontSize() const { return _moveValueText->GetFontSize(); }
Color MoveInfoPanel::GetMoveTextColor() const { return _moveValueText->GetColor(); }

}  // namespace hl
