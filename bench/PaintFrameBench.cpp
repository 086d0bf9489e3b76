// The picture's busiest frame: a loop has released 20 dots of one colour,
// each painting 6 points, and all 120 stamps are growing at once on a part
// the size of the starter pictures' largest, with their largest radius.
// Reported against the frame budget at the step's rate: 300 fps (3.33 ms),
// and 60 fps, where every growing stamp is repainted each frame.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <vector>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/CellArt.h"
#include "engine/Camera.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "paint/PaintComponent.h"

namespace {

using namespace hl;

constexpr int kDots = 20, kPoints = 6;
constexpr int kPartW = 776, kPartH = 676;  // the lighthouse's sky
constexpr float kRadius = 0.94f;            // its paint radius, in picture units

LevelDataPPtr BusyLevel() {
  auto tex = std::make_shared<Texture>(kPartW, kPartH);
  tex->Fill({255, 255, 255, 255});
  auto atlas = std::make_shared<SpriteAtlas>();
  atlas->Add(MakeSprite(tex, {0.5f, 0.5f}, 100, "1"));
  ColorModel sky;
  sky.Color = {0.75f, 0.88f, 0.96f, 1};
  sky.Radius = kRadius;
  // Targets on a grid over the part, their points spread around them as the
  // level creator deals them.
  const float w = kPartW / 100.0f, h = kPartH / 100.0f;
  for (int d = 0; d < kDots; ++d) {
    std::vector<Vec3> points;
    for (int p = 0; p < kPoints; ++p) {
      const int i = d * kPoints + p;
      points.push_back({-w / 2 + w * (0.5f + float(i % 12)) / 12, -h / 2 + h * (0.5f + float(i / 12)) / 10, 0});
    }
    sky.Positions.emplace_back(points.front(), points);
  }
  sky.ColorCount = kDots;
  auto level = std::make_shared<LevelDataP>();
  level->Init(1, 1, BoardMap::FromColumns({{0}}), {sky}, atlas, 20, 0, std::nullopt, std::nullopt, false, {});
  return level;
}

struct BusyPicture {
  Scene scene;
  Board* board = nullptr;
  PaintComponent* paint = nullptr;
  LevelDataPPtr level = BusyLevel();

  BusyPicture() {
    Screen::SetSize(1080, 1920);
    Node& eye = scene.Root().CreateChild("Camera");
    eye.SetLocalPosition({0, 0, -10});
    eye.AddComponent<Camera>().SetOrthographicSize(9.6f);
    Node& ui = scene.Root().CreateChild("Canvas");
    ui.AddComponent<ui::Canvas>();
    board = &Board::Create(scene.Root(), CellArt::Make(), AdaptiveBoardScaler::Create(ui));
    paint = &board->GetPaintComponent();
  }
  void Frame(float dt) {
    Time::BeginFrame(dt);
    scene.UpdateComponents();
    Routines::Update();
    Tweens::Update();
    scene.FlushDestroyed();
  }
  // A fresh level, the loop released, and time run on until every point is growing.
  void Release(float dt) {
    board->ClearBoard();
    board->Initialization(nullptr, level);
    const Color color = level->GetColorModel()[0].Color;
    for (int d = 0; d < kDots; ++d) {
      bool complete = false;
      std::vector<std::vector<Vec3>> paintPos;
      paint->GetPositionForCurrentColor(color, 1, complete, paintPos, true);
      paint->PaintPoints(paintPos.at(0), color, d == kDots - 1);
    }
    while (Time::TimeSinceStart() - started < kAllGrowing) Frame(dt);
  }
  // The last point of a dot starts 5/12 s after its first; the first is full after 1 s.
  static constexpr double kAllGrowing = 0.45, kFirstDone = 0.98;
  double started = 0;
};

// Frames are timed by their place in the cycle from a release to the first
// full stamp, and each place keeps its fastest time over the cycles run: a
// frame's own cost, without the pauses other programs on the machine cause.
void BM_BusiestPaintFrame(benchmark::State& state) {
  const float dt = 1.0f / float(state.range(0));
  Time::Reset();
  BusyPicture picture;
  picture.started = Time::TimeSinceStart();
  picture.Release(dt);
  double total = 0;
  int64_t frames = 0;
  std::vector<double> fastest;  // by place in the cycle
  size_t place = 0;
  for (auto _ : state) {
    if (Time::TimeSinceStart() - picture.started > BusyPicture::kFirstDone) {
      state.PauseTiming();
      picture.started = Time::TimeSinceStart();
      picture.Release(dt);
      place = 0;
      state.ResumeTiming();
    }
    const auto t0 = std::chrono::steady_clock::now();
    picture.Frame(dt);
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t0).count();
    total += ms;
    ++frames;
    if (place == fastest.size()) fastest.push_back(ms);
    fastest[place] = std::min(fastest[place], ms);
    ++place;
  }
  const double budget = 1000.0 / double(state.range(0));
  const double busiest = fastest.empty() ? 0 : *std::max_element(fastest.begin(), fastest.end());
  state.counters["frame_ms"] = total / double(frames);
  state.counters["busiest_frame_ms"] = busiest;
  state.counters["of_budget"] = total / double(frames) / budget;
  state.counters["of_300fps_budget"] = total / double(frames) / (1000.0 / 300);
  state.counters["busiest_of_300fps_budget"] = busiest / (1000.0 / 300);
}

}  // namespace

BENCHMARK(BM_BusiestPaintFrame)->Arg(300)->Arg(60)->Unit(benchmark::kMicrosecond);
