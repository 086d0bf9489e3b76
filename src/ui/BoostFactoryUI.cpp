#include "ui/BoostFactoryUI.h"

#include "ui/BoostBaseUI.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {

BoostFactoryUI& BoostFactoryUI::Create(Node& parent) {
  Node& row = UiStyle::Box(parent, "BoostFactoryUI", {0.5f, 0}, {0.5f, 0}, {0, 20}, {1000, 190});
  const UiArt& art = UiArt::Get();
  const struct {
    BoostType type;
    SpritePtr icon;
  } boosts[] = {{BoostType::MixDots, art.BoostMix},
                {BoostType::RemoveOneDot, art.BoostOne},
                {BoostType::RemoveOneColorDots, art.BoostColor},
                {BoostType::RemoveLRTBDots, art.BoostLine}};
  std::vector<BoostBaseUI*> buttons;
  for (int i = 0; i < 4; ++i)
    buttons.push_back(&BoostBaseUI::Create(row, boosts[i].type, boosts[i].icon, {0.5f, 0.5f}, {(float(i) - 1.5f) * 210, 0}));
  return row.AddComponent<BoostFactoryUI>(std::move(buttons));
}

BoostBaseUI* BoostFactoryUI::GetBoosUI(BoostType boostType) const {
  for (BoostBaseUI* b : _boostBaseUIs)
    if (b->GetBoostType() == boostType) return b;
  return nullptr;
}

void BoostFactoryUI::Init(std::function<void(BoostType)> onTapAction) {
  for (BoostBaseUI* b : _boostBaseUIs) b->OnTapBoost = onTapAction;
}

void BoostFactoryUI::Clear() {
  for (BoostBaseUI* b : _boostBaseUIs) {
    b->OnTapBoost = nullptr;
    b->DisableAciveEffect();
  }
}

}  // namespace hl
