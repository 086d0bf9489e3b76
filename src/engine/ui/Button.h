#pragma once
// A button: pressing and releasing on it is a click. While pressed (and the
// pointer still on it) its target graphic darkens.
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerHandler.h"

namespace hl::ui {

class Button : public Component, public PointerHandler {
 public:
  // Any button was clicked.
  static inline Event<> OnAnyClick;

  void AddListener(std::function<void()> fn) { listeners_.push_back(std::move(fn)); }
  void RemoveAllListeners() { listeners_.clear(); }
  // Runs the click as the pointer would (bots, keyboard shortcuts).
  void Click();

  bool IsInteractable() const { return interactable_; }
  void SetInteractable(bool i);
  bool IsPressed() const { return pressed_ && over_; }
  // The graphic tinted by the button's state; the node's first graphic by default.
  void SetTargetGraphic(Graphic* g) { target_ = g; }
  Graphic* GetTargetGraphic() const;
  Color GetPressedTint() const { return pressedTint_; }
  void SetPressedTint(Color c) { pressedTint_ = c; }
  Color GetDisabledTint() const { return disabledTint_; }
  void SetDisabledTint(Color c) { disabledTint_ = c; }

  bool TakesPress() const override { return true; }
  void OnPointerDown(Vec2) override;
  void OnPointerUp(Vec2, bool over) override;
  void OnPointerClick(Vec2) override;
  void OnPointerOver(bool over) override;

 private:
  void ShowState();

  std::vector<std::function<void()>> listeners_;
  Graphic* target_ = nullptr;
  Color pressedTint_{0.82f, 0.82f, 0.82f, 1};
  Color disabledTint_{0.6f, 0.6f, 0.6f, 0.7f};
  bool interactable_ = true;
  bool pressed_ = false, over_ = false;
};

}  // namespace hl::ui
