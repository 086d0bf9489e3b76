/*
 * Builds the win screen and plays its opening. Create lays out the nodes and leaves them hidden;
 * opening the view runs InitializeWinView, which fills in the level and the picture and then
 * starts either the full-screen showcase or the count. The count and the stars run as two routines
 * side by side, and the showcase leads into them when its time is up or it is tapped. The routines
 * share one runner, so stopping it ends whatever is playing. Level, points and stars should be set
 * before the view opens.
 */
#include "ui/WinView.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/Routines.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "paint/ScreenComponent.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "ui/GUIIniter.h"
#include "ui/SafeArea.h"
#include "ui/ScreenFlow.h"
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

  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 1560});
  Card(card, kCard);
  view._levelNumberText = &Label(Box(card, "LevelNumber", {0.5f, 1}, {0.5f, 0.5f}, {0, -95}, {800, 110}), "Level", 80, kInk);
  Node& frame = Box(card, "PictureFrame", {0.5f, 1}, {0.5f, 1}, {0, -170}, {800, 520});
  Card(frame, kPaper, 28);
  view._picture = &Icon(Fill(frame, "Picture", 22), nullptr);

  // Three stars on grey slots; the middle one larger and higher.
  const struct {
    float x, y, size, turn;
  } stars[] = {{-250, -880, 190, 14}, {0, -830, 250, 0}, {250, -880, 190, -14}};
  // The order here, left, middle, right, is the order in which the stars later pop in.
  for (const auto& s : stars) {
    Node& slot = Box(card, "StarSlot", {0.5f, 1}, {0.5f, 0.5f}, {s.x, s.y}, {s.size, s.size});
    slot.SetLocalEuler({0, 0, s.turn});
    Icon(slot, art.Star, kStarSlot);
    // The gold star is a child of its grey slot: it takes over the slot's tilt, and the slot stays
    // visible while the star is at scale zero.
    Node& star = Fill(slot, "Star");
    Icon(star, art.Star, kGold);
    view.winStars.push_back(&star.AddComponent<WinStar>());
  }
  Label(Box(card, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -1030}, {800, 70}), "Level complete!", kBody, kInkSoft);
  Label(Box(card, "PointsCaption", {0.5f, 1}, {0.5f, 0.5f}, {0, -1095}, {800, 60}), "Points", kSmall, kInkSoft);
  view._pointsValueText = &Label(Box(card, "PointsValue", {0.5f, 1}, {0.5f, 0.5f}, {0, -1170}, {700, 110}), "0", 96, kCoral);
  Node& track = Box(card, "Progress", {0.5f, 1}, {0.5f, 0.5f}, {0, -1265}, {UiArt::kBarW, UiArt::kBarH});
  Icon(track, art.Bar, kTrack);
  view._progressImage = &Icon(Fill(track, "Fill"), art.Bar, kGold);
  view._progressImage->SetType(ui::Image::Type::Filled);
  view._progressImage->SetFillAmount(0);

  view._homeButton = &MakeButton(card, "Home", {0.5f, 0}, {-300, 130}, {150, 150}, kSky, art.Home);
  view._completeButton = &MakeButton(card, "Next", {0.5f, 0}, {0, 130}, {360, 150}, kGreen, art.Next, "Next", 0.5f);
  view._restartButton = &MakeButton(card, "Restart", {0.5f, 0}, {300, 130}, {150, 150}, kSky, art.Restart);
  view._completeButton->AddListener([&view] { view.CompleteClick(); });
  view._homeButton->AddListener([&view] { view.HomeClick(); });
  view._restartButton->AddListener([&view] { view.RestartClick(); });
  for (WinStar* star : view.winStars) star->ResetStar();

  // The finished picture, full-screen over the card; a tap anywhere ends it.
  Node& showcase = Fill(root, "Showcase");
  // The showcase is added to the root after the card, so it is drawn on top, and its plain image
  // covers the card while the picture is up.
  showcase.AddComponent<ui::Image>().SetColor(kPaper);
  view._showcasePicture = &Icon(Box(showcase, "Picture", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 120}, {1040, 1040}), nullptr);
  Label(Box(showcase, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -560}, {1000, 120}), "Picture complete!", kTitle, kInk);
  Label(Box(showcase, "Hint", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, -660}, {1000, 70}), "Tap to go on", kSmall, kInkSoft);
  view._showcase = &showcase.AddComponent<ui::Button>();
  view._showcase->AddListener([&view] { view.EndShowcase(); });
  showcase.SetActive(false);
  root.SetActive(false);
  return view;
}

bool WinView::IsShowingWholePicture() const { return _showcase->GetNode().IsActiveSelf(); }

void WinView::InitializeWinView() {
  _pointsValueText->SetText("0");
  _progressImage->SetFillAmount(0);
  _levelNumberText->SetText("Level " + std::to_string(LevelNum));
  const SpritePtr shot = ScreenComponent::Instance ? ScreenComponent::Instance->GetLastShot() : nullptr;
  _picture->SetSprite(shot);
  // With no shot there is no sprite to show, so the image is switched off.
  _picture->SetEnabled(shot != nullptr);
  for (WinStar* star : winStars) star->ResetStar();
  // The exchange comes first in the condition, so the flag is cleared even when there is no shot.
  // One SetPictureFinished(true) thus affects one opening, and without a shot the count starts at
  // once.
  if (std::exchange(_pictureFinished, false) && shot) {
    _showcasePicture->SetSprite(shot);
    _showcase->GetNode().SetActive(true);
    _routines.Start(Showcase());
    return;
  }
  StartCount();
}

Routine WinView::Showcase() {
  co_await WaitForSeconds{kShowcaseSeconds};
  _showcase->GetNode().SetActive(false);
  StartCount();
}

void WinView::EndShowcase() {
  // A call after the picture has gone does nothing, so the count cannot be started a second time.
  if (!IsShowingWholePicture()) return;
  _routines.StopAll();  // the showcase's own wait
  // The runner has to be stopped before StartCount, as stopping it afterwards would end the count
  // too.
  _showcase->GetNode().SetActive(false);
  StartCount();
}

void WinView::StartCount() {
  _routines.Start(WinViewAnimations());
  ShowStars();
}

// Two stars out of three fill the bar to about 0.67. The star count is limited here as well
// because ShowStars, which corrects the stored value, is called after this routine is started. An
// empty star list gives 0 and avoids a division by zero.
Routine WinView::WinViewAnimations() {
  // The bar never runs past full, nor the count past the points earned.
  const float progress = winStars.empty() ? 0 : std::clamp(float(StarsCount) / float(winStars.size()), 0.0f, 1.0f);
  for (int i = 1; i <= kCountSteps; ++i) {
    const float fill = float(i) / float(kCountSteps) * progress;
    _progressImage->SetFillAmount(fill);
    _pointsValueText->SetText(std::to_string(int(fill * float(Points))));
    // A hundred steps of 0.01 seconds, so nominally a second for the fill.
    co_await WaitForSeconds{kCountStep};
  }
}

void WinView::ShowStars() {
  for (WinStar* star : winStars) star->ResetStar();
  // Written back to the field, so GetStarsCount then returns the limited value: with three stars,
  // 5 becomes 3 and -1 becomes 0. ShowStarsSmooth relies on this for its index.
  StarsCount = std::clamp(StarsCount, 0, int(winStars.size()));
  _routines.Start(ShowStarsSmooth());
}

Routine WinView::ShowStarsSmooth() {
  for (int i = 0; i < StarsCount; ++i) {
    winStars[size_t(i)]->ShowStar();
    OnStarShown.Invoke(i);
    // The gap of 0.3 seconds is half of a star's pop time, so each star starts while the one
    // before is still growing: at 0, 0.3 and 0.6 seconds.
    co_await WaitForSeconds{kStarGap};
  }
}

void WinView::ResetView() {
  // Stopped before the rest is reset, or a routine still waiting could fill the bar or show a star
  // again afterwards.
  _routines.StopAll();
  _showcase->GetNode().SetActive(false);
  _progressImage->SetFillAmount(0);
  for (WinStar* star : winStars) star->ResetStar();
}

void WinView::RestartClick() {
  if (OnRestartClick) OnRestartClick();
}

// The order is the ad, closing this view, the callback, then the next level. The ad manager, the
// callback and the flow may each be absent, and that step is then skipped.
void WinView::CompleteClick() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterCompleteLevel);
  Close();
  if (OnCompleteClick) OnCompleteClick();
  if (GUIIniter::Flow()) GUIIniter::Flow()->NextLevel();
}

// Asks for the same ad placement as CompleteClick, but does not close the view itself; what
// follows is up to OnHomeClick.
void WinView::HomeClick() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterCompleteLevel);
  if (OnHomeClick) OnHomeClick();
}

}  // namespace hl
