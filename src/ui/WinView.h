#pragma once
// The win screen: the level, the picture just painted, the points counting
// up while a bar fills, one to three stars popping in, and next, restart and
// home. A level that finished its whole picture first shows the picture
// full-screen for a moment (a tap ends it sooner).
#include <functional>
#include <vector>

#include "engine/Event.h"
#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "ui/BaseView.h"

namespace hl {

class WinStar;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

class WinView : public BaseView {
 public:
  static constexpr int kCountSteps = 100;
  static constexpr float kCountStep = 0.01f, kStarGap = 0.3f;
  static constexpr float kShowcaseSeconds = 2.5f;

  std::function<void()> OnCompleteClick;
  std::function<void()> OnRestartClick;
  std::function<void()> OnHomeClick;
  Event<int> OnStarShown;  // a star pops in: which, from 0

  // The screen, hidden, filling parent.
  static WinView& Create(Node& parent);

  int GetPoints() const { return Points; }
  void SetPoints(int points) { Points = points; }
  int GetStarsCount() const { return StarsCount; }
  void SetStarsCount(int stars) { StarsCount = stars; }
  int GetLevelNum() const { return LevelNum; }
  void SetLevelNum(int levelNum) { LevelNum = levelNum; }
  // The next opening starts with the whole picture full-screen.
  void SetPictureFinished(bool value) { _pictureFinished = value; }
  bool IsShowingWholePicture() const;
  void EndShowcase();

  void InitializeWinView();
  void ResetView();
  void RestartClick();
  void CompleteClick();
  void HomeClick();

  const std::vector<WinStar*>& GetWinStars() const { return winStars; }
  const ui::Image& GetProgressImage() const { return *_progressImage; }
  const ui::Text& GetPointsValueText() const { return *_pointsValueText; }
  const ui::Text& GetLevelNumberText() const { return *_levelNumberText; }
  const ui::Image& GetPicture() const { return *_picture; }
  ui::Button& GetShowcase() const { return *_showcase; }
  ui::Button& GetCompleteButton() const { return *_completeButton; }
  ui::Button& GetHomeButton() const { return *_homeButton; }
  ui::Button& GetRestartButton() const { return *_restartButton; }

 protected:
  void Opened() override { InitializeWinView(); }
  void Closed() override { ResetView(); }

 private:
  Routine Showcase();
  void StartCount();
  Routine WinViewAnimations();
  void ShowStars();
  Routine ShowStarsSmooth();

  ui::Button* _completeButton = nullptr;
  ui::Button* _homeButton = nullptr;
  ui::Button* _restartButton = nullptr;
  ui::Image* _progressImage = nullptr;
  ui::Text* _pointsValueText = nullptr;
  ui::Text* _levelNumberText = nullptr;
  ui::Image* _picture = nullptr;
  ui::Button* _showcase = nullptr;
  ui::Image* _showcasePicture = nullptr;
  bool _pictureFinished = false;
  std::vector<WinStar*> winStars;
  int Points = 0;
  int StarsCount = 0;
  int LevelNum = 0;
  RoutineRunner _routines;
};

}  // namespace hl
