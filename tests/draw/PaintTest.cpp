#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/PaintCanvas.h"
#include "engine/Shapes.h"

using namespace hl;

namespace {

constexpr Rgba8 kPart{240, 240, 240, 255};

// A 100 x 100 pixel part (1 x 1 unit) whose left half is opaque.
struct PartScene {
  Scene scene;
  Node* node;
  TexturePtr source;
  MeshRenderer* renderer;
  explicit PartScene(const char* shader = Shader::kTextured) {
    source = std::make_shared<Texture>(100, 100, "part");
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 50; ++x) source->SetPixel(x, y, kPart);
    node = &scene.Root().CreateChild("part");
    auto sprite = MakeSprite(source);
    auto material = std::make_shared<Material>(Shader::Find(shader));
    material->SetMainTexture(source);
    renderer = &node->AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::FromSprite(*sprite)), material);
  }
};

Brush SquareBrush(float scale, Color color) {
  auto t = std::make_shared<Texture>(8, 8);
  t->Fill({255, 255, 255, 255});
  return {t, scale, color};
}

}  // namespace

TEST(PaintCanvas, StampChangesOnlyThePartInsideTheStamp) {
  PartScene s;
  auto& canvas = s.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(canvas.InitOnMainTexture());
  const TexturePtr painted = canvas.GetTexture();
  ASSERT_NE(painted, s.source);  // the part's own texture stays clean
  EXPECT_EQ(s.renderer->GetMaterial().GetMainTexture(), painted);

  // Scale 0.5 on a 100-pixel texture: 50 x 50 pixels around the centre.
  ASSERT_TRUE(canvas.Paint(SquareBrush(0.5f, {1, 0, 0, 1}), {0, 0, 0}));
  int changed = 0;
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) {
      const bool inStamp = x >= 25 && x < 75 && y >= 25 && y < 75;
      const bool inPart = x < 50;
      const Rgba8 want = inStamp && inPart ? Rgba8{255, 0, 0, 255} : s.source->GetPixel(x, y);
      ASSERT_EQ(painted->GetPixel(x, y), want) << x << "," << y;
      changed += inStamp && inPart;
    }
  EXPECT_EQ(changed, 25 * 50);
  EXPECT_EQ(s.source->GetPixel(30, 30), kPart);
}

TEST(PaintCanvas, OpaqueStampTwiceIsIdempotent) {
  PartScene s;
  auto& canvas = s.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(canvas.InitOnMainTexture());
  const Brush brush = SquareBrush(0.3f, {0.2f, 0.6f, 0.4f, 1});
  canvas.Paint(brush, {-0.1f, 0.1f, 0});
  const std::vector<Rgba8> once(canvas.GetTexture()->Pixels(), canvas.GetTexture()->Pixels() + 100 * 100);
  const uint64_t version = canvas.GetTexture()->Version();
  canvas.Paint(brush, {-0.1f, 0.1f, 0});
  EXPECT_TRUE(std::equal(once.begin(), once.end(), canvas.GetTexture()->Pixels()));
  EXPECT_GT(canvas.GetTexture()->Version(), version);  // still marked for the next upload
}

// A pixel keeps its strongest stamp: a growing stamp leaves what its last,
// largest size leaves alone, whatever sizes and order came before; another
// colour paints over what is there.
TEST(PaintCanvas, EachPixelKeepsItsStrongestStamp) {
  auto paint = [](const std::vector<float>& sizes, Vec3 at) {
    PartScene s;
    auto& canvas = s.node->AddComponent<PaintCanvas>();
    EXPECT_TRUE(canvas.InitOnMainTexture());
    for (float size : sizes) canvas.Paint({Shapes::DiscBrush(32, 1, 1, true), size, {0.2f, 0.6f, 0.4f, 0.8f}}, at);
    return std::vector<Rgba8>(canvas.GetTexture()->Pixels(), canvas.GetTexture()->Pixels() + 100 * 100);
  };
  for (Vec3 at : {Vec3{-0.1f, 0.1f, 0}, Vec3{-0.0123f, -0.2071f, 0}, Vec3{-0.21f, 0.05f, 0}}) {
    SCOPED_TRACE(testing::Message() << at.x << "," << at.y);
    const std::vector<Rgba8> grown = paint({0.3f}, at);
    EXPECT_EQ(paint({0.01f, 0.1f, 0.17f, 0.2999f, 0.3f}, at), grown);
    EXPECT_EQ(paint({0.3f, 0.3f, 0.12f, 0.29f}, at), grown);
    EXPECT_NE(paint({0.2f}, at), grown);  // not a canvas the sizes leave alone
  }
  PartScene s;
  auto& canvas = s.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(canvas.InitOnMainTexture());
  canvas.Paint(SquareBrush(0.3f, {0.2f, 0.6f, 0.4f, 1}), {-0.1f, 0.1f, 0});
  canvas.Paint(SquareBrush(0.3f, {0, 0, 0, 0.5f}), {-0.1f, 0.1f, 0});
  const Rgba8 over = canvas.GetTexture()->GetPixel(35, 40);
  EXPECT_EQ(over.g, (153 * (255 - 128) + 127) / 255);  // half of the green left: the first paint is its ground
}

TEST(PaintCanvas, WorldPointsMapThroughTheMeshToPixels) {
  PartScene s;
  s.node->SetLocalPosition({1, 2, 0});
  s.node->SetLocalScale({2, 2, 1});
  auto& canvas = s.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(canvas.InitOnMainTexture());
  struct Case {
    Vec3 world;
    Vec2 pixel;
  };
  const Case cases[] = {
      {{1, 2, 0}, {50, 50}},        // the centre
      {{1.5f, 2.5f, 0}, {75, 25}},  // up and right: texture rows run down
      {{0, 1, 5}, {0, 100}},        // a corner, whatever the depth
      {{10, 2, 0}, {100, 50}},      // off the mesh: its nearest point
  };
  for (const Case& c : cases) {
    Vec2 px;
    ASSERT_TRUE(canvas.WorldToPixel(c.world, px));
    EXPECT_NEAR(px.x, c.pixel.x, 1e-3f);
    EXPECT_NEAR(px.y, c.pixel.y, 1e-3f);
  }
}

TEST(PaintCanvas, DissolveGuideRevealsThePartPerRenderer) {
  // Two parts share one dissolve material, as every part of a pro picture does.
  PartScene a(Shader::kDissolve), b(Shader::kDissolve);
  auto shared = a.renderer->GetSharedMaterial();
  shared->SetColor({1, 1, 1, 1});
  auto blue = test::SolidTexture(100, 100, {0, 0, 255, 255});
  shared->SetMainTexture(blue);
  b.renderer->SetSharedMaterial(shared);
  auto& ca = a.node->AddComponent<PaintCanvas>();
  auto& cb = b.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(ca.Init(Shader::kDissolveGuide));
  ASSERT_TRUE(cb.Init(Shader::kDissolveGuide));
  EXPECT_NE(ca.GetTexture(), cb.GetTexture());

  // Unpainted: the material colour; painted black on the guide: the main texture.
  EXPECT_EQ(a.renderer->GetMaterial().GetDrawTexture()->GetPixel(50, 50), (Rgba8{255, 255, 255, 255}));
  ca.Paint(SquareBrush(0.2f, Color::Black()), {0, 0, 0});
  EXPECT_EQ(a.renderer->GetMaterial().GetDrawTexture()->GetPixel(50, 50), (Rgba8{0, 0, 255, 255}));
  EXPECT_EQ(a.renderer->GetMaterial().GetDrawTexture()->GetPixel(10, 10), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(b.renderer->GetMaterial().GetDrawTexture()->GetPixel(50, 50), (Rgba8{255, 255, 255, 255}));
}

TEST(PaintCanvas, RefusesWithoutAMeshOrTexture) {
  Scene scene;
  Node& bare = scene.Root().CreateChild("bare");
  auto& c1 = bare.AddComponent<PaintCanvas>();
  EXPECT_FALSE(c1.InitOnMainTexture());
  EXPECT_FALSE(c1.Paint(SquareBrush(1, Color::Black()), {}));
  Node& untextured = scene.Root().CreateChild("untextured");
  untextured.AddComponent<MeshRenderer>(std::make_shared<Mesh>(), std::make_shared<Material>());
  EXPECT_FALSE(untextured.AddComponent<PaintCanvas>().InitOnMainTexture());
}

// Every pixel a stamp covers blends towards the colour by the brush's alpha
// there, rounded, in whatever order the stamping loops take them; a second
// brush of the same size brings its own shape, and painting the part's own
// texture keeps its alpha.
TEST(PaintCanvas, StampBlendsEachPixelByItsBrushTexel) {
  auto brushOf = [](int seed) {
    auto t = std::make_shared<Texture>(16, 16);
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 16; ++x) t->SetPixel(x, y, {255, 255, 255, uint8_t((x * 37 + y * 11 + seed) % 256)});
    return t;
  };
  for (const char* property : {Material::kMainTexture, "_Guide"}) {
    PartScene s;
    auto& canvas = s.node->AddComponent<PaintCanvas>();
    ASSERT_TRUE(canvas.Init(property));
    // The second stamp blends from the unpainted part, by each pixel's stronger weight.
    const std::vector<Rgba8> unpainted(canvas.GetTexture()->Pixels(), canvas.GetTexture()->Pixels() + 100 * 100);
    std::vector<int> cover(100 * 100, 0);
    for (int seed : {0, 101}) {
      // 32 x 32 pixels from (-6, 34): partly off the canvas's left edge.
      const Brush brush{brushOf(seed), 0.32f, {0.2f, 0.8f, 0.4f, 0.6f}};
      const Rgba8 c = Rgba8::From(brush.color);
      canvas.StampAt(brush, {10, 50});
      for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
          Rgba8 want = unpainted[size_t(y) * 100 + x];
          int& k = cover[size_t(y) * 100 + x];
          if (x < 50 && x < 26 && y >= 34 && y < 66) {
            const int a = brush.texture->GetPixel((x + 6) / 2, (y - 34) / 2).a;
            k = std::max(k, (a * c.a + 127) / 255);
          }
          if (k > 0) {
            auto mix = [k](int from, int to) { return uint8_t((to * k + from * (255 - k) + 127) / 255); };
            want = {mix(want.r, c.r), mix(want.g, c.g), mix(want.b, c.b),
                    property == Material::kMainTexture ? want.a : mix(want.a, c.a)};
          }
          ASSERT_EQ(canvas.GetTexture()->GetPixel(x, y), want) << property << " brush " << seed << " at " << x << "," << y;
        }
    }
  }
}

// The dissolve composite rebuilds only where the guide changed since it was
// last drawn; it must still match one built from scratch.
TEST(PaintCanvas, DissolveCompositeFollowsEachStamp) {
  PartScene s(Shader::kDissolve);
  s.renderer->GetMaterial().SetColor({0.9f, 0.8f, 0.7f, 1});
  auto& canvas = s.node->AddComponent<PaintCanvas>();
  ASSERT_TRUE(canvas.Init(Shader::kDissolveGuide));
  const Brush soft{Shapes::DiscBrush(32, 1, 1, true), 0.3f, Color::Black()};
  for (Vec3 at : {Vec3{-0.3f, 0.2f, 0}, Vec3{-0.1f, -0.3f, 0}, Vec3{0.2f, 0.1f, 0}, Vec3{-0.3f, 0.25f, 0}}) {
    canvas.Paint(soft, at);
    const Texture* drawn = s.renderer->GetMaterial().GetDrawTexture();
    Material fresh(s.renderer->GetMaterial());  // a copy builds its own composite, whole
    const Texture* whole = fresh.GetDrawTexture();
    ASSERT_TRUE(std::equal(drawn->Pixels(), drawn->Pixels() + 100 * 100, whole->Pixels())) << at.x << "," << at.y;
  }
}
