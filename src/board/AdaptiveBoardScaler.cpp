/*
 * Works out where on the screen the picture and the board may stand, as world-space sizes and
 * centres. Create puts small marker rectangles under the canvas; CalculateBoarders lays the canvas
 * out, converts the markers to world points and derives both areas from them. That happens at
 * creation, on the first Update and whenever Tab is pressed. Apart from this, the class makes an
 * invisible button that counts quick taps and then calls _openCheatView.
 */
#include "board/AdaptiveBoardScaler.h"

#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SafeAreaFitter.h"

namespace hl {

AdaptiveBoardScaler::AdaptiveBoardScaler(Markers m, const MarkerLayout& layout)
    : _layout(layout),
      _topAd(m.top), _boatAd(m.boat), _leftAd(m.left), _rightAd(m.right), _midleAd(m.midle), _leftBAd(m.leftB),
      _rightBAd(m.rightB) {}

AdaptiveBoardScaler& AdaptiveBoardScaler::Create(Node& canvas, const MarkerLayout& layout) {
  Node& view = canvas.CreateChild("AdaptiveBoardScaler");
  ui::RectTransform::Of(view).Stretch();
  // The level screen's bars sit inside the safe area, so the areas between them do too.
  view.AddComponent<ui::SafeAreaFitter>();
  // Both anchors are the same point, so a marker keeps its size and sits at a fixed offset from
  // that point. Only its position is read later.
  auto marker = [&](const char* name, Vec2 anchor, Vec2 offset) {
    Node& n = view.CreateChild(name);
    ui::RectTransform& r = ui::RectTransform::Of(n);
    r.SetAnchors(anchor, anchor);
    r.SetSizeDelta({10, 10});
    r.SetAnchoredPosition(offset);
    return &r;
  };
  Markers m;
  // The layout's distances run inward from the edges, so top and right are negated: a boardSide of
  // 40 puts LeftB 40 right of the left edge and RightB 40 left of the right one.
  m.top = marker("Top", {0.5f, 1}, {0, -layout.top});
  m.boat = marker("Bottom", {0.5f, 0}, {0, layout.bottom});
  m.left = marker("Left", {0, 0.5f}, {layout.pictureSide, 0});
  m.right = marker("Right", {1, 0.5f}, {-layout.pictureSide, 0});
  m.midle = marker("Middle", {0.5f, 0.5f}, {0, layout.middle});
  m.leftB = marker("LeftB", {0, 0.5f}, {layout.boardSide, 0});
  m.rightB = marker("RightB", {1, 0.5f}, {-layout.boardSide, 0});
  AdaptiveBoardScaler& scaler = view.AddComponent<AdaptiveBoardScaler>(m, layout);
  scaler.CalculateBoarders();  // a level set up before the first frame finds its area
  return scaler;
}

void AdaptiveBoardScaler::Update() {
  if (!_started || Input::GetKeyDown(KeyTab)) CalculateBoarders();
  _started = true;
}

// Takes the marker's position as screen pixels and its depth as seen from the camera: a marker at
// z 0 and a camera at z -10 give 10. Without a main camera the position comes back unconverted.
Vec3 AdaptiveBoardScaler::ToWorld(const ui::RectTransform& marker) const {
  const Camera* camera = Camera::Main();
  const Vec3 screen = marker.GetNode().GetWorldPosition();
  if (!camera) return screen;
  return camera->ScreenToWorldPoint({screen.x, screen.y, screen.z - camera->GetNode().GetWorldPosition().z});
}

void AdaptiveBoardScaler::CalculateBoarders() {
  // The markers sit where the canvas last laid them out; lay it out for the
  // screen as it is now.
  for (Node* n = GetNode().GetParent(); n; n = n->GetParent())
    if (auto* canvas = n->GetComponent<ui::Canvas>()) {
      canvas->Layout();
      break;
    }
  _top = ToWorld(*_topAd);
  _boat = ToWorld(*_boatAd);
  _left = ToWorld(*_leftAd);
  _right = ToWorld(*_rightAd);
  _midle = ToWorld(*_midleAd);
  _leftB = ToWorld(*_leftBAd);
  _rightB = ToWorld(*_rightBAd);
  // The middle marker is the border both areas share. With top at y 6, middle at 1 and bottom at
  // -5, the picture is 5 high around 3.5 and the board 6 high around -2.
  _pictureW = _right.x - _left.x;
  _pictureH = _top.y - _midle.y;
  _pictureCenter = _midle + (_top - _midle) / 2;
  _boardW = _rightB.x - _leftB.x;
  _boardH = _midle.y - _boat.y;
  _boardCenter = _boat + (_midle - _boat) / 2;
}

ui::Button& AdaptiveBoardScaler::CreateCheatPanelButton(Node& parent) {
  // Over the level number on the level screen, over the map's sky in the
  // gallery: no other button sits there.
  Node& n = parent.CreateChild("CheatPanelButton");
  ui::RectTransform& r = ui::RectTransform::Of(n);
  r.SetAnchors({0.5f, 1}, {0.5f, 1});
  r.SetPivot({0.5f, 1});
  r.SetSizeDelta({240, 160});
  r.SetAnchoredPosition({});
  n.AddComponent<ui::Image>().SetColor(Color::Clear());
  _cheatPanelButton = &n.AddComponent<ui::Button>();
  // The listener holds this scaler, which must therefore outlive the button.
  _cheatPanelButton->AddListener([this] { ClickCheatButton(); });
  _currentClickCheatButton = 0;
  return *_cheatPanelButton;
}

// Counts taps that follow each other within _maxTimeBtwClick. Once the count stands at
// _needClickCheatButton, the next tap opens the view, however late it comes: with a need of 5 that
// is the sixth. Unscaled time keeps the gaps real when game time is slowed or stopped.
void AdaptiveBoardScaler::ClickCheatButton() {
  const float now = float(Time::UnscaledTimeSinceStart());
  if (_currentClickCheatButton == 0) {
    _currentClickCheatButton = 1;
    _timeLastClick = now;
    return;
  }
  if (_currentClickCheatButton < _needClickCheatButton && now - _timeLastClick <= _maxTimeBtwClick) {
    ++_currentClickCheatButton;
    _timeLastClick = now;
    return;
  }
  const bool reached = _currentClickCheatButton >= _needClickCheatButton;
  _currentClickCheatButton = 0;
  // A tap that came too late ends the run and does not count itself; the one after it starts a new
  // run at 1.
  if (!reached) {
    _timeLastClick = 0;
    return;
  }
  if (_openCheatView) _openCheatView();
}

}  // namespace hl
