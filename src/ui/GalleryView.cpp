#include "ui/GalleryView.h"

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RecyclingScrollList.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LoadGroupController.h"
#include "ui/map/MapArt.h"

namespace hl {
namespace {

constexpr Color kBackground = UiStyle::Rgb(244, 238, 224);
constexpr Vec2 kPlaySize{600, 176};
// The play button's two places above the screen's bottom edge.
constexpr float kPlayUp = 250, kPlayDown = 130;

}  // namespace

GalleryView& GalleryView::Create(Node& canvas, std::shared_ptr<const HeadLevelNumerationDataP> map,
                                 const BlackWhitePictureData& pictures) {
  using UiStyle::Box;
  const MapArt& art = MapArt::Get();
  Node& node = UiStyle::Fill(canvas, "GalleryView");
  GalleryView& view = node.AddComponent<GalleryView>();
  node.AddComponent<ui::Image>().SetColor(kBackground);

  Node& mapNode = UiStyle::Fill(node, "Map");
  view._initOnStart = &InitOnStart::Create(mapNode, std::move(map), pictures);
  view._loadGroupController = &view._initOnStart->GetLoadGroupController();
  view._initOnStart->Subscribe(view);
  view._initOnStart->GetList()->SetStepListener([&view] { view.OnMapMoved(); });

  // The corner pictures and, off the screen beside them, where they slide to.
  auto corner = [&](const char* name, Vec2 anchor, Vec2 at, float size) {
    return &ui::RectTransform::Of(Box(node, name, anchor, anchor, at, {size, size}));
  };
  view._leftImgRT = corner("Sun", {0, 1}, {-70, 30}, 300);
  view._targetLeftRT = corner("SunAway", {0, 1}, {-330, 30}, 300);
  view._rightImgRT = corner("Balloon", {1, 1}, {-4, -30}, 210);
  view._targetRightRT = corner("BalloonAway", {1, 1}, {240, -30}, 210);
  UiStyle::Icon(view._leftImgRT->GetNode(), art.Sun);
  UiStyle::Icon(view._rightImgRT->GetNode(), art.Balloon);

  view._upPlayBRT = &ui::RectTransform::Of(Box(node, "PlayUp", {0.5f, 0}, {0.5f, 0.5f}, {0, kPlayUp}, {10, 10}));
  view._downPlayBRT = &ui::RectTransform::Of(Box(node, "PlayDown", {0.5f, 0}, {0.5f, 0.5f}, {0, kPlayDown}, {10, 10}));
  view._playButton = &UiStyle::MakeButton(node, "Play", {0.5f, 0}, {0, kPlayUp}, kPlaySize, UiStyle::kGreen, nullptr, "Level");
  view._playButtonRT = &ui::RectTransform::Of(view._playButton->GetNode());
  view._levelNum = view._playButton->GetNode().GetComponentInChildren<ui::Text>();
  view._levelNum->SetFontSize(UiStyle::kTitle);
  view._playButton->AddListener([&view] { view.PlayClick(); });
  // Over the corner picture: the map scrolls under it, the gear stays.
  view._settingsButton = &UiStyle::MakeButton(node, "Settings", {1, 1}, {-95, -95}, {130, 130}, UiStyle::kSky, UiArt::Get().Gear, {}, 0.75f);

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
  _started = true;
  SetUpPlayButton();
  _initOnStart->OnMapOpen();
}

void GalleryView::SetUpPlayButton() {
  const int levelNum = GameEntryPoint::Instance ? GameEntryPoint::Instance->GetHeadLevelDatas().CurrentLevelNum : 0;
  _levelNum->SetText("Level " + std::to_string(levelNum));
}

void GalleryView::PlayClick() {
  GameEntryPoint* flow = GameEntryPoint::Instance;
  if (OnPlayClick) OnPlayClick();
  if (OnLoadLevel && flow) {
    const HeadLevelDatas& progress = flow->GetHeadLevelDatas();
    OnLoadLevel(std::string(GameEntryPoint::kGroupAssetId), progress.CurrentHeadLevel, false, progress.CurrentSimpleLevel);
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
