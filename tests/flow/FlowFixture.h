#pragma once
// The game's own scene over a temporary data folder and a few tiny level
// groups, run frame by frame. Launch() is an app start; Relaunch() ends that
// run and starts the next one on the same files.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "../data/LevelFixture.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "engine/Engine.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "records/Save.h"
#include "services/EventManager.h"
#include "services/FinishLevelData.h"
#include "services/GameEvents.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/TaskView.h"
#include "ui/WinView.h"

namespace hl::test {

// A step of a group: its level number, and whether it is a tutorial step.
struct Step {
  int levelNum;
  bool tutorial = false;
};

class FlowTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("hl_flow_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "assets");
    FreshData();
    Log::SetLevel(LogLevel::Debug);
    Log::CaptureInto(&log_);
  }
  void TearDown() override {
    scene_.reset();
    Tweens::KillAll(false);
    Log::CaptureInto(nullptr);
    Log::SetLevel(LogLevel::Warning);
    Store::SetAppRoot({});
    std::filesystem::remove_all(dir_);
  }

  // A new, empty data folder, as on a fresh install; the content stays.
  void FreshData() {
    scene_.reset();
    data_ = dir_ / ("data" + std::to_string(++installs_));
    Store::SetAppRoot(data_);
  }

  // The content: one group per entry, numbered in order, and the level map
  // that counts them.
  void Content(const std::vector<std::vector<Step>>& groups) {
    HeadLevelNumerationDataP map;
    for (size_t g = 0; g < groups.size(); ++g) {
      std::vector<LevelDataPPtr> levels;
      for (const Step& s : groups[g]) {
        auto level = SimpleLevel(s.levelNum, int(g));
        if (s.tutorial) level->SetTutorial(std::make_shared<TutorialData>());
        levels.push_back(level);
      }
      AssetIO::WriteHeadLevelData(dir_ / "assets", Group(int(g), levels));
      map.LevelNumsDatas.emplace_back();
    }
    AssetIO::WriteLevelMap(dir_ / "assets", map);
  }

  // Progress as an earlier run left it.
  static void StoredProgress(int group, int level, int levelNum) {
    HeadLevelDatas p;
    p.CurrentHeadLevel = group;
    p.CurrentSimpleLevel = level;
    p.CurrentLevelNum = levelNum;
    ASSERT_TRUE(Save<HeadLevelDatas>::SaveGame(p, GameEntryPoint::HEADLEVELDATA));
  }
  static HeadLevelDatas ProgressOnDisk() {
    return Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, GameEntryPoint::HEADLEVELDATA);
  }

  // beforeStart runs on the built scene before the game starts.
  void Launch(const std::function<void()>& beforeStart = {}) {
    ResetEngineState();  // a new process
    log_.clear();
    scene_ = std::make_unique<Scene>();
    flow_ = &GameScene::Build(scene_->Root(), dir_ / "assets", true);
    if (beforeStart) beforeStart();
    flow_->Start();
    Settle();
  }
  void Relaunch() {
    scene_.reset();
    Launch();
  }

  // One frame of the game loop.
  void Frame() {
    Time::BeginFrame(1.0f / 60);
    scene_->UpdateComponents();
    Routines::Update();
    Tweens::Update();
    Routines::EndOfFrame();
    scene_->FlushDestroyed();
    Input::BeginFrame();
  }
  // Frames until no load is in flight.
  void Settle() {
    for (int i = 0; i < 2 || (flow_->IsLoading() && i < 20); ++i) Frame();
    ASSERT_FALSE(flow_->IsLoading()) << "a load never finished";
  }

  Board& GetBoard() const { return flow_->GetBoard(); }
  // The level number the board plays, -1 when it plays none.
  int Playing() const {
    const LevelDataPPtr& level = GetBoard().GetLevelDataP();
    return level && GetBoard().GameState == Board::GameStates::Gameplay ? level->GetLevelNum() : -1;
  }
  GUIIniter& Gui() const { return *GUIIniter::Instance; }
  static std::string View() { return GameScene::CurrentView(); }
  bool Loading() const { return Gui().GetLoadingView().IsOpen(); }
  bool GameViewOn() const { return Gui().GetGameView().IsActiveSelf(); }
  bool SkipShown() const { return Gui().GetLevelView().GetSkipButton().GetNode().IsActiveSelf(); }
  bool GoalsShown() const { return Gui().GetTaskView().IsOpen(); }
  bool Said(const std::string& text, size_t from = 0) const { return log_.find(text, from) != std::string::npos; }

  // The "level_finish" and "level_start" events sent, in order, as
  // "start 2", "finish 1 skip".
  std::vector<std::string> LevelEvents() const {
    std::vector<std::string> out;
    std::ifstream in(data_ / std::string(EventManager::kEventsFile));
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      const auto& p = e["parameters"];
      if (e["name"] == "level_start") out.push_back("start " + std::to_string(p["level_number"].get<int>()));
      if (e["name"] == "level_finish")
        out.push_back("finish " + std::to_string(p["level_number"].get<int>()) + " " + p["result"].get<std::string>());
    }
    return out;
  }
  bool OnDisk(std::string_view name) const { return Store::App().Exists(name); }

  std::filesystem::path dir_;
  std::filesystem::path data_;
  int installs_ = 0;
  std::string log_;
  std::unique_ptr<Scene> scene_;
  GameEntryPoint* flow_ = nullptr;
};

}  // namespace hl::test
