#pragma once
// The settings panel, over whichever screen opened it: switches for sound
// effects, music and the colour-blind symbols, a progress reset behind a
// confirmation, and a line about the game. The choices are stored at once.
#include <functional>
#include <string>

#include "ui/BaseView.h"
#include "ui/PlayerSettings.h"
#include "ui/SettingSwitch.h"

namespace hl {

class Board;

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class SettingsView : public BaseView {
 public:
  static inline SettingsView* Instance = nullptr;

  ~SettingsView() override;

  // The panel, hidden, over the whole of parent. resetProgress deletes the
  // progress and starts the game afresh; without it the reset is not offered.
  static SettingsView& Create(Node& parent, Board& board, std::function<void()> resetProgress);

  // What the back button (Esc) does here: the question goes, else the panel.
  void Back();
  // Row captions of the switches, here and in the pause panel.
  static const char* Caption(PlayerSettings::Switch s);

  // "Hueloop VERSION" and the licence of the font the texts are drawn in.
  static std::string AboutLine();

  ui::Button& GetSwitch(PlayerSettings::Switch s) const { return _switches[int(s)]->GetButton(); }
  ui::Button& GetResetButton() const { return *_resetButton; }
  ui::Button& GetConfirmButton() const { return *_confirmButton; }
  ui::Button& GetCancelButton() const { return *_cancelButton; }
  ui::Button& GetDoneButton() const { return *_doneButton; }
  bool IsConfirmOpen() const;

 protected:
  void Opened() override;

 private:
  SettingSwitch* _switches[3] = {};
  ui::Button *_resetButton = nullptr, *_confirmButton = nullptr, *_cancelButton = nullptr, *_doneButton = nullptr;
  Node* _confirm = nullptr;
  std::function<void()> _resetProgress;
};

}  // namespace hl
