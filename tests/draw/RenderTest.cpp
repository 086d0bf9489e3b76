#include <SDL.h>
#include <gtest/gtest.h>

#include "DrawFixtures.h"
#include "engine/LineRenderer.h"
#include "engine/MeshRenderer.h"
#include "engine/RenderSystem.h"
#include "engine/ScreenCapture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/Text.h"

using namespace hl;

namespace {

constexpr Rgba8 kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kYellow{255, 255, 0, 255};

Rgba8 PixelAt(const RenderTarget& target, int x, int y) { return target.ReadPixels(x, y, 1, 1)->GetPixel(0, 0); }

}  // namespace

TEST(Render, NearerCoversFartherAfterQueueAndSortingOrder) {
  struct Case {
    const char* what;
    float zRed, zGreen;
    int orderRed, orderGreen;
    Rgba8 seen;
  };
  const Case cases[] = {
      {"green nearer", 0, -1, 0, 0, kGreen},
      {"red nearer", -1, 0, 0, 0, kRed},
      {"red nearer, made first", -2, 3, 0, 0, kRed},
      {"sorting order beats distance", 0, -1, 1, 0, kRed},
      {"same place: scene order", 0, 0, 0, 0, kGreen},
  };
  for (const Case& c : cases) {
    test::CameraScene s;
    s.AddSprite("red", {0, 0, c.zRed}, 100, kRed).SetSortingOrder(c.orderRed);
    s.AddSprite("green", {0, 0, c.zGreen}, 100, kGreen).SetSortingOrder(c.orderGreen);
    RenderTarget target(100, 100);
    target.DrawScene(s.scene, s.camera);
    EXPECT_EQ(PixelAt(target, 50, 50), c.seen) << c.what;
  }

  // A mesh queued before the sprites' queue stays under them even when nearer.
  test::CameraScene s;
  s.AddSprite("red", {0, 0, 0}, 100, kRed);
  Node& m = s.scene.Root().CreateChild("mesh");
  m.SetLocalPosition({0, 0, -5});
  auto mat = std::make_shared<Material>();
  mat->SetMainTexture(test::SolidTexture(4, 4, kBlue));
  mat->SetRenderQueue(Renderer::kDefaultQueue - 1);
  auto quad = MakeSprite(mat->GetMainTexture(), {0.5f, 0.5f}, 4);  // 1 x 1 unit
  m.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::FromSprite(*quad)), mat);
  RenderTarget target(100, 100);
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 50, 50), kRed);
  mat->SetRenderQueue(Renderer::kDefaultQueue + 1);
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 50, 50), kBlue);
}

TEST(Render, HiddenFlippedAndTintedSprites) {
  test::CameraScene s;
  // Left half red, right half green: flipping swaps the halves on screen.
  auto tex = std::make_shared<Texture>(100, 100);
  for (int y = 0; y < 100; ++y)
    for (int x = 0; x < 100; ++x) tex->SetPixel(x, y, x < 50 ? kRed : kGreen);
  Node& n = s.scene.Root().CreateChild("s");
  auto& sr = n.AddComponent<SpriteRenderer>(MakeSprite(tex));
  RenderTarget target(100, 100);
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 47, 50), kRed);
  sr.SetFlipX(true);
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 47, 50), kGreen);
  sr.SetColor({1, 1, 1, 0.5f});
  target.DrawScene(s.scene, s.camera);
  EXPECT_NEAR(PixelAt(target, 47, 50).g, 128, 2);
  // A tint multiplies, and follows the texture when its pixels change.
  sr.SetColor({0, 1, 0.5f, 1});
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 47, 50), kGreen);
  EXPECT_EQ(PixelAt(target, 53, 50), (Rgba8{0, 0, 0, 255}));
  tex->Fill({255, 255, 255, 255});
  target.DrawScene(s.scene, s.camera);
  EXPECT_NEAR(PixelAt(target, 53, 50).b, 128, 1);
  EXPECT_EQ(PixelAt(target, 53, 50).r, 0);
  sr.SetEnabled(false);
  target.DrawScene(s.scene, s.camera);
  EXPECT_EQ(PixelAt(target, 47, 50), (Rgba8{0, 0, 0, 255}));
}

// The drawing hook as the backends call it, on our own software renderer.
TEST(Render, SoftwareScreenshotOfAKnownScene) {
  const int W = 200, H = 400;
  SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  ASSERT_TRUE(renderer) << SDL_GetError();

  // 10 units tall: 40 pixels a unit; the camera looks at (0, 0).
  test::CameraScene s(5);
  s.camera->SetBackgroundColor({1, 1, 1, 1});
  s.AddSprite("blue", {-1, 2, 0}, 100, kBlue);  // 40 x 40 pixels around (60, 120) from the top-left
  Node& line = s.scene.Root().CreateChild("line");
  auto& lr = line.AddComponent<LineRenderer>();
  lr.SetPositions({{1, -1, 0}, {1, 3, 0}});
  lr.SetWidth(0.5f);
  lr.GetMaterial().SetColor({0, 1, 0, 1});
  Node& mesh = s.scene.Root().CreateChild("mesh");
  mesh.SetLocalPosition({-1, -2, 0});
  auto mat = std::make_shared<Material>();
  mat->SetMainTexture(test::SolidTexture(8, 8, kYellow));
  mesh.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::FromSprite(*MakeSprite(mat->GetMainTexture(), {0.5f, 0.5f}, 8))), mat);
  Node& canvasNode = s.scene.Root().CreateChild("ui");
  canvasNode.AddComponent<ui::Canvas>(Vec2{200, 400});
  Node& panel = canvasNode.CreateChild("panel");
  auto& prt = ui::RectTransform::Of(panel);
  prt.SetAnchors({0, 0}, {1, 0});
  prt.SetPivot({0.5f, 0});
  prt.SetSizeDelta({0, 40});  // a 40-pixel bar along the bottom
  panel.AddComponent<ui::Image>().SetColor({1, 0, 0, 1});

  TexturePtr shot;
  ScreenCapture::Request(0, 0, W, 40, [&](TexturePtr t) { shot = std::move(t); });
  RenderSystem::Draw(renderer, s.scene, s.camera, W, H);
  // What the backend does once the frame is drawn.
  ScreenCapture::Serve(W, H, [&](int x, int y, int w, int h) {
    auto t = std::make_shared<Texture>(w, h);
    SDL_Rect r{x, y, w, h};
    return SDL_RenderReadPixels(renderer, &r, SDL_PIXELFORMAT_RGBA32, t->Pixels(), w * 4) == 0 ? t : nullptr;
  });

  auto at = [&](int x, int y) {
    const uint8_t* p = static_cast<uint8_t*>(surface->pixels) + y * surface->pitch + x * 4;
    return Rgba8{p[0], p[1], p[2], p[3]};
  };
  EXPECT_EQ(at(60, 120), kBlue);
  EXPECT_EQ(at(140, 120), (Rgba8{0, 255, 0, 255}));  // on the line
  EXPECT_EQ(at(140, 75), (Rgba8{0, 255, 0, 255}));   // its round cap, past its end
  EXPECT_EQ(at(60, 280), kYellow);
  EXPECT_EQ(at(100, 390), kRed);  // the UI bar
  EXPECT_EQ(at(100, 30), (Rgba8{255, 255, 255, 255}));
  EXPECT_EQ(at(170, 200), (Rgba8{255, 255, 255, 255}));
  // The screen read after the frame: rows counted from the bottom.
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), W);
  EXPECT_EQ(shot->Height(), 40);
  EXPECT_EQ(shot->GetPixel(100, 20), kRed);
  EXPECT_FALSE(ScreenCapture::HasPending());

  RenderSystem::ForgetRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_FreeSurface(surface);
}

TEST(Render, UiTextDrawsGlyphsInItsRectangle) {
  ASSERT_FALSE(Font::Path().empty()) << "no font installed";
  test::CameraScene s;
  Node& canvasNode = s.scene.Root().CreateChild("ui");
  canvasNode.AddComponent<ui::Canvas>(Vec2{400, 200});
  Node& label = canvasNode.CreateChild("label");
  ui::RectTransform::Of(label).SetSizeDelta({300, 100});
  auto& text = label.AddComponent<ui::Text>("Level 12");
  text.SetFontSize(60);
  text.SetColor({1, 1, 0, 1});
  RenderTarget target(400, 200);
  target.DrawScene(s.scene, s.camera);
  auto px = target.ReadPixels();
  int inside = 0, outside = 0;
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 400; ++x) {
      const Rgba8 p = px->GetPixel(x, y);
      const bool lit = p.r > 128 && p.g > 128 && p.b < 64;
      (x >= 50 && x < 350 && y >= 50 && y < 150 ? inside : outside) += lit;
    }
  EXPECT_GT(inside, 500);
  EXPECT_EQ(outside, 0);
  EXPECT_GT(text.GetPreferredSize().x, text.GetPreferredSize().y);
}

TEST(Render, ScaledEdgesHaveNoDarkFringe) {
  // A white disc on white drawn at half its size with filtering: the clear
  // (clear black) pixels around it must not blend black into its edge.
  test::CameraScene s(1.5f);  // 3 units over 150 pixels: the 300-pixel disc at half size
  s.camera->SetBackgroundColor(Color::White());
  auto disc = std::make_shared<Texture>(300, 300);
  for (int y = 0; y < 300; ++y)
    for (int x = 0; x < 300; ++x)
      if ((x - 149.5f) * (x - 149.5f) + (y - 149.5f) * (y - 149.5f) < 140 * 140) disc->SetPixel(x, y, {255, 255, 255, 255});
  s.scene.Root().CreateChild("disc").AddComponent<SpriteRenderer>(MakeSprite(disc));
  RenderTarget target(150, 150);
  target.DrawScene(s.scene, s.camera);
  auto px = target.ReadPixels();
  int darkest = 255;
  for (int y = 0; y < 150; ++y)
    for (int x = 0; x < 150; ++x) darkest = std::min<int>(darkest, px->GetPixel(x, y).r);
  EXPECT_GE(darkest, 250);
}

// Software renderers on a surface of ours draw upright quads themselves; SDL
// draws the rest (turned sprites, lines) in between. Both must agree with SDL
// drawing all of it, in the same order.
TEST(Render, OwnQuadDrawingMatchesSdls) {
  const int W = 200, H = 200;  // 20 pixels a unit
  test::CameraScene s(5);
  s.camera->SetBackgroundColor({0.3f, 0.4f, 0.5f, 1});
  auto gradient = std::make_shared<Texture>(40, 40);  // alpha and colour vary across it
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) gradient->SetPixel(x, y, {uint8_t(x * 6), uint8_t(255 - y * 6), 90, uint8_t(x * 6 + 15)});
  auto add = [&](const char* name, Vec3 at, const TexturePtr& tex, float ppu = 100) -> Node& {
    Node& n = s.scene.Root().CreateChild(name);
    n.SetLocalPosition(at);
    n.AddComponent<SpriteRenderer>(MakeSprite(tex, {0.5f, 0.5f}, ppu));
    return n;
  };
  add("tinted", {-3, 3, 0}, gradient, 20).GetComponent<SpriteRenderer>()->SetColor({1, 0.5f, 0.25f, 0.8f});
  add("doubled", {3, 3, 0}, gradient, 10);
  add("halved", {-3, -3, 0}, gradient, 40).GetComponent<SpriteRenderer>()->SetFlipX(true);
  add("under", {2, -2, 0}, test::SolidTexture(4, 4, kRed), 2);       // 2 x 2 units
  add("turned", {2, -2, -1}, test::SolidTexture(4, 4, kGreen), 2).SetLocalEuler({0, 0, 30});
  add("over", {2.5f, -2.5f, -2}, test::SolidTexture(4, 4, kBlue), 4);  // 1 x 1 unit, on the turned one
  add("off the edge", {-5, 0, 0}, gradient, 20);
  Node& canvasNode = s.scene.Root().CreateChild("ui");
  canvasNode.AddComponent<ui::Canvas>(Vec2{200, 200});
  Node& mask = canvasNode.CreateChild("mask");
  mask.AddComponent<ui::RectMask>();
  ui::RectTransform::Of(mask).SetSizeDelta({40, 40});
  Node& image = mask.CreateChild("image");
  ui::RectTransform::Of(image).SetSizeDelta({60, 20});  // wider than its mask
  image.AddComponent<ui::Image>().SetColor({1, 1, 0, 0.5f});

  auto draw = [&](bool ours) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, W, H, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = ours ? RenderSystem::CreateSoftwareRenderer(surface) : SDL_CreateSoftwareRenderer(surface);
    RenderSystem::Draw(renderer, s.scene, s.camera, W, H);
    auto out = std::make_shared<Texture>(W, H);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->Pixels(), W * 4);
    RenderSystem::ForgetRenderer(renderer);
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(surface);
    return out;
  };
  const TexturePtr ours = draw(true), sdl = draw(false);
  int off = 0;
  for (int y = 0; y < H; ++y)
    for (int x = 0; x < W; ++x) {
      const Rgba8 a = ours->GetPixel(x, y), b = sdl->GetPixel(x, y);
      const int d = std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)});
      off += d > 8;
    }
  EXPECT_EQ(off, 0);
  const struct { int x, y; Rgba8 seen; } probes[] = {
      {130, 140, kGreen}, {150, 150, kBlue}, {122, 122, kRed}, {88, 100, {166, 179, 64, 255}}, {75, 100, {77, 102, 128, 255}}};
  for (const auto& p : probes)
    for (const TexturePtr& shot : {ours, sdl}) {
      const Rgba8 c = shot->GetPixel(p.x, p.y);
      EXPECT_LE(std::max({std::abs(c.r - p.seen.r), std::abs(c.g - p.seen.g), std::abs(c.b - p.seen.b)}), 1)
          << (shot == ours ? "ours " : "SDL's ") << p.x << "," << p.y;
    }
}

// A GPU copy (here a plain SDL software renderer's) takes only the changed
// rectangle of a texture, its edge colours bled around it; the frame must be
// the one a whole upload gives.
TEST(Render, ChangedRectanglesUploadLikeWholeTextures) {
  test::CameraScene s(1.5f);  // 50 pixels a unit: the 200-pixel texture drawn at half size
  auto tex = std::make_shared<Texture>(200, 200);
  for (int y = 0; y < 200; ++y)
    for (int x = 0; x < 200; ++x)
      if ((x / 20 + y / 20) % 2) tex->SetPixel(x, y, {uint8_t(x), uint8_t(y), 200, 255});
  s.scene.Root().CreateChild("checks").AddComponent<SpriteRenderer>(MakeSprite(tex));
  auto frame = [&](SDL_Renderer* renderer) {
    RenderSystem::Draw(renderer, s.scene, s.camera, 150, 150);
    auto out = std::make_shared<Texture>(150, 150);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, out->Pixels(), 150 * 4);
    return out;
  };
  auto renderer = [](SDL_Surface* surface) { return SDL_CreateSoftwareRenderer(surface); };
  SDL_Surface* kept = SDL_CreateRGBSurfaceWithFormat(0, 150, 150, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* keeps = renderer(kept);
  frame(keeps);
  // Paint a clear hole and a coloured patch, as stamps would, and say where.
  for (int y = 50; y < 70; ++y)
    for (int x = 30; x < 75; ++x) tex->Pixels()[y * 200 + x] = x < 50 ? Rgba8{} : Rgba8{255, 0, 0, 255};
  tex->MarkDirty({30, 50, 45, 20});
  const TexturePtr partial = frame(keeps);
  SDL_Surface* fresh = SDL_CreateRGBSurfaceWithFormat(0, 150, 150, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_Renderer* whole = renderer(fresh);
  const TexturePtr full = frame(whole);
  EXPECT_TRUE(std::equal(partial->Pixels(), partial->Pixels() + 150 * 150, full->Pixels()));
  EXPECT_EQ(partial->GetPixel(56, 55), (Rgba8{255, 0, 0, 255}));  // the patch
  for (SDL_Renderer* r : {keeps, whole}) {
    RenderSystem::ForgetRenderer(r);
    SDL_DestroyRenderer(r);
  }
  SDL_FreeSurface(kept);
  SDL_FreeSurface(fresh);
}
