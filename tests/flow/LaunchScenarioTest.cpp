// Launches of the real game over one data folder: a first launch wins level 1
// and ends, the next starts in the gallery with that progress; a run killed in
// the middle of a level is reported as "game_closed" once by the next one, or
// opens again where it stood and plays on exactly as if never closed.
#include <gtest/gtest.h>

#include "../EngineTest.h"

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
#include "flow/GameEntryPoint.h"
#include "records/CountGame.h"
#include "records/LevelSave.h"
#include "records/Save.h"
#include "services/EventManager.h"
#include "services/GameEvents.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

class LaunchScenario : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hl_launch_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Game(const std::string& args, const std::string& data = "data") const {
    return "'" HUELOOP_GAME_EXE "' --assets '" HUELOOP_ASSETS_DIR "' --data-dir '" + (dir_ / data).string() + "' " + args;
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
  // Every "level_finish" (or other event named) the runs reported, as "result/level_count".
  std::vector<std::string> Finishes(const std::string& data = "data", std::string_view event = "level_finish") const {
    std::vector<std::string> out;
    std::istringstream in(Read(dir_ / data / std::string(EventManager::kEventsFile)));
    for (std::string line; std::getline(in, line);) {
      const auto e = nlohmann::json::parse(line);
      const auto& p = e["parameters"];
      if (e["name"] == event)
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

// The bot plays a level through; runs of the same level are killed at
// moments of many kinds and started again: each plays on from its last move
// and ends exactly where the run that was never closed ends.
TEST_F(LaunchScenario, ALevelKilledAtAnyMomentPlaysOnExactlyAsIfNeverClosed) {
  const std::string level = "--headless --log off --level 4 --autoplay --seed 7";
  const fs::path record = dir_ / "run.txt", whole = dir_ / "whole.txt";
  ASSERT_EQ(std::system(Game(level + " --levels 1 --record '" + record.string() + "' --state-out '" + whole.string() + "'",
                             "whole")
                            .c_str()),
            0);
  EXPECT_FALSE(fs::exists(dir_ / "whole" / std::string(LevelSave::kFile)));  // a won level leaves nothing to resume
  // The frames the bot pressed and lifted on, from the recording.
  std::vector<uint64_t> downs, ups;
  std::istringstream run(Read(record));
  for (std::string stamp, command; run >> stamp >> command; run.ignore(1 << 20, '\n'))
    if (stamp[0] == 'f' && (command == "down" || command == "up"))
      (command == "down" ? downs : ups).push_back(std::stoull(stamp.substr(1)));
  auto expected = State(whole);
  const uint64_t end = std::stoull(expected["frames"]);
  ASSERT_GE(ups.size(), 6u);
  const uint64_t lastUp = ups.back();
  struct Moment {
    const char* what;
    uint64_t frame;
  };
  // The first press is the tap on the goal introduction; the first move has
  // ended by the third press.
  const Moment moments[] = {
      {"starting a chain", downs[3] + 1},    {"during a chain", (downs[4] + ups[4]) / 2},
      {"as the last paint lands", (lastUp + end) / 2},
      {"as the chain is let go", ups[2]},    {"in flight", ups[3] + 6},
      {"painting", ups[4] + 20},             {"during a refill", ups[2] + 45},
      {"with the board just back", downs[5] - 2},
      {"in the last move's flight", lastUp + 8}, {"in the win bonus", end - 100},
      {"on the win view's way in", end - 3},
  };
  for (const Moment& m : moments) {
    SCOPED_TRACE(testing::Message() << m.what << ", frame " << m.frame);
    const std::string data = "killed" + std::to_string(m.frame);
    const fs::path kill = dir_ / (data + ".txt"), state = dir_ / (data + "-state.txt");
    { std::ofstream(kill) << "f" << m.frame << " kill\n"; }
    const int status = std::system(Game(level + " --script '" + kill.string() + "'", data).c_str());
    ASSERT_TRUE(WIFSIGNALED(status) || (WIFEXITED(status) && WEXITSTATUS(status) == 128 + SIGKILL)) << status;
    ASSERT_TRUE(fs::exists(dir_ / data / std::string(LevelSave::kFile)));
    // Started again as a player would, with another seed: the stored level holds its own.
    ASSERT_EQ(std::system(Game("--headless --log off --autoplay --levels 1 --seed 99 --state-out '" + state.string() + "'", data)
                              .c_str()),
              0);
    auto resumed = State(state);
    for (const char* line : {"progress", "level", "board", "picture", "paint", "saves", "view"})
      EXPECT_EQ(resumed[line], expected[line]) << line;
    EXPECT_EQ(Finishes(data), std::vector<std::string>{"win/1"});
    EXPECT_EQ(Finishes(data, GameEvents::LEVELCONTINUE), std::vector<std::string>{"continued/1"});
  }
}

// A stored level that cannot be read, or that the content no longer holds,
// is kept aside; the game starts as if there were none.
TEST_F(LaunchScenario, AStoredLevelThatDoesNotFitIsSetAsideAndTheGameStartsAfresh) {
  LevelSave foreign;
  foreign._stepId = 40;  // no group has that many steps
  foreign._random = {1, 2, 3, 4};
  const std::string unreadable = "not a save record";
  Store::SetAppRoot(dir_ / "foreign");
  ASSERT_TRUE(Save<LevelSave>::SaveGame(foreign, LevelSave::kFile));
  Store::SetAppRoot(dir_ / "damaged");
  ASSERT_TRUE(Store::App().Write(LevelSave::kFile, unreadable));
  Store::SetAppRoot({});
  for (const std::string data : {"foreign", "damaged"}) {
    SCOPED_TRACE(data);
    const fs::path state = dir_ / (data + ".txt");
    ASSERT_EQ(std::system(Game("--headless --frames 30 --log off --state-out '" + state.string() + "'", data).c_str()), 0);
    EXPECT_EQ(State(state)["level"], "0/0");  // the first level, from its start
    EXPECT_FALSE(fs::exists(dir_ / data / std::string(LevelSave::kFile)));
    EXPECT_TRUE(fs::exists(dir_ / data / (std::string(LevelSave::kFile) + ".bad")));
  }
}
