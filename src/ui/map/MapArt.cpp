/*
 * Draws the map's small pictures from distance functions, where a value below zero is inside the
 * shape. Taking the smaller of two distances joins shapes, the larger one keeps their overlap, and
 * subtracting a constant grows and rounds them. Each picture is stacked from back to front, so the
 * order of its layers matters. The set is put together once, on the first Get, with each picture
 * requested from BakedArt under its own key.
 */
#include "ui/map/MapArt.h"

#include <algorithm>
#include <cmath>

#include "engine/BakedArt.h"
#include "engine/Shapes.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

using namespace sdf;
using UiStyle::Rgb;
using Shape = SdfCanvas::Shape;

constexpr float kPi = 3.14159265f;
// A sticker's dark outline around every shape, so the pictures read on the
// light map and on the pictures alike.
constexpr float kOutline = 0.014f;
constexpr Color kOutlineInk = Rgb(58, 66, 86, 0.9f);
constexpr Color kDiscRim = Rgb(232, 224, 210);

// A colour lit from the top left and shaded towards the bottom right.
SdfCanvas::Paint Lit(Color c, float amount = 0.12f) {
  return [c, amount](Vec2 p, float) {
    // With an amount of 0.12 the top left corner (-0.5, 0.5) gets a factor of 1.12, the centre 1
    // and the bottom right corner 0.88. Brightened channels are capped at 1 below.
    const float k = 1 + amount * std::clamp(p.y * 1.5f - p.x * 0.5f, -1.0f, 1.0f);
    return Color{std::min(c.r * k, 1.0f), std::min(c.g * k, 1.0f), std::min(c.b * k, 1.0f), c.a};
  };
}

// Paints a slightly larger copy of the shape in ink. It has to come before the shape's own layers,
// which then leave only the rim visible. Callers pass the union of all parts, so no outline runs
// across the joints.
void Outlined(SdfCanvas& c, const Shape& s) {
  c.Layer([&](Vec2 p) { return s(p) - kOutline; }, kOutlineInk);
}

SpritePtr DrawPen() {
  SdfCanvas c(256);
  // Turns the tip's height from a scale starting at the bottom edge into one centred on the
  // picture. Every part is measured from it, so the whole pen moves with kPenTip.
  const float tip = MapArt::kPenTip - 0.5f;
  const Shape nib = [tip](Vec2 p) { return Polygon(p, {{0, tip}, {0.07f, tip + 0.2f}, {-0.07f, tip + 0.2f}}) - 0.008f; };
  const Shape grip = [tip](Vec2 p) {
    return Polygon(p, {{-0.07f, tip + 0.2f}, {0.07f, tip + 0.2f}, {0.085f, tip + 0.31f}, {-0.085f, tip + 0.31f}});
  };
  // The body begins at tip + 0.3, just under the grip's upper edge at tip + 0.31, so no gap opens
  // between them.
  const Shape body = [tip](Vec2 p) { return Box(p, {0, tip + 0.6f}, {0.085f, 0.3f}, 0.07f); };
  const Shape all = [=](Vec2 p) { return std::min({nib(p), grip(p), body(p)}); };
  Outlined(c, all);
  c.Layer(nib, Lit(UiStyle::kInk, 0.3f));
  // The nib's slit and breather hole catch the light.
  c.Layer([tip](Vec2 p) { return std::min(Segment(p, {0, tip + 0.03f}, {0, tip + 0.13f}, 0.006f), Circle(p, {0, tip + 0.14f}, 0.016f)); },
          Rgb(200, 206, 220));
  c.Layer(grip, Lit(UiStyle::kGold));
  c.Layer(body, Lit(UiStyle::kCoralLight));
  c.Layer([tip](Vec2 p) { return Box(p, {-0.035f, tip + 0.62f}, {0.016f, 0.22f}, 0.016f); }, Rgb(255, 255, 255, 0.45f));
  c.Layer([tip](Vec2 p) { return Box(p, {0, tip + 0.78f}, {0.088f, 0.022f}); }, Lit(UiStyle::kGold));
  // The clip.
  c.Layer([tip](Vec2 p) { return Box(p, {0.05f, tip + 0.72f}, {0.014f, 0.12f}, 0.012f); }, Rgb(242, 172, 34));
  return c.Finish("Pen");
}

// Both states share one geometry and differ in colours and shine, so swapping them never shifts
// the button.
SpritePtr DrawDisc(bool done) {
  SdfCanvas c(192);
  c.Layer([](Vec2 p) { return Circle(p, {0, -0.025f}, 0.465f); }, Rgb(58, 66, 86, 0.22f));
  const Color rim = done ? UiStyle::Darker(UiStyle::kGold, 0.18f) : kDiscRim;
  c.Layer([](Vec2 p) { return Circle(p, {0, 0.01f}, 0.46f); }, rim);
  const Color face = done ? UiStyle::kGold : UiStyle::kCard;
  // The face sits a little higher than the rim, which leaves 0.10 of rim below and 0.06 above and
  // makes the disc look raised.
  c.Layer([](Vec2 p) { return Circle(p, {0, 0.03f}, 0.38f); }, Lit(face, done ? 0.16f : 0.04f));
  // A soft shine on the upper left.
  c.Layer([](Vec2 p) { return std::max(Circle(p, {0, 0.03f}, 0.33f), -Circle(p, {0.09f, -0.06f}, 0.34f)); },
          Rgb(255, 255, 255, done ? 0.35f : 0.6f));
  return c.Finish(done ? "LevelDiscDone" : "LevelDisc");
}

SpritePtr DrawLock() {
  SdfCanvas c(192);
  const Shape shackle = [](Vec2 p) {
    // The absolute value turns the circle into a ring, and the second term keeps only its part
    // above 0.06. The legs carry on from there down to -0.06, behind the body, whose top is at
    // 0.05 and which is painted later.
    const float arc = std::max(std::fabs(Circle(p, {0, 0.06f}, 0.19f)) - 0.055f, 0.06f - p.y);
    const float legs = std::min(Segment(p, {-0.19f, 0.06f}, {-0.19f, -0.06f}, 0.055f), Segment(p, {0.19f, 0.06f}, {0.19f, -0.06f}, 0.055f));
    return std::min(arc, legs);
  };
  const Shape body = [](Vec2 p) { return Box(p, {0, -0.17f}, {0.3f, 0.22f}, 0.08f); };
  Outlined(c, [&](Vec2 p) { return std::min(shackle(p), body(p)); });
  c.Layer(shackle, Lit(Rgb(170, 176, 192), 0.2f));
  c.Layer(body, Lit(UiStyle::kGold));
  c.Layer([](Vec2 p) { return std::min(Circle(p, {0, -0.13f}, 0.055f), Polygon(p, {{-0.035f, -0.15f}, {0.035f, -0.15f}, {0.05f, -0.29f}, {-0.05f, -0.29f}})); },
          UiStyle::kInk);
  return c.Finish("Lock");
}

SpritePtr DrawFlag() {
  SdfCanvas c(192);
  const Shape pole = [](Vec2 p) { return Segment(p, {-0.12f, -0.47f}, {-0.12f, 0.42f}, 0.026f); };
  const Shape cloth = [](Vec2 p) {
    // A waving cloth: its edges bend with a sine.
    const float wave = 0.03f * std::sin((p.x + 0.1f) * 11);
    // Lowering the sampled point by the wave raises the cloth there by the same amount, at most
    // 0.03 either way. The cloth's left edge, 0.12 - 0.24 = -0.12, lies on the pole's centre line.
    return Box({p.x, p.y - wave}, {0.12f, 0.26f}, {0.24f, 0.14f}, 0.02f);
  };
  Outlined(c, [&](Vec2 p) { return std::min(pole(p), cloth(p)); });
  c.Layer(pole, Lit(UiStyle::kInk, 0.3f));
  c.Layer(cloth, Lit(UiStyle::kCoralLight));
  // Intersecting with the cloth keeps the emblem from spilling over its edge.
  c.Layer([&](Vec2 p) { return std::max(cloth(p), Circle(p, {0.12f, 0.26f}, 0.06f)); }, UiStyle::kCard);
  c.Layer([](Vec2 p) { return Circle(p, {-0.12f, 0.44f}, 0.045f); }, Lit(UiStyle::kGold));
  return c.Finish("Flag");
}

SpritePtr DrawBoat() {
  SdfCanvas c(256);
  const Shape hull = [](Vec2 p) { return Polygon(p, {{-0.44f, -0.1f}, {0.44f, -0.1f}, {0.3f, -0.32f}, {-0.32f, -0.32f}}) - 0.02f; };
  const Shape mast = [](Vec2 p) { return Box(p, {0.02f, 0.14f}, {0.016f, 0.26f}, 0.01f); };
  const Shape sail = [](Vec2 p) { return Polygon(p, {{0.06f, 0.38f}, {0.06f, -0.04f}, {0.36f, -0.04f}}) - 0.015f; };
  const Shape jib = [](Vec2 p) { return Polygon(p, {{-0.02f, 0.32f}, {-0.02f, -0.04f}, {-0.27f, -0.04f}}) - 0.015f; };
  const Shape pennant = [](Vec2 p) { return Polygon(p, {{0.03f, 0.42f}, {0.16f, 0.38f}, {0.03f, 0.34f}}); };
  Outlined(c, [&](Vec2 p) { return std::min({hull(p), mast(p), sail(p), jib(p), pennant(p)}); });
  c.Layer(mast, Rgb(150, 104, 70));
  c.Layer(sail, Lit(UiStyle::kCard, 0.05f));
  c.Layer(jib, Lit(Rgb(255, 222, 150), 0.05f));
  c.Layer(pennant, UiStyle::kCoralLight);
  // Painted after the mast, so that the hull covers the mast's foot, which reaches down to -0.12.
  c.Layer(hull, Lit(UiStyle::kSkyLight));
  // A stripe between -0.185 and -0.135, cut to the hull's slanted sides.
  c.Layer([&](Vec2 p) { return std::max(hull(p), std::fabs(p.y + 0.16f) - 0.025f); }, UiStyle::kCard);
  return c.Finish("Boat");
}

SpritePtr DrawWave() {
  SdfCanvas c(128);
  c.Layer([](Vec2 p) {
    // Each crest is the upper half of a ring, cut off at -0.18. The ring centres are 0.42 apart
    // with radii of 0.22, so the two crests run into each other near the middle.
    const float a = std::max(std::fabs(Circle(p, {-0.2f, -0.18f}, 0.22f)) - 0.045f, -0.18f - p.y + 0.0001f);
    const float b = std::max(std::fabs(Circle(p, {0.22f, -0.18f}, 0.22f)) - 0.045f, -0.18f - p.y + 0.0001f);
    return std::min(a, b);
  }, Color::White());
  return c.Finish("Wave");
}

// A cloud as a few merged puffs.
float Cloud(Vec2 p, Vec2 at, float s) {
  // The cloud is worked out in its own unscaled space, and the distance is multiplied back at the
  // end. Without that, the outline that DrawSun adds at scale 1.1 would be 0.0154 wide instead of
  // 0.014.
  const Vec2 q = (p - at) / s;
  float d = Box(q, {0, -0.05f}, {0.3f, 0.09f}, 0.09f);
  d = SmoothMin(d, Circle(q, {-0.12f, 0.05f}, 0.13f), 0.04f);
  d = SmoothMin(d, Circle(q, {0.08f, 0.09f}, 0.17f), 0.04f);
  return d * s;
}

SpritePtr DrawSun() {
  SdfCanvas c(256);
  const Vec2 centre{0.06f, 0.12f};
  const Shape rays = [centre](Vec2 p) {
    float d = 1;
    // Ten rays, one every 36 degrees. Their rounded inner ends reach in to 0.245, and the outlined
    // sun ends at 0.234, so a thin gap stays between them.
    for (int i = 0; i < 10; ++i) {
      const Vec2 dir{std::cos(i * kPi / 5), std::sin(i * kPi / 5)};
      d = std::min(d, Segment(p, centre + dir * 0.27f, centre + dir * 0.36f, 0.025f));
    }
    return d;
  };
  c.Layer(rays, Rgb(255, 206, 84));
  const Shape sun = [centre](Vec2 p) { return Circle(p, centre, 0.22f); };
  Outlined(c, sun);
  c.Layer(sun, Lit(UiStyle::kGold, 0.15f));
  // The cloud comes last, with a softer outline of its own, so it passes in front of the sun.
  const Shape cloud = [](Vec2 p) { return Cloud(p, {-0.12f, -0.14f}, 1.1f); };
  c.Layer([&](Vec2 p) { return cloud(p) - kOutline; }, Rgb(120, 150, 190, 0.5f));
  c.Layer(cloud, Lit(UiStyle::kCard, 0.06f));
  return c.Finish("Sun");
}

SpritePtr DrawBalloon() {
  SdfCanvas c(256);
  const Shape envelope = [](Vec2 p) {
    return SmoothMin(Circle(p, {0, 0.14f}, 0.28f), Polygon(p, {{-0.2f, 0.06f}, {0.2f, 0.06f}, {0.05f, -0.2f}, {-0.05f, -0.2f}}), 0.06f);
  };
  const Shape basket = [](Vec2 p) { return Box(p, {0, -0.36f}, {0.07f, 0.055f}, 0.015f); };
  const Shape ropes = [](Vec2 p) {
    return std::min(Segment(p, {-0.055f, -0.19f}, {-0.06f, -0.31f}, 0.008f), Segment(p, {0.055f, -0.19f}, {0.06f, -0.31f}, 0.008f));
  };
  Outlined(c, [&](Vec2 p) { return std::min({envelope(p), basket(p), ropes(p)}); });
  c.Layer(ropes, UiStyle::kInk);
  // Gores in three colours, narrowing towards the bottom like a real envelope.
  c.Layer(envelope, [](Vec2 p, float) {
    // Half the balloon's width at this height: 0.3 at the centre of the round part, about 0.195 at
    // -0.2. The 0.05 under the root keeps it from going negative far from the centre, where the
    // width stays at about 0.067 and the division below remains valid.
    const float width = std::max(0.3f * std::sqrt(std::max(1 - (p.y - 0.14f) * (p.y - 0.14f) / 0.2f, 0.05f)), 0.05f);
    // Maps the width to five bands: the middle, x = 0, gives 2.5 and so band 2. Three colours
    // repeat over them as coral, gold, sky, coral, gold. The clamp covers points beyond the
    // computed width.
    const int band = int(std::floor((p.x / width + 1) * 2.5f));
    const Color bands[3] = {UiStyle::kCoralLight, UiStyle::kGold, UiStyle::kSkyLight};
    return Lit(bands[std::clamp(band, 0, 4) % 3], 0.15f)(p, 0);
  });
  c.Layer([](Vec2 p) { return Box(p, {-0.1f, 0.24f}, {0.03f, 0.09f}, 0.03f); }, Rgb(255, 255, 255, 0.4f));
  c.Layer(basket, Lit(Rgb(176, 120, 74)));
  return c.Finish("Balloon");
}

}  // namespace

MapArt MapArt::Draw() {
  // The drawing function is passed on rather than called here. Each key must stay distinct, which
  // matters most for the two discs that share DrawDisc.
  const auto baked = [](const char* key, const std::function<SpritePtr()>& draw) {
    return BakedArt::Get(std::string("map/") + key, draw);
  };
  MapArt a;
  a.Pen = baked("Pen", DrawPen);
  a.LevelDisc = baked("LevelDisc", [] { return DrawDisc(false); });
  a.LevelDiscDone = baked("LevelDiscDone", [] { return DrawDisc(true); });
  a.Lock = baked("Lock", DrawLock);
  a.Flag = baked("Flag", DrawFlag);
  a.Boat = baked("Boat", DrawBoat);
  a.Wave = baked("Wave", DrawWave);
  a.Sun = baked("Sun", DrawSun);
  a.Balloon = baked("Balloon", DrawBalloon);
  return a;
}

const MapArt& MapArt::Get() {
  // A local static is initialised once, on first use, so every caller shares the same sprites and
  // the returned reference stays valid while the program runs.
  static const MapArt art = Draw();
  return art;
}

}  // namespace hl
