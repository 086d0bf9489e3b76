#pragma once
// The player's marker on the map: a pen held in its writing pose at the
// current level, or standing at the start before the first journey. While
// the line fills it rides the line's tip, and the map scrolls along once it
// climbs high on the screen.
#include <functional>

#include "engine/Node.h"
#include "engine/Sequence.h"
#include "engine/Tween.h"

namespace hl {

class InitOnStart;

namespace ui {
class RectTransform;
}

class Pen : public Component {
 public:
  static constexpr float kWritingScale = 0.7f;
  static constexpr float kWritingAngle = 120;

  explicit Pen(InitOnStart& initOnStart);
  // The pen in its writing pose under parent.
  static Pen& Create(Node& parent, InitOnStart& initOnStart);

  // From standing upright to the writing pose, then a little higher.
  void PreparePen(std::function<void()> callBack);
  // Stands upright at the start, under parent, and then prepares.
  void PrepareBotPen(Node& parent, std::function<void()> callBack);
  void ChangePosition(Vec3 position);
  void MovePen(Vec3 position);
  // Puts the pen under parent, keeping where it is on the screen or not.
  void MoveUnder(Node& parent, bool keepWorld);
  // No more scrolling along.
  void Clear() { _isGAlleryMove = false; }

 private:
  ui::RectTransform* _penImgRT = nullptr;
  Sequence _preparePenSequence;
  Tween _movePenSequence;
  InitOnStart* _initOnStart;
  bool _isGAlleryMove = false;
};

}  // namespace hl
