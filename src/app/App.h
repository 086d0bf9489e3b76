#pragma once
// The composition root: builds the one scene, the backend and the frame loop
// from the command line, runs the loop and reports how the run ended.
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "app/AppOptions.h"
#include "engine/Audio.h"
#include "engine/FrameLoop.h"
#include "engine/Scene.h"
#include "engine/Store.h"

namespace hl {

class Backend;
class Bot;
class BotReport;
class GameEntryPoint;
class ReplayRecorder;
class Script;

class App {
 public:
  explicit App(AppOptions options);
  ~App();

  // --assets, else "assets" beside the executable.
  static std::filesystem::path AssetsDir(const AppOptions& options);

  // Builds the game: the part of a run that depends on neither the seed nor
  // the level, so a forked copy of a prepared app can play on from here.
  // False with the reason logged. Run prepares when it was not done.
  bool Prepare();
  // In a forked copy of a prepared app: go on in another data folder (given
  // a copy of the files the first one holds), at this level and seed.
  void Retarget(const std::filesystem::path& dataDir, std::optional<int> level, std::optional<uint64_t> seed);

  // Runs to the end; the process exit code (0, or 1 with the reason logged).
  int Run();
  // The same in three steps, for a host that owns the frame loop (a
  // browser): Start (an exit code when the run cannot start), then Tick
  // until it returns false, then Finish.
  std::optional<int> Start();
  void Begin();
  bool Tick();
  int Finish();

  Scene& GetScene() { return scene_; }
  const std::filesystem::path& GetDataDir() const { return dataDir_; }
  const std::filesystem::path& GetAssetsDir() const { return assetsDir_; }

  // The end state, one "name value" line each: frames, seed, time, input, and
  // whatever the game adds. A replay must end in the same state as its run.
  void AddState(std::string name, std::function<std::string()> value);
  std::string GetState() const;
  // What became of the levels played, once a run with --autoplay or
  // --report has run; else nullptr.
  const BotReport* GetReport() const { return report_.get(); }

 private:
  void BuildGame();
  void ResetProgress();
  void AddGameState();

  AppOptions options_;
  Scene scene_;
  std::filesystem::path dataDir_;
  std::optional<Store::Lock> folderLock_;
  std::filesystem::path assetsDir_;
  std::unique_ptr<Script> script_;
  GameEntryPoint* flow_ = nullptr;  // once prepared
  AudioSettings audio_;
  bool resetRequested_ = false;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<FrameLoop> loop_;
  RunSettings run_;
  std::unique_ptr<ReplayRecorder> recorder_;
  std::unique_ptr<BotReport> report_;
  std::unique_ptr<Bot> bot_;
  std::vector<std::pair<std::string, std::function<std::string()>>> state_;
};

}  // namespace hl
