#pragma once
// The level screen around the board: back, restart and skip buttons, the
// level label, the move counter, the goals, the points, the boost buttons
// and the two tutorial captions.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "board/AdaptiveBoardScaler.h"
#include "engine/Node.h"
#include "engine/Types.h"
#include "ui/BaseView.h"
#include "ui/ColorType.h"
#include "ui/MoveInfoPanel.h"

namespace hl {

class BoostFactoryUI;
class ColorInfoPanel;
namespace ui {
class Button;
class Text;
}  // namespace ui

class LevelView : public BaseView {
 public:
  std::function<void()> OnRestartClick;
  std::function<void()> OnBackClick;
  // The paint component's skip-level routine.
  std::function<void()> OnSkipClick;

  // The screen, hidden, filling parent, around the picture and board areas
  // that `markers` leave free.
  static LevelView& Create(Node& parent, const MarkerLayout& markers = {}, MoveInfoPanel::Settings moveSettings = {});

  ColorInfoPanel& GetColorInfoPanel() const { return *_colorInfoPanel; }
  MoveInfoPanel& GetMoveInfoPanel() const { return *_moveInfoPanel; }
  BoostFactoryUI& GetBoostFactoryUI() const { return *_boostFactoryUI; }
  Color GetLevelTextColor() const;
  ui::Text& GetPointsText() const { return *_pointsText; }
  ui::Button& GetRestartButton() const { return *_restartButton; }
  ui::Button& GetBackButton() const { return *_backButton; }
  ui::Button& GetSkipButton() const { return *_skipButton; }
  const ui::Text& GetTopTutorText() const { return *_topTutorText; }
  const ui::Text& GetBotTutorText() const { return *_botTutorText; }
  const ui::Text& GetLevelNumText() const { return *_levelNum; }

  // An empty text hides the upper caption with its card and forgets where a
  // lesson put it.
  void SetTopTutor(const std::string& descript);
  // Centres the upper caption at a screen height (pixels from the bottom),
  // beside what a lesson points at; none puts it back in its own place.
  void SetTopTutorScreenY(std::optional<float> screenY);
  // The caption card's height on the screen, in pixels.
  float GetTopTutorScreenHeight() const;
  void SetBotTutor(const std::string& descript);
  // The play elements together: restart, goals, moves, level label, points, boosts.
  void SetActiveUIElemrnts(bool value);
  void SetActiveSkipButton(bool value);

  void InitializationColorInfoPanel(int countInfoPanels, const std::vector<Color>& colors, const std::vector<int>& counts,
                                    const std::vector<ColorType>& colorTypes);
  void AddWaterColorPanel(Color color, int colorCount, int used);
  void AddGlassColorPanel(Color color, int colorCount);
  void ChangeColorInfo(Color color, int count);
  void ClearColorInfo();
  void ChangeMOveInfo(int value);
  // The label reads "Level " and the number shown to the player.
  void ChangeLevelNum(int levelNum);

  void Restart();
  void Back();
  void Skip();

 private:
  // The upper caption takes the play row's place while the row is hidden,
  // else it sits at the seam of picture and board, over the picture.
  void PlaceTopTutor();

  ColorInfoPanel* _colorInfoPanel = nullptr;
  MoveInfoPanel* _moveInfoPanel = nullptr;
  ui::Button* _restartButton = nullptr;
  ui::Button* _backButton = nullptr;
  ui::Button* _skipButton = nullptr;
  ui::Text* _levelNum = nullptr;
  Node* _pointPanel = nullptr;
  ui::Text* _pointsText = nullptr;
  BoostFactoryUI* _boostFactoryUI = nullptr;
  ui::Text* _topTutorText = nullptr;
  Node* _topTutorGO = nullptr;
  float _seam = 0;
  std::optional<float> _topTutorScreenY;
  bool _playRowShown = true;
  ui::Text* _botTutorText = nullptr;
};

}  // namespace hl
