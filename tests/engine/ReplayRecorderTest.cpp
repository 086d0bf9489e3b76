/*
 * Records a short run to a file and plays it back through Script, expecting the same seed, steps
 * and events. The recorder is used in the order Open, then BeginFrame and Record for each frame,
 * then End with the last frame's number.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/ReplayRecorder.h"
#include "engine/Script.h"

using namespace hl;
using T = InputEvent::Type;

// What was recorded on a screen plays back as the same events on that screen,
// in the same frames, with the same steps.
TEST(ReplayRecorder, RecordingReadsBackAsTheSameRun) {
  // The process id keeps test processes running side by side from sharing a file.
  const auto path = std::filesystem::temp_directory_path() / ("hl_replay_" + std::to_string(getpid()) + ".txt");
  struct Frame {
    float step;
    std::vector<InputEvent> events;
  };
  const std::vector<Frame> run = {
      {0.004f, {{T::PointerDown, {123.456f, 0.1f}}}},
      {0.004f, {}},
      {0.0071f, {{T::PointerMove, {1e-7f, 1919.99f}}, {T::Key, {}, KeyEscape}, {T::SecondaryDown, {200, 300.5f}}}},
      {1.0f / 60, {{T::PointerUp, {-5, 2000}}, {T::Scroll, {0, -1.5f}}, {T::Key, {}, 'z'}, {T::SecondaryUp, {7, 8}}}},
  };
  for (Vec2 screen : {Vec2{1080, 1920}, Vec2{540, 960}}) {
    std::string error;
    ReplayRecorder rec;
    // The largest 64-bit seed, which would not survive a detour through a double.
    ASSERT_TRUE(rec.Open(path.string(), 18446744073709551615ull, error)) << error;
    for (size_t f = 0; f < run.size(); ++f) {
      rec.BeginFrame(f + 1, run[f].step);
      for (auto& e : run[f].events) rec.Record(f + 1, e, screen);
    }
    ASSERT_TRUE(rec.End(run.size()));

    auto s = Script::Load(path.string(), error);
    ASSERT_TRUE(s) << error;
    EXPECT_EQ(s->GetSeed(), 18446744073709551615ull);
    for (size_t f = 0; f < run.size(); ++f) {
      // 99 is unlike the recorded steps, so it cannot pass for one.
      EXPECT_EQ(s->StepAt(f + 1, 99), run[f].step) << "frame " << f + 1;
      std::vector<InputEvent> out;
      // Time stays at 0, so only the frame number moves playback on.
      EXPECT_EQ(s->Feed(f + 1, 0, screen, out), f + 1 < run.size());
      EXPECT_EQ(out, run[f].events) << "frame " << f + 1 << " on " << screen.x;
    }
  }
  std::filesystem::remove(path);
}

TEST(ReplayRecorder, AnUnwritableFileIsReported) {
  ReplayRecorder rec;
  std::string error;
  EXPECT_FALSE(rec.Open("/nonexistent-folder/run.txt", 1, error));
  EXPECT_NE(error.find("/nonexistent-folder/run.txt"), std::string::npos);
}
