#pragma once
// What the board asks of the level screen around it (BoardViews): the goal
// panels with the water and glass counters, the move counter, the win
// count's figures, the lessons' caption and the boost buttons; and what it
// tells the level flow (BoardFlow). The screens fill these in (the picture's seam extends
// BoardViews, so both reach the goal panels by the same route); until they
// do, the defaults keep a board playable on its own: nothing is shown and the
// boosts play without buttons.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Types.h"
#include "records/LoseType.h"
#include "ui/ColorType.h"

namespace hl {

// One boost button: its stock, and the armed look.
class BoostButton {
 public:
  virtual ~BoostButton() = default;
  // 0 or less: the ad badge and no number.
  virtual void ChangeBoostCount(int value) = 0;
  virtual void EnableAciveEffect() = 0;
  virtual void DisableAciveEffect() = 0;
  // Where the button is on the screen, for a lesson's hand.
  virtual Rect GetScreenRect() const = 0;
};

// The row of boost buttons under the board.
class BoostButtons {
 public:
  virtual ~BoostButtons() = default;
  // The first button of that type, or nullptr.
  virtual BoostButton* GetBoosUI(BoostType boostType) const = 0;
  // Every button's tap also reaches onTapAction.
  virtual void Init(std::function<void(BoostType)> onTapAction) = 0;
  // The buttons forget their listeners and drop the armed look.
  virtual void Clear() = 0;
};

class BoardViews {
 public:
  virtual ~BoardViews() = default;

  // The goal panels: the colours' goals, then the water's and the glass's.
  virtual void InitializationColorInfoPanel(int /*countColorInfoCopmonents*/, const std::vector<Color>& /*colors*/,
                                            const std::vector<int>& /*counts*/,
                                            const std::vector<ColorType>& /*colorTypes*/) {}
  virtual void AddWaterColorPanel(Color /*color*/, int /*required*/, int /*filled*/) {}
  virtual void AddGlassColorPanel(Color /*color*/, int /*count*/) {}
  virtual void ChangeColorInfo(const Color& /*color*/, int /*count*/) {}

  // The move counter; the win count also shows the moves it has left to turn.
  virtual void ChangeMOveInfo(int /*value*/) {}
  virtual void ShakeMoveInfo() {}
  // The win screen's points and stars.
  virtual void SetWinPoints(int /*points*/, int /*stars*/) {}

  // The lessons' caption over the board: its text ("" hides it), its
  // height on the screen from the top (nullopt: its own place), how tall it
  // stands; and the level screen's other elements hidden for a lesson.
  virtual void SetTopTutor(const std::string& /*descript*/) {}
  virtual void SetTopTutorScreenY(std::optional<float> /*screenY*/) {}
  virtual float GetTopTutorScreenHeight() const { return 0; }
  virtual void SetActiveUIElemrnts(bool /*value*/) {}

  virtual BoostButtons* GetBoostButtons() const { return nullptr; }
};

// The level flow as the board tells it how the level goes; the flow passes
// itself with each level, a board played alone has none.
class BoardFlow {
 public:
  virtual ~BoardFlow() = default;
  virtual void LoseGame(LoseType loseType) = 0;
  // The board was handed back after a move: the running level is stored.
  virtual void MoveEnded() = 0;
};

}  // namespace hl
