/*
 * Builds the row of boost buttons with one shared tip box above it, and routes the buttons'
 * callbacks. Arming and long presses are wired here for the buttons' whole life, while the tap
 * callback comes from outside through Init and is taken away by Clear. Both tip paths end in
 * ShowTip, which fills the box and starts a countdown that Update runs down until the box hides. A
 * stored flag per boost type keeps the tip on arming to the first time.
 */
#include "ui/BoostFactoryUI.h"

#include <string>

#include "engine/Prefs.h"
#include "engine/Time.h"
#include "engine/ui/Text.h"
#include "ui/BoostBaseUI.h"
#include "ui/UiArt.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// Set once the player has seen a boost's tip on arming it.
std::string SeenKey(BoostType type) { return "BoostTip" + std::to_string(int(type)); }

}  // namespace

BoostFactoryUI::Tip BoostFactoryUI::TipOf(BoostType type) {
  switch (type) {
    case BoostType::MixDots: return {"Shuffle", "Mixes up every dot on the board."};
    case BoostType::RemoveOneDot: return {"Hammer", "Tap a dot to take it off the board."};
    case BoostType::RemoveOneColorDots: return {"Colour burst", "Tap a dot to take every dot of its colour."};
    case BoostType::RemoveLRTBDots: return {"Cross", "Tap a dot to clear its whole row and column."};
  }
  return {"", ""};
}

BoostFactoryUI::BoostFactoryUI(std::vector<BoostBaseUI*> boostBaseUIs, Node& tip)
    : _boostBaseUIs(std::move(boostBaseUIs)), _tip(&tip) {
  for (BoostBaseUI* b : _boostBaseUIs) {
    // Both callbacks hold a bare this, so the buttons must not call them once this component is
    // gone. Create puts the buttons in this component's own row.
    b->OnArmed = [this](BoostType t) { Armed(t); };
    b->OnLongPress = [this](BoostType t) { ShowTip(t); };
  }
}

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
  // Offsets are centred on the row: i = 0 to 3 gives x = -315, -105, 105 and 315. The loop bound
  // and the 1.5 both depend on there being four entries above.
  for (int i = 0; i < 4; ++i)
    buttons.push_back(&BoostBaseUI::Create(row, boosts[i].type, boosts[i].icon, {0.5f, 0.5f}, {(float(i) - 1.5f) * 210, 0}));
  // Above the row, over the board's bottom for a moment.
  Node& tip = UiStyle::Box(row, "Tip", {0.5f, 1}, {0.5f, 0}, {0, 24}, {920, 160});
  Node& shadow = UiStyle::Fill(tip, "Shadow");
  ui::RectTransform::Of(shadow).SetAnchoredPosition({0, -8});
  UiStyle::Card(shadow, UiStyle::Rgb(58, 66, 86, 0.16f));
  UiStyle::Card(UiStyle::Fill(tip, "Card"), UiStyle::kCard);
  // Taps go through it to the dots beneath.
  UiStyle::Label(UiStyle::Box(tip, "Name", {0.5f, 1}, {0.5f, 1}, {0, -18}, {860, 62}), "", UiStyle::kBody, UiStyle::kInk)
      .SetRaycastTarget(false);
  UiStyle::Label(UiStyle::Box(tip, "Line", {0.5f, 0}, {0.5f, 0}, {0, 20}, {860, 56}), "", UiStyle::kSmall, UiStyle::kInkSoft)
      .SetRaycastTarget(false);
  tip.SetActive(false);
  return row.AddComponent<BoostFactoryUI>(std::move(buttons), tip);
}

void BoostFactoryUI::Armed(BoostType type) {
  const std::string key = SeenKey(type);
  if (Prefs::App().GetInt(key) != 0) return;
  // Stored before the tip shows, so arming the same type again stops at the check above. A long
  // press skips this flag and leaves it untouched.
  Prefs::App().SetInt(key, 1);
  ShowTip(type);
}

void BoostFactoryUI::ShowTip(BoostType type) {
  const Tip tip = TipOf(type);
  _tip->Find("Name")->GetComponent<ui::Text>()->SetText(tip.name);
  _tip->Find("Line")->GetComponent<ui::Text>()->SetText(tip.line);
  _tip->SetActive(true);
  // A tip already on screen gets the new words and a full countdown again.
  _tipLeft = kTipTime;
}

void BoostFactoryUI::Update() {
  if (!_tip->IsActiveSelf()) return;
  // Unscaled time, so slowing or stopping game time does not hold the tip on screen.
  _tipLeft -= Time::UnscaledDeltaTime();
  if (_tipLeft <= 0) _tip->SetActive(false);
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
    // Only the tap is dropped. OnArmed and OnLongPress are set just once, in the constructor, so
    // clearing them here would leave the tips dead after the next Init.
    b->OnTapBoost = nullptr;
    b->DisableAciveEffect();
  }
  _tip->SetActive(false);
}

}  // namespace hl
