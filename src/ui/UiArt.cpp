#include "ui/UiArt.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace hl {
namespace {

constexpr float kPi = 3.14159265f;

float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }

// Signed distances in icon units (the icon spans -0.5..0.5, y up), negative inside.
float Circle(Vec2 p, Vec2 c, float r) { return (p - c).Length() - r; }

float Box(Vec2 p, Vec2 c, Vec2 half, float radius = 0) {
  const Vec2 q{std::fabs(p.x - c.x) - half.x + radius, std::fabs(p.y - c.y) - half.y + radius};
  const Vec2 out{std::max(q.x, 0.0f), std::max(q.y, 0.0f)};
  return std::min(std::max(q.x, q.y), 0.0f) + out.Length() - radius;
}

// A stroke from a to b with round ends, r its half width.
float Segment(Vec2 p, Vec2 a, Vec2 b, float r) {
  const Vec2 pa = p - a, ba = b - a;
  const float h = Clamp01(pa.Dot(ba) / ba.Dot(ba));
  return (pa - ba * h).Length() - r;
}

float Polyline(Vec2 p, const std::vector<Vec2>& v, float r) {
  float d = 1e9f;
  for (size_t i = 1; i < v.size(); ++i) d = std::min(d, Segment(p, v[i - 1], v[i], r));
  return d;
}

float Polygon(Vec2 p, const std::vector<Vec2>& v) {
  float d = (p - v[0]).Dot(p - v[0]);
  float s = 1;
  for (size_t i = 0, j = v.size() - 1; i < v.size(); j = i, ++i) {
    const Vec2 e = v[j] - v[i], w = p - v[i];
    const Vec2 b = w - e * Clamp01(w.Dot(e) / e.Dot(e));
    d = std::min(d, b.Dot(b));
    const bool c1 = p.y >= v[i].y, c2 = p.y < v[j].y, c3 = e.x * w.y > e.y * w.x;
    if ((c1 && c2 && c3) || (!c1 && !c2 && !c3)) s = -s;
  }
  return s * std::sqrt(d);
}

// A stroke along a circle from angle a0 to a1 (degrees, counter-clockwise).
float Arc(Vec2 p, Vec2 c, float radius, float a0, float a1, float r) {
  const Vec2 q = p - c;
  float a = std::atan2(q.y, q.x) * 180 / kPi;
  while (a < a0) a += 360;
  if (a <= a1) return std::fabs(q.Length() - radius) - r;
  auto at = [&](float deg) { return c + Vec2{std::cos(deg * kPi / 180), std::sin(deg * kPi / 180)} * radius; };
  return std::min((p - at(a0)).Length(), (p - at(a1)).Length()) - r;
}

std::vector<Vec2> StarPoints(int points, float outer, float inner) {
  std::vector<Vec2> v;
  for (int i = 0; i < points * 2; ++i) {
    const float r = i % 2 ? inner : outer, a = kPi / 2 + kPi * float(i) / float(points);
    v.push_back({r * std::cos(a), r * std::sin(a)});
  }
  return v;
}

Vec2 Turn(Vec2 p, float degrees) {
  const float a = degrees * kPi / 180;
  return {p.x * std::cos(a) - p.y * std::sin(a), p.x * std::sin(a) + p.y * std::cos(a)};
}

// An arrow head: a triangle with its tip at `tip`, pointing along `dir`.
float Head(Vec2 p, Vec2 tip, Vec2 dir, float length, float half) {
  const Vec2 d = dir / dir.Length(), n{-d.y, d.x}, base = tip - d * length;
  return Polygon(p, {tip, base + n * half, base - n * half});
}

using Sdf = std::function<float(Vec2)>;

// Straight-alpha layers painted over each other, edges smoothed from the distance.
class Painter {
 public:
  explicit Painter(int size) : size_(size), px_(size_t(size) * size) {}

  void Layer(const Sdf& sdf, const std::function<Color(Vec2)>& paint) {
    for (int y = 0; y < size_; ++y)
      for (int x = 0; x < size_; ++x) {
        const Vec2 p{(x + 0.5f) / size_ - 0.5f, 0.5f - (y + 0.5f) / size_};
        const float cover = Clamp01(0.5f - sdf(p) * size_);
        if (cover <= 0) continue;
        const Color c = paint(p);
        Over(px_[size_t(y) * size_ + x], c.WithAlpha(c.a * cover));
      }
  }
  void Layer(const Sdf& sdf, Color color) {
    Layer(sdf, [color](Vec2) { return color; });
  }

  SpritePtr Finish(std::string name) const {
    auto texture = std::make_shared<Texture>(size_, size_, name);
    for (size_t i = 0; i < px_.size(); ++i) texture->Pixels()[i] = Rgba8::From(px_[i]);
    texture->MarkDirty();
    return MakeSprite(std::move(texture), {0.5f, 0.5f}, 100, std::move(name));
  }

 private:
  static void Over(Color& dst, Color src) {
    const float a = src.a + dst.a * (1 - src.a);
    if (a <= 0) return;
    auto mix = [&](float s, float d) { return (s * src.a + d * dst.a * (1 - src.a)) / a; };
    dst = {mix(src.r, dst.r), mix(src.g, dst.g), mix(src.b, dst.b), a};
  }

  int size_;
  std::vector<Color> px_;
};

constexpr Color kWhite = Color::White();
constexpr Color kRim{0.74f, 0.74f, 0.74f, 1};   // under a tint: a darker edge of the colour
constexpr Color kDetail{0.4f, 0.4f, 0.4f, 1};  // under a tint: a deep shade of the colour
constexpr int kIcon = 128;

SpritePtr Single(const char* name, const Sdf& sdf, int size = kIcon) {
  Painter p(size);
  p.Layer(sdf, kWhite);
  return p.Finish(name);
}

// A shape with a darker rim, so a tinted goal icon still shows its edge.
void Rimmed(Painter& p, const Sdf& sdf, float rim = 0.05f) {
  p.Layer(sdf, kRim);
  p.Layer([&](Vec2 q) { return sdf(q) + rim; }, kWhite);
}

SpritePtr DrawGoalDot() {
  Painter p(kIcon);
  Rimmed(p, [](Vec2 q) { return Circle(q, {0, 0}, 0.44f); }, 0.07f);
  return p.Finish("GoalDot");
}

SpritePtr DrawGoalAnchor() {
  Painter p(kIcon);
  Rimmed(p, [](Vec2 q) { return Circle(q, {0, 0}, 0.46f); }, 0.06f);
  p.Layer(
      [](Vec2 q) {
        const float flukeL = Head(q, {-0.25f, -0.02f}, {-0.2f, 1}, 0.14f, 0.08f);
        const float flukeR = Head(q, {0.25f, -0.02f}, {0.2f, 1}, 0.14f, 0.08f);
        return std::min({std::fabs(Circle(q, {0, 0.24f}, 0.07f)) - 0.035f, Segment(q, {0, 0.17f}, {0, -0.29f}, 0.04f),
                         Segment(q, {-0.14f, 0.09f}, {0.14f, 0.09f}, 0.035f),
                         Arc(q, {0, -0.03f}, 0.25f, 195, 345, 0.04f), flukeL, flukeR});
      },
      kDetail);
  return p.Finish("GoalAnchor");
}

float Drop(Vec2 q) {
  const float round = Circle(q, {0, -0.12f}, 0.3f);
  const float tip = Polygon(q, {{0, 0.46f}, {-0.262f, 0.02f}, {0.262f, 0.02f}});
  return std::min(round, tip);
}

SpritePtr DrawGoalWater() {
  Painter p(kIcon);
  Rimmed(p, Drop, 0.06f);
  p.Layer([](Vec2 q) { return Arc(q, {0, -0.12f}, 0.17f, 200, 250, 0.035f); }, kRim);
  return p.Finish("GoalWater");
}

SpritePtr DrawGoalGlass() {
  Painter p(kIcon);
  Rimmed(p, [](Vec2 q) { return Box(q, {0, 0}, {0.4f, 0.4f}, 0.1f); }, 0.06f);
  p.Layer(
      [](Vec2 q) {
        return std::min(Segment(q, {-0.24f, 0.06f}, {0.06f, 0.3f}, 0.04f), Segment(q, {-0.24f, -0.14f}, {0.2f, 0.22f}, 0.025f));
      },
      kRim);
  return p.Finish("GoalGlass");
}

SpritePtr DrawMoves() {
  const std::vector<Vec2> dots{{-0.32f, -0.16f}, {0, 0.16f}, {0.32f, -0.16f}};
  return Single("Moves", [dots](Vec2 q) {
    float d = Polyline(q, dots, 0.05f);
    for (Vec2 c : dots) d = std::min(d, Circle(q, c, 0.14f));
    return d;
  });
}

SpritePtr DrawStar() {
  Painter p(256);
  const auto star = StarPoints(5, 0.45f, 0.21f);
  const Sdf shape = [star](Vec2 q) { return Polygon(q, star) - 0.035f; };
  p.Layer(shape, kRim);
  // Lit from above: the upper part shines, the lower half takes a soft shade.
  p.Layer([shape](Vec2 q) { return shape(q) + 0.045f; },
          [](Vec2 q) {
            const float k = 0.86f + 0.14f * Clamp01((q.y + 0.1f) * 4);
            return Color{k, k, k, 1};
          });
  return p.Finish("Star");
}

SpritePtr DrawBoostOne() {
  return Single("BoostOne", [](Vec2 q) {
    const Vec2 r = Turn(q, -35);
    return std::min(Box(r, {0, 0.2f}, {0.26f, 0.11f}, 0.04f), Segment(r, {0, 0.12f}, {0, -0.4f}, 0.055f));
  });
}

SpritePtr DrawBoostColor() {
  return Single("BoostColor", [](Vec2 q) {
    float d = Circle(q, {0, 0}, 0.19f);
    for (int i = 0; i < 8; ++i) {
      const Vec2 dir{std::cos(i * kPi / 4), std::sin(i * kPi / 4)};
      d = std::min(d, Segment(q, dir * 0.29f, dir * 0.42f, 0.045f));
    }
    return d;
  });
}

SpritePtr DrawBoostMix() {
  return Single("BoostMix", [](Vec2 q) {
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
    return std::max(body, -play);
  });
}

SpritePtr DrawRestart() {
  return Single("Restart", [](Vec2 q) {
    constexpr float a = 40 * kPi / 180;
    const Vec2 end{0.28f * std::cos(a), 0.28f * std::sin(a)};
    return std::min(Arc(q, {0, 0}, 0.28f, 40, 330, 0.065f), Head(q, end + Vec2{std::sin(a), -std::cos(a)} * 0.16f,
                                                                  {std::sin(a), -std::cos(a)}, 0.26f, 0.17f));
  });
}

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

SpritePtr DrawCheck() {
  return Single("Check", [](Vec2 q) { return Polyline(q, {{-0.26f, 0.02f}, {-0.08f, -0.18f}, {0.28f, 0.22f}}, 0.08f); });
}

SpritePtr DrawPoints() {
  const auto sparkle = StarPoints(4, 0.46f, 0.13f);
  return Single("Points", [sparkle](Vec2 q) { return Polygon(q, sparkle) - 0.02f; });
}

SpritePtr DrawBar() {
  const int w = UiArt::kBarW, h = UiArt::kBarH;
  auto texture = std::make_shared<Texture>(w, h, "Bar");
  const float r = h / 2.0f;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const float px = x + 0.5f, py = y + 0.5f;
      const float dx = std::max({r - px, 0.0f, px - (w - r)});
      const float d = std::sqrt(dx * dx + (py - r) * (py - r)) - r;
      texture->SetPixel(x, y, {255, 255, 255, uint8_t(std::lround(Clamp01(0.5f - d) * 255))});
    }
  return MakeSprite(std::move(texture), {0.5f, 0.5f}, 100, "Bar");
}

}  // namespace

const UiArt& UiArt::Get() {
  static const UiArt art = [] {
    UiArt a;
    a.GoalDot = DrawGoalDot();
    a.GoalAnchor = DrawGoalAnchor();
    a.GoalWater = DrawGoalWater();
    a.GoalGlass = DrawGoalGlass();
    a.Moves = DrawMoves();
    a.Points = DrawPoints();
    a.Star = DrawStar();
    a.Check = DrawCheck();
    a.BoostMix = DrawBoostMix();
    a.BoostOne = DrawBoostOne();
    a.BoostColor = DrawBoostColor();
    a.BoostLine = DrawBoostLine();
    a.Video = DrawVideo();
    a.Restart = DrawRestart();
    a.Back = Single("Back", [](Vec2 q) { return Arrow(q, 1); });
    a.Next = Single("Next", [](Vec2 q) { return Arrow(q, -1); });
    a.Home = DrawHome();
    a.Skip = DrawSkip();
    a.Bar = DrawBar();
    return a;
  }();
  return art;
}

}  // namespace hl
