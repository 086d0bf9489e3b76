// A scene with every kind of drawing, drawn by the headless backend and, when
// there is a display, by the window backend: both frames show it the same.
// With HUELOOP_SHOT_DIR set, the frames are also written there as PNG.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Backend.h"
#include "engine/FrameLoop.h"
#include "engine/LineRenderer.h"
#include "engine/PaintCanvas.h"
#include "engine/Png.h"
#include "engine/RenderSystem.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace hl;

namespace {

const Color kDots[] = {{0.91f, 0.36f, 0.36f, 1}, {0.32f, 0.59f, 0.9f, 1}, {0.98f, 0.77f, 0.28f, 1}, {0.38f, 0.75f, 0.47f, 1}};
const Color kBackground{0.98f, 0.96f, 0.93f, 1};
const Color kPanel{0.36f, 0.33f, 0.52f, 1};
const Color kPaint{0.95f, 0.55f, 0.2f, 1};

// World units: the 1080 x 1920 reference is 10.8 x 19.2 units around the origin.
void BuildScene(Scene& scene) {
  Node& eye = scene.Root().CreateChild("Camera");
  eye.SetLocalPosition({0, 0, -10});
  auto& camera = eye.AddComponent<Camera>();
  camera.SetOrthographicSize(9.6f);
  camera.SetBackgroundColor(kBackground);

  // The picture: a white flower part, painted in its middle only.
  auto part = std::make_shared<Texture>(400, 400, "flower");
  for (int y = 0; y < 400; ++y)
    for (int x = 0; x < 400; ++x) {
      const float dx = x - 199.5f, dy = y - 199.5f, r = std::sqrt(dx * dx + dy * dy);
      const float petals = 150 + 40 * std::cos(5 * std::atan2(dy, dx));
      if (r < petals) part->SetPixel(x, y, {255, 255, 255, 255});
    }
  Node& flower = scene.Root().CreateChild("flower");
  flower.SetLocalPosition({0, 4.5f, 0});
  auto mat = std::make_shared<Material>();
  mat->SetMainTexture(part);
  flower.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::FromSprite(*MakeSprite(part))), mat);
  auto& canvas = flower.AddComponent<PaintCanvas>();
  canvas.InitOnMainTexture();
  const Brush brush{Shapes::DiscBrush(64), 0.3f, kPaint};
  for (Vec3 at : {Vec3{0, 4.5f, 0}, Vec3{0.5f, 4.8f, 0}, Vec3{-0.4f, 4.2f, 0}}) canvas.Paint(brush, at);

  // The board: 4 x 3 dots and a line through one row.
  for (int i = 0; i < 12; ++i) {
    Node& dot = scene.Root().CreateChild("dot");
    dot.SetLocalPosition({-2.4f + (i % 4) * 1.6f, -2 - (i / 4) * 1.6f, 0});
    dot.AddComponent<SpriteRenderer>(Shapes::Circle(100)).SetColor(kDots[(i + i / 4) % 4]);
  }
  Node& line = scene.Root().CreateChild("line");
  line.SetLocalPosition({0, 0, -0.1f});
  auto& lr = line.AddComponent<LineRenderer>();
  lr.SetPositions({{-2.4f, -5.2f, -0.1f}, {-0.8f, -5.2f, -0.1f}, {-0.8f, -3.6f, -0.1f}, {0.8f, -3.6f, -0.1f}});
  lr.SetWidth(0.25f);
  lr.GetMaterial().SetColor({0.2f, 0.2f, 0.3f, 1});
  Node& caption = scene.Root().CreateChild("caption");
  caption.SetLocalPosition({0, 1.2f, 0});
  caption.AddComponent<TextRenderer>("Hueloop").SetColor(kPanel);

  // The screen: a rounded top bar with the level and a progress bar.
  Node& ui = scene.Root().CreateChild("UI");
  ui.AddComponent<ui::Canvas>();
  Node& bar = ui.CreateChild("bar");
  auto& brt = ui::RectTransform::Of(bar);
  brt.SetAnchors({0, 1}, {1, 1});
  brt.SetPivot({0.5f, 1});
  brt.SetSizeDelta({-60, 200});
  brt.SetAnchoredPosition({0, -30});
  auto& panel = bar.AddComponent<ui::Image>(Shapes::RoundedRect(40));
  panel.SetType(ui::Image::Type::Sliced);
  panel.SetColor(kPanel);
  Node& label = bar.CreateChild("level");
  ui::RectTransform::Of(label).Stretch();
  label.AddComponent<ui::Text>("Level 7").SetFontSize(80);
  Node& progress = ui.CreateChild("progress");
  auto& prt = ui::RectTransform::Of(progress);
  prt.SetAnchors({0.5f, 0}, {0.5f, 0});
  prt.SetSizeDelta({800, 60});
  prt.SetAnchoredPosition({0, 120});
  auto& fill = progress.AddComponent<ui::Image>(Shapes::RoundedRect(30));
  fill.SetType(ui::Image::Type::Filled);
  fill.SetFillAmount(0.6f);
  fill.SetColor(kDots[3]);
}

TexturePtr DrawWith(bool headless, std::string& error) {
  BackendSettings settings;
  settings.headless = headless;
  settings.width = 540;
  settings.height = 960;
  auto backend = Backend::Create(settings, error);
  if (!backend) return nullptr;
  Scene scene;
  BuildScene(scene);
  FrameLoop loop(*backend, scene);
  loop.SetDrawHook([&scene](SDL_Renderer* r, int w, int h) { RenderSystem::Draw(r, scene, Camera::Main(), w, h); });
  RunSettings run;
  run.frames = 3;
  run.step = [](uint64_t) { return 1 / 60.0f; };
  run.captureLastFrame = true;
  loop.Run(run);
  return loop.GetLastFrame();
}

// A pixel at a point of the reference screen (1080 x 1920 from the top-left).
Rgba8 At(const Texture& frame, float x, float y) {
  return frame.GetPixel(int(x * frame.Width() / 1080), int(y * frame.Height() / 1920));
}

bool Near(Rgba8 a, Color c, int tolerance = 6) {
  const Rgba8 b = Rgba8::From(c);
  return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

void CheckFrame(const Texture& f, const char* name) {
  SCOPED_TRACE(name);
  EXPECT_TRUE(Near(At(f, 540, 510), kPaint));                 // the painted middle of the flower
  EXPECT_TRUE(Near(At(f, 540 + 170, 510), Color::White()));  // its unpainted petal
  EXPECT_TRUE(Near(At(f, 540 + 330, 510), kBackground));     // outside the part
  EXPECT_TRUE(Near(At(f, 540 - 80, 960 + 200), kDots[1]));   // the second dot of the top row
  EXPECT_TRUE(Near(At(f, 540 - 160, 960 + 520), {0.2f, 0.2f, 0.3f, 1}));  // the line between two dots
  EXPECT_TRUE(Near(At(f, 60, 60), kPanel));                   // the top bar
  EXPECT_TRUE(Near(At(f, 540 - 300, 1920 - 120), kDots[3]));  // the filled part of the progress bar
  EXPECT_TRUE(Near(At(f, 540 + 300, 1920 - 120), kBackground));
  // The level caption: white glyphs on the bar.
  int lit = 0;
  for (int y = 60; y < 200; y += 2)
    for (int x = 340; x < 740; x += 2) lit += Near(At(f, float(x), float(y)), Color::White(), 30);
  EXPECT_GT(lit, 100);
  if (const char* dir = std::getenv("HUELOOP_SHOT_DIR")) {
    EXPECT_TRUE(Png::Save((std::filesystem::path(dir) / (std::string(name) + ".png")).string(), f));
  }
}

}  // namespace

TEST(SceneShot, HeadlessFrameShowsTheScene) {
  std::string error;
  TexturePtr frame = DrawWith(true, error);
  ASSERT_TRUE(frame) << error;
  EXPECT_EQ(frame->Width(), 540);
  CheckFrame(*frame, "scene_headless");
}

TEST(SceneShot, WindowFrameShowsTheSameScene) {
  const char* display = std::getenv("DISPLAY");
  if (!display || !*display) GTEST_SKIP() << "no display";
  std::string error;
  TexturePtr frame = DrawWith(false, error);
  if (!frame) GTEST_SKIP() << "no window: " << error;
  CheckFrame(*frame, "scene_window");
}
