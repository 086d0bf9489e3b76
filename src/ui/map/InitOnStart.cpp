/*
 * Supplies the level map's scroll list with its items and starts the progress animation when the
 * map opens. The list counts items from the top while groups count from the bottom, with one extra
 * item below the first group, and ProvideData converts between the two. OnMapOpen copies the old
 * and new positions from the flow, refills the list around the old one, and then lets the progress
 * filler play the way to the new one. The items and the filler work from the same _uIProgressData,
 * which is brought level once the animation ends.
 */
#include "ui/map/InitOnStart.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/ui/RectTransform.h"
#include "ui/GUIIniter.h"
#include "ui/GalleryView.h"
#include "ui/ScreenFlow.h"
#include "ui/map/LevelSelectionButton.h"
#include "ui/map/LoadGroupController.h"
#include "ui/map/Pen.h"
#include "ui/map/ProgressFiller.h"

namespace hl {
namespace {

// The map's own ways into the level flow and the screens.
void OpenLoadingView() {
  // Without a GUIIniter a tap does nothing.
  if (GUIIniter* gui = GUIIniter::Instance) {
    gui->OpenLoadingView();
    gui->CloseGalleryView();
  }
}

void LoadLevel(const std::string& assetId, int id, bool lose, int currentStepId) {
  if (ScreenFlow* flow = GUIIniter::Flow()) flow->LoadLevel(assetId, id, lose, currentStepId);
}

// Where the first refill puts the top of the item above the first group.
constexpr float kContentOffset = 100;

}  // namespace

InitOnStart::InitOnStart(std::shared_ptr<const HeadLevelNumerationDataP> map,
                         const BlackWhitePictureData& pictures, ui::RecyclingScrollList& list)
    : _headLevelNumerationDataP(std::move(map)), _list(&list) {
  // Reads the layout through the member, because map has already been moved from.
  _progressLinesData = ProgressLinesData::Build(*_headLevelNumerationDataP, pictures);
  list.SetSource(this);
}

InitOnStart& InitOnStart::Create(Node& node, std::shared_ptr<const HeadLevelNumerationDataP> map,
                                 const BlackWhitePictureData& pictures) {
  auto& list = node.AddComponent<ui::RecyclingScrollList>();
  list.GetContent();  // the content first, so the pen above draws over the items
  size_t tables = 1;
  // The highest number of step positions in any row, and at least 1: rows with 3, 7 and 5 give 7.
  // Each item is created with that many, so it can show whichever group it is given.
  for (const LevelNumsData& row : map->LevelNumsDatas) tables = std::max(tables, row.StepLocalPositions.size());
  // The loop above has to run before this, since map is moved from here.
  InitOnStart& self = node.AddComponent<InitOnStart>(std::move(map), pictures, list);
  self.item = [tables](Node& parent) -> LevelSelectionButton& { return LevelSelectionButton::Create(parent, int(tables)); };
  self._loadGroupController = &node.AddComponent<LoadGroupController>(self, list);
  Node& filler = node.CreateChild("ProgressFiller");
  self._progressFiller = &filler.AddComponent<ProgressFiller>(self);
  self._progressFiller->Init(self._uIProgressData);
  return self;
}

void InitOnStart::Subscribe(GalleryView& gallery) {
  _gallery = &gallery;
  gallery.OnPlayClick = OpenLoadingView;
  gallery.OnLoadLevel = LoadLevel;
}

void InitOnStart::Init(int totalCount) {
  // Counts the bottom item too, so ten groups need 11. Stored before the list is told, because
  // ProvideData works out groups from it.
  _totalCount = totalCount;
  _list->SetTotalCount(totalCount);
}

void InitOnStart::OnMapOpen() {
  _loadGroupController->SetLastGroupRT(nullptr);
  // A reference to the shared data and not a copy, so the changes below reach the field itself.
  // Without a flow the earlier positions stay.
  UIProgressData& copy = _uIProgressData;
  if (ScreenFlow* flow = GUIIniter::Flow()) {
    const UIProgressData& stored = flow->GetUIProgressData();
    copy.FirstLevelHeadNum = stored.FirstLevelHeadNum;
    copy.FirstLevelNum = stored.FirstLevelNum;
    copy.SecondLevelHeadNum = stored.SecondLevelHeadNum;
    copy.SecondLevelNum = stored.SecondLevelNum;
  }
  // While this is set, CountStars leaves out the stars from the old position onwards, so they are
  // not shown ahead of the animation.
  copy.NeedAnim = true;
  _progressFiller->Init(copy);
  RefillCells(copy.FirstLevelHeadNum);
}

void InitOnStart::RefillCells(int index) { _routines.Start(RefilingCells(index)); }

// The list shows the first group one item below the top, so the line has
// room to climb on screen before the map scrolls along.
Routine InitOnStart::RefilingCells(int index) {
  co_await EndOfFrame{};
  // Asks for the item one above the group; for the topmost group that would fall before the list,
  // hence the limit at 0.
  const int start = std::max(ItemOfGroup(index + 1), 0);
  // Both numbers at zero mean the journey starts at the very first level. In that case the pen is
  // first prepared from the bottom item, and the animation follows from its callback.
  const bool begun = _uIProgressData.FirstLevelHeadNum != 0 || _uIProgressData.FirstLevelNum != 0;
  _list->RefillCells(start, begun ? kContentOffset : 0);
  // The gallery's buttons follow the map to where it now stands.
  if (_gallery) _gallery->OnMapMoved();
  if (begun) {
    GoToCurrentWithInTime();
    co_return;
  }
  // ProvideData records this when the bottom item is filled in. It is null if that item is not in
  // the list, and the animation then starts directly.
  if (ui::RectTransform* bottom = _loadGroupController->GetBptItemGropuRT())
    _progressFiller->GetCurrentPen().PrepareBotPen(bottom->GetNode(), [this] { GoToCurrentWithInTime(); });
  else
    GoToCurrentWithInTime();
}

void InitOnStart::ScrollToCurrent() {
  // The item above the player's group comes to the top, the group below it.
  _list->ScrollToIndex(std::max(ItemOfGroup(_uIProgressData.SecondLevelHeadNum + 1), 0), kScrollSpeed);
}

void InitOnStart::StopScroll() {
  // Also cancels a refill that is still waiting for the end of its frame.
  _routines.StopAll();
  _list->StopScroll();
}

void InitOnStart::GoToCurrentWithInTime() {
  const UIProgressData& p = _uIProgressData;
  // Equal positions mean there is no progress to show, so nothing is played.
  if (p.FirstLevelHeadNum != p.SecondLevelHeadNum || p.FirstLevelNum != p.SecondLevelNum) AnimationStar();
}

void InitOnStart::AnimationStar() {
  _list->SetActive(false);
  // On completion the old position takes the value of the new one, so the check in
  // GoToCurrentWithInTime finds nothing left to play.
  _progressFiller->StartAnimation([this] {
    _uIProgressData.FirstLevelHeadNum = _uIProgressData.SecondLevelHeadNum;
    _uIProgressData.FirstLevelNum = _uIProgressData.SecondLevelNum;
    // The flow's record too: the journey is shown once, not again each
    // time the gallery opens before the next level starts.
    if (ScreenFlow* flow = GUIIniter::Flow()) flow->RewriteUIUpdateData();
  });
}

// Gives one entry for each level of the group, 0 where no star is to be shown yet, and an empty
// list for a group outside the layout. With the position at group 2, level 3, group 1 shows its
// stars in full, group 2 those of levels 0 to 2, and group 3 none. Once NeedAnim is off, the
// position no longer matters.
std::vector<int> InitOnStart::CountStars(int group, int posGroup, int posLevel) const {
  const auto& rows = _headLevelNumerationDataP->LevelNumsDatas;
  std::vector<int> stars(group >= 0 && group < int(rows.size()) ? rows[size_t(group)].LevelNums.size() : 0, 0);
  if (!GUIIniter::Flow()) return stars;
  for (const HeadLevelData& record : GUIIniter::Flow()->GetHeadLevelDatas().GetHeadLevelDatas()) {
    if (record.GetHeadLevelNum() != group) continue;
    const auto& levels = record.GetSimpleLevelDatas();
    // Bounded by both sizes, as the saved record may hold fewer or more levels than the layout.
    for (size_t k = 0; k < stars.size() && k < levels.size(); ++k)
      if (group < posGroup || (group == posGroup && int(k) < posLevel) || !_uIProgressData.NeedAnim)
        stars[k] = levels[k].GetCountStar();
  }
  return stars;
}

Node& InitOnStart::GetObject(Node& parent, int) {
  LevelSelectionButton& b = item(parent);
  b.OnClickButton = OpenLoadingView;
  b.OnLoadRequestClick = LoadLevel;
  return b.GetNode();
}

void InitOnStart::ReturnObject(Node& node) {
  // The controller points at the bottom item, so it has to let go before the node is destroyed.
  if (node.GetComponent<LevelSelectionButton>() == _loadGroupController->GetBotLevelSelectionButton())
    _loadGroupController->SetBotItemGroupRT(nullptr, nullptr);
  // Items are not pooled: GetObject creates a new one each time.
  node.DestroyImmediate();
}

void InitOnStart::ProvideData(Node& node, int index) {
  LevelSelectionButton& b = *node.GetComponent<LevelSelectionButton>();
  // The row counted from the bottom. With a total of 11, index 10 gives 0, the bottom item; index
  // 9 gives 1, which is group 0; and index 0 gives 10, which is group 9.
  const int r = _totalCount - 1 - index;
  HL_LOG(Debug, "map: item " << index << " shows " << (r == 0 ? "the bottom" : "group " + std::to_string(r - 1)));
  if (r == 0) {
    b.SetBotItem(true);
    _loadGroupController->SetBotItemGroupRT(&b.GetBotItem(), &b);
    return;
  }
  b.SetBotItem(false);
  const int g = r - 1;
  // Compared by row and not by group, so the controller's number is one higher than the group's
  // index.
  if (r == _loadGroupController->GetCurrentLastLevel()) _loadGroupController->SetLastGroupRT(node.GetComponent<ui::RectTransform>());
  const auto& rows = _headLevelNumerationDataP->LevelNumsDatas;
  if (g >= int(rows.size())) return;  // the controller keeps the list inside the layout
  const LevelNumsData& d = rows[size_t(g)];
  SelectButtonData data;
  data.LevelNums = d.LevelNums;
  data.StepLocalPos = d.StepLocalPositions;
  data.Index = g;
  data.BgH = d.BgH;
  data.BgW = d.BgW;
  data.CellH = d.CellH;
  data.CellDirect = d.CellDirect;
  data.ContentShift = d.ContentShift;
  // Uses the same index as the layout row, so the lines must stay in step with the rows they were
  // built from.
  data.ProgressLineData = _progressLinesData.ProgressLineDatas[size_t(g)];
  data.BlackWhitePictures = data.ProgressLineData.BlackWhiteSprite;
  // Counted up to the old position, which leaves the newly won stars to the animation.
  data.CountStars = CountStars(g, _uIProgressData.FirstLevelHeadNum, _uIProgressData.FirstLevelNum);
  // Points at the shared field, so the item sees later changes of position, though data itself is
  // gone when this call returns.
  data.UIProgressData = &_uIProgressData;
  data.InitOnStart = this;
  b.ProvideData(data);
  // The filler gets the groups the journey passes through, both ends included: from group 2 to
  // group 3 it receives those two items.
  if (_uIProgressData.FirstLevelHeadNum <= g && g <= _uIProgressData.SecondLevelHeadNum) _progressFiller->AddLevelSelectionButton(b);
}

}  // namespace hl
