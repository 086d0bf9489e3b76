#include "tutorial/TutorLine.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "engine/BakedArt.h"
#include "engine/LineRenderer.h"
#include "engine/Routines.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

namespace hl {

namespace {

constexpr float kHandPitches = 1.6f;  // the hand's height in cell pitches
// The tip of the index finger, where the hand points (sprite units).
constexpr Vec2 kTip{-0.1f, 0.455f};
constexpr float kHandBelowTip = 0.5f + kTip.y;  // of the hand's height

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// A pointing hand, each part outlined so the fingers read apart on any dot colour.
SpritePtr DrawHand() {
  using sdf::Box;
  using sdf::Segment;
  const Color skin{1, 0.96f, 0.9f, 1}, cuff{0.36f, 0.62f, 0.95f, 1}, ink{0.22f, 0.2f, 0.28f, 1};
  const std::pair<SdfCanvas::Shape, Color> parts[] = {
      {[](Vec2 p) { return Box(p, {0.1f, -0.37f}, {0.16f, 0.09f}, 0.04f); }, cuff},
      {[](Vec2 p) { return Box(p, {0.06f, -0.12f}, {0.18f, 0.17f}, 0.1f); }, skin},
      {[](Vec2 p) { return Segment(p, {0.2f, -0.11f}, {0.27f, -0.09f}, 0.065f); }, skin},
      {[](Vec2 p) { return Segment(p, {0.15f, -0.03f}, {0.22f, 0.0f}, 0.07f); }, skin},
      {[](Vec2 p) { return Segment(p, {0.07f, 0.03f}, {0.13f, 0.06f}, 0.075f); }, skin},
      {[](Vec2 p) { return Segment(p, {-0.06f, -0.12f}, {-0.2f, -0.01f}, 0.065f); }, skin},
      {[](Vec2 p) { return Segment(p, {-0.05f, 0.0f}, {kTip.x, kTip.y - 0.085f}, 0.085f); }, skin},
  };
  constexpr float kInk = 0.028f;
  SdfCanvas canvas;
  // A soft shadow under the whole hand, a little down and right.
  canvas.Layer(
      [&parts](Vec2 p) {
        float d = 1e9f;
        for (const auto& part : parts) d = std::min(d, part.first(p - Vec2{0.03f, -0.03f}));
        return d - 0.015f;
      },
      [](Vec2, float d) { return Color{0, 0, 0, 0.22f * Clamp01(-d / 0.03f)}; });
  for (const auto& part : parts)
    canvas.Layer(part.first, [fill = part.second, ink](Vec2, float d) { return d > -kInk ? ink : fill; });
  auto sprite = std::make_shared<Sprite>(*canvas.Finish("TutorHand", 1.28f));
  sprite->pivot = {0.5f + kTip.x, 0.5f + kTip.y};
  return SpritePtr(sprite);
}

// A soft rounded square, white, stretched over a traced loop.
SpritePtr DrawGlow() {
  SdfCanvas canvas;
  canvas.Layer([](Vec2 p) { return sdf::Box(p, {0, 0}, {0.46f, 0.46f}, 0.24f); },
               [](Vec2, float d) { return Color{1, 1, 1, Clamp01(-d / 0.08f)}; });
  return canvas.Finish("TutorGlow", 1.28f);
}

const TutorLine::Art& SharedArt() {
  static const TutorLine::Art art = TutorLine::DrawArt();
  return art;
}

}  // namespace

TutorLine::Art TutorLine::DrawArt() {
  return {BakedArt::Get("tutorial/Hand", DrawHand), BakedArt::Get("tutorial/Glow", DrawGlow)};
}

TutorLine::TutorLine(Board& board, LineRenderer& line, LineRenderer& outline, Node& hand, SpriteRenderer& highLine)
    : _board(&board),
      _lineREnderer(&line),
      _lineOutline(&outline),
      _hand(&hand),
      _lineMaterial(line.GetSharedMaterial()),
      _highLine(&highLine) {}

TutorLine& TutorLine::Create(Node& parent, Board& board) {
  Node& node = parent.CreateChild("TutorLine");
  // Over the dots but under their symbols, which stay readable through the
  // line: by distance, between a dot and its symbol; the edge behind the line.
  auto& outline = node.CreateChild("LineOutline").AddComponent<LineRenderer>();
  auto& line = node.CreateChild("Line").AddComponent<LineRenderer>();
  Node& hand = node.CreateChild("Hand");
  Node& handSprite = hand.CreateChild("Sprite");
  handSprite.SetLocalPosition({0, 0, -0.05f});  // over its own line
  handSprite.AddComponent<SpriteRenderer>(SharedArt().hand).SetSortingOrder(2);
  hand.SetActive(false);
  Node& glowNode = node.CreateChild("HighLine");
  auto& glow = glowNode.AddComponent<SpriteRenderer>(SharedArt().glow);
  glow.SetSortingOrder(-2);  // behind the dots, over the board's backlight
  glow.SetEnabled(false);
  return node.AddComponent<TutorLine>(board, line, outline, hand, glow);
}

void TutorLine::SetUpPath(const std::vector<GridPos>& path, bool round, const Grid<Vec3>& cellsPos) {
  _currentPath = path;
  _cellsPos = cellsPos;
  _round = round;
  const Cell* first = path.empty() ? nullptr : _board->GetCell(path.front().x, path.front().y);
  _pathColor = first ? first->GetColor() : Color::White();
  // Thin and see-through: a hint over the dots, not a cover on them.
  _lineMaterial->SetColor(_pathColor.WithAlpha(kLineAlpha));
  _lineOutline->GetMaterial().SetColor({_pathColor.r * 0.6f, _pathColor.g * 0.6f, _pathColor.b * 0.6f, kOutlineAlpha});
  // Sized to the board: well thinner than the chain's line, a hand of about one cell.
  const float pitch = _board->GetOffset() * 2;
  _lineREnderer->SetWidth(pitch * kLineWidth);
  _lineOutline->SetWidth(pitch * kOutlineWidth);
  // A cell is drawn at half the pitch, its symbol's distance with it.
  _lineREnderer->GetNode().SetLocalPosition({0, 0, kLineDepth * pitch / 2});
  _lineOutline->GetNode().SetLocalPosition({0, 0, kOutlineDepth * pitch / 2});
  SizeHand();
  _tapAt.reset();
  // A hand hanging under a bottom-row chain would cover the boost row: it
  // points down from above there.
  float lowest = 1e9f;
  for (size_t k = 0; k < path.size(); ++k) lowest = std::min(lowest, PointAt(k).y);
  const float bottomEdge = (cellsPos.Contains(0, 0) ? cellsPos(0, 0).y : lowest) - pitch / 2;
  TurnHand(!path.empty() && lowest - bottomEdge < kHandBelowTip * kHandPitches * pitch);
}

void TutorLine::SetUpTap(Vec3 world, bool fromAbove) {
  _currentPath.clear();
  _round = false;
  _tapAt = world + _offset;
  SizeHand();
  TurnHand(fromAbove);
}

float TutorLine::HandReach() { return kHandBelowTip * kHandPitches; }

void TutorLine::SizeHand() {
  const float s = kHandPitches * _board->GetOffset() * 2 / SharedArt().hand->SizeInUnits().y;
  _hand->SetLocalScale({s, s, 1});
}

void TutorLine::TurnHand(bool down) {
  _handTurned = down;
  _hand->SetLocalEuler({0, 0, down ? 180.0f : 0.0f});
}

void TutorLine::Active(bool value) {
  _active = value;
  // One trace at a time: starting again replaces the running one.
  _routines.Stop(_paintLine);
  Clear();
  if (value) _paintLine = _routines.Start(_tapAt ? Tap() : PaintLine());
  _hand->SetActive(value);
}

void TutorLine::Clear() {
  _lineREnderer->SetPositionCount(0);
  _lineOutline->SetPositionCount(0);
  _highLine->SetEnabled(false);
}

Vec3 TutorLine::PointAt(size_t k) const {
  const GridPos p = _currentPath[k];
  return (_cellsPos.Contains(p.y, p.x) ? _cellsPos(p.y, p.x) : Vec3{}) + _offset;
}

void TutorLine::PlaceHighLine() {
  Vec3 lo = PointAt(0), hi = lo;
  for (size_t k = 1; k < _currentPath.size(); ++k) {
    const Vec3 p = PointAt(k);
    lo = {std::min(lo.x, p.x), std::min(lo.y, p.y), lo.z};
    hi = {std::max(hi.x, p.x), std::max(hi.y, p.y), hi.z};
  }
  const float pitch = _board->GetOffset() * 2;
  const Vec2 unit = _highLine->GetSprite()->SizeInUnits();
  Node& glow = _highLine->GetNode();
  glow.SetWorldPosition({(lo.x + hi.x) / 2, (lo.y + hi.y) / 2, lo.z - _offset.z + 0.3f});
  glow.SetLocalScale({(hi.x - lo.x + pitch * 1.3f) / unit.x, (hi.y - lo.y + pitch * 1.3f) / unit.y, 1});
  _highLine->SetColor(_pathColor.WithAlpha(0.3f));
}

void TutorLine::FollowLine() {
  std::vector<Vec3> points = _lineREnderer->GetPositions();
  for (Vec3& p : points) p.z += 0.01f;
  _lineOutline->SetPositions(std::move(points));
}

Routine TutorLine::Tap() {
  const Vec3 at = *_tapAt;
  // Lifted a little against the way the finger points, then pressed in.
  const Vec3 lifted = at + Vec3{0, (_handTurned ? 1 : -1) * _board->GetOffset() * 0.6f, 0};
  while (_active) {
    for (float t = 0; t < 1; t += Time::DeltaTime() / 0.3f) {
      _hand->SetWorldPosition(Vec3::Lerp(lifted, at, Clamp01(t)));
      co_await NextFrame{};
    }
    _hand->SetWorldPosition(at);
    co_await WaitForSeconds{0.25f};
    for (float t = 0; t < 1; t += Time::DeltaTime() / 0.3f) {
      _hand->SetWorldPosition(Vec3::Lerp(at, lifted, Clamp01(t)));
      co_await NextFrame{};
    }
    co_await WaitForSeconds{0.3f};
  }
}

Routine TutorLine::PaintLine() {
  const size_t n = _currentPath.size();
  if (n == 0) co_return;
  while (_active) {
    Clear();
    _lineREnderer->SetPositions({PointAt(0)});
    _hand->SetWorldPosition(PointAt(0));
    for (size_t i = 1; i < n; ++i) {
      const Vec3 from = PointAt(i - 1), to = PointAt(i);
      const int last = _lineREnderer->GetPositionCount();
      _lineREnderer->SetPositionCount(last + 1);
      float t = 0;
      for (;;) {
        t += Time::DeltaTime() * _lineSpeed;
        const Vec3 at = Vec3::Lerp(from, to, Clamp01(t));
        _hand->SetWorldPosition(at);
        _lineREnderer->SetPosition(last, at);
        FollowLine();
        co_await NextFrame{};
        if (t >= 1) break;
      }
      if (i + 1 == n && _round) {
        PlaceHighLine();
        _highLine->SetEnabled(true);
        co_await WaitForSeconds{1.5f};
        _highLine->SetEnabled(false);
      }
    }
    // A breath with nothing shown, then the trace again.
    Clear();
    _hand->SetActive(false);
    co_await WaitForSeconds{0.4f};
    _hand->SetActive(_active);
  }
}

}  // namespace hl
