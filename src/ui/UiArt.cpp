/*
 * Draws the UI's icons in code and hands them out as one shared set. Each drawing function
 * describes its shape as a signed distance, negative inside: min joins parts, max with a negated
 * part cuts a hole, and adding or subtracting a constant shrinks or grows the outline. The shapes
 * go onto a square canvas as layers, later ones over earlier ones, and Finish turns the canvas
 * into a sprite. UiArt::Draw passes these functions to the baked art store as callbacks, and
 * UiArt::Get keeps the result of a single Draw.
 */
#include "ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/BakedArt.h"
#include "engine/Shapes.h"

namespace hl {
namespace {

constexpr float kPi = 3.14159265f;

using namespace sdf;
using Sdf = SdfCanvas::Shape;

// Icons are drawn on a canvas of this many pixels and shown at 100 a unit.
SpritePtr Finish(const SdfCanvas& canvas, int size, const char* name) { return canvas.Finish(name, size / 100.0f); }

constexpr Color kWhite = Color::White();
constexpr Color kRim{0.74f, 0.74f, 0.74f, 1};   // under a tint: a darker edge of the colour
constexpr Color kDetail{0.4f, 0.4f, 0.4f, 1};  // under a tint: a deep shade of the colour
// Finish divides the side by 100, so an icon of this size passes 1.28 on to the canvas. The star
// uses 256 instead.
constexpr int kIcon = 128;

// For icons of one flat white shape, which take a tint whole. Parts of such an icon can be told
// apart by gaps and holes alone, since there is no second shade.
SpritePtr Single(const char* name, const Sdf& sdf, int size = kIcon) {
  SdfCanvas p(size);
  p.Layer(sdf, kWhite);
  return Finish(p, size, name);
}

// A shape with a darker rim, so a tinted goal icon still shows its edge.
void Rimmed(SdfCanvas& p, const Sdf& sdf, float rim = 0.05f) {
  p.Layer(sdf, kRim);
  // Adding rim moves the outline inwards by that much, so the grey below stays visible as an edge.
  // A circle of radius 0.44 with a rim of 0.07 keeps a white disc of 0.37. The grey must go down
  // first or it would cover the white.
  p.Layer([&](Vec2 q) { return sdf(q) + rim; }, kWhite);
}

SpritePtr DrawGoalDot() {
  SdfCanvas p(kIcon);
  Rimmed(p, [](Vec2 q) { return Circle(q, {0, 0}, 0.44f); }, 0.07f);
  return Finish(p, kIcon, "GoalDot");
}

SpritePtr DrawGoalAnchor() {
  SdfCanvas p(kIcon);
  Rimmed(p, [](Vec2 q) { return Circle(q, {0, 0}, 0.46f); }, 0.06f);
  p.Layer(
      [](Vec2 q) {
        const float flukeL = Head(q, {-0.25f, -0.02f}, {-0.2f, 1}, 0.14f, 0.08f);
        const float flukeR = Head(q, {0.25f, -0.02f}, {0.2f, 1}, 0.14f, 0.08f);
        // The absolute value turns the filled circle into a ring: the distance to the line at
        // radius 0.07, less 0.035, leaves a band from 0.035 to 0.105. The arc is given in degrees,
        // and 195 to 345 passes through 270, the lowest point.
        return std::min({std::fabs(Circle(q, {0, 0.24f}, 0.07f)) - 0.035f, Segment(q, {0, 0.17f}, {0, -0.29f}, 0.04f),
                         Segment(q, {-0.14f, 0.09f}, {0.14f, 0.09f}, 0.035f),
                         Arc(q, {0, -0.03f}, 0.25f, 195, 345, 0.04f), flukeL, flukeR});
      },
      kDetail);
  return Finish(p, kIcon, "GoalAnchor");
}

float Drop(Vec2 q) {
  const float round = Circle(q, {0, -0.12f}, 0.3f);
  const float tip = Polygon(q, {{0, 0.46f}, {-0.262f, 0.02f}, {0.262f, 0.02f}});
  return std::min(round, tip);
}

SpritePtr DrawGoalWater() {
  SdfCanvas p(kIcon);
  Rimmed(p, Drop, 0.06f);
  // Shares the centre of the drop's round part and stays inside it, so the stroke follows the
  // curve at the lower left.
  p.Layer([](Vec2 q) { return Arc(q, {0, -0.12f}, 0.17f, 200, 250, 0.035f); }, kRim);
  return Finish(p, kIcon, "GoalWater");
}

SpritePtr DrawGoalGlass() {
  SdfCanvas p(kIcon);
  Rimmed(p, [](Vec2 q) { return Box(q, {0, 0}, {0.4f, 0.4f}, 0.1f); }, 0.06f);
  p.Layer(
      [](Vec2 q) {
        return std::min(Segment(q, {-0.24f, 0.06f}, {0.06f, 0.3f}, 0.04f), Segment(q, {-0.24f, -0.14f}, {0.2f, 0.22f}, 0.025f));
      },
      kRim);
  return Finish(p, kIcon, "GoalGlass");
}

SpritePtr DrawMoves() {
  const std::vector<Vec2> dots{{-0.32f, -0.16f}, {0, 0.16f}, {0.32f, -0.16f}};
  return Single("Moves", [dots](Vec2 q) {
    float d = Polyline(q, dots, 0.05f);
    // The chain's own corner points serve as the centres of the dots, so moving a point moves
    // both.
    for (Vec2 c : dots) d = std::min(d, Circle(q, c, 0.14f));
    return d;
  });
}

SpritePtr DrawStar() {
  SdfCanvas p(256);
  const auto star = Star(5, 0.45f, 0.21f);
  // Subtracting 0.035 pushes the outline outwards, which rounds the sharp points of the polygon.
  const Sdf shape = [star](Vec2 q) { return Polygon(q, star) - 0.035f; };
  p.Layer(shape, kRim);
  // Lit from above: the upper part shines, the lower half takes a soft shade.
  p.Layer([shape](Vec2 q) { return shape(q) + 0.045f; },
          [](Vec2 q, float) {
            // The shade runs from 0.86 at y = -0.1 and below to full white at y = 0.15 and above.
            // At y = 0 the clamped part is 0.4, which gives 0.916.
            const float k = 0.86f + 0.14f * Clamp01((q.y + 0.1f) * 4);
            return Color{k, k, k, 1};
          });
  // Must be the size the canvas was made with, as the sprite's scale is worked out from it.
  return Finish(p, 256, "Star");
}

SpritePtr DrawBoostOne() {
  return Single("BoostOne", [](Vec2 q) {
    // The point is turned instead of the shape, so the box and its handle can be laid out upright
    // and still tilt as one.
    const Vec2 r = Rotate(q, -35 * kPi / 180);
    return std::min(Box(r, {0, 0.2f}, {0.26f, 0.11f}, 0.04f), Segment(r, {0, 0.12f}, {0, -0.4f}, 0.055f));
  });
}

SpritePtr DrawBoostColor() {
  return Single("BoostColor", [](Vec2 q) {
    float d = Circle(q, {0, 0}, 0.19f);
    // Eight short rays, 45 degrees apart. They start at 0.29 from the centre, clear of the disc of
    // radius 0.19, so a gap shows between them.
    for (int i = 0; i < 8; ++i) {
      const Vec2 dir{std::cos(i * kPi / 4), std::sin(i * kPi / 4)};
      d = std::min(d, Segment(q, dir * 0.29f, dir * 0.42f, 0.045f));
    }
    return d;
  });
}

SpritePtr DrawBoostMix() {
  return Single("BoostMix", [](Vec2 q) {
    // The two lines mirror each other in y and cross at (-0.03, 0), halfway along their slanted
    // parts. A change to one needs the same change in the other with y negated.
    const float up = Polyline(q, {{-0.38f, -0.2f}, {-0.14f, -0.2f}, {0.08f, 0.2f}, {0.24f, 0.2f}}, 0.05f);
    const float down = Polyline(q, {{-0.38f, 0.2f}, {-0.14f, 0.2f}, {0.08f, -0.2f}, {0.24f, -0.2f}}, 0.05f);
    return std::min({up, down, Head(q, {0.44f, 0.2f}, {1, 0}, 0.22f, 0.13f), Head(q, {0.44f, -0.2f}, {1, 0}, 0.22f, 0.13f)});
  });
}

SpritePtr DrawBoostLine() {
  return Single("BoostLine", [](Vec2 q) {
    float d = std::min(Segment(q, {-0.28f, 0}, {0.28f, 0}, 0.05f), Segment(q, {0, -0.28f}, {0, 0.28f}, 0.05f));
    for (Vec2 dir : {Vec2{1, 0}, Vec2{-1, 0}, Vec2{0, 1}, Vec2{0, -1}}) d = std::min(d, Head(q, dir * 0.46f, dir, 0.2f, 0.13f));
    return d;
  });
}

SpritePtr DrawVideo() {
  return Single("Video", [](Vec2 q) {
    const float body = Box(q, {0, 0}, {0.44f, 0.32f}, 0.1f);
    const float play = Polygon(q, {{0.2f, 0}, {-0.12f, 0.18f}, {-0.12f, -0.18f}}) - 0.02f;
    // Cuts the triangle out of the box, so the play mark is a hole and needs no second colour.
    return std::max(body, -play);
  });
}

SpritePtr DrawRestart() {
  return Single("Restart", [](Vec2 q) {
    // The angle at which the arc below starts, in radians here and as 40 degrees there; both have
    // to change together. The head sits off that end and points along (sin a, -cos a), the
    // clockwise tangent, so it leads away from the stroke into the open gap between 330 and 40
    // degrees.
    constexpr float a = 40 * kPi / 180;
    const Vec2 end{0.28f * std::cos(a), 0.28f * std::sin(a)};
    return std::min(Arc(q, {0, 0}, 0.28f, 40, 330, 0.065f), Head(q, end + Vec2{std::sin(a), -std::cos(a)} * 0.16f,
                                                                  {std::sin(a), -std::cos(a)}, 0.26f, 0.17f));
  });
}

// Drawn pointing left, with its tip at x = -0.28. A dir of -1 mirrors x and makes it point right,
// which is why Back passes 1 and Next passes -1.
float Arrow(Vec2 q, float dir) {
  const Vec2 p{q.x * dir, q.y};
  return std::min({Segment(p, {-0.26f, 0}, {0.3f, 0}, 0.065f), Segment(p, {-0.28f, 0}, {-0.04f, 0.24f}, 0.065f),
                   Segment(p, {-0.28f, 0}, {-0.04f, -0.24f}, 0.065f)});
}

SpritePtr DrawHome() {
  return Single("Home", [](Vec2 q) {
    const float roof = Polygon(q, {{0, 0.4f}, {-0.42f, 0.02f}, {0.42f, 0.02f}}) - 0.03f;
    const float body = Box(q, {0, -0.17f}, {0.28f, 0.22f}, 0.04f);
    const float door = Box(q, {0, -0.27f}, {0.08f, 0.14f}, 0.03f);
    // The door is cut from the joined roof and body. It reaches a little below the body, so the
    // opening has no sill.
    return std::max(std::min(roof, body), -door);
  });
}

SpritePtr DrawSkip() {
  return Single("Skip", [](Vec2 q) {
    const float a = Polygon(q, {{-0.38f, 0.26f}, {-0.38f, -0.26f}, {-0.02f, 0}}) - 0.03f;
    const float b = Polygon(q, {{0.02f, 0.26f}, {0.02f, -0.26f}, {0.38f, 0}}) - 0.03f;
    return std::min(a, b);
  });
}

SpritePtr DrawGear() {
  return Single("Gear", [](Vec2 q) {
    const float r = std::sqrt(q.x * q.x + q.y * q.y);
    // The cosine peaks eight times a turn, giving eight teeth. Scaling by 2.5 and clamping
    // flattens the peaks and valleys and steepens the flanks, so the outer radius moves between
    // 0.27 and 0.39.
    const float teeth = std::clamp(std::cos(8 * std::atan2(q.y, q.x)) * 2.5f, -1.0f, 1.0f);
    const float outer = r - (0.33f + 0.06f * teeth);
    // Takes a round hole of radius 0.13 out of the middle.
    return std::max(outer, -(r - 0.13f));
  });
}

SpritePtr DrawCheck() {
  return Single("Check", [](Vec2 q) { return Polyline(q, {{-0.26f, 0.02f}, {-0.08f, -0.18f}, {0.28f, 0.22f}}, 0.08f); });
}

SpritePtr DrawPoints() {
  const auto sparkle = Star(4, 0.46f, 0.13f);
  return Single("Points", [sparkle](Vec2 q) { return Polygon(q, sparkle) - 0.02f; });
}

// A corner radius of half the height, 22, makes the ends half circles. The win view sizes its
// track from the same two constants, so the bar is shown at its drawn proportions.
SpritePtr DrawBar() { return Shapes::RoundedBox(UiArt::kBarW, UiArt::kBarH, UiArt::kBarH / 2.0f, "Bar"); }

}  // namespace

UiArt UiArt::Draw() {
  // The key identifies the icon in the baked art, under the "ui/" prefix, so two icons must not
  // share one.
  const auto baked = [](const char* key, const std::function<SpritePtr()>& draw) {
    return BakedArt::Get(std::string("ui/") + key, draw);
  };
  UiArt a;
  a.GoalDot = baked("GoalDot", DrawGoalDot);
  a.GoalAnchor = baked("GoalAnchor", DrawGoalAnchor);
  a.GoalWater = baked("GoalWater", DrawGoalWater);
  a.GoalGlass = baked("GoalGlass", DrawGoalGlass);
  a.Moves = baked("Moves", DrawMoves);
  a.Points = baked("Points", DrawPoints);
  a.Star = baked("Star", DrawStar);
  a.Check = baked("Check", DrawCheck);
  a.BoostMix = baked("BoostMix", DrawBoostMix);
  a.BoostOne = baked("BoostOne", DrawBoostOne);
  a.BoostColor = baked("BoostColor", DrawBoostColor);
  a.BoostLine = baked("BoostLine", DrawBoostLine);
  a.Video = baked("Video", DrawVideo);
  a.Restart = baked("Restart", DrawRestart);
  a.Back = baked("Back", [] { return Single("Back", [](Vec2 q) { return Arrow(q, 1); }); });
  a.Next = baked("Next", [] { return Single("Next", [](Vec2 q) { return Arrow(q, -1); }); });
  a.Home = baked("Home", DrawHome);
  a.Skip = baked("Skip", DrawSkip);
  a.Gear = baked("Gear", DrawGear);
  a.Bar = baked("Bar", DrawBar);
  return a;
}

const UiArt& UiArt::Get() {
  // A function static is set up once, on the first call, which therefore bears the cost of the
  // whole set. Later calls return the same object.
  static const UiArt art = Draw();
  return art;
}

}  // namespace hl
