#pragma once
// The row of the four boost buttons under the board, and the tip above it
// that names a boost and says what it does: the first time the player arms
// it, and whenever a button is held.
#include <functional>
#include <vector>

#include "board/BoardSeams.h"
#include "board/BoostsData.h"
#include "engine/Node.h"
#include "ui/BoostBaseUI.h"

namespace hl {

class BoostFactoryUI : public Component, public BoostButtons {
 public:
  static constexpr float kTipTime = 3.5f;  // seconds the tip stays

  struct Tip {
    const char* name;
    const char* line;
  };
  static Tip TipOf(BoostType type);

  BoostFactoryUI(std::vector<BoostBaseUI*> boostBaseUIs, Node& tip);
  static BoostFactoryUI& Create(Node& parent);

  // The first button of that type, or nullptr.
  BoostBaseUI* GetBoosUI(BoostType boostType) const override;
  // Every button's tap also reaches onTapAction.
  void Init(std::function<void(BoostType)> onTapAction) override;
  // The buttons forget their listeners and drop the armed look; the tip goes.
  void Clear() override;
  void ShowTip(BoostType type);
  const Node& GetTip() const { return *_tip; }
  bool IsTipShown() const { return _tip->IsActiveSelf(); }

  bool WantsUpdate() const override { return true; }
  void Update() override;

  const std::vector<BoostBaseUI*>& GetBoostBaseUIs() const { return _boostBaseUIs; }

 private:
  void Armed(BoostType type);

  std::vector<BoostBaseUI*> _boostBaseUIs;
  Node* _tip;
  float _tipLeft = 0;
};

}  // namespace hl
