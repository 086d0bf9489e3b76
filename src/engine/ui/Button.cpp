/*
 * Turns pointer events into a pressed look and a click: the handlers update the flags, then
 * ShowState works out the tint from them afresh. A disabled button ignores presses and clicks.
 */
#include "engine/ui/Button.h"

namespace hl::ui {

Graphic* Button::GetTargetGraphic() const { return target_ ? target_ : GetNode().GetComponent<Graphic>(); }

void Button::Click() {
  if (!interactable_) return;
  OnAnyClick.Invoke();
  // A listener may change the listeners or destroy the button: run a copy.
  auto listeners = listeners_;
  for (auto& fn : listeners)
    if (fn) fn();
}

void Button::SetInteractable(bool i) {
  interactable_ = i;
  // Forgets the press, so enabling the button again under a held finger does not bring the pressed
  // tint back.
  if (!i) pressed_ = false;
  ShowState();
}

void Button::OnPointerDown(Vec2) {
  if (!interactable_) return;
  pressed_ = over_ = true;
  ShowState();
}

void Button::OnPointerOver(bool over) {
  over_ = over;
  ShowState();
}

void Button::OnPointerUp(Vec2, bool) {
  pressed_ = false;
  ShowState();
}

void Button::OnPointerClick(Vec2) { Click(); }

void Button::ShowState() {
  if (Graphic* g = GetTargetGraphic())
    g->SetTint(!interactable_ ? disabledTint_ : IsPressed() ? pressedTint_ : Color::White());
}

}  // namespace hl::ui
