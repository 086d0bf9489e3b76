#pragma once
// A field that takes a number: a tap focuses it and opens a number pad at
// the bottom of its canvas; the pad's keys and the keyboard's digits,
// Backspace and Return edit it; Return, the pad's OK or a tap elsewhere
// ends the edit.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/Text.h"

namespace hl::ui {

class DigitsInputField : public Component, public PointerHandler {
 public:
  // The text shown (the field's own child text when not set).
  void SetTextComponent(Text* t) { text_ = t; }
  const std::string& GetText() const { return value_; }
  // Keeps only the digits, up to the length limit; reports a change.
  void SetText(const std::string& text);
  int GetCharacterLimit() const { return limit_; }
  void SetCharacterLimit(int n) { limit_ = n; }
  // Shown, faded, while the field is empty and not being edited.
  void SetPlaceholder(std::string text);

  void OnValueChanged(std::function<void(const std::string&)> fn) { onChanged_ = std::move(fn); }
  void OnEndEdit(std::function<void(const std::string&)> fn) { onEnd_ = std::move(fn); }

  bool IsFocused() const { return focused_; }
  void Focus();
  void EndEdit();
  // A key as the pad sends it: '0'..'9', KeyBackspace or KeyReturn.
  void PressKey(int key);

  bool TakesPress() const override { return true; }
  void OnPointerClick(Vec2) override { Focus(); }
  bool WantsUpdate() const override { return true; }
  void Update() override;
  ~DigitsInputField() override;

 private:
  void ShowText();
  void OpenPad();
  void ClosePad();

  Text* text_ = nullptr;
  std::string value_, placeholder_;
  int limit_ = 6;
  bool focused_ = false;
  NodeRef pad_;
  std::function<void(const std::string&)> onChanged_, onEnd_;
};

}  // namespace hl::ui
