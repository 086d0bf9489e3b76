#include "board/GlassArt.h"

#include <algorithm>
#include <cmath>

#include "engine/BakedArt.h"
#include "engine/Shapes.h"

namespace hl {

namespace {

// A pane spans this much at scale 1: the board scales it by 3.3 half
// pitches, so it then covers its place.
constexpr float kPaneUnits = 2 / 3.3f;

float SdPane(Vec2 p) { return sdf::Box(p, {}, {0.47f, 0.47f}, 0.1f); }

float SdPath(Vec2 p, const std::vector<Vec2>& path, float width) {
  float d = 1;
  for (size_t i = 0; i + 1 < path.size(); ++i) d = std::min(d, sdf::Segment(p, path[i], path[i + 1], width));
  return d;
}

// Cracks running from one impact point to the rim; each stage adds two.
const std::vector<std::vector<Vec2>> kCracks = {
    {{0.08f, 0.05f}, {-0.1f, 0.16f}, {-0.2f, 0.13f}, {-0.47f, 0.3f}},
    {{0.08f, 0.05f}, {0.2f, -0.08f}, {0.18f, -0.22f}, {0.34f, -0.47f}},
    {{0.08f, 0.05f}, {0.26f, 0.2f}, {0.47f, 0.24f}},
    {{0.08f, 0.05f}, {-0.06f, -0.14f}, {-0.28f, -0.26f}, {-0.4f, -0.47f}},
};

// Stage `stage` of `stages`: the cracks spread evenly up to all of them.
SpritePtr MakePane(int stage, int stages) {
  const int all = int(kCracks.size());
  const int cracks = stage == 0 ? 0 : (stage * all + stages - 2) / (stages - 1);
  SdfCanvas c;
  // Translucent body, a clear rim and two glints: glass over the dot.
  c.Layer(SdPane, Color{1, 1, 1, 0.34f});
  c.Layer([](Vec2 p) { return std::fabs(SdPane(p) + 0.03f) - 0.025f; }, Color{1, 1, 1, 0.95f});
  c.Layer([](Vec2 p) { return sdf::Segment(p, {-0.33f, 0.12f}, {-0.12f, 0.33f}, 0.03f); }, Color{1, 1, 1, 0.8f});
  c.Layer([](Vec2 p) { return sdf::Segment(p, {-0.33f, -0.02f}, {-0.26f, 0.05f}, 0.022f); }, Color{1, 1, 1, 0.7f});
  for (int i = 0; i < cracks; ++i) {
    const auto& path = kCracks[size_t(i)];
    c.Layer([&](Vec2 p) { return std::max(SdPath(p, path, 0.02f), SdPane(p)); }, Color{0.3f, 0.34f, 0.4f, 0.85f});
    c.Layer([&](Vec2 p) { return std::max(SdPath(p, path, 0.008f), SdPane(p)); }, Color{1, 1, 1, 1});
  }
  if (cracks > 0) c.Layer([](Vec2 p) { return sdf::Circle(p, {0.08f, 0.05f}, 0.035f); }, Color{0.3f, 0.34f, 0.4f, 0.85f});
  return c.Finish("Glass" + std::to_string(stage), kPaneUnits);
}

SpritePtr MakeShard() {
  SdfCanvas c;
  auto shard = [](Vec2 p) { return sdf::Polygon(p, {{-0.3f, -0.36f}, {0.38f, -0.2f}, {0.06f, 0.42f}}); };
  c.Layer(shard, Color{0.55f, 0.6f, 0.68f, 1});
  c.Layer([&](Vec2 p) { return shard(p) + 0.05f; }, Color::White());
  return c.Finish("GlassShard", 0.6f);
}

}  // namespace

std::shared_ptr<const GlassArt> GlassArt::Make(int hits) {
  hits = std::clamp(hits, 1, kMaxHits);
  static std::shared_ptr<const GlassArt> made[kMaxHits + 1];
  std::shared_ptr<const GlassArt>& art = made[hits];
  if (!art) art = Draw(hits);
  return art;
}

std::shared_ptr<const GlassArt> GlassArt::Draw(int hits) {
  hits = std::clamp(hits, 1, kMaxHits);
  auto a = std::make_shared<GlassArt>();
  const std::string key = "glass/" + std::to_string(hits) + "/";
  for (int stage = 0; stage < hits; ++stage)
    a->Stages.push_back(BakedArt::Get(key + std::to_string(stage), [=] { return MakePane(stage, hits); }));
  a->Shard = BakedArt::Get("glass/Shard", MakeShard);
  return a;
}

}  // namespace hl
