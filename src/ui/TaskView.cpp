/*
 * Fills the goal introduction, waits for a tap, then turns the card's contents into those of the
 * game screen. Init, SetPicture and SetAnnimSettings supply the data; ContinueClick starts HHH,
 * which records start values, works out end values and launches two animations: HideAnimation's
 * and the chips' in TaskIniter. When the first completes, the callback runs, Clear restores the
 * start values and the view closes. _animating tells that the recorded values are in force, and
 * Abort relies on it to undo a flight cut short.
 */
#include "ui/TaskView.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "board/BoardInputSystem.h"
#include "engine/Camera.h"
#include "engine/Font.h"
#include "engine/Routines.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/ColorInfoPanel.h"
#include "ui/LevelView.h"
#include "ui/SafeArea.h"
#include "ui/TaskIniter.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

constexpr float kSentenceSize = 50, kCountSize = 92;

// The tween reads and writes the graphic by reference, so the graphic must exist for as long as
// the tween runs.
Tween Fade(ui::Graphic& g, float to, float duration) {
  return Tweens::To([&g] { return g.GetAlpha(); }, [&g](float a) { g.SetAlpha(a); }, to, duration).SetTarget(g.GetNode());
}

Tween Tint(ui::Graphic& g, Color to, float duration) {
  return Tweens::To([&g] { return g.GetColor(); }, [&g](Color c) { g.SetColor(c); }, to, duration).SetTarget(g.GetNode());
}

}  // namespace

TaskView& TaskView::Create(Node& parent, LevelView& levelView, BoardInputSystem* boardInput, Settings settings) {
  using namespace UiStyle;
  Node& root = Fill(parent, "TaskView");
  TaskView& view = root.AddComponent<TaskView>();
  view._settings = std::move(settings);
  view._levelView = &levelView;
  view._boardInput = boardInput;
  view._bgImg = &root.AddComponent<ui::Image>();
  view._bgImg->SetColor(kPaper);
  view._continueButton = &root.AddComponent<ui::Button>();
  // Only the introduction waits for a tap; the fading view takes none.
  view._continueButton->SetPressedTint(Color::White());
  // The button shares its node with _bgImg, and ContinueClick disables it just before the fade, so
  // a tint other than white could show as a change of the background.
  view._continueButton->SetDisabledTint(Color::White());
  view._continueButton->AddListener([&view] { view.ContinueClick(); });

  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 80}, {960, 1380});
  view._bgTaskPicture = &Card(card, kCard);
  view._levelNumbers = &Label(Box(card, "LevelNumbers", {0.5f, 1}, {0.5f, 0.5f}, {0, -95}, {800, 110}), "Level", kTitle + 8, kInk);

  Node& frame = Box(card, "PictureFrame", {0.5f, 1}, {0.5f, 1}, {0, -175}, {880, 660});
  view._bgLevelBgPicture = &Card(frame, kPaper, 28);
  constexpr float kInset = 24;
  Node& picture = Fill(frame, "LevelPicture", kInset);
  view._levelPicture = &Icon(picture, nullptr);
  view._levelPicture->SetEnabled(false);
  // Two markers at the corners of the picture's space, 832 by 612 inside the frame. They hang on
  // the frame and not on the picture, so they stay put when the picture flies.
  view._leftBotPicturePoint = &Box(frame, "LeftBot", {0, 0}, {0.5f, 0.5f}, {kInset, kInset}, {4, 4});
  view._rightTopPicturePoint = &Box(frame, "RightTop", {1, 1}, {0.5f, 0.5f}, {-kInset, -kInset}, {4, 4});

  view._goalText = &Label(Box(card, "GoalText", {0.5f, 1}, {0.5f, 0.5f}, {0, -900}, {800, 70}), "Goals", kBody, kInkSoft);
  view._taskIniter = &TaskIniter::Create(card, {0.5f, 1}, {0, -1075}, {900, 250});
  view._taskRT = &view._taskIniter->GetNode();
  view._countMovesUnder = &Label(Box(card, "CountMovesUnder", {0.5f, 0}, {0.5f, 0.5f}, {0, 120}, {900, 90}), "", kSentenceSize, kInk);
  view._countMoves = &Label(Box(card, "CountMoves", {0.5f, 0}, {0.5f, 0.5f}, {0, 124}, {300, 140}), "", kCountSize, kCoral);

  view._tapToContinueText =
      &Label(Box(safe, "TapToContinue", {0.5f, 0}, {0.5f, 0.5f}, {0, 110}, {900, 80}), "Tap to continue", kBody, kInkSoft);
  root.SetActive(false);
  return view;
}

Node& TaskView::GetLevelPicture() const { return _levelPicture->GetNode(); }

void TaskView::Init(const std::vector<TaskData>& taskDatas, int countMoves, int levelNum) {
  // Has to come before anything is filled in: Abort may remove the chips and restore old positions
  // and colours.
  Abort();
  _taskIniter->PlaceTasks(taskDatas);
  PlaceCountMoves(countMoves);
  _levelNumbers->SetText("Level " + std::to_string(levelNum));
  _tapToContinueText->GetNode().SetActive(true);
  _tapToContinueText->SetAlpha(1);
  _tapHint.Kill();
  // Swings between 1 and 0.35 without end, so it runs until it is killed by a tap, by closing or
  // by the next Init.
  _tapHint = Fade(*_tapToContinueText, 0.35f, 0.9f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  _permitToContinue = true;
  _continueButton->SetInteractable(true);
  if (_boardInput) _boardInput->ActiveGameInputSystem(false);
}

// The sentence keeps room for the number, written transparent, and the
// large number sits over that room.
void TaskView::PlaceCountMoves(int countMoves) {
  const std::string number = std::to_string(countMoves);
  _countMoves->SetText(number);
  _countMovesUnder->SetText(_settings.beforeCountTxt + "<color=#00000000>" + number + "</color>" + _settings.afterCoutntTxt);
  const int px = int(kSentenceSize);
  // Measured at the sentence's size, not the large number's, because the gap is made by the small
  // transparent digits.
  const float before = Font::Measure(_settings.beforeCountTxt, px).x, gap = Font::Measure(number, px).x;
  const float total = before + gap + Font::Measure(_settings.afterCoutntTxt, px).x;
  ui::RectTransform& rt = ui::RectTransform::Of(_countMoves->GetNode());
  // The centred sentence starts at -total / 2, and the number's middle lies half a gap past the
  // first part. With widths 200, 50 and 150 that is -200 + 200 + 25 = 25.
  rt.SetAnchoredPosition({-total / 2 + before + gap / 2, rt.GetAnchoredPosition().y});
}

void TaskView::SetPicture(SpritePtr levelPicture, bool screen) {
  _levelSprite = std::move(levelPicture);
  _isScreen = screen;
  _levelPicture->SetSprite(_levelSprite);
  _levelPicture->SetEnabled(_levelSprite != nullptr);
}

void TaskView::SetAnnimSettings(Vec3 endPicturePos, Vec3 leftBoatAnchorPoint, Vec3 rightBoatAnchorPoint,
                                std::function<void()> completeCB) {
  const Camera* camera = Camera::Main();
  // The target is turned into screen units with the camera as it stands now; without a main camera
  // it is taken as given. The two anchor points stay in world units, because HHH needs only the
  // distance between them.
  _endPicturePos = camera ? camera->WorldToScreenPoint(endPicturePos) : endPicturePos;
  _leftBoatAnchorPoint = leftBoatAnchorPoint;
  _rightBoatAnchorPoint = rightBoatAnchorPoint;
  _completeAnimationCB = std::move(completeCB);
}

void TaskView::ContinueClick() {
  if (!_permitToContinue) return;
  // Cleared before the routine starts, so a second tap returns above and the flight starts once
  // for each Init.
  _permitToContinue = false;
  _continueButton->SetInteractable(false);
  _tapHint.Kill();
  _tapToContinueText->GetNode().SetActive(false);
  if (_boardInput) _boardInput->ActiveGameInputSystem(true);
  _routines.Start(HHH());
}

Routine TaskView::HHH() {
  // Positions are read a frame after the tap. If Abort comes in between, StopAll ends the routine
  // here, and _animating is still false, so nothing has to be restored.
  co_await NextFrame{};
  Node& picture = _levelPicture->GetNode();
  Node& countMoves = _countMoves->GetNode();
  _startPicturePos = picture.GetLocalPosition();
  _startLevelNumText = _levelNumbers->GetNode().GetLocalPosition();
  _startCountMoveTextPos = countMoves.GetLocalPosition();
  _startColorCountMoves = _countMoves->GetColor();
  _startColorLevelNumText = _levelNumbers->GetColor();
  // Set only once all start values are stored, because from here on Abort may call Clear, which
  // writes them back.
  _animating = true;

  // The picture ends as wide as the game screen's picture area.
  const Vec3 lb = UiStyle::ScreenPosition(*_leftBotPicturePoint), rt = UiStyle::ScreenPosition(*_rightTopPicturePoint);
  const float h = rt.y - lb.y, w = rt.x - lb.x;
  const float prefW = _levelSprite ? _levelSprite->rect.w : w, prefH = _levelSprite ? _levelSprite->rect.h : h;
  // The scale at which the whole sprite fits its space undistorted: 1000 by 1000 in 800 by 600
  // gives 0.6. Without a sprite the space itself is the size, and the scale is 1.
  const float r = std::min(h / prefH, w / prefW);
  float pxWorld = prefW;
  if (const Camera* camera = Camera::Main()) {
    const float depth = camera->GetNode().GetWorldPosition().z;
    // The world width of prefW screen pixels. It may come out negative, depending on how the
    // camera looks, and the fabs below takes care of that.
    pxWorld = camera->ScreenToWorldPoint({0, 0, depth}).x - camera->ScreenToWorldPoint({prefW, 0, depth}).x;
  }
  // r * pxWorld is the picture's present width in the world, so s is the growth it needs. For an
  // area 6 wide, r = 0.6 and pxWorld = 5, it is 6 / 3 = 2.
  float s = std::fabs((_rightBoatAnchorPoint.x - _leftBoatAnchorPoint.x) / (r * pxWorld));
  // A zero divisor gives infinity or NaN, and an area without width gives 0; the picture then
  // flies at its own size.
  if (!std::isfinite(s) || s <= 0) s = 1;
  _endPictureScale = {s, s, s};

  MoveInfoPanel& moves = _levelView->GetMoveInfoPanel();
  _endCountMoveTextPos = moves.GetMoveTextPos();
  // The number is scaled instead of given a new font size: a counter font of 46 against 92 here
  // gives 0.5.
  const float f = moves.GetMoveTextFontSize() / _countMoves->GetFontSize();
  _endCountMoveScale = {f, f, f};
  _endColorCountMoves = moves.GetMoveTextColor();
  // The level number takes on the game screen's colour while it fades to nothing.
  _endColorLevelNumText = _levelView->GetLevelTextColor().WithAlpha(0);

  ColorInfoPanel& goals = _levelView->GetColorInfoPanel();
  // The real slots and counter stay hidden while their copies fly towards them, so no value shows
  // twice. Both the completion callback and Abort show them again.
  goals.SetActiveColorInfoComponents(false);
  moves.SetActiveCountMoveText(false);
  // Reads the _end fields, so it comes after all of them are set. The chips run in a sequence of
  // their own with the same delay and flight time, so they land together with the picture.
  HideAnimation();
  _taskIniter->StetUpAnimation(goals.GetPositionsComponent(), _settings.pictureFlyTime, _settings.commonDelay, goals.Wight(),
                               goals.Height());
  _taskIniter->StartAnimation();
}

void TaskView::HideAnimation() {
  const float fade = _settings.bgHideTime, fly = _settings.pictureFlyTime;
  _hide.Kill();
  _hide = Tweens::NewSequence();
  _hide.SetTarget(GetNode());
  // Each part starts at 0, so the longest one sets the length: with the default settings the fades
  // take 0.45 seconds, and the whole ends after 0.8, plus the delay of 0.15.
  for (ui::Graphic* g : std::initializer_list<ui::Graphic*>{_bgImg, _bgLevelBgPicture, _bgTaskPicture, _goalText, _countMovesUnder})
    _hide.Insert(0, Fade(*g, 0, fade));
  Node& countMoves = _countMoves->GetNode();
  Vec3 countTo = _endCountMoveTextPos;
  countTo.z = countMoves.GetWorldPosition().z;
  _hide.Insert(0, Tint(*_countMoves, _endColorCountMoves, fade));
  _hide.Insert(0, Tweens::Move(countMoves, countTo, fade));
  _hide.Insert(0, Tweens::Scale(countMoves, _endCountMoveScale, fade));
  _hide.Insert(0, Tint(*_levelNumbers, _endColorLevelNumText, fade));
  Node& picture = _levelPicture->GetNode();
  Vec3 pictureTo = _endPicturePos;
  pictureTo.z = picture.GetWorldPosition().z;
  _hide.Insert(0, Tweens::Move(picture, pictureTo, fly));
  _hide.Insert(0, Tweens::Scale(picture, _endPictureScale, fly));
  _hide.SetDelay(_settings.commonDelay);
  _hide.OnComplete([this] {
    // Cleared before Close, since Closed calls Abort: with the flag still set, Abort would kill
    // this sequence inside its own callback and restore everything again.
    _animating = false;
    _levelView->GetColorInfoPanel().SetActiveColorInfoComponents(true);
    _levelView->GetMoveInfoPanel().SetActiveCountMoveText(true);
    if (_completeAnimationCB) _completeAnimationCB();
    Clear();
    Close();
  });
}

void TaskView::Clear() {
  for (ui::Graphic* g : std::initializer_list<ui::Graphic*>{_bgImg, _bgLevelBgPicture, _bgTaskPicture, _goalText, _countMovesUnder})
    g->SetAlpha(1);
  // These values come from HHH, so Clear is meaningful only after a flight has begun.
  _levelPicture->GetNode().SetLocalPosition(_startPicturePos);
  _levelNumbers->GetNode().SetLocalPosition(_startLevelNumText);
  _countMoves->GetNode().SetLocalPosition(_startCountMoveTextPos);
  // Scales return to 1 rather than to a recorded value, and that includes the row of chips, which
  // may have been shrunk to fit.
  for (Node* n : {&_countMoves->GetNode(), &_levelNumbers->GetNode(), &_levelPicture->GetNode(), _taskRT})
    n->SetLocalScale({1, 1, 1});
  _countMoves->SetColor(_startColorCountMoves);
  _levelNumbers->SetColor(_startColorLevelNumText);
}

// A level started again while the introduction was flying: it starts over clean.
void TaskView::Abort() {
  // Comes before the check, because a routine still waiting for its first frame has not set
  // _animating yet.
  _routines.StopAll();
  if (!_animating) return;
  _animating = false;
  _hide.Kill();
  // Chips in flight have left the row's layout and changed size, so they are dropped, not put
  // back; PlaceTasks builds new ones.
  _taskIniter->Clear();
  _levelView->GetColorInfoPanel().SetActiveColorInfoComponents(true);
  _levelView->GetMoveInfoPanel().SetActiveCountMoveText(true);
  Clear();
}

void TaskView::Closed() {
  _tapHint.Kill();
  Abort();
}

}  // namespace hl
