#pragma once
// The settings panel, over whichever screen opened it: switches for sound
// effects, music and the colour-blind symbols, a progress reset behind a
// confirmation, and a line about the game. The choices are stored at once.
#include <functional>
#include <string>

#include "ui/BaseView.h"
#include "ui/PlayerSettings.h"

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

  // The panel, hidden, over the whole of canvas. resetProgress deletes the
  // progress and starts the game afresh; without it the reset is not offered.
  static SettingsView& Create(Node& canvas, Board& board, std::function<void()> resetProgress);

  // "Hueloop VERSION" and the licence of the font the texts are drawn in.
  static std::string AboutLine();

  ui::Button& GetSwitch(PlayerSettings::Switch s) const { return *_switches[int(s)].button; }
  ui::Button& GetResetButton() const { return *_resetButton; }
  ui::Button& GetConfirmButton() const { return *_confirmButton; }
  ui::Button& GetCancelButton() const { return *_cancelButton; }
  ui::Button& GetDoneButton() const { return *_doneButton; }
  bool IsConfirmOpen() const;

 protected:
  void Opened() override;

 private:
  struct Toggle {
    ui::Button* button = nullptr;
    ui::Image* track = nullptr;
    Node* knob = nullptr;
    ui::Text* state = nullptr;
  };
  void Flip(PlayerSettings::Switch s);
  void Show(PlayerSettings::Switch s);

  Board* _board = nullptr;
  Toggle _switches[3];
  ui::Button *_resetButton = nullptr, *_confirmButton = nullptr, *_cancelButton = nullptr, *_doneButton = nullptr;
  Node* _confirm = nullptr;
  std::function<void()> _resetProgress;
};

}  // namespace hl
