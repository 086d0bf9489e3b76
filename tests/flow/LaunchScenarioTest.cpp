// Launches of the real game over one data folder: a first launch wins level 1
// and ends, the next starts in the gallery with that progress; a run killed in
// the middle of a level is reported as "game_closed" once by the next one.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "app/App.h"
#include "board/Board.h"
#include "flow/CountGame.h"
#include "flow/GameEntryPoint.h"
#include "flow/Save.h"
#include "services/EventManager.h"
#include "services/GameEvents.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

class LaunchScenario : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hl_launch_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Game(const std::string& args) const {
    return "'" HUELOOP_GAME_EXE "' --assets '" HUELOOP_ASSETS_DIR "' --data-dir '" + (dir_ / "data").string() + "' " + args;
  }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  std::map<std::string, std::string> State(const fs::path& file) const {
    std::map<std::string, std::string> state;
    std::istringstream in(Read(file));
    for (std::string name, value; in >> name >> value;) state[name] = value;
    return state;
  }
  // Every "level_finish" the runs reported, as "result/level_count".
  std::vector<std::string> Finishes() const {
    std::vector<std::string> out;
    std::istringstream in(Read(dir_ / "data" / std::string(EventManager::kEventsFile)));
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      const auto& p = e["parameters"];
      if (e["name"] == "level_finish")
        out.push_back(p["result"].get<std::string>() + "/" + std::to_string(p["level_count"].get<int>()));
    }
    return out;
  }

  fs::path dir_;
};

// Ends the level the way the picture's win sequence does, once it plays.
struct WinWhenPlaying : Component {
  bool won = false;
  bool WantsUpdate() const override { return true; }
  void Update() override {
    GameEntryPoint* flow = GameEntryPoint::Instance;
    if (won || !flow || flow->GetBoard().GameState != Board::GameStates::Gameplay) return;
    flow->GetBoard().Clear();
    flow->WinGame();
    won = true;
  }
};

}  // namespace

TEST_F(LaunchScenario, AWonLevelIsThereAtTheNextLaunchWhichOpensTheGallery) {
  {
    AppOptions o;
    o.headless = true;
    o.frames = 30;
    o.dataDir = (dir_ / "data").string();
    o.assets = HUELOOP_ASSETS_DIR;
    App app(o);
    auto& win = app.GetScene().Root().AddComponent<WinWhenPlaying>();
    ASSERT_EQ(app.Run(), 0);
    ASSERT_TRUE(win.won);
  }
  const std::string state = (dir_ / "state.txt").string();
  ASSERT_EQ(std::system(Game("--headless --frames 30 --log off --state-out '" + state + "'").c_str()), 0);
  auto s = State(state);
  EXPECT_EQ(s["progress"], "0/1/2");  // level 2 of the first group is next
  EXPECT_EQ(s["level"], "none");
  EXPECT_EQ(s["view"], "gallery");
  EXPECT_EQ(Finishes(), std::vector<std::string>{"win/1"});
  Store::SetAppRoot(dir_ / "data");
  EXPECT_EQ(Save<CountGame>::LoadGame(CountGame{}, "LEVELCOUNT.dat").LevelCount, 1);
  const HeadLevelDatas progress = Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, GameEntryPoint::HEADLEVELDATA);
  ASSERT_EQ(progress.GetHeadLevelDatas().size(), 1u);
  EXPECT_TRUE(progress.GetHeadLevelDatas()[0].GetSimpleLevelDatas()[0].IsComplete());
  Store::SetAppRoot({});
}

TEST_F(LaunchScenario, ARunKilledInALevelIsReportedOnceAsClosed) {
  // A first launch plays level 1 until it is killed.
  const fs::path pidFile = dir_ / "pid", record = dir_ / "data" / std::string(GameEvents::kRecordFile);
  ASSERT_EQ(std::system((Game("--headless --frames 100000000 --log off") + " >/dev/null 2>&1 & echo $! >'" +
                         pidFile.string() + "'")
                            .c_str()),
            0);
  const pid_t pid = std::stoi(Read(pidFile));
  // Until the per-second save has run at least once.
  bool saved = false;
  for (int i = 0; i < 200 && !saved; ++i) {
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    Store::SetAppRoot(dir_ / "data");
    saved = Store::App().Exists(GameEvents::kRecordFile) &&
            Save<FinishLevelData>::LoadGame(FinishLevelData{}, GameEvents::kRecordFile).Time > 0;
    Store::SetAppRoot({});
  }
  ASSERT_EQ(::kill(pid, SIGKILL), 0);
  for (int i = 0; i < 100 && ::kill(pid, 0) == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
  ASSERT_TRUE(saved) << "the killed run never saved its level";
  ASSERT_TRUE(fs::exists(record));
  EXPECT_TRUE(Finishes().empty());

  // Each launch reports the level the one before left, once: the killed
  // run's first level, then the next run's own, which its end cut short.
  for (int run = 0; run < 2; ++run) ASSERT_EQ(std::system((Game("--headless --frames 3 --log off")).c_str()), 0);
  EXPECT_EQ(Finishes(), (std::vector<std::string>{"game_closed/1", "game_closed/2"}));
}
