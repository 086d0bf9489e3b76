#include "ui/WinView.h"

#include <algorithm>
#include <string>

#include "engine/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "ui/GUIIniter.h"
#include "ui/SafeArea.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"
#include "ui/WinStar.h"

namespace hl {

WinView& WinView::Create(Node& parent) {
  using namespace UiStyle;
  Node& root = Fill(parent, "WinView");
  WinView& view = root.AddComponent<WinView>();
  ui::Image& bg = root.AddComponent<ui::Image>();  // blocks taps to what lies under it
  bg.SetColor(kPaper);
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  const UiArt& art = UiArt::Get();

  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 40}, {920, 1160});
  Card(card, kCard);
  view._levelNumberText = &Label(Box(card, "LevelNumber", {0.5f, 1}, {0.5f, 0.5f}, {0, -105}, {800, 120}), "LVL", 88, kInk);

  // Three stars on grey slots; the middle one larger and higher.
  const struct {
    float x, y, size, turn;
  } stars[] = {{-250, -370, 210, 14}, {0, -310, 280, 0}, {250, -370, 210, -14}};
  for (const auto& s : stars) {
    Node& slot = Box(card, "StarSlot", {0.5f, 1}, {0.5f, 0.5f}, {s.x, s.y}, {s.size, s.size});
    slot.SetLocalEuler({0, 0, s.turn});
    Icon(slot, art.Star, kStarSlot);
    Node& star = Fill(slot, "Star");
    Icon(star, art.Star, kGold);
    view.winStars.push_back(&star.AddComponent<WinStar>());
  }
  Label(Box(card, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -540}, {800, 80}), "Level complete!", kBody, kInkSoft);

  view._pointsValueText = &Label(Box(card, "PointsValue", {0.5f, 1}, {0.5f, 0.5f}, {0, -650}, {700, 120}), "0", 104, kCoral);
  Node& track = Box(card, "Progress", {0.5f, 1}, {0.5f, 0.5f}, {0, -770}, {UiArt::kBarW, UiArt::kBarH});
  Icon(track, art.Bar, kTrack);
  view._progressImage = &Icon(Fill(track, "Fill"), art.Bar, kGold);
  view._progressImage->SetType(ui::Image::Type::Filled);
  view._progressImage->SetFillAmount(0);

  view._homeButton = &MakeButton(card, "Home", {0.5f, 0}, {-300, 150}, {150, 150}, kSky, art.Home);
  view._completeButton = &MakeButton(card, "Next", {0.5f, 0}, {0, 150}, {360, 150}, kGreen, art.Next, "Next", 0.5f);
  view._restartButton = &MakeButton(card, "Restart", {0.5f, 0}, {300, 150}, {150, 150}, kSky, art.Restart);
  view._completeButton->AddListener([&view] { view.CompleteClick(); });
  view._homeButton->AddListener([&view] { view.HomeClick(); });
  view._restartButton->AddListener([&view] { view.RestartClick(); });
  for (WinStar* star : view.winStars) star->ResetStar();
  root.SetActive(false);
  return view;
}

void WinView::InitializeWinView() {
  _pointsValueText->SetText("0");
  _progressImage->SetFillAmount(0);
  _levelNumberText->SetText("LVL " + std::to_string(LevelNum));
  _routines.Start(WinViewAnimations());
  ShowStars();
}

Routine WinView::WinViewAnimations() {
  // The bar never runs past full, nor the count past the points earned.
  const float progress = winStars.empty() ? 0 : std::clamp(float(StarsCount) / float(winStars.size()), 0.0f, 1.0f);
  for (int i = 1; i <= kCountSteps; ++i) {
    const float fill = float(i) / float(kCountSteps) * progress;
    _progressImage->SetFillAmount(fill);
    _pointsValueText->SetText(std::to_string(int(fill * float(Points))));
    co_await WaitForSeconds{kCountStep};
  }
}

void WinView::ShowStars() {
  for (WinStar* star : winStars) star->ResetStar();
  StarsCount = std::clamp(StarsCount, 0, int(winStars.size()));
  _routines.Start(ShowStarsSmooth());
}

Routine WinView::ShowStarsSmooth() {
  for (int i = 0; i < StarsCount; ++i) {
    winStars[size_t(i)]->ShowStar();
    OnStarShown.Invoke(i);
    co_await WaitForSeconds{kStarGap};
  }
}

void WinView::ResetView() {
  _routines.StopAll();
  _progressImage->SetFillAmount(0);
  for (WinStar* star : winStars) star->ResetStar();
}

void WinView::RestartClick() {
  if (OnRestartClick) OnRestartClick();
}

void WinView::CompleteClick() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterCompleteLevel);
  Close();
  if (OnCompleteClick) OnCompleteClick();
  if (GameEntryPoint::Instance) GameEntryPoint::Instance->NextLevel();
}

void WinView::HomeClick() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterCompleteLevel);
  if (GUIIniter* gui = GUIIniter::Instance) {
    gui->CloseGameView();
    gui->OpenGalleryView();
  }
  if (GameEntryPoint::Instance) GameEntryPoint::Instance->ClearGame();
}

}  // namespace hl
