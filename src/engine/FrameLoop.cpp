/*
 * Plays the game frame by frame. Run calls Tick until it returns false and sleeps between frames;
 * Tick chooses the time step and whether the frame is the last; Step gathers and applies input,
 * updates the scene, runs the phase callbacks and draws. Begin must come before the first Tick.
 */
#include "engine/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/ReplayRecorder.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/Time.h"

namespace hl {
namespace {
void UpdateScreenSize(const Backend& backend) {
  const Vec2 view = backend.GetViewSize();
  // Only on a change: a new size also resets the safe area.
  if (int(view.x) != Screen::Width() || int(view.y) != Screen::Height()) Screen::SetSize(int(view.x), int(view.y));
}
}  // namespace

FrameLoop::FrameLoop(Backend& backend, Scene& scene) : backend_(backend), scene_(scene) {
  // Known before the first frame, for whatever lays itself out at start-up.
  UpdateScreenSize(backend);
}

void FrameLoop::On(FramePhase phase, std::function<void()> fn) { phases_[int(phase)].push_back(std::move(fn)); }

void FrameLoop::RunPhase(FramePhase phase) {
  // By index: a callback may add another, which runs from the next frame on.
  auto& list = phases_[int(phase)];
  for (size_t i = 0, n = list.size(); i < n; ++i) list[i]();
}

bool FrameLoop::Step(float dt, bool last) {
  Time::BeginFrame(dt);
  const uint64_t frame = Time::FrameCount();
  if (recorder_) recorder_->BeginFrame(frame, dt);

  Input::BeginFrame();
  UpdateScreenSize(backend_);
  const Vec2 screen{float(Screen::Width()), float(Screen::Height())};
  events_.clear();
  // A backend or source that gives false ends the run, but this frame is still played to its end.
  if (!backend_.PollEvents(events_)) last = true;
  for (auto& source : sources_)
    if (!source(events_)) last = true;
  for (const InputEvent& e : events_) {
    // The frame number goes in with each event, so the same input on another frame changes the
    // hash. Fields are hashed one by one to keep struct padding out.
    inputHash_.Bytes(&frame, sizeof frame);
    inputHash_.Bytes(&e.type, sizeof e.type);
    inputHash_.Bytes(&e.position.x, sizeof e.position.x);
    inputHash_.Bytes(&e.position.y, sizeof e.position.y);
    inputHash_.Bytes(&e.key, sizeof e.key);
    if (recorder_) recorder_->Record(frame, e, screen);
    Input::Apply(e);
  }

  scene_.UpdateComponents();
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::Tweens);

  // Requested ahead of the check below, so that a headless run draws this frame for the capture.
  if (last && captureLast_)
    ScreenCapture::Request(0, 0, Screen::Width(), Screen::Height(), [this](TexturePtr frame) { lastFrame_ = std::move(frame); });
  // Headless frames cost nothing to draw unless someone looks at them.
  if (!backend_.IsHeadless() || drawAlways_ || ScreenCapture::HasPending()) backend_.DrawFrame(draw_);

  RunPhase(FramePhase::EndOfFrame);
  // Comes last, so drawing and the end-of-frame callbacks run before the flush.
  scene_.FlushDestroyed();
  return !last;
}

void FrameLoop::Begin(const RunSettings& settings) {
  run_ = settings;
  captureLast_ = settings.captureLastFrame;
  drawAlways_ = settings.drawAlways;
  ticks_ = 0;
  // The first frame has no frame before it to measure.
  const int target = Engine::GetTargetFrameRate();
  realStep_ = 1.0f / float(target > 0 ? target : Engine::kDefaultFrameRate);
}

bool FrameLoop::Tick() {
  const auto now = Clock::now();
  // Measured from start to start, so the sleep in Run counts too. The cap keeps a long stall from
  // becoming one huge step.
  if (ticks_++ > 0) realStep_ = std::min(std::chrono::duration<float>(now - frameStart_).count(), kMaxRealStep);
  frameStart_ = now;
  const uint64_t next = Time::FrameCount() + 1;
  const float dt = run_.step ? run_.step(next) : realStep_;
  // Compared with Time's own count, which Begin does not reset.
  const bool last = run_.frames != 0 && next >= run_.frames;
  return Step(dt, last) && !last;
}

void FrameLoop::Run(const RunSettings& settings) {
  Begin(settings);
  while (Tick()) {
    if (run_.step) continue;
    if (int fps = Engine::GetTargetFrameRate(); fps > 0 && !backend_.IsHeadless()) {
      // Due is counted from the frame's start: at 60 fps, 10 ms of work leaves about 6.7 ms to
      // sleep.
      auto due = frameStart_ + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(1.0 / fps));
      if (auto now = Clock::now(); due > now) std::this_thread::sleep_for(due - now);
    }
  }
}

}  // namespace hl
