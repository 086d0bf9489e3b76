// The frames a player sees while the screen changes: the game's own scene on
// the starter content, each frame of the change timed from the tap until the new screen has been
// up for half a second. Loads are handed over as in a window (when the worker
// has them, never waited for) and frames paced to the game's frame rate, as
// in a window. draw:0 times the game's own work in a frame;
// draw:1 also draws every frame at 540 x 960 with the software renderer, as a
// window on a machine without a GPU does. Reported: the dearest frame of the change as
// a share of a 60 Hz frame (16.7 ms); the median over the runs, and the least.
//
//   first_gallery      a level left for the gallery, the first gallery of the run
//   gallery_to_level   the gallery's play button to the level in play (its group not loaded yet)
//   win_to_next        the win view's next button to the group's next level in play
//   map_scroll         the gallery's map scrolled up by a screen and more, through other groups
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <thread>
#include <vector>

#include "app/App.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/SceneLoop.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "flow/GameEntryPoint.h"
#include "flow/Loader.h"
#include "records/HeadLevelDatas.h"
#include "records/Save.h"
#include "ui/GUIIniter.h"
#include "ui/GalleryView.h"
#include "ui/LevelView.h"
#include "ui/WinView.h"

namespace {

using namespace hl;
namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

constexpr float kStep = 1.0f / 60;
constexpr double kFrameMs = 1000.0 / 60;
constexpr int kSettleFrames = 30;   // the new screen stays up this long, timed
constexpr int kMaxFrames = 3000;    // a change that never ends fails the run

enum class Change { FirstGallery, GalleryToLevel, WinToNext, MapScroll };

// As a window: loads complete when the worker has them (a store without a
// worker reads in the frame, which is what a window did before).
template <class Service>
void HandOverAsAWindow(Service& service) {
  if constexpr (requires { service.SetWaitForReads(false); }) service.SetWaitForReads(false);
}

class Game {
 public:
  // A fresh data folder; `progress` stored first when given (group, level index, level number).
  Game(const fs::path& data, const HeadLevelDatas* progress, bool draw) {
    fs::remove_all(data);
    Store::SetAppRoot(data);
    if (progress) Save<HeadLevelDatas>::SaveGame(*progress, GameEntryPoint::HEADLEVELDATA);
    Time::Reset();
    Input::Reset();
    scene_ = std::make_unique<Scene>();
    flow_ = &GameScene::Build(scene_->Root(), App::AssetsDir({}), false);
    HandOverAsAWindow(Loader::Instance->GetAssetService());
    BackendSettings settings;
    settings.headless = true;
    settings.width = 540;
    settings.height = 960;
    std::string error;
    backend_ = Backend::Create(settings, error);
    loop_ = std::make_unique<FrameLoop>(*backend_, *scene_);
    SceneLoop::Wire(*loop_, *scene_);
    loop_->SetDrawAlways(draw);
    loop_->AddInputSource([this](std::vector<InputEvent>& out) {
      out.insert(out.end(), pending_.begin(), pending_.end());
      pending_.clear();
      return true;
    });
    flow_->Start();
  }
  ~Game() {
    loop_.reset();
    scene_.reset();
    Tweens::KillAll(false);
  }

  GameEntryPoint& Flow() const { return *flow_; }
  GUIIniter& Gui() const { return *GUIIniter::Instance; }
  bool Playing() const {
    return !flow_->IsLoading() && flow_->GetBoard().GameState == Board::GameStates::Gameplay &&
           Gui().GetCurrentView() == static_cast<BaseView*>(&Gui().GetLevelView());
  }
  bool OnGallery() const { return Gui().GetCurrentView() == Gui().GetGalleryView() && !flow_->IsLoading(); }
  bool WinUp() const { return Gui().GetWinView().IsOpen() && Gui().GetWinView().GetCompleteButton().IsInteractable(); }
  void Key(int key) { pending_.push_back({InputEvent::Type::Key, {}, key}); }
  void Scroll(float steps) { pending_.push_back({InputEvent::Type::Scroll, {0, steps}, KeyNone}); }

  // One frame; its time kept while timing. Paced to the game's frame rate as
  // a window is, so the worker has the time it has there.
  void Frame() {
    const auto t0 = Clock::now();
    loop_->Step(kStep);
    const auto t1 = Clock::now();
    if (timing_) frames_.push_back(std::chrono::duration<double, std::milli>(t1 - t0).count());
    if (const int fps = Engine::GetTargetFrameRate(); fps > 0) std::this_thread::sleep_until(t0 + std::chrono::microseconds(1000000 / fps));
  }
  // A tap's handler and the frame it comes in, timed as the one frame they
  // are in a window (there the tap is handled inside the frame).
  template <class Tap>
  void TapInFrame(Tap tap) {
    const auto t0 = Clock::now();
    tap();
    const double tapMs = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
    Frame();
    if (timing_) frames_.back() += tapMs;
  }
  // Frames until done() (false when it never came), untimed unless timing.
  template <class Done>
  bool Until(Done done) {
    for (int i = 0; i < kMaxFrames; ++i) {
      if (done()) return true;
      Frame();
    }
    return done();
  }
  void Settle(int frames) {
    for (int i = 0; i < frames; ++i) Frame();
  }
  void StartTiming() {
    frames_.clear();
    timing_ = true;
  }
  double Dearest() const { return frames_.empty() ? 0 : *std::max_element(frames_.begin(), frames_.end()); }
  size_t TimedFrames() const { return frames_.size(); }

  // A level won at once, the win view up (its showcase tapped away); false
  // when a tutorial stage went straight on to its next step instead.
  bool WinLevel() {
    const LevelDataPPtr level = flow_->GetCurrentLevelData();
    Key('n');
    WinView& win = Gui().GetWinView();
    Until([&] {
      if (win.IsOpen() && win.GetShowcase().GetNode().IsActiveSelf()) win.GetShowcase().Click();
      return WinUp() || (Playing() && flow_->GetCurrentLevelData() != level);
    });
    return WinUp();
  }
  // The next level in play, through the win view when there is one.
  bool Next() {
    if (WinUp()) TapInFrame([&] { Gui().GetWinView().CompleteClick(); });
    return Until([&] { return Playing(); });
  }

 private:
  std::unique_ptr<Scene> scene_;
  GameEntryPoint* flow_ = nullptr;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<FrameLoop> loop_;
  std::vector<InputEvent> pending_;
  std::vector<double> frames_;
  bool timing_ = false;
};

// The dearest frame of one change, in ms; -1 when the change did not happen.
double TimeChange(Change change, const fs::path& data, bool draw) {
  HeadLevelDatas progress;  // a player who has won a level of the first picture
  progress.CurrentHeadLevel = 0;
  progress.CurrentSimpleLevel = 1;
  progress.CurrentLevelNum = 1;
  const bool fromGallery = change == Change::GalleryToLevel || change == Change::MapScroll;
  Game game(data, fromGallery ? &progress : nullptr, draw);
  if (fromGallery) {
    if (!game.Until([&] { return game.OnGallery(); })) return -1;
    game.Settle(kSettleFrames);
  } else {
    if (!game.Until([&] { return game.Playing(); })) return -1;
    game.Settle(kSettleFrames);
  }
  auto* gallery = dynamic_cast<GalleryView*>(game.Gui().GetGalleryView());
  bool ok = true;
  switch (change) {
    case Change::FirstGallery:
      game.StartTiming();
      game.TapInFrame([&] { game.Flow().Back(); });
      ok = game.Until([&] { return game.OnGallery(); });
      break;
    case Change::GalleryToLevel:
      game.StartTiming();
      game.TapInFrame([&] { gallery->PlayClick(); });
      ok = game.Until([&] { return game.Playing(); });
      break;
    case Change::WinToNext: {
      const int group = game.Flow().GetCurrentHeadLevelData()->GetLevelId();
      // Past the tutorial stages to a level with a win view.
      while (ok && !game.WinLevel()) ok = game.Next();
      ok = ok && game.Flow().GetCurrentHeadLevelData()->GetLevelId() == group && game.WinUp();
      game.Settle(kSettleFrames);
      game.StartTiming();
      ok = ok && game.Next();
      break;
    }
    case Change::MapScroll:
      game.StartTiming();
      for (int i = 0; i < 90; ++i) {
        game.Scroll(1);
        game.Frame();
      }
      break;
  }
  if (!ok) return -1;
  game.Settle(kSettleFrames);
  return game.Dearest();
}

void BM_ViewChange(benchmark::State& state, Change change) {
  // Saves are written through at once (a kill must not lose them): in memory,
  // so that the shared machine's disk does not stand in for the game's work.
  const fs::path shm = "/dev/shm";
  const fs::path data = (fs::is_directory(shm) ? shm : fs::temp_directory_path()) /
                        ("hueloop_bench_change_" + std::to_string(::getpid()));
  std::vector<double> dearest;
  for (auto _ : state) {
    const double ms = TimeChange(change, data, state.range(0) != 0);
    if (ms < 0) {
      state.SkipWithError("the change never happened");
      break;
    }
    dearest.push_back(ms);
    state.SetIterationTime(ms / 1000);
  }
  Store::SetAppRoot({});
  fs::remove_all(data);
  if (dearest.empty()) return;
  std::sort(dearest.begin(), dearest.end());
  const double median = dearest[dearest.size() / 2];
  state.counters["dearest_ms"] = median;
  state.counters["dearest_of_60hz"] = median / kFrameMs;
  state.counters["least_dearest_ms"] = dearest.front();
}

}  // namespace

BENCHMARK_CAPTURE(BM_ViewChange, first_gallery, Change::FirstGallery)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ViewChange, gallery_to_level, Change::GalleryToLevel)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ViewChange, win_to_next, Change::WinToNext)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK_CAPTURE(BM_ViewChange, map_scroll, Change::MapScroll)->ArgName("draw")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(5);
