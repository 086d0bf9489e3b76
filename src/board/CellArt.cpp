/*
 * Paints the board's sprites from distance functions, negative inside a shape and positive
 * outside, on a canvas that runs from -0.5 to 0.5 on both axes with y upwards. Each drawing
 * function stacks layers from back to front and finishes them into one sprite. CellArt::Make asks
 * BakedArt for each picture by key and hands the drawing function over with it, so key and
 * function belong together. Block tiles are generated, not listed: one loop walks the neighbour
 * arrangements, and each tile's outline follows from its own.
 */
#include "board/CellArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "engine/BakedArt.h"
#include "engine/Shapes.h"

namespace hl {

namespace {

constexpr float kPi = 3.14159265f;
constexpr int kSize = 128;  // pixels across a sprite
// Dots and what stands in for them are drawn larger than a unit, so at the
// cell's scale (half the pitch) a dot spans about two thirds of the pitch.
constexpr float kDotUnits = 1.4f;
// Joined block tiles overlap a hair, so no seam of background shows between them.
constexpr float kBlockUnits = 1.02f;

using namespace sdf;
using Sdf = SdfCanvas::Shape;

// Hue counts in turns and wraps, so the negative angles of atan2 work: -0.25 becomes 0.75, then
// 4.5, which is sector 4 with f = 0.5. The % 6 catches a tiny negative hue that rounds up to a
// full turn.
Color Hsv(float h, float s, float v) {
  h = (h - std::floor(h)) * 6;
  int i = int(h) % 6;
  float f = h - std::floor(h), p = v * (1 - s), q = v * (1 - s * f), t = v * (1 - s * (1 - f));
  switch (i) {
    case 0: return {v, t, p, 1};
    case 1: return {q, v, p, 1};
    case 2: return {p, v, t, 1};
    case 3: return {p, q, v, 1};
    case 4: return {t, p, v, 1};
    default: return {v, p, q, 1};
  }
}

// Diameter 0.92 times kDotUnits gives 1.288 units, or 0.644 of the pitch at half-pitch scale.
constexpr float kDotRadius = 0.46f;
// Every dot has a darker edge of its own colour, so the palest dots still
// stand out from the paper: at this shade even a white dot's edge holds
// 3:1 against it.
constexpr float kEdgeWidth = 0.036f, kEdgeShade = 0.55f;

// A lit ball: the tint gives the colour, this gives the roundness.
Color BallShade(Vec2 p, float d) {
  // The highlight sits up and to the left and fades to nothing 0.6 away; at the dot's centre light
  // is about 0.62, so v is about 0.92.
  float light = Clamp01(1 - (p - Vec2{-0.15f, 0.17f}).Length() / 0.6f);
  float v = 0.8f + 0.2f * light;
  // Only the outermost 0.05 darkens, by up to 8% at the edge itself.
  v *= 1 - 0.08f * SmoothStep(-0.05f, 0, d);
  return {v, v, v, 1};
}

// The dark disc goes first and the ball, smaller by kEdgeWidth, covers all but a ring of it. Both
// are grey, so a tint colours edge and ball together.
SpritePtr MakeDot() {
  SdfCanvas c(kSize);
  c.Layer([](Vec2 p) { return Circle(p, {}, kDotRadius); }, Color{kEdgeShade, kEdgeShade, kEdgeShade, 1});
  c.Layer([](Vec2 p) { return Circle(p, {}, kDotRadius - kEdgeWidth); }, BallShade);
  return c.Finish("Dot", kDotUnits);
}

// Alpha is 1 out to radius 0.22 and 0 at 0.5; at 0.36 it is 0.5 to the power 1.3, about 0.41.
SpritePtr MakeHalo() {
  SdfCanvas c(kSize);
  c.Layer([](Vec2 p) { return Circle(p, {}, 0.5f); },
          // Full under the dot, soft beyond it, so a faint tint still reads as a glow.
          [](Vec2 p, float) { return Color{1, 1, 1, std::pow(Clamp01((0.5f - p.Length()) / 0.28f), 1.3f)}; });
  return c.Finish("Halo", kDotUnits);
}

// Joins the parts with min. Taking fabs of a circle's distance and subtracting a half width turns
// the disc into a ring.
float SdAnchor(Vec2 p) {
  float ring = std::fabs(Circle(p, {0, 0.2f}, 0.065f)) - 0.024f;
  float shaft = Box(p, {0, -0.03f}, {0.026f, 0.2f}, 0.01f);
  float bar = Box(p, {0, 0.08f}, {0.13f, 0.024f}, 0.012f);
  // The max cuts the big ring with a half plane, so only the part below y = -0.04 is left.
  float arc = std::max(std::fabs(Circle(p, {}, 0.21f)) - 0.027f, p.y + 0.04f);
  float barbs = std::min(Polygon(p, {{0.146f, -0.05f}, {0.266f, -0.05f}, {0.216f, 0.05f}}),
                         Polygon(p, {{-0.146f, -0.05f}, {-0.216f, 0.05f}, {-0.266f, -0.05f}}));
  return std::min({ring, shaft, bar, arc, barbs});
}

// A white mark with a faint dark rim, so it reads on light and dark dots alike.
void Mark(SdfCanvas& c, const Sdf& sdf, Color fill = Color::White()) {
  // The rim is the same shape grown by 0.022 and must be laid down before the fill, which would
  // otherwise be dimmed by it.
  c.Layer([&](Vec2 p) { return sdf(p) - 0.022f; }, Color{0, 0, 0, 0.28f});
  c.Layer(sdf, fill);
}

SpritePtr MakeAnchor() {
  SdfCanvas c(kSize);
  Mark(c, SdAnchor);
  return c.Finish("Anchor", kDotUnits);
}

// The point is divided by scale and the result multiplied back, so the distance stays in canvas
// units and edges keep their sharpness at any size.
float SdFlame(Vec2 p, float scale) {
  Vec2 q = p / scale;
  float ball = Circle(q, {0, -0.12f}, 0.2f);
  float tip = Polygon(q, {{-0.185f, -0.06f}, {0.185f, -0.06f}, {0.02f, 0.36f}});
  return SmoothMin(ball, tip, 0.06f) * scale;
}

SpritePtr MakeFire() {
  SdfCanvas c(kSize);
  c.Layer([](Vec2 p) { return Circle(p, {}, kDotRadius); }, [](Vec2 p, float d) {
    Color s = BallShade(p, d);
    return Color{0.82f * s.r, 0.24f * s.g, 0.12f * s.b, 1};
  });
  c.Layer([](Vec2 p) { return SdFlame(p, 1); }, Color{1, 0.58f, 0.12f, 1});
  // The inner flame reaches from about -0.25 to 0.13, inside the outer one's -0.32 to 0.36, so
  // orange shows all round it.
  c.Layer([](Vec2 p) { return SdFlame(p - Vec2{0, -0.07f}, 0.55f); }, Color{1, 0.92f, 0.45f, 1});
  return c.Finish("Fire", kDotUnits);
}

SpritePtr MakeUniversal() {
  SdfCanvas c(kSize);
  // The ring covers radii 0.34 to 0.46, so its outer edge matches that of an ordinary dot.
  c.Layer([](Vec2 p) { return std::fabs(p.Length() - 0.4f) - 0.06f; },
          [](Vec2 p, float) { return Hsv(std::atan2(p.y, p.x) / (2 * kPi), 0.7f, 1); });
  auto star = Star(5, 0.2f, 0.085f);
  Mark(c, [&](Vec2 p) { return Polygon(p, star); });
  return c.Finish("Universal", kDotUnits);
}

SpritePtr MakeEndMark() {
  SdfCanvas c(kSize);
  // The glow lies behind the star; halfway out, at 0.25, its alpha is 0.6 * 0.25 = 0.15.
  c.Layer([](Vec2 p) { return Circle(p, {}, 0.5f); },
          [](Vec2 p, float) { return Color{1, 0.97f, 0.75f, 0.6f * std::pow(Clamp01(1 - p.Length() / 0.5f), 2.0f)}; });
  auto star = Star(8, 0.48f, 0.18f);
  c.Layer([&](Vec2 p) { return Polygon(p, star); },
          [](Vec2 p, float) { return Color::Lerp({1, 1, 1, 1}, {1, 0.9f, 0.5f, 1}, Clamp01(p.Length() / 0.48f)); });
  return c.Finish("EndMark", kDotUnits);
}

SpritePtr MakeBoss() {
  SdfCanvas c(kSize);
  // The radius swings between 0.395 and 0.465 ten times a turn. The factor of the angle has to be
  // whole, or the outline would jump where atan2 passes from pi to -pi.
  const Sdf studs = [](Vec2 p) { return p.Length() - (0.43f + 0.035f * std::cos(10 * std::atan2(p.y, p.x))); };
  c.Layer(studs, Color{kEdgeShade, kEdgeShade, kEdgeShade, 1});
  c.Layer([&](Vec2 p) { return studs(p) + kEdgeWidth; }, BallShade);
  c.Layer([](Vec2 p) { return std::fabs(p.Length() - 0.3f) - 0.015f; }, Color{0, 0, 0, 0.25f});
  return c.Finish("Boss", kDotUnits);
}

// Distance to the quarter plane beyond a corner (x on the `sx` side of a, y on
// the `sy` side of b).
float SdQuarter(Vec2 p, float a, float b, float sx, float sy) {
  // The signs turn every corner into the same case. With a = b = 0.5 and both signs 1, point (0.7,
  // 0.6) gives -0.2 and -0.1, so -0.1 inside; point (0.2, 0.1) gives 0.3 and 0.4, so 0.5 from the
  // corner.
  float dx = (p.x - a) * -sx, dy = (p.y - b) * -sy;  // > 0 outside
  if (dx <= 0 && dy <= 0) return std::max(dx, dy);
  return Vec2{std::max(dx, 0.0f), std::max(dy, 0.0f)}.Length();
}

// A wall tile: it runs on into every neighbour that is a block, rounds its
// outer corners, and notches the inner corner where two joined sides meet
// around a free diagonal.
SpritePtr MakeBlockTile(const BlockSides& s, const std::string& name) {
  constexpr float m = 0.07f, rc = 0.16f, rf = 0.07f;
  // A slot holding 0 counts as a joined block; the four sides come first, the diagonals after
  // them.
  const bool left = s[0] == 0, up = s[1] == 0, right = s[2] == 0, down = s[3] == 0;
  // A free side stops at 0.43. A joined one runs to 0.7, past the canvas, so neither its edge nor
  // its lighter rim appears in the picture.
  const float l = left ? -0.7f : -0.5f + m, r = right ? 0.7f : 0.5f - m;
  const float b = down ? -0.7f : -0.5f + m, t = up ? 0.7f : 0.5f - m;
  // Corners in the neighbour order's diagonal slots: up-left, up-right, down-right, down-left.
  struct Corner { bool sideA, sideB; int diag; float sx, sy; };
  const Corner corners[4] = {{left, up, 4, -1, 1}, {up, right, 5, 1, 1}, {right, down, 6, 1, -1}, {down, left, 7, -1, -1}};
  auto sdf = [=](Vec2 p) {
    // Quadrants are taken about the box's own centre, which moves towards joined sides: with only
    // left joined it lies at x = -0.135.
    Vec2 c{(l + r) / 2, (b + t) / 2}, half{(r - l) / 2, (t - b) / 2};
    float sx = p.x < c.x ? -1.0f : 1.0f, sy = p.y < c.y ? -1.0f : 1.0f;
    bool convex = false;
    for (const Corner& k : corners)
      if (k.sx == sx && k.sy == sy) convex = !k.sideA && !k.sideB;
    // A corner is rounded only where both its sides are free; next to a joined side it stays
    // square, so the outline meets the neighbour's in a straight line.
    float d = Box(p, c, half, convex ? rc : 0);
    for (const Corner& k : corners)
      if (k.sideA && k.sideB && s[size_t(k.diag)] != 0) {
        // Since m equals rf, the quarter plane starts at 0.5 and grows by 0.07 to 0.43, in line
        // with the free edges of the adjoining tiles, with a rounded tip. Change m and rf together
        // to keep the tip there. The max with -notch then cuts it out.
        float notch = SdQuarter(p, k.sx * (0.5f - m + rf), k.sy * (0.5f - m + rf), k.sx, k.sy) - rf;
        d = std::max(d, -notch);
      }
    return d;
  };
  SdfCanvas c(kSize);
  // The body is the darker colour and the outermost 0.035 the lighter; along a notch d is the
  // notch's distance, so the rim follows it too.
  c.Layer(sdf, [](Vec2, float d) {
    return Color::Lerp({0.29f, 0.33f, 0.43f, 1}, {0.42f, 0.47f, 0.58f, 1}, SmoothStep(-0.06f, -0.035f, d));
  });
  return c.Finish(name, kBlockUnits);
}

// Writes 47 entries: 16 with all four sides joined into the exact table and 31 into the free one.
// The arrangement without neighbours comes first, and Make relies on that.
void MakeBlockTables(CellArt& art) {
  for (int edges = 0; edges < 16; ++edges) {
    const bool side[4] = {bool(edges & 1), bool(edges & 2), bool(edges & 4), bool(edges & 8)};
    // A diagonal matters only between two joined sides; it is then one of the
    // two, otherwise either.
    const int pairs[4][2] = {{0, 1}, {1, 2}, {2, 3}, {3, 0}};
    // Counts the corners between two joined sides; each doubles the number of tiles for this set
    // of sides.
    int open = 0;
    for (auto& pr : pairs) open += side[pr[0]] && side[pr[1]];
    for (int diag = 0; diag < (1 << open); ++diag) {
      BlockCellSprite entry;
      for (int i = 0; i < 4; ++i) entry.BlockSides[size_t(i)] = side[i] ? BlockCellSprite::kBlock : BlockCellSprite::kFree;
      // The bit advances only at such corners, so diag stays packed. With up, right and down
      // joined, bit 0 goes to slot 5 and bit 1 to slot 6, while slots 4 and 7 stay kEither.
      int bit = 0;
      for (int k = 0; k < 4; ++k) {
        int& slot = entry.BlockSides[size_t(4 + k)];
        if (side[pairs[k][0]] && side[pairs[k][1]])
          slot = (diag >> bit++) & 1 ? BlockCellSprite::kFree : BlockCellSprite::kBlock;
        else
          slot = BlockCellSprite::kEither;
      }
      // One digit per slot makes the name, and so the key, different for each entry; it needs slot
      // values from 0 to 9.
      std::string name = "Block";
      for (int v : entry.BlockSides) name += char('0' + v);
      // The sprite has to be fetched before the entry is moved into its table, as the drawing
      // function reads the entry's sides.
      entry.Sprite = BakedArt::Get("cell/" + name, [&] { return MakeBlockTile(entry.BlockSides, name); });
      (open == 4 ? art.BlockCellSprites : art.BlockCellSpritesFree).push_back(std::move(entry));
    }
  }
}

// Body, shading and lit strip share this outline, so a change here reaches both kinds of crate.
float SdCrate(Vec2 p) { return Box(p, {}, {0.44f, 0.44f}, 0.13f); }

// The rim is lighter than the body; the blend runs between 0.06 and 0.035 inside the edge.
Color CrateWood(Vec2 p, float d) {
  Color wood = Color::Lerp({0.55f, 0.36f, 0.2f, 1}, {0.8f, 0.58f, 0.35f, 1}, SmoothStep(-0.06f, -0.035f, d));
  float plank = std::min(std::fabs(p.y - 0.15f), std::fabs(p.y + 0.15f));
  if (plank < 0.012f && d < -0.06f) wood = {0.55f, 0.36f, 0.2f, 1};
  return wood;
}

void Cracks(SdfCanvas& c) {
  const std::vector<Vec2> crack{{-0.3f, 0.32f}, {-0.12f, 0.12f}, {-0.18f, -0.02f}, {0.05f, -0.2f}, {0.02f, -0.33f}};
  c.Layer([&](Vec2 p) { return Polyline(p, crack, 0.012f); }, Color{0.36f, 0.22f, 0.12f, 0.9f});
}

SpritePtr MakeDestructible() {
  SdfCanvas c(kSize);
  c.Layer(SdCrate, CrateWood);
  Cracks(c);
  return c.Finish("Destructible");
}

// Breaks only from its lit side, the bottom as drawn; the arrow points there.
SpritePtr MakeDestructibleWithDirect() {
  SdfCanvas c(kSize);
  c.Layer(SdCrate, CrateWood);
  // Intersecting with the crate keeps the strip, everything below y = -0.3, within the rounded
  // corners.
  c.Layer([](Vec2 p) { return std::max(SdCrate(p), p.y + 0.3f); }, Color{1, 0.86f, 0.42f, 1});
  Cracks(c);
  c.Layer([](Vec2 p) { return Polygon(p, {{-0.15f, 0.08f}, {0, -0.14f}, {0.15f, 0.08f}}); }, Color{0.42f, 0.25f, 0.1f, 1});
  return c.Finish("DestructibleWithDirect");
}

SpritePtr MakeBorder() {
  SdfCanvas c(kSize);
  c.Layer([](Vec2 p) { return Box(p, {}, {0.46f, 0.46f}, 0.1f); }, [](Vec2, float d) {
    return Color::Lerp({0.2f, 0.21f, 0.25f, 1}, {0.31f, 0.32f, 0.37f, 1}, SmoothStep(-0.05f, -0.03f, d));
  });
  c.Layer([](Vec2 p) { return std::fabs(Box(p, {}, {0.3f, 0.3f}, 0.06f)) - 0.014f; }, Color{0.47f, 0.49f, 0.55f, 1});
  // The rivets sit between the inner frame, which ends at 0.314, and the outer edge at 0.46.
  for (float x : {-0.36f, 0.36f})
    for (float y : {-0.36f, 0.36f})
      c.Layer([=](Vec2 p) { return Circle(p, {x, y}, 0.035f); }, Color{0.58f, 0.6f, 0.66f, 1});
  return c.Finish("Border");
}

SpritePtr MakeTeleport() {
  SdfCanvas c(kSize);
  auto mouth = [](Vec2 p) {
    Vec2 q = (p - Vec2{0, -0.4f});
    Vec2 n{q.x / 0.42f, q.y / 0.09f};
    // Scaled by the short half axis, so the distance is true straight up and down but too small
    // sideways; widths taken from it spread further at the ends.
    return (n.Length() - 1) * 0.09f;
  };
  c.Layer([&](Vec2 p) { return mouth(p) - 0.03f; }, Color{0.7f, 0.45f, 1, 0.45f});
  c.Layer(mouth, [](Vec2, float d) { return Color::Lerp({0.22f, 0.08f, 0.36f, 1}, {0.78f, 0.55f, 1, 1}, SmoothStep(-0.04f, 0, d)); });
  return c.Finish("Teleport");
}

SpritePtr MakeBacklight() {
  SdfCanvas c(kSize);
  // With the larger edge given first, alpha climbs inwards: 0 at the border, 1 from 0.1 inside.
  c.Layer([](Vec2 p) { return Box(p, {}, {0.48f, 0.48f}, 0.12f); },
          [](Vec2, float d) { return Color{1, 1, 1, SmoothStep(0, -0.1f, d)}; });
  return c.Finish("Backlight");
}

std::vector<SpritePtr> MakeSymbols() {
  // The position in this list is the symbol's number and part of its key, so reordering shapes
  // changes both.
  std::vector<Sdf> shapes = {
      [](Vec2 p) { return Polygon(p, {{0, 0.2f}, {-0.19f, -0.14f}, {0.19f, -0.14f}}); },
      [](Vec2 p) { return Box(p, {}, {0.14f, 0.14f}, 0.02f); },
      [](Vec2 p) { return std::fabs(p.Length() - 0.14f) - 0.045f; },
      [](Vec2 p) { return Polygon(p, {{0, 0.21f}, {-0.17f, 0}, {0, -0.21f}, {0.17f, 0}}); },
      [star = Star(5, 0.21f, 0.09f)](Vec2 p) { return Polygon(p, star); },
      [](Vec2 p) { return std::min(Box(p, {}, {0.19f, 0.055f}, 0.01f), Box(p, {}, {0.055f, 0.19f}, 0.01f)); },
      [](Vec2 p) {
        // Turning the point by 45 degrees makes a diagonal cross out of the plus shape.
        Vec2 q = Rotate(p, kPi / 4);
        return std::min(Box(q, {}, {0.2f, 0.05f}, 0.01f), Box(q, {}, {0.05f, 0.2f}, 0.01f));
      },
      [hex = Star(3, 0.18f, 0.18f, kPi / 6)](Vec2 p) { return Polygon(p, hex); },
      [](Vec2 p) { return std::min(Box(p, {0, 0.075f}, {0.17f, 0.04f}, 0.01f), Box(p, {0, -0.075f}, {0.17f, 0.04f}, 0.01f)); },
  };
  std::vector<SpritePtr> out;
  for (size_t i = 0; i < shapes.size(); ++i) {
    const std::string name = "Symbol" + std::to_string(i);
    out.push_back(BakedArt::Get("cell/" + name, [&] {
      SdfCanvas c(kSize);
      c.Layer(shapes[i], Color::White());
      return c.Finish(name, kDotUnits);
    }));
  }
  return out;
}

}  // namespace

Color CellArt::SymbolTint(Color dot) {
  // Weighs the channels by perceived brightness: yellow comes to 0.886 and gets the dark tint,
  // pure green to 0.587 and gets the light one.
  const float luma = 0.299f * dot.r + 0.587f * dot.g + 0.114f * dot.b;
  return luma > 0.62f ? Color{0, 0, 0, 0.45f} : Color{1, 1, 1, 0.75f};
}

std::shared_ptr<const CellArt> CellArt::Make() {
  auto art = std::make_shared<CellArt>();
  art->Dot = BakedArt::Get("cell/Dot", MakeDot);
  art->Halo = BakedArt::Get("cell/Halo", MakeHalo);
  art->AnchorMark = BakedArt::Get("cell/Anchor", MakeAnchor);
  art->FireMark = BakedArt::Get("cell/Fire", MakeFire);
  art->UniversalMark = BakedArt::Get("cell/Universal", MakeUniversal);
  art->EndMark = BakedArt::Get("cell/EndMark", MakeEndMark);
  art->Boss = BakedArt::Get("cell/Boss", MakeBoss);
  art->Destructible = BakedArt::Get("cell/Destructible", MakeDestructible);
  art->DestructibleWithDirect = BakedArt::Get("cell/DestructibleWithDirect", MakeDestructibleWithDirect);
  art->Border = BakedArt::Get("cell/Border", MakeBorder);
  art->Teleport = BakedArt::Get("cell/Teleport", MakeTeleport);
  art->Backlight = BakedArt::Get("cell/Backlight", MakeBacklight);
  MakeBlockTables(*art);
  // Needs the tables filled first.
  art->Block = art->BlockCellSpritesFree.front().Sprite;  // the tile with no neighbour
  art->Symbols = MakeSymbols();
  return art;
}

}  // namespace hl
