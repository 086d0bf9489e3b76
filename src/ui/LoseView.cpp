/*
 * Builds the lose screen and runs its three buttons. Init sets the reason text, shows or hides the
 * extra-moves button and fits the card to it, while Opened takes the picture and the goals from
 * the other views. The buttons drive the ads, the level flow and the views, which are looked up at
 * click time and skipped when absent.
 */
#include "ui/LoseView.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "ui/ColorInfoPanel.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/SafeArea.h"
#include "ui/ScreenFlow.h"
#include "ui/TaskView.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// The card's height with the ten-moves button, and the row that button takes:
// without it the card is shorter, so no gap shows where it would be.
constexpr float kCardH = 1240, kAddMovesRow = 190;

}  // namespace

LoseView& LoseView::Create(Node& parent, Settings settings) {
  using namespace UiStyle;
  Node& root = Fill(parent, "LoseView");
  LoseView& view = root.AddComponent<LoseView>();
  view._limitMovesDescr = std::move(settings.limitMovesDescr);
  view._noMoves = std::move(settings.noMoves);
  ui::Image& bg = root.AddComponent<ui::Image>();  // blocks taps to what lies under it
  bg.SetColor(kPaper);
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  const UiArt& art = UiArt::Get();

  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {920, kCardH});
  view._card = &card;
  Card(card, kCard);
  Label(Box(card, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -90}, {800, 80}), "So close!", kBody, kInkSoft);
  view._descriptionLoseText = &Label(Box(card, "Description", {0.5f, 1}, {0.5f, 0.5f}, {0, -185}, {860, 120}), "", 84, kCoral);

  Node& frame = Box(card, "PictureFrame", {0.5f, 1}, {0.5f, 1}, {0, -270}, {800, 400});
  Card(frame, kPaper, 28);
  view._levelPicture = &Icon(Fill(frame, "LevelPicture", 22), nullptr);
  // Stays off until SetLevelPicture has a sprite to show.
  view._levelPicture->SetEnabled(false);
  // What was left to deliver, under the picture.
  view._goals = &ColorInfoPanel::Create(card, {0.5f, 1}, {0, -760}, {860, 150});

  // kAddMoves only feeds the caption here; the grant itself runs through the calls in
  // AddMovesClick.
  view._AddMoves = &MakeButton(card, "AddMoves", {0.5f, 0}, {0, 310}, {620, 150}, kGreen, art.Video,
                               "+" + std::to_string(kAddMoves) + " moves", 0.5f);
  view._homeButton = &MakeButton(card, "Home", {0.5f, 0}, {-160, 120}, {150, 150}, kSky, art.Home);
  view._restartButton = &MakeButton(card, "Restart", {0.5f, 0}, {160, 120}, {150, 150}, kCoral, art.Restart);
  view._restartButton->AddListener([&view] { view.RestartClick(); });
  view._homeButton->AddListener([&view] { view.HomeClick(); });
  view._AddMoves->AddListener([&view] { view.AddMovesClick(); });
  root.SetActive(false);
  return view;
}

// Each case sets both the text and the button, so nothing is left over from an earlier loss of the
// other kind.
void LoseView::Init(LoseType loseType) {
  switch (loseType) {
    case LoseType::NoMoves:
      _descriptionLoseText->SetText(_noMoves);
      _AddMoves->GetNode().SetActive(false);
      break;
    case LoseType::LimitMoves:
      _descriptionLoseText->SetText(_limitMovesDescr);
      _AddMoves->GetNode().SetActive(true);
      break;
  }
  ui::RectTransform& card = ui::RectTransform::Of(*_card);
  // 1240 high with the button, 1240 - 190 = 1050 without. The button's own flag is read, not
  // whether it can be seen, so the height also comes out right while the screen is hidden.
  card.SetSizeDelta({card.GetSizeDelta().x, kCardH - (_AddMoves->GetNode().IsActiveSelf() ? 0 : kAddMovesRow)});
}

// The goals are copied from the level screen's panel, so they show how far the player got when
// this screen opened; without a GUIIniter the row keeps what it had.
void LoseView::Opened() {
  SetLevelPicture();
  if (GUIIniter* gui = GUIIniter::Instance) _goals->CopyFrom(gui->GetLevelView().GetColorInfoPanel());
}

void LoseView::SetLevelPicture() {
  GUIIniter* gui = GUIIniter::Instance;
  SpritePtr picture = gui ? gui->GetTaskView().GetLevelSprite() : nullptr;
  _levelPicture->SetSprite(picture);
  // With no picture the image is switched off, and a later call that finds one switches it on
  // again.
  _levelPicture->SetEnabled(picture != nullptr);
}

void LoseView::RestartClick() {
  ScreenFlow* flow = GUIIniter::Flow();
  GUIIniter* gui = GUIIniter::Instance;
  // The lost game is cleared before LoadLevel sets up the new attempt, so this call has to stay
  // ahead of it.
  if (flow) flow->ClearGame();
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterLoseLevel);
  if (onRestartClick) onRestartClick();
  if (gui) gui->CloseGameView();
  // The same level again, counted as a lost attempt.
  if (flow) flow->LoadLevel(std::string(ScreenFlow::kGroupAssetId), flow->GetId(), true, 0);
  if (gui) gui->CloseLoadView();
}

// Unlike RestartClick, this loads nothing: it swaps the game view for the gallery and clears the
// game last.
void LoseView::HomeClick() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterLoseLevel);
  if (GUIIniter* gui = GUIIniter::Instance) {
    gui->CloseGameView();
    gui->OpenGalleryView();
  }
  if (GUIIniter::Flow()) GUIIniter::Flow()->ClearGame();
}

void LoseView::AddMovesClick() {
  if (!AdManager::Instanse) return;
  // The game continues before OnAddMoves tells its listener. The callback keeps this view's
  // pointer, so the view has to outlive the video.
  AdManager::Instanse->ShowRewardedVideo(
      [this] {
        if (GUIIniter::Flow()) GUIIniter::Flow()->ContinueGame();
        if (OnAddMoves) OnAddMoves();
      },
      AdPlacement::kReward10Moves);
}

}  // namespace hl
