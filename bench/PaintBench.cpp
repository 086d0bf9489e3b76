// Brush stamping against a plain copy of the same bytes: a stamp reads the
// brush, blends and writes every pixel it covers, a copy only moves them.
#include <benchmark/benchmark.h>

#include <cstring>
#include <vector>

#include "engine/MeshRenderer.h"
#include "engine/PaintCanvas.h"
#include "engine/Scene.h"
#include "engine/Shapes.h"

namespace {

constexpr int kCanvas = 1024;

int StampSide(benchmark::State& state) { return int(kCanvas * state.range(0) / 100.0); }

// A growing stamp, as a dot's paint point grows: each stamp a step larger
// than the last in one colour, so each blends every pixel it covers (a
// canvas keeps each pixel's strongest stamp: one no larger would change
// nothing). After the last step the canvas starts over, untimed.
void Stamp(benchmark::State& state, hl::TexturePtr brushTexture) {
  constexpr int kSteps = 60;
  hl::Scene scene;
  hl::Node& part = scene.Root().CreateChild("part");
  auto tex = std::make_shared<hl::Texture>(kCanvas, kCanvas);
  tex->Fill({240, 240, 240, 255});
  auto material = std::make_shared<hl::Material>();
  material->SetMainTexture(tex);
  part.AddComponent<hl::MeshRenderer>(std::make_shared<hl::Mesh>(hl::Mesh::FromSprite(*hl::MakeSprite(tex))), material);
  auto& canvas = part.AddComponent<hl::PaintCanvas>();
  canvas.InitOnMainTexture();
  const float full = float(state.range(0)) / 100;
  hl::Brush brush{std::move(brushTexture), full, {0.9f, 0.3f, 0.2f, 1}};
  int step = 0;
  int64_t pixels = 0;
  for (auto _ : state) {
    if (step == kSteps) {
      state.PauseTiming();
      canvas.InitOnMainTexture();
      step = 0;
      state.ResumeTiming();
    }
    brush.scale = full * float(++step) / kSteps;
    const int side = int(kCanvas * brush.scale);
    pixels += int64_t(side) * side;
    canvas.StampAt(brush, {kCanvas / 2.0f, kCanvas / 2.0f});
    benchmark::DoNotOptimize(canvas.GetTexture()->Pixels());
  }
  state.SetItemsProcessed(pixels);
  state.SetBytesProcessed(pixels * 4);
}

// A hard disc: mostly opaque inside.
void BM_Stamp(benchmark::State& state) { Stamp(state, hl::Shapes::DiscBrush(128)); }
// The picture's own brush: alpha falls off from the centre, every pixel blends.
void BM_StampSoftBrush(benchmark::State& state) { Stamp(state, hl::Shapes::DiscBrush(128, 1, 1, true)); }

void BM_MemcpySameBytes(benchmark::State& state) {
  const int side = StampSide(state);
  std::vector<uint32_t> src(size_t(side) * side, 0x12345678), dst(src.size());
  for (auto _ : state) {
    std::memcpy(dst.data(), src.data(), src.size() * 4);
    benchmark::DoNotOptimize(dst.data());
    benchmark::ClobberMemory();
  }
  state.SetItemsProcessed(state.iterations() * int64_t(side) * side);
  state.SetBytesProcessed(state.iterations() * int64_t(side) * side * 4);
}

}  // namespace

// Stamp scale in percent of the canvas: a dot's grown stamp, a large one, a fill.
BENCHMARK(BM_Stamp)->Arg(10)->Arg(25)->Arg(100);
BENCHMARK(BM_StampSoftBrush)->Arg(10)->Arg(25)->Arg(100);
BENCHMARK(BM_MemcpySameBytes)->Arg(10)->Arg(25)->Arg(100);
