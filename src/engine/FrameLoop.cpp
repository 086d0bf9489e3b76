#include "engine/FrameLoop.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/Engine.h"
#include "engine/ReplayRecorder.h"
#include "engine/Scene.h"
#include "engine/Time.h"

namespace hl {
namespace {
void Mix(uint64_t& h, const void* data, size_t size) {
  auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < size; ++i) h = (h ^ p[i]) * 0x100000001b3ull;
}
}  // namespace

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
  const Vec2 screen = backend_.GetViewSize();
  Engine::SetScreenSize(screen);
  events_.clear();
  if (!backend_.PollEvents(events_)) last = true;
  for (auto& source : sources_)
    if (!source(events_)) last = true;
  for (const InputEvent& e : events_) {
    Mix(inputHash_, &frame, sizeof frame);
    Mix(inputHash_, &e.type, sizeof e.type);
    Mix(inputHash_, &e.position.x, sizeof e.position.x);
    Mix(inputHash_, &e.position.y, sizeof e.position.y);
    Mix(inputHash_, &e.key, sizeof e.key);
    if (recorder_) recorder_->Record(frame, e, screen);
    Input::Apply(e);
  }

  scene_.UpdateComponents();
  RunPhase(FramePhase::Update);
  RunPhase(FramePhase::Tweens);

  const bool capture = Engine::IsFrameCaptureRequested() || (last && captureLast_);
  if (!backend_.IsHeadless() || capture) {
    auto copy = backend_.DrawFrame(draw_, capture);
    if (capture) Engine::SetFrameCapture(std::move(copy));
  }

  RunPhase(FramePhase::EndOfFrame);
  scene_.FlushDestroyed();
  return !last;
}

void FrameLoop::Run(const RunSettings& settings) {
  using Clock = std::chrono::steady_clock;
  captureLast_ = settings.captureLastFrame;
  auto frameStart = Clock::now();
  // The first frame has no frame before it to measure.
  float realStep = 1.0f / float(std::max(Engine::GetTargetFrameRate(), 60));
  for (;;) {
    const uint64_t next = Time::FrameCount() + 1;
    const float dt = settings.step ? settings.step(next) : realStep;
    const bool last = settings.frames != 0 && next >= settings.frames;
    if (!Step(dt, last) || last) break;
    if (settings.step) continue;
    if (int fps = Engine::GetTargetFrameRate(); fps > 0 && !backend_.IsHeadless()) {
      auto due = frameStart + std::chrono::duration<double>(1.0 / fps);
      if (auto now = Clock::now(); due > now) std::this_thread::sleep_for(due - now);
    }
    auto now = Clock::now();
    realStep = std::min(std::chrono::duration<float>(now - frameStart).count(), kMaxRealStep);
    frameStart = now;
  }
}

}  // namespace hl
