// The engine's share of one frame: 300 running tweens (moves, scales,
// rotations, colours, shakes and sequences on nodes two levels deep) and 50
// routines waiting for frames, seconds and conditions, against the 300 fps
// frame budget. frame_budget_pct = time of one frame as a percentage of 3.33 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/Random.h"
#include "engine/RoutineRunner.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

namespace {

using namespace hl;

constexpr float kStep = 1.0f / 300;

// Never finishes by itself. It keeps the caller's pointer across every suspension, so the counter
// has to be alive whenever the routine is resumed.
Routine EveryFrame(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await NextFrame{};
  }
}

Routine EverySoOften(int* ticks) {
  for (;;) {
    ++*ticks;
    co_await WaitForSeconds{0.05f};
  }
}

// The lambda captures the pointer, not the count, so each check reads the current ticks. The other
// routines move that count on, and it can step over a multiple of 97.
Routine Watcher(const int* ticks) {
  for (;;) co_await WaitUntil{[ticks] { return *ticks % 97 == 0; }};
}

void BM_EngineFrame(benchmark::State& state) {
  Time::Reset();
  // A fixed seed gives the random draws the same start in each run.
  Random::Seed(1);
  Scene scene;
  Node& board = scene.Root().CreateChild("board");
  board.SetLocalPosition({0, -2, 0});
  board.SetLocalScale({0.8f, 0.8f, 1});
  // Sized in full before the tweens are made: the colour tweens hold pointers to elements, which a
  // reallocation would leave dangling.
  std::vector<Color> colors(300, Color::White());
  int nested = 0;
  // The tween count ends this loop, not i, which only picks the kind of tween and the grid place.
  for (int i = 0; Tweens::Count() < 300; ++i) {
    Node& dot = board.CreateChild("dot").CreateChild("sprite");
    dot.SetLocalPosition({float(i % 9), float(i / 9), 0});
    switch (i % 6) {
      case 0: Tweens::Move(dot, {4, 4, 0}, 0.4f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::OutBounce); break;
      case 1: Tweens::Scale(dot, 1.4f, 0.6f).SetLoops(-1, LoopType::Yoyo); break;
      case 2: Tweens::Rotate(dot, {0, 0, 120}, 1).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine); break;
      case 3: {
        // The index is the loop's i, so it must stay below the 300 elements allocated above.
        Color* c = &colors[size_t(i)];
        Tweens::To([c] { return *c; }, [c](Color v) { *c = v; }, Color::Clear(), 0.3f)
            .SetTarget(dot)
            .SetLoops(-1, LoopType::Yoyo);
        break;
      }
      case 4: Tweens::ShakePosition(dot, 1, {0.05f, 0.05f, 0}, 30, 90, false, false)
                  .SetEase(Ease::OutFlash)
                  .SetLoops(-1);
        break;
      case 5: {  // a pulse: two scales in a row, as the boost highlight does
        Sequence s = Tweens::NewSequence();
        s.Append(Tweens::Scale(dot, 1.4f, 1).SetEase(Ease::Linear))
            .Append(Tweens::Scale(dot, 1.2f, 1).SetEase(Ease::Linear))
            .SetLoops(-1);
        // Counts the two scales inside each sequence, reported apart from the running total as
        // in_sequences.
        nested += 2;
        break;
      }
    }
  }
  RoutineRunner runner;
  int ticks = 0;
  for (int i = 0; i < 50; ++i) {
    // Of every five routines two tick each frame, two wait 0.05 s and one watches: 20, 20 and 10
    // in all.
    if (i % 5 < 2) runner.Start(EveryFrame(&ticks));
    else if (i % 5 < 4) runner.Start(EverySoOften(&ticks));
    else runner.Start(Watcher(&ticks));
  }
  for (auto _ : state) {
    // Time moves on first, so the routines and tweens updated after it belong to the new frame.
    Time::BeginFrame(kStep);
    Routines::Update();
    Tweens::Update();
    Routines::EndOfFrame();
  }
  benchmark::DoNotOptimize(ticks);
  state.counters["tweens"] = double(Tweens::Count());
  state.counters["in_sequences"] = double(nested);
  state.counters["routines"] = double(runner.Count());
  // Dividing by a hundredth of the step turns seconds per frame into percent: 0.1 ms per frame
  // shows as 3.
  state.counters["frame_budget_pct"] =
      benchmark::Counter(kStep / 100, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
  // The tweens refer to nodes and colours local to this function, so they are ended before those
  // are destroyed.
  Tweens::KillAll();
}
BENCHMARK(BM_EngineFrame);

}  // namespace
