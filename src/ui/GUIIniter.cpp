/*
 * Builds the game's screens and switches between them. Level, win, lose, gallery and finale each
 * set their placement first, then go through OpenView, which closes the old view and makes the new
 * one current. The cheat panel can instead lie over the gallery, which _underView remembers until
 * the panel closes or another view opens. The loading and goal views open and close without
 * touching the current view.
 */
#include "ui/GUIIniter.h"

#include <utility>
#include <vector>

#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "ui/FinaleView.h"
#include "ui/LevelView.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/PausePanel.h"
#include "ui/PlacementComponent.h"
#include "ui/TaskData.h"
#include "ui/TaskView.h"
#include "ui/WinView.h"

namespace hl {

GUIIniter::GUIIniter(Views v)
    : _gameView(v.gameView),
      _levelView(v.levelView),
      _winView(v.winView),
      _loseView(v.loseView),
      _loadingView(v.loadingView),
      _adaptiveBoardScaler(v.adaptiveBoardScaler),
      _taskView(v.taskView),
      _pausePanel(v.pausePanel),
      _placementComponent(v.placementComponent),
      _board(v.board) {
  // The newest instance takes over the static pointer, which the screens read through Flow().
  Instance = this;
}

GUIIniter::~GUIIniter() {
  // Cleared only while it still points here, so destroying an older instance leaves a newer one
  // reachable.
  if (Instance == this) Instance = nullptr;
}

GUIIniter& GUIIniter::Create(Node& canvas, Node& gameView, AdaptiveBoardScaler* scaler, Board* board, Settings settings) {
  Views v;
  v.gameView = &gameView;
  v.board = board;
  v.adaptiveBoardScaler = scaler;
  v.levelView = &LevelView::Create(canvas, scaler ? scaler->GetLayout() : MarkerLayout{}, settings.moveInfoPanel);
  v.winView = &WinView::Create(canvas);
  v.loseView = &LoseView::Create(canvas, std::move(settings.loseView));
  // Overlays draw above every screen, whichever was made later.
  Node& overlays = (canvas.GetParent() ? *canvas.GetParent() : canvas).CreateChild("Overlays");
  // Ten above the canvas's own order, so 5 gives 15; a node without a Canvas component counts as 0
  // and gives 10.
  overlays.AddComponent<ui::Canvas>().SetSortingOrder(canvas.GetComponent<ui::Canvas>()
                                                          ? canvas.GetComponent<ui::Canvas>()->GetSortingOrder() + 10
                                                          : 10);
  // Needs the level view made above, and the board's input system when there is a board.
  v.taskView = &TaskView::Create(overlays, *v.levelView, board ? &board->GetBoardInputSystem() : nullptr,
                                 std::move(settings.taskView));
  v.pausePanel = &PausePanel::Create(overlays);
  v.loadingView = &LoadingView::Create(overlays, settings.loadingView);
  v.placementComponent = &canvas.AddComponent<PlacementComponent>();
  return canvas.AddComponent<GUIIniter>(v);
}

void GUIIniter::SetGalleryView(BaseView* galleryView, std::function<void()> prepareLevelMap) {
  _galleryView = galleryView;
  _prepareLevelMap = std::move(prepareLevelMap);
}

void GUIIniter::OpenView(BaseView* newView) {
  // Asking for the current view again neither closes nor reopens it.
  if (newView == _currentView) return;
  if (_currentView) _currentView->Close();
  // A view left open under a panel closes once the player goes elsewhere.
  if (_underView && _underView != newView) _underView->Close();
  _underView = nullptr;
  // Set before Open runs, so code called from the opening view already finds it as the current
  // one.
  _currentView = newView;
  if (_currentView) _currentView->Open();
}

void GUIIniter::OpenLevelView() {
  _placementComponent->ChangePlacement(PlacementType::Core);
  OpenView(_levelView);
}

void GUIIniter::OpenWinView() {
  _placementComponent->ChangePlacement(PlacementType::Win);
  OpenView(_winView);
}

void GUIIniter::OpenLoseView(LoseType loseType) {
  _placementComponent->ChangePlacement(PlacementType::Lose);
  OpenView(_loseView);
  // Runs even when OpenView returned early, so a lose view already on screen still takes the new
  // lose type.
  _loseView->Init(loseType);
}

void GUIIniter::OpenGalleryView() {
  // Runs before the view opens, and again on every call, even if the gallery is already current.
  if (_prepareLevelMap) _prepareLevelMap();
  _placementComponent->ChangePlacement(PlacementType::Gallery);
  OpenView(_galleryView);
}

void GUIIniter::OpenFinaleView(std::vector<SpritePtr> pictures) {
  if (!_finaleView) {
    OpenGalleryView();
    return;
  }
  _placementComponent->ChangePlacement(PlacementType::Gallery);
  // Handed over before OpenView, because the pictures are meant for the next opening.
  _finaleView->SetPictures(std::move(pictures));
  OpenView(_finaleView);
}

void GUIIniter::OpenCheatView() {
  // The panel opens over the gallery, which stays in sight under it.
  if (_currentView && _currentView == _galleryView && _cheatView) {
    // Bypasses OpenView, which would close the gallery.
    _underView = _galleryView;
    _currentView = _cheatView;
    _cheatView->Open();
    return;
  }
  OpenView(_cheatView);
}
void GUIIniter::OpenLoadingView() { _loadingView->Open(); }
void GUIIniter::CloseLoadView() { _loadingView->Close(); }
void GUIIniter::OpenTaskView() { _taskView->Open(); }

void GUIIniter::CloseGalleryView() {
  if (_galleryView) _galleryView->Close();
}

void GUIIniter::CloseCheatView() {
  if (!_cheatView) return;
  _cheatView->Close();
  // What was under the panel is the screen again.
  if (_currentView == _cheatView) {
    // Null when the panel was opened through OpenView, which leaves no current view.
    _currentView = _underView;
    _underView = nullptr;
  }
}

void GUIIniter::OpenGameView() { _gameView->SetActive(true); }
void GUIIniter::CloseGameView() { _gameView->SetActive(false); }

SpritePtr GUIIniter::GetColorSymbol(Color color) const { return _board ? _board->GetColorSymbol(color) : nullptr; }

ColorType GUIIniter::GetColorType(const ColorModel& colorModel) {
  // The order decides when several flags are set: an anchor that is also water counts as Anchor.
  if (colorModel.IsAnchor) return ColorType::Anchor;
  if (colorModel.IsWater) return ColorType::Water;
  if (colorModel.IsGlass) return ColorType::Glass;
  return ColorType::Simple;
}

void GUIIniter::InitTaskView(const LevelDataP& levelDataP) {
  // Water and glass goals come after every other goal.
  std::vector<TaskData> goals;
  // Two passes keep the level's order within each half: red, water blue, green becomes red, green,
  // water blue.
  for (bool obstacles : {false, true})
    for (const ColorModel& c : levelDataP.GetColorModel())
      if (c.IsUse && (c.IsWater || c.IsGlass) == obstacles) {
        const ColorType type = GetColorType(c);
        // Only simple goals carry a symbol; the other types get nullptr.
        goals.push_back({c.ColorCount, c.Color, type, type == ColorType::Simple ? GetColorSymbol(c.Color) : nullptr});
      }
  // Level numbers count from zero here, so level 0 is introduced as 1.
  _taskView->Init(goals, levelDataP.GetMoves(), levelDataP.GetLevelNum() + 1);
}

}  // namespace hl
