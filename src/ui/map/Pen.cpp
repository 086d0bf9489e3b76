#include "ui/map/Pen.h"

#include "engine/Ease.h"
#include "engine/Screen.h"
#include "engine/Tweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiStyle.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/MapArt.h"

namespace hl {
namespace {

constexpr float kSize = 250;
// Where a pen stands on the start item before its first journey.
constexpr Vec3 kStartAt{250, 953, 0};
// Scrolling starts when the pen climbs past this part of the screen's
// height, and stops once the map has brought it down past the lower one.
constexpr float kScrollAbove = 0.6f, kStopBelow = 0.3f;

}  // namespace

Pen::Pen(InitOnStart& initOnStart) : _initOnStart(&initOnStart) {}

Pen& Pen::Create(Node& parent, InitOnStart& initOnStart) {
  Node& node = UiStyle::Box(parent, "Pen", {0.5f, 0.5f}, {0.5f, MapArt::kPenTip}, {}, {kSize, kSize});
  node.AddComponent<ui::Image>(MapArt::Get().Pen).SetRaycastTarget(false);
  Pen& pen = node.AddComponent<Pen>(initOnStart);
  pen._penImgRT = &ui::RectTransform::Of(node);
  node.SetLocalScale({kWritingScale, kWritingScale, 1});
  node.SetLocalEuler({0, 0, kWritingAngle});
  return pen;
}

void Pen::PreparePen(std::function<void()> callBack) {
  _preparePenSequence.Kill();
  Node& img = _penImgRT->GetNode();
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Scale(img, {kWritingScale, kWritingScale, 1}, 1))
      .Join(Tweens::Rotate(img, {0, 0, kWritingAngle}, 1))
      .Insert(1, Tweens::MoveAxis(img, Axis::Y, 190, 0.6f, Space::Local).SetRelative().SetEase(Ease::Linear));
  s.SetTarget(img).SetDelay(0.2f);
  if (callBack) s.OnComplete(std::move(callBack));
  _preparePenSequence = s;
}

void Pen::PrepareBotPen(Node& parent, std::function<void()> callBack) {
  Node& img = _penImgRT->GetNode();
  MoveUnder(parent, false);
  img.SetLocalPosition(kStartAt);
  img.SetLocalScale({1, 1, 1});
  img.SetLocalEuler({});
  PreparePen(std::move(callBack));
}

void Pen::ChangePosition(Vec3 position) {
  GetNode().SetWorldPosition(position);
  const float h = float(Screen::Height());
  if (!_isGAlleryMove && position.y > kScrollAbove * h) {
    _initOnStart->ScrollToCurrent();
    _isGAlleryMove = true;
  } else if (_isGAlleryMove && position.y < kStopBelow * h) {
    _initOnStart->StopScroll();
    _isGAlleryMove = false;
  }
}

void Pen::MoveUnder(Node& parent, bool keepWorld) {
  Node& n = GetNode();
  const Vec3 world = n.GetWorldPosition();
  n.SetParent(parent, keepWorld);
  // The new parent's anchor point is where the pen starts from, not a move of it.
  _penImgRT->Sync();
  if (keepWorld) n.SetWorldPosition(world);
}

void Pen::MovePen(Vec3 position) {
  _movePenSequence.Kill();
  _movePenSequence = Tweens::Move(_penImgRT->GetNode(), position, 1);
}

}  // namespace hl
