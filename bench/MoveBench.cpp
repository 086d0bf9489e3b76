// The road of a move after the finger lifts, without drawing.
//
// BM_Move: a chain of up to six dots on a 9 x 9 board of five colours with a
// picture to paint: the release, the flights, the hits, the painting that
// starts, the refill and the end of the move, frame by frame at 300 fps until
// the board is handed back. frames = the frames one move spans;
// frame_budget_pct = the mean cost of those frames as a percentage of the
// 300 fps budget (3.33 ms); worst_frame_budget_pct = the dearest of them.
//
// BM_RefillPlanning: a 12 x 12 board whose three teleports lead from column
// bottoms to the tops of their neighbours; 24 dots gone at random, then one
// refill planned and its tweens set up (not played). frame_budget_pct = that
// as a percentage of the 300 fps budget.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "board/CellArt.h"
#include "board/PointsCalculator.h"
#include "engine/Camera.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Canvas.h"
#include "paint/PaintComponent.h"
#include "ui/LevelView.h"

namespace {

using namespace hl;

constexpr float kStep = 1.0f / 300;
constexpr double kBudget = 1.0 / 300;

const Color kColors[] = {{0.9f, 0.2f, 0.2f, 1}, {0.2f, 0.8f, 0.3f, 1}, {0.2f, 0.4f, 0.9f, 1}, {0.95f, 0.85f, 0.2f, 1},
                         {0.6f, 0.3f, 0.8f, 1}};

// A level of five colours, each with its own 64 x 64 part and plenty of targets.
LevelDataPPtr MakeLevel(int size, std::vector<NewTeleport> teleports) {
  auto atlas = std::make_shared<SpriteAtlas>();
  std::vector<ColorModel> colors;
  for (int k = 0; k < 5; ++k) {
    auto t = std::make_shared<Texture>(64, 64, std::to_string(k + 1));
    for (int y = 0; y < 64; ++y)
      for (int x = 0; x < 64; ++x) t->SetPixel(x, y, {255, 255, 255, 255});
    auto sprite = std::make_shared<Sprite>();
    sprite->name = std::to_string(k + 1);
    sprite->texture = t;
    sprite->rect = {0, 0, 64, 64};
    atlas->Add(sprite);
    ColorModel m;
    m.Color = kColors[k];
    m.Radius = 0.05f;
    m.ColorCount = 5000;
    for (int i = 0; i < m.ColorCount; ++i) {
      const Vec3 p{-0.25f + 0.05f * float(i % 11), -0.25f + 0.05f * float(i / 11 % 11), 0};
      m.Positions.emplace_back(p, std::vector<Vec3>{p, p + Vec3{0.02f, 0, 0}});
    }
    colors.push_back(std::move(m));
  }
  std::vector<std::vector<int>> columns(static_cast<size_t>(size), std::vector<int>(static_cast<size_t>(size)));
  for (auto& c : columns)
    for (int& code : c) code = Random::Range(0, 5);
  auto level = std::make_shared<LevelDataP>();
  level->Init(size, size, BoardMap::FromColumns(columns), colors, atlas, 1000000, 0, std::nullopt, std::nullopt, false,
              std::move(teleports));
  return level;
}

struct Game {
  std::filesystem::path data;
  Scene scene;
  Camera* camera = nullptr;
  Board* board = nullptr;

  explicit Game(LevelDataPPtr level) {
    Log::SetLevel(LogLevel::Warning);
    // The boosts read their stock from the data folder.
    std::string folder = (std::filesystem::temp_directory_path() / "hueloop-bench-XXXXXX").string();
    data = ::mkdtemp(folder.data());
    Store::SetAppRoot(data);
    Time::Reset();
    Input::Reset();
    Screen::SetSize(1080, 1920);
    Node& eye = scene.Root().CreateChild("Camera");
    eye.SetLocalPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    Node& canvas = scene.Root().CreateChild("Canvas");
    canvas.AddComponent<ui::Canvas>();
    AdaptiveBoardScaler& scaler = AdaptiveBoardScaler::Create(canvas);
    const auto art = CellArt::Make();
    board = &Board::Create(scene.Root(), art, scaler);
    PointsCalculator::Create(scene.Root(), *board, *art, LevelView::Create(canvas).GetPointsText());
    board->Initialization(nullptr, std::move(level));
  }
  ~Game() {
    Tweens::KillAll(false);
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
  }

  void Frame() {
    Time::BeginFrame(kStep);
    scene.UpdateComponents();
    Routines::Update();
    Tweens::Update();
    Routines::EndOfFrame();
    scene.FlushDestroyed();
    Input::BeginFrame();
  }
  Vec2 ScreenOf(GridPos p) const {
    const Vec3 s = camera->WorldToScreenPoint(board->GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }
  bool Ready() const { return board->GetBoardInputSystem().IsGameInputActive() && !board->RefilBoard; }

  // The longest path of up to six ready dots of one colour.
  std::vector<GridPos> LongestChain() const {
    std::vector<GridPos> best, path;
    std::function<void(GridPos, Color)> walk = [&](GridPos p, Color color) {
      path.push_back(p);
      if (path.size() > best.size()) best = path;
      if (path.size() < 6)
        for (GridPos d : {GridPos{1, 0}, GridPos{-1, 0}, GridPos{0, 1}, GridPos{0, -1}}) {
          const GridPos q{p.x + d.x, p.y + d.y};
          const Cell* c = board->GetCell(q.x, q.y);
          if (!c || c->GetCellStatus() != CellStatus::ReadyForUse || !c->GetColor().Same(color)) continue;
          if (std::find(path.begin(), path.end(), q) != path.end()) continue;
          walk(q, color);
        }
      path.pop_back();
    };
    for (int x = 0; x < board->GetBoardWidth() && best.size() < 6; ++x)
      for (int y = 0; y < board->GetBoardHeight() && best.size() < 6; ++y)
        if (const Cell* c = board->GetCell(x, y); c && c->GetCellStatus() == CellStatus::ReadyForUse) walk({x, y}, c->GetColor());
    return best;
  }
};

void BM_Move(benchmark::State& state) {
  Random::Seed(7);
  Game game(MakeLevel(9, {}));
  for (int i = 0; i < 600 && !game.Ready(); ++i) game.Frame();
  int frames = 0;
  double seconds = 0, worst = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::vector<GridPos> chain = game.LongestChain();
    Input::FeedPointerDown(game.ScreenOf(chain.front()));
    game.Frame();
    for (size_t i = 1; i < chain.size(); ++i) {
      Input::FeedPointerMove(game.ScreenOf(chain[i]));
      game.Frame();
    }
    Input::FeedPointerUp(game.ScreenOf(chain.back()));
    state.ResumeTiming();
    int spanned = 0;
    do {
      const auto start = std::chrono::steady_clock::now();
      game.Frame();
      const double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      seconds += took;
      worst = std::max(worst, took);
      ++spanned;
    } while (!game.Ready() && spanned < 3000);
    frames += spanned;
    if (!game.Ready()) {
      state.SkipWithError("the board was not handed back");
      break;
    }
  }
  state.counters["frames"] = benchmark::Counter(double(frames) / double(state.iterations()));
  state.counters["frame_budget_pct"] = benchmark::Counter(100 * seconds / double(frames) / kBudget);
  state.counters["worst_frame_budget_pct"] = benchmark::Counter(100 * worst / kBudget);
}
BENCHMARK(BM_Move)->Unit(benchmark::kMillisecond);

void BM_RefillPlanning(benchmark::State& state) {
  Random::Seed(11);
  Game game(MakeLevel(12, {NewTeleport({2, 0}, {3, 11}), NewTeleport({5, 0}, {6, 11}), NewTeleport({8, 0}, {9, 11})}));
  for (int i = 0; i < 600 && !game.Ready(); ++i) game.Frame();
  Board& board = *game.board;
  double seconds = 0;
  for (auto _ : state) {
    state.PauseTiming();
    for (int gone = 0; gone < 24;) {
      Cell* c = board.GetCell(Random::Range(0, 12), Random::Range(0, 12));
      if (!c || c->GetCellStatus() != CellStatus::ReadyForUse) continue;
      c->ReliseImmediate();
      ++gone;
    }
    state.ResumeTiming();
    const auto start = std::chrono::steady_clock::now();
    board.FillEmptyCells({}, true, -1, nullptr);
    seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    state.PauseTiming();
    Tweens::KillAll(true);  // the moves land at once
    game.Frame();
    state.ResumeTiming();
  }
  state.counters["frame_budget_pct"] = benchmark::Counter(100 * seconds / double(state.iterations()) / kBudget);
}
BENCHMARK(BM_RefillPlanning)->Unit(benchmark::kMicrosecond);

}  // namespace
