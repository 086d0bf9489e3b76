/*
 * Builds one row of the level map and fills it from the data the list hands over. Building happens
 * once per node; after that SetBotItem chooses between shore and group, and ProvideData stores the
 * data, lays the row out through Init, then picks the picture and the lock. Taps on the frame or
 * on a level button end in a shake or in the load callback. The group number set in ProvideData
 * decides how much of the line and which levels count as done, so it has to be in place before
 * Init runs.
 */
#include "ui/map/LevelSelectionButton.h"

#include <algorithm>

#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/RectTransform.h"
#include "paint/ScreenComponent.h"
#include "ui/BoatGalleryItem.h"
#include "ui/GUIIniter.h"
#include "ui/ScreenFlow.h"
#include "ui/UiStyle.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelTable.h"
#include "ui/map/LoadGroupController.h"
#include "ui/map/MapArt.h"
#include "ui/map/Pen.h"
#include "ui/map/ProgressFiller.h"
#include "ui/map/ProgressLine.h"
#include "ui/map/ProgressLinesData.h"

namespace hl {
namespace {

constexpr Vec2 kMid{0.5f, 0.5f};
constexpr float kPictureInset = 20;
constexpr int kFrameRadius = 44;
// Over a locked group's drawing: it shows through, faded.
constexpr Color kLockVeil = UiStyle::Rgb(236, 229, 216, 0.62f);
// Where the pen waits beside the button of the level to play.
constexpr Vec3 kPenAtButton{98, 160, 0};
// A tap on what is locked: a short sideways shake.
constexpr float kShakeTime = 0.45f, kShakeStrength = 22;
constexpr int kShakeVibrato = 18;
// A mirrored row turns this about the vertical axis.
constexpr Vec3 kMirror{0, 180, 0};

}  // namespace

LevelSelectionButton& LevelSelectionButton::Create(Node& parent, int levelTables) {
  using UiStyle::Box;
  using UiStyle::Fill;
  Node& item = Box(parent, "LevelSelectionButton", kMid, {0.5f, 0}, {}, {kWidth, kBotItemHeight});
  LevelSelectionButton& b = item.AddComponent<LevelSelectionButton>();
  b._name = std::string(ScreenFlow::kGroupAssetId);
  b._layoutElement = &item.AddComponent<ui::LayoutElement>();
  b._progressLine = &ProgressLine::Create(item);

  // The content has no size of its own, so turning it about the vertical axis flips everything in
  // it around the progress line's side of the row rather than around the frame.
  Node& content = Box(item, "Content", {0.5f, 0}, kMid, {}, {0, 0});
  b._commonContentRect = &ui::RectTransform::Of(content);
  Node& frame = Box(content, "Frame", kMid, {0, 0}, {kFrameX, kFrameY}, {500, 500});
  b._imgBgRect = &ui::RectTransform::Of(frame);
  Node& shadow = Fill(frame, "Shadow");
  ui::RectTransform::Of(shadow).SetAnchoredPosition({0, -12});
  UiStyle::Card(shadow, UiStyle::Rgb(58, 66, 86, 0.16f), kFrameRadius);
  ui::Image& card = UiStyle::Card(Fill(frame, "Card"), UiStyle::kCard, kFrameRadius, true);
  b._levelScreen = &UiStyle::Icon(Fill(frame, "Picture", kPictureInset), nullptr);
  Node& lock = Fill(frame, "Lock", kPictureInset);
  // The veil is inset by 20, so its corners get a smaller radius than the card's: 44 - 20 / 2 =
  // 34.
  UiStyle::Card(lock, kLockVeil, kFrameRadius - int(kPictureInset) / 2);
  b._lockIcon = &Box(lock, "Icon", kMid, kMid, {}, {190, 190});
  UiStyle::Icon(*b._lockIcon, MapArt::Get().Lock);
  b._closeImg = &lock;
  b._button = &frame.AddComponent<ui::Button>();
  b._button->SetTargetGraphic(&card);
  b._button->AddListener([&b] { b.ClickButton(); });
  // The buttons are made once for the largest group; Init hides those that a smaller group does
  // not need.
  for (int k = 0; k < levelTables; ++k) {
    LevelTable& table = LevelTable::Create(content);
    table.GetNode().SetLocalPosition({kLineX, 0, 0});
    b._levelTables.push_back(&table);
  }

  BoatGalleryItem& bottom = BoatGalleryItem::Create(item);
  b._botItem = &ui::RectTransform::Of(bottom.GetNode());
  bottom.GetNode().SetActive(false);
  return b;
}

// Shore and group content exclude each other, so each call sets all three nodes. The id of -1 is
// what LoadGroupController::PermitDownPlayButton checks to tell whether this item still is the
// shore; leaving the shore state keeps -1 until ProvideData sets a group.
void LevelSelectionButton::SetBotItem(bool value) {
  _isBotItem = value;
  _botItem->GetNode().SetActive(value);
  _commonContentRect->GetNode().SetActive(!value);
  _progressLine->GetNode().SetActive(!value);
  if (!value) return;
  _layoutElement->SetPreferredHeight(kBotItemHeight);
  GetNode().GetComponent<ui::RectTransform>()->SetHeight(kBotItemHeight);
  _id = -1;
}

void LevelSelectionButton::ProvideData(const SelectButtonData& data) {
  if (_isBotItem) {
    _layoutElement->SetPreferredHeight(kBotItemHeight);
    return;
  }
  _selectButtonData = data;
  // Init compares _id with the progress and passes it to the level buttons, so it is set first.
  _id = data.Index;
  _assetId = _name;
  Init(data);
  // _screen records only whether a finished shot exists. It stays false when the black-and-white
  // drawing is shown instead.
  SpritePtr shot = ScreenComponent::Instance ? ScreenComponent::Instance->GetScreenBuffer().GetSprite(_id) : nullptr;
  _screen = shot != nullptr;
  _levelScreen->SetSprite(shot);
  _levelScreen->GetNode().SetActive(_screen);
  const int current = GUIIniter::Flow() ? GUIIniter::Flow()->GetHeadLevelDatas().CurrentHeadLevel : 0;
  // A locked group shows its drawing too, dimmed under the lock: what is coming.
  if (!_screen && data.BlackWhitePictures) {
    _levelScreen->SetSprite(data.BlackWhitePictures.Get());
    _levelScreen->GetNode().SetActive(true);
  }
  // The player's own group is open as well: with current 3, groups 0 to 3 are open and 4 onwards
  // are locked.
  if (_id > current) CloseLevel();
  else OpenLevel();
}

void LevelSelectionButton::Init(const SelectButtonData& data) {
  const Vec2 frame = ProgressLinesData::FrameSize(data.BgW, data.BgH);
  _imgBgRect->SetSize(frame);
  _commonContentRect->SetAnchoredPosition({float(data.ContentShift), 0});
  _layoutElement->SetPreferredHeight(float(data.CellH));
  GetNode().GetComponent<ui::RectTransform>()->SetHeight(float(data.CellH));
  // The picture is turned together with the content, and the two half turns cancel out: the frame
  // moves to the other side while the drawing still reads the right way round.
  const bool mirrored = data.CellDirect == CellDirect::Right;
  _commonContentRect->GetNode().SetLocalEuler(mirrored ? kMirror : Vec3{});
  _levelScreen->GetNode().SetLocalEuler(mirrored ? kMirror : Vec3{});

  const UIProgressData& progress = *data.UIProgressData;
  // A level needs both a position and a number, so the shorter list counts: 5 positions and 4
  // numbers give 4 buttons, and the remaining ones are hidden.
  const int steps = int(std::min(data.StepLocalPos.size(), data.LevelNums.size()));
  for (int k = 0; k < int(_levelTables.size()); ++k) {
    LevelTable& table = *_levelTables[size_t(k)];
    table.GetNode().SetActive(k < steps);
    if (k >= steps) continue;
    table.SetLevelNum(data.LevelNums[size_t(k)]);
    table.SetLocalPos(data.StepLocalPos[size_t(k)]);
    table.SetCountStarts(k < int(data.CountStars.size()) ? data.CountStars[size_t(k)] : 0);
    table.SetLevelIdes(_name, _id, k);
    // The row's own callback is looked up at the moment of the tap, so it may be set or changed
    // after Init.
    table.OnLoadRequestClick = [this](const std::string& assetId, int id, bool lose, int level) {
      if (OnLoadRequestClick) OnLoadRequestClick(assetId, id, lose, level);
    };
    table.OnLockedClick = [this, &table] { ShakeLock(IsLocked() ? *_lockIcon : table.GetNode()); };
    // This reads the world matrix, so it must come after the content has been turned above.
    table.SetDirection();
    // The map has one pen, and the row holding the starting level takes it. The local position is
    // set after the move because it is relative to the new parent.
    if (_id == progress.FirstLevelHeadNum && k == progress.FirstLevelNum) {
      Pen& pen = data.InitOnStart->GetProgressFiller().GetCurrentPen();
      pen.MoveUnder(table.GetPenPlace(), false);
      pen.GetNode().SetLocalPosition(kPenAtButton);
    }
  }

  const ProgressLineData& line = data.ProgressLineData;
  _progressLine->Init(line.VertX, line.ShiftVertH + line.VertH, true, line.HorizY, line.HorizW, _id,
                      data.InitOnStart->GetLoadGroupController().GetLastHeadLevelNumber());
  const int first = progress.FirstLevelHeadNum, firstLevel = progress.FirstLevelNum;
  // The line starts from the progress shown before the animation. With first 3 and firstLevel 2,
  // group 2 is full, group 3 is filled up to the middle of its button 2, and group 4 gets -50. The
  // clamp keeps an index past the group's end on its last button.
  if (_id < first) _progressLine->Setup(true, 0);
  else if (_id == first && steps > 0) _progressLine->Setup(false, _levelTables[size_t(std::clamp(firstLevel, 0, steps - 1))]->GetY());
  else _progressLine->Setup(false, -50);
  // With the same numbers, buttons 0 and 1 of group 3 are won and button 2 is not.
  // AnimationEnableStars relies on this, as it skips buttons already marked as won.
  for (int k = 0; k < steps; ++k) _levelTables[size_t(k)]->SetComplete(_id < first || (_id == first && k < firstLevel));
}

// Runs towards the second stored place, while Init drew the first one. Groups below it are
// completed, its own group gets a height to stop at, and groups above it keep -50.
void LevelSelectionButton::AnimationFillProgress(const SelectButtonData& data, float fillTimeV, float fillTimeH, Pen& pen) {
  const UIProgressData& progress = *data.UIProgressData;
  const bool complete = _id < progress.SecondLevelHeadNum;
  float y = -50;
  if (_id == progress.SecondLevelHeadNum) {
    // Init left exactly the group's own buttons active, so counting them gives the number of
    // levels without reading the data again.
    const int steps = int(std::count_if(_levelTables.begin(), _levelTables.end(), [](LevelTable* t) { return t->GetNode().IsActiveSelf(); }));
    // The stop lies 130 above the button's middle: a button placed at 300 and 132 high has its
    // middle at 366, so the line ends at 496.
    if (steps > 0) y = _levelTables[size_t(std::clamp(progress.SecondLevelNum, 0, steps - 1))]->GetY() + 50 + 80;
  }
  _progressLine->PullUp(y, fillTimeV, fillTimeH, complete, pen, _levelTables, data);
}

void LevelSelectionButton::OpenLevel() { _closeImg->SetActive(false); }
void LevelSelectionButton::CloseLevel() { _closeImg->SetActive(true); }
// The veil's active state is the only record of the lock, so OpenLevel and CloseLevel have nothing
// else to keep in step.
bool LevelSelectionButton::IsLocked() const { return _closeImg->IsActiveSelf(); }

// One tween serves the lock and all level buttons of the row, so a new shake also ends one running
// on another node.
void LevelSelectionButton::ShakeLock(Node& what) {
  _shake.Kill(true);  // back in place first, so shakes never drift
  _shake = Tweens::ShakePosition(what, kShakeTime, {kShakeStrength, 0, 0}, kShakeVibrato, 0);
}

// Only the picture of the player's current group starts a game. A locked one shakes; the shore, an
// earlier group or a missing flow does nothing.
void LevelSelectionButton::ClickButton() {
  ScreenFlow* flow = GUIIniter::Flow();
  if (!_isBotItem && IsLocked()) {
    ShakeLock(*_lockIcon);
    return;
  }
  if (_isBotItem || !flow || _id != flow->GetHeadLevelDatas().CurrentHeadLevel) return;
  flow->RewriteUIUpdateData();
  flow->SetStartType(StartType::Normal);
  if (OnClickButton) OnClickButton();
  if (OnLoadRequestClick) OnLoadRequestClick(_assetId, _id, false, 0);
}

}  // namespace hl
