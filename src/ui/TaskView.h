#pragma once
// The goal introduction shown over a new level: the group's picture, the
// level number, the move limit and a chip per goal. A tap flies the picture
// to its place on the game screen, the move limit into the move counter and
// the chips into the goal slots, then the overlay closes.
#include <functional>
#include <string>
#include <vector>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"
#include "engine/Sequence.h"
#include "engine/Texture.h"
#include "engine/Types.h"
#include "ui/BaseView.h"
#include "ui/TaskData.h"

namespace hl {

class BoardInputSystem;
class LevelView;
class TaskIniter;
namespace ui {
class Button;
class Image;
class Text;
}  // namespace ui

struct TaskViewSettings {
  float commonDelay = 0.15f;    // before the hide animation
  float bgHideTime = 0.45f;     // the backgrounds and texts fade
  float pictureFlyTime = 0.8f;  // the picture and the chips fly
  std::string beforeCountTxt = "Make it in  ";
  std::string afterCoutntTxt = "  moves";
};

class TaskView : public BaseView {
 public:
  using Settings = TaskViewSettings;

  // The overlay, hidden, filling parent. boardInput: switched off while the
  // introduction waits for its tap (none in a screen without a board).
  static TaskView& Create(Node& parent, LevelView& levelView, BoardInputSystem* boardInput, Settings settings = {});

  void Init(const std::vector<TaskData>& taskDatas, int countMoves, int levelNum);
  // The group's picture: its screenshot (screen) or its line art.
  void SetPicture(SpritePtr levelPicture, bool screen);
  // endPicturePos: where the picture's centre lands, in world units; the two
  // anchors: lower-left and upper-right of the game screen's picture area.
  void SetAnnimSettings(Vec3 endPicturePos, Vec3 leftBoatAnchorPoint, Vec3 rightBoatAnchorPoint,
                        std::function<void()> completeCB);
  void HideAnimation();
  void Clear();
  void ContinueClick();

  const Settings& GetSettings() const { return _settings; }
  const SpritePtr& GetLevelSprite() const { return _levelSprite; }
  bool IsScreen() const { return _isScreen; }
  bool IsPermitToContinue() const { return _permitToContinue; }
  TaskIniter& GetTaskIniter() const { return *_taskIniter; }
  ui::Button& GetContinueButton() const { return *_continueButton; }
  const ui::Text& GetCountMovesText() const { return *_countMoves; }
  const ui::Text& GetCountMovesUnderText() const { return *_countMovesUnder; }
  const ui::Text& GetLevelNumbersText() const { return *_levelNumbers; }
  const ui::Text& GetGoalText() const { return *_goalText; }
  // The screen behind the card: while it is opaque the board does not show.
  const ui::Image& GetBackground() const { return *_bgImg; }
  // The share of the fade in which the texts go, before the card fades.
  static constexpr float kTextShare = 0.4f;
  Node& GetLevelPicture() const;

 protected:
  void Closed() override;

 private:
  Routine HHH();
  void PlaceCountMoves(int countMoves);
  void Abort();

  Settings _settings;
  LevelView* _levelView = nullptr;
  BoardInputSystem* _boardInput = nullptr;
  TaskIniter* _taskIniter = nullptr;
  ui::Text* _countMoves = nullptr;
  ui::Text* _levelNumbers = nullptr;
  ui::Text* _countMovesUnder = nullptr;
  ui::Image* _bgImg = nullptr;
  ui::Image* _bgLevelBgPicture = nullptr;
  ui::Image* _bgTaskPicture = nullptr;
  ui::Text* _goalText = nullptr;
  ui::Image* _levelPicture = nullptr;
  Node* _leftBotPicturePoint = nullptr;
  Node* _rightTopPicturePoint = nullptr;
  Node* _taskRT = nullptr;
  ui::Button* _continueButton = nullptr;
  ui::Text* _tapToContinueText = nullptr;
  bool _permitToContinue = false;
  // From the recording of the start values until the overlay has closed.
  bool _animating = false;
  bool _isScreen = false;
  SpritePtr _levelSprite;

  Color _startColorCountMoves, _startColorLevelNumText;
  Color _endColorCountMoves, _endColorLevelNumText;
  Vec3 _startPicturePos, _startLevelNumText, _startCountMoveTextPos;
  Vec3 _endPicturePos;
  Vec3 _endPictureScale{1, 1, 1}, _endCountMoveScale{1, 1, 1};
  Vec3 _endCountMoveTextPos;
  Vec3 _leftBoatAnchorPoint, _rightBoatAnchorPoint;
  std::function<void()> _completeAnimationCB;

  RoutineRunner _routines;
  Sequence _hide;
  Tween _tapHint;
};

}  // namespace hl
