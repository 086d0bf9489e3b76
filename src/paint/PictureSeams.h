#pragma once
// What the picture asks of the game around it: the level screen and the goal
// introduction (PictureViews), and the level flow with the win count
// (PictureFlow). The screens and the flow fill these in; until they do, the
// defaults keep a level playable on its own: nothing is shown, the goal
// introduction ends at once, a level counts as started normally and the win
// count ends the level straight away.
#include <functional>

#include "board/BoardSeams.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "records/HeadLevelDataP.h"

namespace hl {

// The goal panels and the move counter come with the board's seam.
class PictureViews : public BoardViews {
 public:
  virtual void SetActiveSkipButton(bool /*value*/) {}
  // "Level complete!" over the level screen, from the moment the last goal fills.
  virtual void ShowLevelComplete(bool /*value*/) {}
  virtual void OpenLevelView() {}

  // The goal introduction: the picture it shows (a screenshot when `screen`),
  // then where the picture flies to; completeCB runs when it has ended.
  virtual void SetPicture(const SpritePtr& /*levelPicture*/, bool /*screen*/) {}
  virtual void SetAnnimSettings(Vec3 /*endPicturePos*/, Vec3 /*leftBoatAnchorPoint*/, Vec3 /*rightBoatAnchorPoint*/,
                                std::function<void()> completeCB) {
    if (completeCB) completeCB();
  }
};

class PictureFlow {
 public:
  virtual ~PictureFlow() = default;

  // The group being played and the index of the step in its level list.
  virtual HeadLevelDataPPtr GetCurrentHeadLevelData() const { return nullptr; }
  virtual int GetCurrentStepId() const { return 0; }
  // The eased mode after a loss.
  virtual bool WasLose() const { return false; }
  // Levels picked from the cheat panel take no screenshot.
  virtual bool IsNormalStart() const { return true; }

  virtual void WinGame() {}
  virtual void SkipLevelView() {}
  virtual void WinTutorStep() {}
  // The win count turns the moves left into points, then calls endLevel.
  virtual void EndLevelPointCalculating(int /*remainingMoves*/, std::function<void()> endLevel) {
    if (endLevel) endLevel();
  }
  // The player tapped once the picture was done: the win count ends at once.
  virtual void SkipEndLevelPoints() {}
};

}  // namespace hl
