#include "app/App.h"

#include <SDL.h>

#include <chrono>
#include <charconv>
#include <fstream>
#include <optional>

#include "app/DataDir.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Random.h"
#include "engine/ReplayRecorder.h"
#include "engine/Script.h"
#include "engine/Store.h"
#include "engine/Time.h"

namespace hl {
namespace {

// Stands in for the scene until the real draw pass arrives: the picture above,
// a board of dots below, and the finger while it is down.
void DrawPlainScene(SDL_Renderer* r, int width, int height) {
  const float s = float(width) / Script::kReference.x;
  auto fill = [&](float x, float y, float w, float h, Uint8 cr, Uint8 cg, Uint8 cb) {
    SDL_FRect rect{x * s, y * s, w * s, h * s};
    SDL_SetRenderDrawColor(r, cr, cg, cb, 255);
    SDL_RenderFillRectF(r, &rect);
  };
  SDL_SetRenderDrawBlendMode(r, SDL_BLENDMODE_NONE);
  fill(0, 0, 1080, 1920, 250, 246, 238);
  fill(90, 160, 900, 700, 255, 255, 255);
  static const Uint8 kDots[4][3] = {{232, 93, 93}, {82, 150, 230}, {250, 196, 72}, {96, 190, 120}};
  for (int y = 0; y < 7; ++y)
    for (int x = 0; x < 7; ++x) {
      const Uint8* c = kDots[(x * 3 + y * 5 + x * y) % 4];
      fill(135 + x * 120, 1000 + y * 120, 90, 90, c[0], c[1], c[2]);
    }
  if (Input::GetPointer()) {
    Vec2 p = Input::GetPointerPosition();
    SDL_FRect finger{p.x - 20 * s, float(height) - p.y - 20 * s, 40 * s, 40 * s};
    SDL_SetRenderDrawColor(r, 60, 60, 60, 255);
    SDL_RenderFillRectF(r, &finger);
  }
}

std::filesystem::path DefaultAssets() {
  std::filesystem::path exe;
  std::error_code ec;
  exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::path("assets") : exe.parent_path() / "assets";
}

uint64_t SeedFromClock() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

std::string Exact(double v) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v);
  return std::string(buf, ec == std::errc() ? end : buf);
}

std::string Hex(uint64_t v) {
  char buf[17];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, 16);
  return std::string(buf, ec == std::errc() ? end : buf);
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  dataDir_ = DataDir::Resolve(options_.dataDir);
  assetsDir_ = options_.assets.empty() ? DefaultAssets() : std::filesystem::path(options_.assets);
}

App::~App() = default;

void App::AddState(std::string name, std::function<std::string()> value) {
  state_.emplace_back(std::move(name), std::move(value));
}

std::string App::GetState() const {
  std::string out;
  for (const auto& [name, value] : state_) out += name + ' ' + value() + '\n';
  return out;
}

int App::Run() {
  Log::SetLevel(options_.log);
  Time::Reset();
  Input::Reset();
  Engine::Reset();

  std::optional<Script> script;
  const bool replaying = !options_.replay.empty();
  if (replaying || !options_.script.empty()) {
    std::string error;
    script = Script::Load(replaying ? options_.replay : options_.script, error);
    if (!script) {
      Log::Error(error);
      return 1;
    }
    if (replaying && !script->GetSeed()) {
      Log::Error(options_.replay + ": not a recorded run (it has no seed line)");
      return 1;
    }
  }
  const bool headless = options_.headless || replaying;
  if (headless && options_.frames == 0 && !script) {
    Log::Error("a headless run needs --frames N, --script FILE or --replay FILE to know when to stop");
    return 1;
  }
  if (dataDir_.empty()) {
    Log::Error("no data folder: give --data-dir, or set HUELOOP_DATA_DIR or HOME");
    return 1;
  }
  Store::SetAppRoot(dataDir_);
  HL_LOG(Info, "data folder " << dataDir_.string() << ", assets " << assetsDir_.string());

  // The command line wins over a script's own seed and step; a replay keeps its own.
  const uint64_t seed = options_.seed ? *options_.seed : script && script->GetSeed() ? *script->GetSeed() : SeedFromClock();
  Random::Seed(seed);
  const float step = options_.dt ? *options_.dt : script && script->GetStep() ? *script->GetStep() : AppOptions::kDefaultStep;
  if (headless) HL_LOG(Info, "headless, step " << step << " s");

  BackendSettings settings;
  settings.headless = headless;
  if (headless) {
    settings.width = Backend::kHeadlessWidth;
    settings.height = Backend::kHeadlessHeight;
  }
  std::string error;
  backend_ = Backend::Create(settings, error);
  if (!backend_) {
    Log::Error(error);
    return 1;
  }
  loop_ = std::make_unique<FrameLoop>(*backend_, scene_);
  loop_->SetDrawHook(DrawPlainScene);

  ReplayRecorder recorder;
  if (!options_.record.empty()) {
    if (!recorder.Open(options_.record, seed, error)) {
      Log::Error(error);
      return 1;
    }
    loop_->SetRecorder(&recorder);
  }
  if (script) {
    // Without --frames a headless run ends with its script.
    const bool untilDone = headless && options_.frames == 0;
    loop_->AddInputSource([&, untilDone](std::vector<InputEvent>& out) {
      bool go = script->Feed(Time::FrameCount(), Time::UnscaledTimeSinceStart(), Engine::GetScreenSize(), out);
      return go && !(untilDone && script->Done());
    });
  }

  AddState("frames", [] { return std::to_string(Time::FrameCount()); });
  AddState("seed", [seed] { return std::to_string(seed); });
  AddState("time", [] { return Exact(Time::UnscaledTimeSinceStart()); });
  AddState("input", [this] { return Hex(loop_->GetInputHash()); });

  RunSettings run;
  run.frames = options_.frames;
  run.captureLastFrame = !options_.screenshot.empty();
  if (replaying) run.step = [&](uint64_t frame) { return script->StepAt(frame, step); };
  else if (headless) run.step = [step](uint64_t) { return step; };
  loop_->Run(run);
  HL_LOG(Info, "ran " << Time::FrameCount() << " frames");

  int code = 0;
  if (recorder.IsOpen() && !recorder.End(Time::FrameCount())) {
    Log::Error(options_.record + ": the recording could not be written in full");
    code = 1;
  }
  if (!options_.screenshot.empty()) {
    auto frame = Engine::GetFrameCapture();
    if (!frame || !Backend::SavePng(*frame, options_.screenshot, error)) {
      Log::Error(frame ? error : std::string("no frame was drawn for the screenshot"));
      code = 1;
    }
  }
  if (!options_.stateOut.empty()) {
    std::ofstream out(options_.stateOut, std::ios::binary | std::ios::trunc);
    out << GetState();
    out.close();
    if (!out) {
      Log::Error(options_.stateOut + ": cannot be written");
      code = 1;
    }
  }
  return code;
}

}  // namespace hl
