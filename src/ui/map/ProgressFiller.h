#pragma once
// Runs the map's animation from where the player stood when the map was
// last shown to where they stand now: group by group the line fills at 500
// map units a second with the pen on its tip and the stars of the passed
// levels popping in. It owns the one pen.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "engine/Routine.h"
#include "engine/RoutineRunner.h"
#include "records/UIProgressData.h"

namespace hl {

class InitOnStart;
class LevelSelectionButton;
class Pen;

class ProgressFiller : public Component {
 public:
  static constexpr float kFillSpeed = 500;

  explicit ProgressFiller(InitOnStart& initOnStart) : _initOnStart(&initOnStart) {}

  // The map's progress copy; the items of an earlier showing are forgotten.
  void Init(const UIProgressData& uIProgressData);
  // The pen, made under the filler when there is none (it goes with the
  // item it stood on when the list drops that item).
  Pen& GetCurrentPen();
  // An item of a group the animation passes; each one once.
  void AddLevelSelectionButton(LevelSelectionButton& button);
  // callBack runs when the line has reached the player's group.
  void StartAnimation(std::function<void()> callBack);
  bool IsAnimating() const { return _routines.Count() > 0; }

 private:
  Routine StartingAnimations(std::function<void()> callBack);
  // The live item of the lowest group above `after`, nullptr when none.
  LevelSelectionButton* NextButton(int after) const;

  const UIProgressData* _uIProgressData = nullptr;
  std::vector<NodeRef> _levelSelectionButtons;
  InitOnStart* _initOnStart;
  NodeRef _currentPen;
  NodeRef _levelSelectionButtoninProgress;
  RoutineRunner _routines;
};

}  // namespace hl
