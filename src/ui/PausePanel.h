#pragma once
// The pause over a running level: the game stands still behind a dimmed
// screen while the panel is open. It comes with three rows, from the top:
// resume, restart and leave the level; others add theirs below with AddRow
// (switches, settings). Leaving asks first.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/BaseView.h"

namespace hl {

namespace ui {
class Button;
}  // namespace ui

class PausePanel : public BaseView {
 public:
  // Reference pixels: every row is this wide and high.
  static constexpr float kRowWidth = 640, kRowHeight = 130;

  std::function<void()> OnRestart;
  // The player said yes to leaving the level.
  std::function<void()> OnLeave;

  // The panel, hidden, filling parent.
  static PausePanel& Create(Node& parent);

  // A new empty row under the others, for the caller to fill; the card grows.
  Node& AddRow(std::string name);
  // A row that is one button.
  ui::Button& AddButtonRow(std::string name, std::string caption, Color face, SpritePtr icon, std::function<void()> onClick);

  // What the back button (Esc) does here: the question goes, else the panel.
  void Back();
  // The question whether to leave is on the screen instead of the rows.
  bool IsAsking() const;

  ui::Button& GetResumeButton() const { return *_resume; }
  ui::Button& GetRestartButton() const { return *_restart; }
  ui::Button& GetLeaveButton() const { return *_leave; }
  ui::Button& GetConfirmLeaveButton() const { return *_confirmLeave; }
  ui::Button& GetStayButton() const { return *_stay; }

 protected:
  void Opened() override;
  void Closed() override;

 private:
  void Ask(bool value);

  Node* _card = nullptr;
  Node* _rows = nullptr;
  Node* _question = nullptr;
  int _rowCount = 0;
  float _timeScale = 1;  // restored when the panel closes
  ui::Button* _resume = nullptr;
  ui::Button* _restart = nullptr;
  ui::Button* _leave = nullptr;
  ui::Button* _confirmLeave = nullptr;
  ui::Button* _stay = nullptr;
};

}  // namespace hl
