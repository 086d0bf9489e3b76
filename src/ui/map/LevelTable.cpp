/*
 * Builds a level's round button, shows its number, stars and won state, and handles its tap. The
 * map row sets number, position, stars and ids each time it is filled, then calls SetDirection
 * once its content is turned. The won flag drives the disc's look and also stops the star
 * animation from running twice, whereas a tap ignores it and compares the button's ids with the
 * stored progress.
 */
#include "ui/map/LevelTable.h"

#include <tuple>

#include "engine/Ease.h"
#include "engine/Sequence.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/GUIIniter.h"
#include "ui/ScreenFlow.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"
#include "ui/map/MapArt.h"

namespace hl {
namespace {

constexpr float kStarSize = 46;
constexpr float kStarPop = 0.8f;
// The stars stand in an arc on the outer side of the disc, away from the
// picture; positions from the disc's bottom middle.
constexpr float kMiddle = LevelTable::kSize / 2;
// With a disc of 132 the middle is 66, so the stars stand at heights 110, 66 and 22, the centre
// one 16 further out. They are shown in this order, from the top down.
constexpr Vec2 kStarAt[LevelTable::kStars] = {{-90, kMiddle + 44}, {-106, kMiddle}, {-90, kMiddle - 44}};

}  // namespace

LevelTable& LevelTable::Create(Node& parent) {
  const MapArt& art = MapArt::Get();
  // Its position is its bottom middle: the map places buttons by their bottom.
  Node& node = UiStyle::Box(parent, "LevelTable", {0.5f, 0.5f}, {0.5f, 0}, {}, {kSize, kSize});
  LevelTable& table = node.AddComponent<LevelTable>();
  table._rectTransform = &ui::RectTransform::Of(node);
  table._defBg = art.LevelDisc;
  table._completeBg = art.LevelDiscDone;
  table._bgImage = &node.AddComponent<ui::Image>(art.LevelDisc);
  table._levelNumText = &UiStyle::Label(UiStyle::Fill(node, "Num"), "", 58, UiStyle::kInk);
  table._penPlace = &UiStyle::Box(node, "PenPlace", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {0, 0});
  for (int i = 0; i < kStars; ++i) {
    Node& star = UiStyle::Box(node, "Star" + std::to_string(i), {0.5f, 0}, {0.5f, 0.5f}, kStarAt[i], {kStarSize, kStarSize});
    UiStyle::Icon(star, UiArt::Get().Star, UiStyle::kGold);
    star.SetActive(false);
    table._stars.push_back(&star);
  }
  table._levelButton = &node.AddComponent<ui::Button>();
  table._levelButton->SetTargetGraphic(table._bgImage);
  table._levelButton->AddListener([&table] { table.LevelButtonClick(); });
  return table;
}

void LevelTable::SetLevelNum(int levelNum) { _levelNumText->SetText(std::to_string(levelNum)); }

void LevelTable::SetLocalPos(int y) {
  Vec3 p = GetNode().GetLocalPosition();
  p.y = float(y);
  GetNode().SetLocalPosition(p);
}

// The scale is reset because AnimationEnableStars shrinks stars to nothing before they pop, and a
// reused button could otherwise keep them so. A count above three shows three; zero or less shows
// none.
void LevelTable::SetCountStarts(int n) {
  for (int i = 0; i < int(_stars.size()); ++i) {
    _stars[size_t(i)]->SetLocalScale({1, 1, 1});
    _stars[size_t(i)]->SetActive(i < n);
  }
}

int LevelTable::GetShownStars() const {
  int n = 0;
  for (Node* s : _stars) n += s->IsActiveSelf();
  return n;
}

void LevelTable::SetLevelIdes(std::string assetId, int headLevelId, int levelId) {
  _assetId = std::move(assetId);
  _headLevelId = headLevelId;
  _levelId = levelId;
}

void LevelTable::SetDirection() {
  // A row drawn mirrored turns the number back, so the world never sees it
  // mirrored; the pen's place beside it too.
  const Mat34 m = GetNode().GetWorldMatrix();
  // A negative determinant of the x and y axes means the plane is flipped: a half turn about the
  // vertical axis makes x -1 and leaves y at 1, giving -1. The button's own matrix is read, not
  // the number's, so an earlier turn of the number does not affect the result.
  const bool mirrored = m.m[0][0] * m.m[1][1] - m.m[0][1] * m.m[1][0] < 0;
  for (Node* n : {&_levelNumText->GetNode(), _penPlace}) n->SetLocalEuler({0, mirrored ? 180.0f : 0.0f, 0});
}

void LevelTable::SetComplete(bool complete) {
  _complete = complete;
  _bgImage->SetSprite(complete ? _completeBg : _defBg);
  _levelNumText->SetColor(UiStyle::kInk);  // dark on the gold of a won level too
}

// The position is the bottom edge, so half the height is added: 300 becomes 366 for a disc of 132.
float LevelTable::GetY() const { return GetNode().GetLocalPosition().y + _rectTransform->GetHeight() / 2; }

// The stars are shrunk and the disc turns gold at once; only the pop waits for the delay. All
// stars share one start because they are joined, not appended.
void LevelTable::AnimationEnableStars(int countStar, float delay) {
  if (_complete) return;
  Sequence pop = Tweens::NewSequence();
  for (int i = 0; i < countStar && i < int(_stars.size()); ++i) {
    Node& star = *_stars[size_t(i)];
    star.SetLocalScale({0, 0, 1});
    star.SetActive(true);
    // Inside the loop on purpose of the count: with no stars to show, the button stays not won.
    SetComplete(true);
    pop.Join(Tweens::Scale(star, {1, 1, 1}, kStarPop).SetEase(Ease::OutBounce));
  }
  // One event for the whole group of stars, carrying the requested count, rather than one for each
  // star.
  if (countStar > 0 && !_stars.empty()) pop.InsertCallback(0, [countStar] { OnStarsPop.Invoke(countStar); });
  pop.SetTarget(GetNode()).SetDelay(delay);
}

// A later level only reports the tap and leaves the views alone. Otherwise the loading view
// replaces the gallery before the load is requested.
void LevelTable::LevelButtonClick() {
  ScreenFlow* flow = GUIIniter::Flow();
  bool won = false;
  if (flow) {
    const HeadLevelDatas& p = flow->GetHeadLevelDatas();
    // Pairs compare by group first, then by level. With (3, 2) stored, (3, 1) is won, (3, 2) is
    // the one to play and (4, 0) is locked. Once the content is finished, every level counts as
    // won.
    const auto here = std::tie(_headLevelId, _levelId);
    const auto stored = std::tie(p.CurrentHeadLevel, p.CurrentSimpleLevel);
    if (!flow->IsContentFinished() && here > stored) {
      if (OnLockedClick) OnLockedClick();
      return;
    }
    won = flow->IsContentFinished() || here < stored;
    flow->SetStartType(StartType::Normal);
  }
  if (GUIIniter* gui = GUIIniter::Instance) {
    gui->OpenLoadingView();
    gui->CloseGalleryView();
  }
  // The stored progress stays where it is: a replay's win only adds stars.
  if (won) flow->LoadFromeButton(_assetId, _headLevelId, _levelId);
  else if (OnLoadRequestClick) OnLoadRequestClick(_assetId, _headLevelId, false, _levelId);
  if (flow) flow->RewriteUIUpdateData();
}

}  // namespace hl
