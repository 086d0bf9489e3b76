#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <charconv>
#include <cmath>
#include <fstream>
#include <optional>

#include "app/Bot.h"
#include "app/BotReport.h"
#include "app/DataDir.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Fnv.h"
#include "engine/Input.h"
#include "engine/NumberText.h"
#include "engine/Png.h"
#include "engine/Random.h"
#include "engine/ReplayRecorder.h"
#include "engine/SceneLoop.h"
#include "engine/ScreenCapture.h"
#include "engine/Script.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "flow/Loader.h"
#include "flow/SaveComponent.h"
#include "paint/PaintComponent.h"
#include "tutorial/LessonFocus.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/PlayerSettings.h"

namespace hl {
namespace {

uint64_t SeedFromClock() { return uint64_t(std::chrono::system_clock::now().time_since_epoch().count()); }

std::string Hex(uint64_t v) {
  char buf[17];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, 16);
  return std::string(buf, ec == std::errc() ? end : buf);
}

// The phase of the board's level and a hash of every cell: where it is,
// what it is and its colour.
std::string BoardState(const Board& board) {
  Fnv mix;
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x) {
      const Cell* cell = board.GetCell(x, y);
      mix(uint64_t(x) << 32 | uint32_t(y));
      if (!cell) continue;
      const Rgba8 c = Rgba8::From(cell->GetColor());
      mix(uint64_t(cell->GetCellStatus()) << 32 | uint32_t(c.r) << 24 | uint32_t(c.g) << 16 | uint32_t(c.b) << 8 | c.a);
    }
  return std::to_string(int(board.GameState)) + '/' + Hex(mix.h);
}

// A running lesson: the places it keeps bright of all, the cell its caption
// is about, and the screen rows the caption takes (pixels from the bottom).
std::string LessonState(Board& board) {
  const LessonFocus& lesson = LessonFocus::Of(board);
  if (!lesson.IsShown()) return "-";
  int lit = 0;
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x) lit += !lesson.IsDimmed({x, y});
  std::string s = std::to_string(lit) + '/' + std::to_string(board.GetBoardWidth() * board.GetBoardHeight()) + '/';
  const auto& focus = lesson.GetFocus();
  s += focus ? std::to_string(focus->x) + ',' + std::to_string(focus->y) : "-";
  const ui::Text* caption = GUIIniter::Instance ? &GUIIniter::Instance->GetLevelView().GetTopTutorText() : nullptr;
  if (!caption || !caption->GetNode().IsActiveInHierarchy()) return s + "/-";
  const Rect r = ui::RectTransform::Of(*caption->GetNode().GetParent()).GetScreenRect();
  return s + '/' + std::to_string(int(std::lround(r.y))) + '-' + std::to_string(int(std::lround(r.y + r.h)));
}

// The picture's counters: targets handed out of all, moves left, and the
// targets each colour has left.
std::string PictureState(const PaintComponent& paint) {
  std::string targets;
  for (const PaintLevelData& record : paint.GetPaintLevelDatas())
    targets += (targets.empty() ? "" : ",") + std::to_string(record.PositionsDatas.size());
  return std::to_string(paint.GetSharedCount()) + '/' + std::to_string(paint.GetFullCount()) + '/' +
         std::to_string(paint.GetRemainingMoves()) + '/' + (targets.empty() ? "-" : targets);
}

// A hash of every painted pixel of the picture's parts.
std::string PaintState(const PaintComponent& paint) {
  Fnv mix;
  for (const PaintLevelData& record : paint.GetPaintLevelDatas())
    if (const PaintCanvas* canvas = record.GetPaintCanvas(); canvas && canvas->GetTexture()) {
      const Texture& t = *canvas->GetTexture();
      mix.Bytes(t.Pixels(), size_t(t.Width()) * size_t(t.Height()) * sizeof(Rgba8));
    }
  return Hex(mix.h);
}

// A hash of the stored records (the .dat files of the data folder), by name
// and content.
std::string SavesState(const std::filesystem::path& dataDir) {
  std::vector<std::filesystem::path> files;
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(dataDir, ec))
    if (entry.is_regular_file() && entry.path().extension() == ".dat") files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  Fnv mix;
  for (const auto& file : files) {
    const std::string name = file.filename().string();
    std::string why;
    const std::string bytes = Store::ReadFile(file, Store::kMaxFileSize, why, false).value_or("");
    mix.Bytes(name.data(), name.size() + 1);
    mix(bytes.size());
    mix.Bytes(bytes.data(), bytes.size());
  }
  return std::to_string(files.size()) + '/' + Hex(mix.h);
}

}  // namespace

App::App(AppOptions options) : options_(std::move(options)) {
  // A fresh start: what a test sets up between here and Run survives.
  Log::SetLevel(options_.log);
  Time::Reset();
  Input::Reset();
  Engine::Reset();
  ScreenCapture::Reset();
  Audio::Reset();
  Tweens::KillAll();
  dataDir_ = DataDir::Resolve(options_.dataDir);
  assetsDir_ = AssetsDir(options_);
}

App::~App() { Audio::Reset(); }

// Beside the executable in a build folder; under share/ once installed, found
// from the executable so a package staged anywhere (DESTDIR) still plays.
std::filesystem::path App::AssetsDir(const AppOptions& options) {
  if (!options.assets.empty()) return options.assets;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (ec) return "assets";
  const std::filesystem::path beside = exe.parent_path() / "assets";
  const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "hueloop";
  if (!std::filesystem::is_directory(beside, ec) && std::filesystem::is_directory(installed, ec)) return installed;
  return beside;
}

// Saves, analytics and ads read the data folder as they are made, so the game
// is built once it is known.
void App::BuildGame() {
  flow_ = &GameScene::Build(scene_.Root(), assetsDir_, options_.analytics, &audio_, [this] { resetRequested_ = true; });
  flow_->Start();
}

// After the frame that asked for it: the whole game goes, the progress with
// it, and the game starts again as on a first launch. The run (its loop,
// input, log and sound) goes on.
void App::ResetProgress() {
  resetRequested_ = false;
  Tweens::KillAll(false);
  Time::SetTimeScale(1);  // a reset from the pause panel leaves no pause behind
  flow_ = nullptr;
  scene_.Root().DestroyChildren();
  SaveComponent::ResetProgress(PlayerSettings::Keys());
  BuildGame();
}

// The flow is looked up each time: a progress reset builds a new one.
void App::AddGameState() {
  AddState("progress", [this] {
    const HeadLevelDatas& p = flow_->GetHeadLevelDatas();
    return std::to_string(p.CurrentHeadLevel) + '/' + std::to_string(p.CurrentSimpleLevel) + '/' +
           std::to_string(p.CurrentLevelNum);
  });
  AddState("level", [this] {
    const LevelDataPPtr& level = flow_->GetBoard().GetLevelDataP();
    return level ? std::to_string(level->GetLevelNum()) + '/' + std::to_string(flow_->GetCurrentStepId()) : std::string("none");
  });
  AddState("board", [this] { return BoardState(flow_->GetBoard()); });
  AddState("picture", [this] { return PictureState(flow_->GetBoard().GetPaintComponent()); });
  AddState("paint", [this] { return PaintState(flow_->GetBoard().GetPaintComponent()); });
  AddState("lesson", [this] { return LessonState(flow_->GetBoard()); });
  AddState("saves", [this] { return SavesState(dataDir_); });
  AddState("view", [] { return GameScene::CurrentView(); });
  // The player's switches: sound effects, music, colour-blind symbols.
  AddState("settings", [] {
    std::string s;
    for (auto sw : {PlayerSettings::Switch::Effects, PlayerSettings::Switch::Music, PlayerSettings::Switch::Symbols})
      s += (s.empty() ? "" : "/") + std::string(PlayerSettings::IsOn(sw) ? "on" : "off");
    return s;
  });
}

void App::AddState(std::string name, std::function<std::string()> value) {
  state_.emplace_back(std::move(name), std::move(value));
}

std::string App::GetState() const {
  std::string out;
  for (const auto& [name, value] : state_) out += name + ' ' + value() + '\n';
  return out;
}

bool App::Prepare() {
  const bool replaying = !options_.replay.empty();
  if (replaying || !options_.script.empty()) {
    std::string error;
    std::optional<Script> script = Script::Load(replaying ? options_.replay : options_.script, error);
    if (!script) {
      Log::Error(error);
      return false;
    }
    if (replaying && !script->GetSeed()) {
      Log::Error(options_.replay + ": not a recorded run (it has no seed line)");
      return false;
    }
    script_ = std::make_unique<Script>(std::move(*script));
  }
  const bool headless = options_.headless || replaying;
  if (headless && options_.frames == 0 && !script_ && !options_.autoplay) {
    Log::Error("a headless run needs --frames N, --script FILE, --replay FILE or --autoplay to know when to stop");
    return false;
  }
  if (dataDir_.empty()) {
    Log::Error("no data folder: give --data-dir, or set HUELOOP_DATA_DIR or HOME");
    return false;
  }
  std::string why;
  folderLock_ = Store::Claim(dataDir_, why);
  if (!folderLock_) {
    Log::Error(why);
    return false;
  }
  Store::SetAppRoot(dataDir_);
  HL_LOG(Info, "data folder " << dataDir_.string() << ", assets " << assetsDir_.string());
  std::string error;
  if (!options_.soundLog.empty() && !Audio::OpenLog(options_.soundLog, error)) {
    Log::Error(error);
    return false;
  }
  BuildGame();
  AddGameState();
  return true;
}

void App::Retarget(const std::filesystem::path& dataDir, std::optional<int> level, std::optional<uint64_t> seed) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  std::filesystem::copy(dataDir_, dataDir, std::filesystem::copy_options::recursive, ec);
  dataDir_ = dataDir;
  options_.dataDir = dataDir.string();
  std::string why;
  folderLock_.reset();
  folderLock_ = Store::Claim(dataDir_, why);
  if (!folderLock_) Log::Error(why);
  Store::SetAppRoot(dataDir_);
  options_.level = level;
  options_.seed = seed;
}

int App::Run() {
  if (auto code = Start()) return *code;
  loop_->Run(run_);
  return Finish();
}

std::optional<int> App::Start() {
  if (!flow_ && !Prepare()) return 1;
  const bool replaying = !options_.replay.empty();
  const bool headless = options_.headless || replaying;
  // A window hands a level over when its images are ready, a frame late
  // rather than a stalled frame. Runs that must play the same moments on any
  // machine wait for them: headless ones, a window with a fixed step (tests),
  // and a recorded one, which a headless replay must follow.
  if (Loader::Instance)
    Loader::Instance->GetAssetService().SetWaitForReads(headless || options_.dt || !options_.record.empty());
  if (options_.level) {
    // A tester's jump straight to a level: nothing of it is stored as progress.
    flow_->SetStartType(StartType::CheatsFrom);
    flow_->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), *options_.level);
  }
  Script* script = script_.get();

  // The command line wins over a script's own seed and step; a replay keeps its own.
  const uint64_t seed = options_.seed ? *options_.seed : script && script->GetSeed() ? *script->GetSeed() : SeedFromClock();
  Random::Seed(seed);
  const float step = options_.dt ? *options_.dt : script && script->GetStep() ? *script->GetStep() : AppOptions::kDefaultStep;
  if (headless) HL_LOG(Info, "headless, step " << step << " s");

  BackendSettings settings;
  settings.headless = headless;
  if (headless) {
    settings.width = options_.width > 0 ? options_.width : Backend::kHeadlessWidth;
    settings.height = options_.height > 0 ? options_.height : Backend::kHeadlessHeight;
  }
  std::string error;
  backend_ = Backend::Create(settings, error);
  if (!backend_) {
    Log::Error(error);
    return 1;
  }
  // Headless and muted runs open no device; a window goes on without one.
  if (!headless && !options_.mute && !Audio::Open(assetsDir_ / "sounds", audio_, error))
    Log::Warning(error + ": the game plays without sound");
  loop_ = std::make_unique<FrameLoop>(*backend_, scene_);
  SceneLoop::Wire(*loop_, scene_);
  loop_->On(FramePhase::Update, [] { Audio::Update(); });
  loop_->On(FramePhase::EndOfFrame, [this] {
    if (resetRequested_) ResetProgress();
  });

  if (!options_.record.empty()) {
    recorder_ = std::make_unique<ReplayRecorder>();
    if (!recorder_->Open(options_.record, seed, error)) {
      Log::Error(error);
      return 1;
    }
    loop_->SetRecorder(recorder_.get());
  }
  // Without --frames a headless run ends with its script.
  if (script) SceneLoop::AddScript(*loop_, *script, headless && options_.frames == 0);
  if (options_.autoplay || !options_.report.empty()) {
    report_ = std::make_unique<BotReport>(seed);
    loop_->On(FramePhase::EndOfFrame, [this] { report_->Observe(); });
  }
  if (options_.autoplay) {
    bot_ = std::make_unique<Bot>(*report_, options_.levels);
    loop_->AddInputSource([this](std::vector<InputEvent>& out) { return bot_->Feed(out); });
  }

  AddState("frames", [] { return std::to_string(Time::FrameCount()); });
  AddState("seed", [seed] { return std::to_string(seed); });
  AddState("time", [] { return ShortestText(Time::UnscaledTimeSinceStart()); });
  AddState("input", [this] { return Hex(loop_->GetInputHash()); });
  AddState("finale", [] { return GameScene::Finale(); });
  // Last: its value holds blanks, so a reader of one word a value still reads
  // every line before it.
  AddState("hud", [] { return GameScene::Hud(); });

  run_ = {};
  run_.frames = options_.frames;
  run_.captureLastFrame = !options_.screenshot.empty();
  run_.drawAlways = options_.draw;
  if (replaying) run_.step = [script, step](uint64_t frame) { return script->StepAt(frame, step); };
  // A window keeps the real frame time unless told a step: then a test's
  // window plays the same moments however loaded the machine is.
  else if (headless || options_.dt) run_.step = [step](uint64_t) { return step; };
  return std::nullopt;
}

void App::Begin() { loop_->Begin(run_); }

bool App::Tick() { return loop_->Tick(); }

int App::Finish() {
  HL_LOG(Info, "ran " << Time::FrameCount() << " frames");
  std::string error;
  int code = 0;
  if (report_) report_->Finish();
  if (bot_ && !bot_->GetError().empty()) {
    Log::Error("autoplay: " + bot_->GetError());
    code = 1;
  }
  if (report_ && !options_.report.empty() && !report_->Write(options_.report, error)) {
    Log::Error(error);
    code = 1;
  }
  if (recorder_ && recorder_->IsOpen() && !recorder_->End(Time::FrameCount())) {
    Log::Error(options_.record + ": the recording could not be written in full");
    code = 1;
  }
  if (!options_.screenshot.empty()) {
    const TexturePtr& frame = loop_->GetLastFrame();
    if (!frame || !Png::Save(options_.screenshot, *frame)) {
      Log::Error(options_.screenshot + (frame ? ": cannot be written" : ": no frame was drawn for it"));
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
