#pragma once
// The lose screen: why the level was lost, the group's picture, the goals
// as they stood, replay, home and, when the moves ran out, ten more moves
// for a rewarded video.
#include <functional>
#include <string>

#include "engine/Node.h"
#include "records/LoseType.h"
#include "ui/BaseView.h"

namespace hl {

namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

// The values set when the scene is built: the reasons shown for a loss.
struct LoseViewSettings {
  std::string limitMovesDescr = "Out of moves!";
  std::string noMoves = "No moves left!";
};

class ColorInfoPanel;

class LoseView : public BaseView {
 public:
  static constexpr int kAddMoves = 10;
  using Settings = LoseViewSettings;

  std::function<void()> onRestartClick;
  // The ten moves were granted.
  std::function<void()> OnAddMoves;

  // The screen, hidden, filling parent.
  static LoseView& Create(Node& parent, Settings settings = {});

  void Init(LoseType loseType);
  // The picture the goal introduction showed for this level.
  void SetLevelPicture();
  void RestartClick();
  void HomeClick();
  void AddMovesClick();

  const ui::Text& GetDescriptionLoseText() const { return *_descriptionLoseText; }
  const ui::Image& GetLevelPicture() const { return *_levelPicture; }
  ui::Button& GetRestartButton() const { return *_restartButton; }
  ui::Button& GetHomeButton() const { return *_homeButton; }
  ui::Button& GetAddMovesButton() const { return *_AddMoves; }
  ColorInfoPanel& GetGoals() const { return *_goals; }

 protected:
  void Opened() override;

 private:
  Node* _card = nullptr;
  ui::Button* _restartButton = nullptr;
  ui::Button* _homeButton = nullptr;
  ui::Button* _AddMoves = nullptr;
  ui::Image* _levelPicture = nullptr;
  ColorInfoPanel* _goals = nullptr;
  ui::Text* _descriptionLoseText = nullptr;
  std::string _limitMovesDescr;
  std::string _noMoves;
};

}  // namespace hl
