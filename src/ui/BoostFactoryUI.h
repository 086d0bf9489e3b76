#pragma once
// The row of the four boost buttons under the board.
#include <functional>
#include <vector>

#include "board/BoostsData.h"
#include "engine/Node.h"

namespace hl {

class BoostBaseUI;

class BoostFactoryUI : public Component {
 public:
  explicit BoostFactoryUI(std::vector<BoostBaseUI*> boostBaseUIs) : _boostBaseUIs(std::move(boostBaseUIs)) {}
  static BoostFactoryUI& Create(Node& parent);

  // The first button of that type, or nullptr.
  BoostBaseUI* GetBoosUI(BoostType boostType) const;
  // Every button's tap also reaches onTapAction.
  void Init(std::function<void(BoostType)> onTapAction);
  // The buttons forget their listeners and drop the armed look.
  void Clear();

  const std::vector<BoostBaseUI*>& GetBoostBaseUIs() const { return _boostBaseUIs; }

 private:
  std::vector<BoostBaseUI*> _boostBaseUIs;
};

}  // namespace hl
