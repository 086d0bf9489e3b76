#include "ui/GalleryView.h"

#include <algorithm>

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/Text.h"
#include "ui/GUIIniter.h"
#include "ui/SafeArea.h"
#include "ui/ScreenFlow.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelSelectionButton.h"
#include "ui/map/LoadGroupController.h"
#include "ui/map/MapArt.h"

namespace hl {
namespace {

constexpr Color kBackground = UiStyle::Rgb(244, 238, 224);
constexpr Vec2 kPlaySize{600, 176};
// The play button lives in a dock along the bottom of the safe area, and the
// map scrolls above it, so the button never covers a picture or a level.
constexpr float kDockHeight = 270;
// The play button's two places above the dock's bottom edge.
constexpr float kPlayUp = 135, kPlayDown = 118;
// The rows of the map are this wide; a narrower screen shrinks the whole map.
constexpr float kMapWidth = LevelSelectionButton::kWidth;
constexpr float kDockBelow = 600;
constexpr Color kDock = UiStyle::kPaper;

}  // namespace

// The map's room: from the dock up to the screen's top edge (the map may
// scroll under a notch, where nothing is tapped). On a screen narrower than
// the map's rows the map is scaled down and its rectangle grown to fill the
// room again.
class GalleryMapFit : public Component {
 public:
  explicit GalleryMapFit(Node& safeArea) : safe_(&safeArea) {}
  bool WantsUpdate() const override { return true; }
  void Update() override { Apply(); }
  void Apply() {
    ui::RectTransform& room = ui::RectTransform::Of(*GetNode().GetParent());
    const float bottom = ui::RectTransform::Of(*safe_).GetAnchorMin().y;
    if (room.GetAnchorMin().y != bottom) room.SetAnchors({0, bottom}, {1, 1});
    room.Sync();
    const Vec2 size = room.GetSize();
    if (size.x <= 0 || size.y <= 0) return;
    const float s = std::min(1.0f, size.x / kMapWidth);
    ui::RectTransform& rt = ui::RectTransform::Of(GetNode());
    if (rt.GetSizeDelta() != size / s) rt.SetSizeDelta(size / s);
    if (GetNode().GetLocalScale().x != s) GetNode().SetLocalScale({s, s, 1});
  }

 private:
  Node* safe_;
};

GalleryView& GalleryView::Create(Node& canvas, std::shared_ptr<const HeadLevelNumerationDataP> map,
                                 const BlackWhitePictureData& pictures) {
  using UiStyle::Box;
  const MapArt& art = MapArt::Get();
  Node& node = UiStyle::Fill(canvas, "GalleryView");
  GalleryView& view = node.AddComponent<GalleryView>();
  node.AddComponent<ui::Image>().SetColor(kBackground);

  // The corner pictures and, off the screen beside them, where they slide
  // to; made first, they stay behind the map's pictures and levels. The
  // balloon keeps below the safe area's top right corner, which is left to
  // the screen's own buttons.
  auto corner = [&](Node& parent, const char* name, Vec2 anchor, Vec2 at, float size) {
    return &ui::RectTransform::Of(Box(parent, name, anchor, anchor, at, {size, size}));
  };
  view._leftImgRT = corner(node, "Sun", {0, 1}, {-70, 30}, 300);
  view._targetLeftRT = corner(node, "SunAway", {0, 1}, {-330, 30}, 300);
  Node& back = UiStyle::Fill(node, "SafeBack");
  back.AddComponent<SafeArea>();
  view._rightImgRT = corner(back, "Balloon", {1, 1}, {-4, -250}, 210);
  view._targetRightRT = corner(back, "BalloonAway", {1, 1}, {240, -250}, 210);
  UiStyle::Icon(view._leftImgRT->GetNode(), art.Sun);
  UiStyle::Icon(view._rightImgRT->GetNode(), art.Balloon);

  Node& room = Box(node, "MapRoom", {0, 0}, {0.5f, 0}, {0, kDockHeight}, {0, -kDockHeight});
  ui::RectTransform::Of(room).SetAnchors({0, 0}, {1, 1});
  Node& mapNode = room.CreateChild("Map");
  view._mapFit = &mapNode.AddComponent<GalleryMapFit>(back);
  view._initOnStart = &InitOnStart::Create(mapNode, std::move(map), pictures);
  view._loadGroupController = &view._initOnStart->GetLoadGroupController();
  view._initOnStart->Subscribe(view);
  view._initOnStart->GetList()->SetStepListener([&view] { view.OnMapMoved(); });

  Node& safe = UiStyle::Fill(node, "SafeArea");
  safe.AddComponent<SafeArea>();
  // The dock reaches below the safe area to the screen's edge, and past its
  // sides; a soft edge above it parts it from the map.
  auto dockCard = [&](const char* name, float lift, Color color) {
    Node& n = Box(safe, name, {0.5f, 0}, {0.5f, 0}, {0, lift - kDockBelow}, {0, kDockHeight + kDockBelow});
    ui::RectTransform::Of(n).SetAnchors({0, 0}, {1, 0});
    ui::RectTransform::Of(n).SetSizeDelta({200, kDockHeight + kDockBelow});
    UiStyle::Card(n, color, UiStyle::kRadius * 2, true);
  };
  dockCard("DockEdge", 8, UiStyle::Rgb(58, 66, 86, 0.1f));
  dockCard("Dock", 0, kDock);
  view._upPlayBRT = &ui::RectTransform::Of(Box(safe, "PlayUp", {0.5f, 0}, {0.5f, 0.5f}, {0, kPlayUp}, {10, 10}));
  view._downPlayBRT = &ui::RectTransform::Of(Box(safe, "PlayDown", {0.5f, 0}, {0.5f, 0.5f}, {0, kPlayDown}, {10, 10}));
  view._playButton = &UiStyle::MakeButton(safe, "Play", {0.5f, 0}, {0, kPlayUp}, kPlaySize, UiStyle::kGreen, nullptr, "Level");
  view._playButtonRT = &ui::RectTransform::Of(view._playButton->GetNode());
  view._levelNum = view._playButton->GetNode().GetComponentInChildren<ui::Text>();
  view._levelNum->SetFontSize(UiStyle::kTitle);
  view._playButton->AddListener([&view] { view.PlayClick(); });
  // In the dock beside the play button: no level of the map ever scrolls under it.
  view._settingsButton =
      &UiStyle::MakeButton(safe, "Settings", {1, 0}, {-115, kPlayUp}, {140, 140}, UiStyle::kSky, UiArt::Get().Gear, {}, 0.75f);

  node.SetActive(false);
  return view;
}

const std::string& GalleryView::GetLevelNumText() const { return _levelNum->GetText(); }

void GalleryView::RecordPlaces() {
  // The places are read as laid out for the screen as it is now.
  for (Node* n = GetNode().GetParent(); n; n = n->GetParent())
    if (auto* canvas = n->GetComponent<ui::Canvas>()) {
      canvas->Layout();
      break;
    }
  for (ui::RectTransform* rt : {_leftImgRT, _rightImgRT, _targetLeftRT, _targetRightRT, _upPlayBRT, _downPlayBRT}) rt->Sync();
  _xStartPosLeft = _leftImgRT->GetNode().GetLocalPosition().x;
  _xStartPosRight = _rightImgRT->GetNode().GetLocalPosition().x;
  _yPlayButtonUp = _upPlayBRT->GetNode().GetLocalPosition().y;
  _yPlayButtonDown = _downPlayBRT->GetNode().GetLocalPosition().y;
  _isPlayButtonUp = true;
}

void GalleryView::Opened() {
  if (!_started) RecordPlaces();
  _mapFit->Apply();
  _started = true;
  SetUpPlayButton();
  _initOnStart->OnMapOpen();
}

void GalleryView::SetUpPlayButton() {
  // The number the map shows on the level Play starts.
  const ScreenFlow::Position at = GUIIniter::Flow() ? GUIIniter::Flow()->GetPlayPosition() : ScreenFlow::Position{};
  const auto& rows = _initOnStart->GetHeadLevelNumerationDataP().LevelNumsDatas;
  int levelNum = at.level + 1;
  if (at.group >= 0 && at.group < int(rows.size())) {
    const std::vector<int>& nums = rows[size_t(at.group)].LevelNums;
    if (at.level >= 0 && at.level < int(nums.size())) levelNum = nums[size_t(at.level)];
  }
  _levelNum->SetText("Level " + std::to_string(levelNum));
}

void GalleryView::PlayClick() {
  ScreenFlow* flow = GUIIniter::Flow();
  if (OnPlayClick) OnPlayClick();
  if (OnLoadLevel && flow) {
    const HeadLevelDatas& progress = flow->GetHeadLevelDatas();
    OnLoadLevel(std::string(ScreenFlow::kGroupAssetId), progress.CurrentHeadLevel, false, progress.CurrentSimpleLevel);
  }
  if (flow) flow->RewriteUIUpdateData();
}

void GalleryView::OnMapMoved() {
  if (_loadGroupController->PermitionScollTop()) EndCloseAnimation();
  else StartHideProgressAnimation();
  if (_loadGroupController->PermitDownPlayButton()) DownPlayButton();
  else UpPlayButton();
}

void GalleryView::StartHideProgressAnimation() {
  if (_isBannerActive) return;
  _hideProgressSequence.Kill();
  Sequence s = Tweens::NewSequence();
  s.Join(Tweens::MoveAxis(_leftImgRT->GetNode(), Axis::X, _targetLeftRT->GetNode().GetLocalPosition().x, kMoveTime, Space::Local).SetEase(Ease::Linear))
      .Join(Tweens::MoveAxis(_rightImgRT->GetNode(), Axis::X, _targetRightRT->GetNode().GetLocalPosition().x, kMoveTime, Space::Local).SetEase(Ease::Linear));
  s.SetTarget(GetNode());
  _hideProgressSequence = s;
  _isBannerActive = true;
}

void GalleryView::EndCloseAnimation() {
  if (!_isBannerActive) return;
  _hideProgressSequence.Kill();
  Sequence s = Tweens::NewSequence();
  s.Join(Tweens::MoveAxis(_leftImgRT->GetNode(), Axis::X, _xStartPosLeft, kMoveTime, Space::Local).SetEase(Ease::Linear))
      .Join(Tweens::MoveAxis(_rightImgRT->GetNode(), Axis::X, _xStartPosRight, kMoveTime, Space::Local).SetEase(Ease::Linear));
  s.SetTarget(GetNode());
  _hideProgressSequence = s;
  _isBannerActive = false;
}

void GalleryView::UpPlayButton() {
  if (_isPlayButtonUp) return;
  _playButtonMove.Kill();
  Node& button = _playButtonRT->GetNode();
  Sequence s = Tweens::NewSequence();
  s.Join(Tweens::MoveAxis(button, Axis::Y, _yPlayButtonUp, kMoveTime, Space::Local).SetEase(Ease::Linear))
      .Join(Tweens::Scale(button, {1, 1, 1}, kMoveTime).SetEase(Ease::Linear));
  s.SetTarget(GetNode());
  _playButtonMove = s;
  _isPlayButtonUp = true;
}

void GalleryView::DownPlayButton() {
  if (!_isPlayButtonUp) return;
  _playButtonMove.Kill();
  Node& button = _playButtonRT->GetNode();
  Sequence s = Tweens::NewSequence();
  s.Join(Tweens::MoveAxis(button, Axis::Y, _yPlayButtonDown, kMoveTime, Space::Local).SetEase(Ease::Linear))
      .Join(Tweens::Scale(button, {kDownScale, kDownScale, 1}, kMoveTime).SetEase(Ease::Linear));
  s.SetTarget(GetNode());
  _playButtonMove = s;
  _isPlayButtonUp = false;
}

}  // namespace hl
