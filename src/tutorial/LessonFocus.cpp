/*
 * Show records the lit places, lays one veil square over each board place, sets the ring and
 * caption, and then asks CaptionScreenY for a free band of rows. The veil and ring nodes are made
 * once, kept, and only switched on or off afterwards. IsDimmed answers from _lit and _shown, the
 * same state that decides which squares are active. Set up the hint line before calling Show,
 * since the caption's place depends on its path and on which way its hand is turned.
 */
#include "tutorial/LessonFocus.h"

#include <algorithm>
#include <cmath>

#include "board/Board.h"
#include "engine/BakedArt.h"
#include "engine/Camera.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorLine.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// In front of a resting dot and its marks, behind a released dot on its way
// up and behind the hint line, which draws in a later order.
constexpr float kVeilZ = -0.045f;
constexpr float kVeilAlpha = 0.72f;

// Fetched on first use and then shared by every caller.
SpritePtr Ring() {
  static const SpritePtr ring = LessonFocus::DrawRing();
  return ring;
}

}  // namespace

// A band 0.05 to either side of a circle of radius 0.42, its alpha rising to full over 0.02 inside
// the edge: at radius 0.46 the distance is -0.01 and the alpha 0.5.
SpritePtr LessonFocus::DrawRing() {
  return BakedArt::Get("tutorial/Ring", [] {
    SdfCanvas canvas;
    canvas.Layer([](Vec2 p) { return std::abs(sdf::Circle(p, {0, 0}, 0.42f)) - 0.05f; },
                 [](Vec2, float d) { return Color{1, 1, 1, std::clamp(-d / 0.02f, 0.0f, 1.0f)}; });
    return canvas.Finish("LessonRing", 1.28f);
  });
}

// The component hangs on a named child of the hint line's node, so looking up that name finds the
// same one for the board each time.
LessonFocus& LessonFocus::Of(Board& board) {
  Node& line = board.GetTutorLine().GetNode();
  if (Node* found = line.Find("LessonFocus"))
    if (auto* focus = found->GetComponent<LessonFocus>()) return *focus;
  return line.CreateChild("LessonFocus").AddComponent<LessonFocus>(board);
}

// The map is indexed row first, so y goes before x.
Vec3 LessonFocus::PlaceOf(GridPos p) const { return _board->GetCellsPositonsMap()(p.y, p.x); }

// Measured between two neighbouring rows, or columns on a board one row high; a single place has
// no neighbour, so twice the board's offset stands in.
float LessonFocus::Pitch() const {
  if (_board->GetBoardHeight() > 1) return std::abs(PlaceOf({0, 1}).y - PlaceOf({0, 0}).y);
  if (_board->GetBoardWidth() > 1) return std::abs(PlaceOf({1, 0}).x - PlaceOf({0, 0}).x);
  return _board->GetOffset() * 2;
}

void LessonFocus::Show(const std::vector<GridPos>& lesson, std::optional<GridPos> focus, const std::string& caption,
                       bool dim) {
  const int w = _board->GetBoardWidth(), h = _board->GetBoardHeight();
  // _lit and _shown must be set before the veil loop, which calls IsDimmed. Without dim it returns
  // false for every place, so no square is shown.
  _lit = lesson;
  if (focus) _lit.push_back(*focus);
  _focus = focus;
  _shown = dim;
  const float pitch = Pitch();
  const SpritePtr white = Shapes::White();
  const Vec2 unit = white->SizeInUnits();
  // A square a place wide, edge to edge, so the veil reads as one sheet.
  for (Node* shade : _veil)
    if (shade) shade->SetActive(false);  // also those of a bigger board before
  // The list only grows. Squares are placed and scaled afresh on each call, so a slot can serve
  // another place when the board's width changes.
  if (_veil.size() < size_t(w * h)) _veil.resize(size_t(w * h), nullptr);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      Node*& shade = _veil[size_t(y * w + x)];
      if (!shade) {
        shade = &GetNode().CreateChild("Veil");
        shade->AddComponent<SpriteRenderer>(white).SetColor(UiStyle::kPaper.WithAlpha(kVeilAlpha));
      }
      const Vec3 at = PlaceOf({x, y});
      shade->SetWorldPosition({at.x, at.y, at.z + kVeilZ});
      shade->SetLocalScale({pitch / unit.x, pitch / unit.y, 1});
      shade->SetActive(IsDimmed({x, y}));
    }
  if (!_ring) {
    _ring = &GetNode().CreateChild("Ring");
    auto& r = _ring->AddComponent<SpriteRenderer>(Ring());
    r.SetColor(UiStyle::kCoral);
    // The ring lies at the veil's depth, so the higher order is what draws it on top.
    r.SetSortingOrder(1);
  }
  _ring->SetActive(dim && focus);
  if (focus) {
    const Vec3 at = PlaceOf(*focus);
    const float s = pitch * 1.1f / Ring()->SizeInUnits().x;
    _ring->SetWorldPosition({at.x, at.y, at.z + kVeilZ});
    _ring->SetLocalScale({s, s, 1});
  }
  // The text is set before CaptionScreenY reads the card's height.
  Tutorial::SetTopTutor(caption);
  GridPos anchor = focus ? *focus : GridPos{};
  if (!focus && !lesson.empty()) {
    // The middle row of the lesson's places.
    std::vector<int> rows;
    for (GridPos p : lesson) rows.push_back(p.y);
    std::sort(rows.begin(), rows.end());
    // Only the row matters to CaptionScreenY. Rows 0, 1, 1, 2, 4 give 1; with an even count the
    // upper of the two middle rows is taken.
    anchor = {lesson.front().x, rows[rows.size() / 2]};
  }
  Tutorial::SetTopTutorScreenY(caption.empty() ? std::nullopt : CaptionScreenY(_lit, anchor));
}

void LessonFocus::Hide() {
  _shown = false;
  _lit.clear();
  _focus.reset();
  Tutorial::SetTopTutor("");
  for (Node* shade : _veil)
    if (shade) shade->SetActive(false);
  // Null until the first Show, and Hide may come before that.
  if (_ring) _ring->SetActive(false);
}

bool LessonFocus::IsDimmed(GridPos p) const {
  return _shown && std::find(_lit.begin(), _lit.end(), p) == _lit.end();
}

// Slides the card up the board and keeps the cheapest centre that overlaps no taken span. With
// rows 80 apart, a card of 120 and only the row at 440 lit, 404 to 476 is taken; the nearest free
// centres are 340 and 540, and 540 wins because 340 costs an extra 80 for lying below. Without a
// camera, rows or a free band it returns nothing.
std::optional<float> LessonFocus::CaptionScreenY(const std::vector<GridPos>& lit, GridPos anchor) const {
  const Camera* camera = Camera::Main();
  const int h = _board->GetBoardHeight();
  if (!camera || h == 0) return std::nullopt;
  auto screenY = [&](int row) { return camera->WorldToScreenPoint(PlaceOf({0, row})).y; };
  const float low = screenY(0), high = screenY(h - 1);
  const float pitch = h > 1 ? (high - low) / float(h - 1) : Pitch();
  const float card = Tutorial::GetTopTutorScreenHeight();
  // The board's own rows, edge to edge: above them lies the picture, below the boost row.
  const float bottom = low - pitch / 2, top = high + pitch / 2;
  std::vector<std::pair<float, float>> taken;
  for (GridPos p : lit) {
    const float y = screenY(p.y);
    taken.emplace_back(y - pitch * 0.45f, y + pitch * 0.45f);
  }
  // The hint's hand draws under the screen's texts: keep clear of where it goes.
  const TutorLine& line = _board->GetTutorLine();
  // The hand's reach is counted in pitches, so it scales with the rows on screen.
  const float reach = TutorLine::HandReach() * pitch;
  auto hand = [&](float tip) {
    taken.push_back(line.IsHandTurned() ? std::pair{tip, tip + reach} : std::pair{tip - reach, tip});
  };
  if (line.IsActive()) {
    // The hand travels the whole path, so each row it visits blocks a span, not just the one where
    // it is now.
    for (GridPos p : line.GetCurrentPath()) hand(screenY(p.y));
    if (line.GetTapPoint()) hand(camera->WorldToScreenPoint(*line.GetTapPoint()).y);
  }
  const float target = screenY(anchor.y);
  std::optional<float> best;
  float bestCost = 0;
  // The extra 0.5 keeps rounding in the repeated steps from losing the topmost position.
  for (float c = bottom + card / 2; c <= top - card / 2 + 0.5f; c += pitch / 8) {
    const bool free = std::none_of(taken.begin(), taken.end(),
                                   [&](const auto& t) { return c - card / 2 < t.second && t.first < c + card / 2; });
    if (!free) continue;
    // Nearest the anchor; above it rather than below, where the hand hangs.
    const float cost = std::abs(c - target) + (c < target ? pitch : 0);
    // A strict comparison, so of equal costs the lower centre, met first, stays.
    if (!best || cost < bestCost) {
      best = c;
      bestCost = cost;
    }
  }
  return best;
}

}  // namespace hl
