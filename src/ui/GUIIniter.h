#pragma once
// The one owner of the screens: which full-screen view is current, the
// overlays on top (goal introduction, loading), the play area's switch, and
// the kind of screen the player is on.
#include <functional>
#include <vector>

#include "engine/Node.h"
#include "records/ColorModel.h"
#include "records/LevelDataP.h"
#include "records/LoseType.h"
#include "ui/ColorType.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/MoveInfoPanel.h"
#include "ui/TaskView.h"

namespace hl {

class AdaptiveBoardScaler;
class BaseView;
class Board;
class FinaleView;
class LevelView;
class PausePanel;
class PlacementComponent;
class ScreenFlow;
class WinView;

// The values set when the scene is built, for the views it builds.
struct GUIIniterSettings {
  MoveInfoPanelSettings moveInfoPanel;
  TaskViewSettings taskView;
  LoadingViewSettings loadingView;
  LoseViewSettings loseView;
};

class GUIIniter : public Component {
 public:
  static inline GUIIniter* Instance = nullptr;

  struct Views {
    Node* gameView = nullptr;
    LevelView* levelView = nullptr;
    WinView* winView = nullptr;
    LoseView* loseView = nullptr;
    LoadingView* loadingView = nullptr;
    AdaptiveBoardScaler* adaptiveBoardScaler = nullptr;
    TaskView* taskView = nullptr;
    PausePanel* pausePanel = nullptr;
    PlacementComponent* placementComponent = nullptr;
    Board* board = nullptr;
  };
  explicit GUIIniter(Views views);
  ~GUIIniter() override;

  using Settings = GUIIniterSettings;

  // Builds the level, win and lose views under `canvas` and an overlay
  // canvas beside it for the goal introduction and the loading view.
  // gameView: the play area; board: its input pauses for the introduction.
  static GUIIniter& Create(Node& canvas, Node& gameView, AdaptiveBoardScaler* scaler, Board* board,
                           Settings settings = {});

  // The gallery and the cheat panel come from their own screens; the
  // gallery's level map is prepared each time it opens.
  void SetGalleryView(BaseView* galleryView, std::function<void()> prepareLevelMap);
  void SetCheatView(BaseView* cheatView) { _cheatView = cheatView; }
  void SetFinaleView(FinaleView* finaleView) { _finaleView = finaleView; }

  LevelView& GetLevelView() const { return *_levelView; }
  WinView& GetWinView() const { return *_winView; }
  LoseView& GetLoseView() const { return *_loseView; }
  LoadingView& GetLoadingView() const { return *_loadingView; }
  BaseView* GetGalleryView() const { return _galleryView; }
  FinaleView* GetFinaleView() const { return _finaleView; }
  AdaptiveBoardScaler* GetAdaptiveBoardScaler() const { return _adaptiveBoardScaler; }
  TaskView& GetTaskView() const { return *_taskView; }
  // Over the level screen and its goal introduction; the level flow opens it.
  PausePanel& GetPausePanel() const { return *_pausePanel; }
  PlacementComponent& GetPlacementComponent() const { return *_placementComponent; }
  BaseView* GetCurrentView() const { return _currentView; }
  Node& GetGameView() const { return *_gameView; }

  void OpenLevelView();
  void OpenWinView();
  void OpenLoseView(LoseType loseType);
  void OpenGalleryView();
  // The wall of every finished picture, in the gallery's place.
  void OpenFinaleView(std::vector<SpritePtr> pictures);
  void OpenCheatView();
  void OpenLoadingView();
  void CloseLoadView();
  void OpenTaskView();
  void InitTaskView(const LevelDataP& levelDataP);
  void CloseGalleryView();
  void CloseCheatView();
  void OpenGameView();
  void CloseGameView();
  static ColorType GetColorType(const ColorModel& colorModel);
  // The level flow as the screens see it; nullptr in a scene without one.
  static ScreenFlow* Flow() { return Instance ? Instance->_flow : nullptr; }
  void SetFlow(ScreenFlow* flow) { _flow = flow; }
  // The symbol the board's dots of that colour carry (nullptr: none).
  SpritePtr GetColorSymbol(Color color) const;

 private:
  void OpenView(BaseView* newView);

  Node* _gameView;
  LevelView* _levelView;
  WinView* _winView;
  LoseView* _loseView;
  LoadingView* _loadingView;
  BaseView* _galleryView = nullptr;
  AdaptiveBoardScaler* _adaptiveBoardScaler;
  TaskView* _taskView;
  PausePanel* _pausePanel;
  BaseView* _cheatView = nullptr;
  FinaleView* _finaleView = nullptr;
  PlacementComponent* _placementComponent;
  Board* _board;
  BaseView* _currentView = nullptr;
  BaseView* _underView = nullptr;  // still shown under the current one
  std::function<void()> _prepareLevelMap;
  ScreenFlow* _flow = nullptr;
};

}  // namespace hl
