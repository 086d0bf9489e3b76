#include "board/WaterArt.h"

#include <array>
#include <cmath>

#include "engine/BakedArt.h"
#include "engine/Shapes.h"

namespace hl {

namespace {

// A unit square whose corners (bottom-left, top-left, top-right,
// bottom-right) are either square or curved with half its width.
SpritePtr Shape(const char* name, std::array<bool, 4> curved) {
  SdfCanvas c;
  c.Layer([curved](Vec2 p) {
    const int corner = p.x < 0 ? (p.y < 0 ? 0 : 1) : (p.y < 0 ? 3 : 2);
    return sdf::Box(p, {}, {0.5f, 0.5f}, curved[size_t(corner)] ? 0.5f : 0);
  }, Color::White());
  return c.Finish(name);
}

SpritePtr MakeDrop() {
  SdfCanvas c;
  auto drop = [](Vec2 p) {
    const float ball = sdf::Circle(p, {0, -0.12f}, 0.3f);
    const float tip = sdf::Polygon(p, {{-0.26f, -0.02f}, {0.26f, -0.02f}, {0, 0.46f}});
    return sdf::SmoothMin(ball, tip, 0.05f);
  };
  // A darker rim keeps the drop readable over the picture's light parts.
  c.Layer(drop, Color{0.72f, 0.72f, 0.72f, 1});
  c.Layer([&](Vec2 p) { return drop(p) + 0.04f; }, Color::White());
  return c.Finish("WaterDrop", 0.6f);
}

}  // namespace

std::shared_ptr<const WaterArt> WaterArt::Make() {
  static const std::shared_ptr<const WaterArt> art = Draw();
  return art;
}

std::shared_ptr<const WaterArt> WaterArt::Draw() {
  const auto shape = [](const char* name, std::array<bool, 4> curved) {
    return BakedArt::Get(std::string("water/") + name, [=] { return Shape(name, curved); });
  };
  auto a = std::make_shared<WaterArt>();
  a->Square = shape("WaterSquare", {false, false, false, false});
  a->Circle = shape("WaterCircle", {true, true, true, true});
  a->OneRound = shape("WaterOneRound", {true, false, false, false});
  a->TwoRound = shape("WaterTwoRound", {true, true, false, false});
  a->Drop = BakedArt::Get("water/WaterDrop", MakeDrop);
  return a;
}

}  // namespace hl
