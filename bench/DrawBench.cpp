// One 1080 x 1920 frame drawn by the software renderer, as headless runs and
// screenshots draw it: 120 sprites, 10 textured meshes, 20 texts.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "engine/MeshRenderer.h"
#include "engine/RenderTarget.h"
#include "engine/Shapes.h"
#include "engine/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"

namespace {

// About 3.33 ms, in milliseconds to match the sums taken in the timing loop.
constexpr double kBudgetMs = 1000.0 / 300;  // the game's frame-rate target

void BuildScene(hl::Scene& scene) {
  using namespace hl;
  Node& eye = scene.Root().CreateChild("Camera");
  eye.SetLocalPosition({0, 0, -10});
  eye.AddComponent<Camera>().SetOrthographicSize(9.6f);
  const Color palette[] = {{0.91f, 0.36f, 0.36f, 1}, {0.32f, 0.59f, 0.9f, 1}, {0.98f, 0.77f, 0.28f, 1}, {0.38f, 0.75f, 0.47f, 1}};
  // The board: 120 dots of 90 pixels on a 12 x 10 grid.
  for (int i = 0; i < 120; ++i) {
    Node& dot = scene.Root().CreateChild("dot");
    // The remainder picks one of ten columns and the integer quotient one of twelve rows: dot 57
    // is in column 7, row 5, at (2.75, -4.25).
    dot.SetLocalPosition({-4.95f + (i % 10) * 1.1f, -8.5f + (i / 10) * 0.85f, 0});
    dot.AddComponent<SpriteRenderer>(Shapes::Circle(90)).SetColor(palette[i % 4]);
  }
  // The picture: 10 parts of 300 x 300 pixels, overlapping.
  for (int i = 0; i < 10; ++i) {
    // Each part gets a texture, material and mesh of its own, so the renderer cannot reuse one
    // part's data for the next.
    auto tex = std::make_shared<Texture>(300, 300);
    // A grey disc of radius 140 about the centre; pixels outside it keep the default Rgba8 value.
    for (int y = 0; y < 300; ++y)
      for (int x = 0; x < 300; ++x)
        tex->SetPixel(x, y, (x - 150) * (x - 150) + (y - 150) * (y - 150) < 140 * 140 ? Rgba8{230, 230, 230, 255} : Rgba8{});
    auto mat = std::make_shared<Material>();
    mat->SetMainTexture(tex);
    // Queues run from 3000 down to 2991, so no two overlapping parts share a value.
    mat->SetRenderQueue(3000 - i);
    Node& part = scene.Root().CreateChild("part");
    part.SetLocalPosition({-3.6f + (i % 5) * 1.8f, 3 + (i / 5) * 2.2f, 0});
    part.AddComponent<MeshRenderer>(std::make_shared<Mesh>(Mesh::FromSprite(*MakeSprite(tex))), mat);
  }
  // The screen's texts.
  Node& canvas = scene.Root().CreateChild("UI");
  canvas.AddComponent<ui::Canvas>();
  for (int i = 0; i < 20; ++i) {
    Node& label = canvas.CreateChild("label");
    auto& rt = ui::RectTransform::Of(label);
    rt.SetSizeDelta({500, 90});
    // Two columns of ten labels, 180 apart: label 3 lands at x = 270, y = 720, and the last row at
    // y = -720.
    rt.SetAnchoredPosition({-270.0f + (i % 2) * 540, 900.0f - (i / 2) * 180});
    // Sizes cycle through 40, 52, 64 and 76, so the texts do not all share one font size.
    label.AddComponent<ui::Text>("Level " + std::to_string(i + 1)).SetFontSize(40.0f + (i % 4) * 12);
  }
}

void BM_DrawFrame1080x1920(benchmark::State& state) {
  hl::Scene scene;
  BuildScene(scene);
  hl::RenderTarget target(1080, 1920);
  // Must stay ahead of the loop, or the first timed frame would carry this one-off work and raise
  // the average.
  target.DrawScene(scene, hl::Camera::Main());  // uploads and text rasters happen once
  double ms = 0;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    target.DrawScene(scene, hl::Camera::Main());
    // Summed over all iterations; the kAvgIterations flag on the counters below divides the sum by
    // their number.
    ms += std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  }
  state.counters["frame_ms"] = benchmark::Counter(ms, benchmark::Counter::kAvgIterations);
  // An average frame of 10 ms shows here as 3 budgets.
  state.counters["budgets_at_300fps"] = benchmark::Counter(ms / kBudgetMs, benchmark::Counter::kAvgIterations);
}

}  // namespace

// Wall-clock time makes the benchmark's own figure comparable with frame_ms, which is taken from
// steady_clock.
BENCHMARK(BM_DrawFrame1080x1920)->Unit(benchmark::kMillisecond)->UseRealTime();
