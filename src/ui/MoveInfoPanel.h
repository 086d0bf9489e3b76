#pragma once
// The move counter of the level screen: the moves left, and a caption beside
// them. At or below a threshold both take a warning colour that deepens
// towards the last move.
#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "ui/UiStyle.h"

namespace hl {

namespace ui {
class Text;
}

struct MoveInfoPanelSettings {
  int thresholdChangeColor = 10;
  Color startColor = UiStyle::kWarn;  // at the threshold
  Color endColor = UiStyle::kDanger;  // at 0 moves
  Color normanColor = UiStyle::kInk;  // above the threshold
};

class MoveInfoPanel : public Component {
 public:
  using Settings = MoveInfoPanelSettings;

  Event<int> OnMovesChanged;  // the count shown changed: the moves left now

  MoveInfoPanel(ui::Text& moveValueText, ui::Text& moveText, Settings settings);
  // The counter's card with its texts, under parent.
  static MoveInfoPanel& Create(Node& parent, Vec2 anchor, Vec2 pos, Settings settings = {});

  void ChangeMoveValue(int value);
  // A short sideways shake of the card.
  void Shake();
  // Shows or hides the number only.
  void SetActiveCountMoveText(bool value);

  Vec3 GetMoveTextPos() const;
  float GetMoveTextFontSize() const;
  Color GetMoveTextColor() const;
  ui::Text& GetMoveValueText() const { return *_moveValueText; }

 private:
  ui::Text* _moveValueText;
  int _shownMoves = -1;
  ui::Text* _moveText;
  int _thresholdChangeColor;
  Color _startColor, _endColor, _normanColor;
};

}  // namespace hl
