#pragma once
// What the board asks of the level screen around it: the goal panels with
// the water and glass counters, the move counter, the win count's figures and
// the boost buttons. The screens fill these in (the picture's seam extends
// BoardViews, so both reach the goal panels by the same route); until they
// do, the defaults keep a board playable on its own: nothing is shown and the
// boosts play without buttons.
#include <functional>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Types.h"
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

  virtual BoostButtons* GetBoostButtons() const { return nullptr; }
};

}  // namespace hl
