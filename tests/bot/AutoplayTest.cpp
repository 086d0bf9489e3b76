// The bot as a player runs it: `hueloop --autoplay` in its own process, on
// the starter content and on tiny content of its own; its runs repeat, its
// recordings replay in a fresh process to the same end, and `hueloop verify`
// finds the level nobody can win.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "../data/LevelFixture.h"
#include "engine/Fnv.h"
#include "app/BotVerify.h"

using namespace hl;
using namespace hl::test;
namespace fs = std::filesystem;

namespace {

class Autoplay : public TempAssets {
 protected:
  std::string Path(const std::string& name) const { return (root / name).string(); }
  static std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // The game in its own process on a data folder of its own; stdout in out_.
  int Game(const std::string& data, const std::string& args) {
    const std::string cmd = "'" HUELOOP_GAME_EXE "' --data-dir '" + Path(data) + "' " + args + " >'" + Path("out") +
                            "' 2>'" + Path("err") + "'";
    const int status = std::system(cmd.c_str());
    out_ = Read(Path("out"));
    err_ = Read(Path("err"));
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // A report without its wall-clock times, which no two runs share.
  nlohmann::json Report(const std::string& name) const {
    nlohmann::json r = nlohmann::json::parse(Read(Path(name)));
    r.erase("wallSeconds");
    for (auto& l : r["levels"]) l.erase("wallSeconds");
    return r;
  }
  std::map<std::string, std::string> State(const std::string& name) const {
    std::map<std::string, std::string> state;
    std::istringstream in(Read(Path(name)));
    for (std::string line; std::getline(in, line);) {
      const size_t blank = line.find(' ');
      state[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    return state;
  }
  // Every file of a data folder but the install's own random id.
  std::map<std::string, std::string> Files(const std::string& data) const {
    std::map<std::string, std::string> files;
    for (const auto& e : fs::directory_iterator(Path(data)))
      if (e.path().filename() != "install.id") files[e.path().filename().string()] = Read(e.path());
    return files;
  }

  // Tiny content: one group per entry of (goal dots of each colour, moves)
  // on a 4 x 4 board of two colours in stripes two wide.
  void Content(const std::vector<std::pair<int, int>>& levels) {
    HeadLevelNumerationDataP map;
    for (size_t g = 0; g < levels.size(); ++g) {
      auto level = std::make_shared<LevelDataP>();
      const std::vector<std::vector<int>> columns = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 1, 1, 1}, {1, 1, 1, 1}};
      const auto [goal, moves] = levels[g];
      level->Init(4, 4, BoardMap::FromColumns(columns), {Ordinary({1, 0, 0, 1}, goal), Ordinary({0, 0, 1, 1}, goal)},
                  PartsAtlas(2), moves, int(g), std::nullopt, std::nullopt, false, {});
      level->SetHeadLevelDataId(int(g));
      AssetIO::WriteHeadLevelData(root / "assets", Group(int(g), {level}));
      map.LevelNumsDatas.emplace_back();
    }
    AssetIO::WriteLevelMap(root / "assets", map);
  }

  std::string out_, err_;
};

// Board, picture counters and stored records after the short run below,
// replayed. Change it only with a change of the game's behaviour that is
// meant, and say so in the commit.
constexpr const char* kGolden = "4891974178171124058";

uint64_t Hash(const std::string& text) {
  hl::Fnv mix;
  mix.Text(text);
  return mix.h;
}

TEST_F(Autoplay, ARunRepeatsWithItsSeedAndItsRecordingReplaysToTheSameEnd) {
  const std::string run = "--headless --autoplay --levels 3 --seed 7 ";
  ASSERT_EQ(Game("a", run + "--report " + Path("a.json") + " --state-out " + Path("a.txt") + " --record " + Path("rec.txt")), 0)
      << err_;
  EXPECT_NE(out_.find("autoplay: 3 levels played"), std::string::npos) << out_;
  const nlohmann::json report = Report("a.json");
  ASSERT_EQ(report["levels"].size(), 3u) << report.dump(1);
  for (const auto& l : report["levels"]) {
    EXPECT_TRUE(l["result"] == "won" || l["result"] == "lost") << l.dump();
    EXPECT_GT(l["moves"].get<int>(), 0);
    EXPECT_LE(l["moves"].get<int>(), l["movesGiven"].get<int>());
  }

  ASSERT_EQ(Game("b", run + "--report " + Path("b.json") + " --state-out " + Path("b.txt")), 0) << err_;
  EXPECT_EQ(Report("b.json"), report);
  EXPECT_EQ(State("b.txt"), State("a.txt"));

  ASSERT_EQ(Game("c", "--replay " + Path("rec.txt") + " --report " + Path("c.json") + " --state-out " + Path("c.txt")), 0)
      << err_;
  EXPECT_EQ(Report("c.json"), report);
  const auto state = State("c.txt");
  EXPECT_EQ(state, State("a.txt"));
  EXPECT_EQ(Files("c"), Files("a"));

  const std::string hash = std::to_string(Hash(state.at("board") + state.at("picture") + state.at("saves")));
  EXPECT_EQ(hash, kGolden) << "the replayed run ends elsewhere (board " << state.at("board") << ", picture "
                           << state.at("picture") << ", saves " << state.at("saves")
                           << "): if the game was meant to change, kGolden becomes " << hash << ", said in the commit";
}

TEST_F(Autoplay, APlayerWhoHasPlayedBeforeGoesOnFromTheGallery) {
  ASSERT_EQ(Game("a", "--headless --autoplay --levels 1 --seed 7 --report " + Path("first.json")), 0) << err_;
  ASSERT_EQ(Game("a", "--headless --autoplay --levels 1 --seed 7 --report " + Path("second.json")), 0) << err_;
  EXPECT_EQ(Report("first.json")["levels"][0]["level"], 0);
  EXPECT_EQ(Report("second.json")["levels"][0]["level"], 1);
}

TEST_F(Autoplay, PlaysThroughWinsAndLossesAndGivesUpALevelItNeverWins) {
  // The first level is won; the second asks for more dots than its one move
  // can take, so it is lost until the bot gives it up.
  Content({{4, 12}, {8, 1}});
  ASSERT_NE(Game("a", "--headless --autoplay --seed 3 --assets " + Path("assets") + " --report " + Path("a.json")), 0);
  EXPECT_NE(err_.find("lost level 1 8 times in a row"), std::string::npos) << err_;
  const nlohmann::json report = Report("a.json");
  ASSERT_EQ(report["levels"].size(), 9u) << report.dump(1);
  EXPECT_EQ(report["levels"][0]["result"], "won");
  for (size_t i = 1; i < 9; ++i) {
    EXPECT_EQ(report["levels"][i]["result"], "lost");
    EXPECT_EQ(report["levels"][i]["reason"], "LimitMoves");
    EXPECT_EQ(report["levels"][i]["movesGiven"], 1);
  }
}

TEST_F(Autoplay, VerifyReportsEveryLevelAndFailsOnOneNeverWon) {
  Content({{4, 12}, {8, 1}});
  ASSERT_EQ(Game("a", "verify --seeds 2 --assets " + Path("assets") + " --report " + Path("v.json")), 1) << err_;
  EXPECT_NE(out_.find("level 0: won 2 of 2 (100 %)"), std::string::npos) << out_;
  EXPECT_NE(out_.find("level 1: error: won at none of 2 seeds"), std::string::npos) << out_;
  const nlohmann::json v = nlohmann::json::parse(Read(Path("v.json")));
  ASSERT_EQ(v.size(), 2u);
  EXPECT_EQ(v[0]["won"], 2);
  EXPECT_EQ(v[0]["movesLeft"].size(), 2u);
  EXPECT_EQ(v[1]["won"], 0);
}

TEST_F(Autoplay, VerifyGivesTheSameResultsAtAnyJobCountAndKeepsToItsRange) {
  Content({{4, 12}, {8, 1}, {4, 12}});
  const std::string args = "verify --seeds 3 --assets " + Path("assets");
  ASSERT_EQ(Game("a", args + " --jobs 1 --report " + Path("one.json")), 1) << err_;
  ASSERT_EQ(Game("b", args + " --jobs 3 --report " + Path("three.json")), 1) << err_;
  EXPECT_EQ(Read(Path("one.json")), Read(Path("three.json")));
  const nlohmann::json v = nlohmann::json::parse(Read(Path("one.json")));
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0]["won"], 3);
  EXPECT_EQ(v[0]["movesLeft"].size(), 3u);
  EXPECT_EQ(v[0]["stars"][0], 0);
  EXPECT_EQ(v[1]["losses"]["LimitMoves"], 3);
  EXPECT_EQ(v[1]["failures"].size(), 3u);

  // An author checks only the levels being tuned: the one never won is left out.
  ASSERT_EQ(Game("c", args + " --range 2 --report " + Path("range.json")), 0) << err_;
  const nlohmann::json r = nlohmann::json::parse(Read(Path("range.json")));
  ASSERT_EQ(r.size(), 1u);
  EXPECT_EQ(r[0]["level"], 2);
  EXPECT_EQ(r[0], v[2]);
  EXPECT_EQ(Game("c", args + " --range 5-9"), 1);
  EXPECT_NE(err_.find("no level in the range 5 to 9"), std::string::npos) << err_;
}

// An author marks the fox's levels easy, takes the suggested moves into the
// group file, builds, and every one of them is in its band.
TEST_F(Autoplay, SuggestedMovesWrittenIntoTheGroupFilePutEachLevelInItsBand) {
  fs::copy(fs::path(HUELOOP_SOURCE_DIR) / "content", root / "content", fs::copy_options::recursive);
  const fs::path file = root / "content" / "groups" / "fox.json";
  nlohmann::ordered_json group = nlohmann::ordered_json::parse(Read(file));
  for (auto& level : group["levels"]) level["difficulty"] = "easy";
  std::ofstream(file) << group.dump(2) << '\n';
  const std::string before = Read(file);
  auto build = [&] {
    const std::string cmd = "'" HUELOOP_AUTHOR_EXE "' build '" + Path("content") + "' '" + Path("built") + "' >/dev/null 2>&1";
    return std::system(cmd.c_str());
  };
  ASSERT_EQ(build(), 0);
  // The fox's levels only.
  const nlohmann::json map = nlohmann::json::parse(Read(root / "content" / "map.json"));
  int fox = 0;
  while (map["groups"][size_t(fox)]["group"] != "fox") ++fox;
  int first = INT_MAX, last = -1;
  for (const BotVerify::ContentLevel& l : BotVerify::Content(Path("built")))
    if (l.group == fox) first = std::min(first, l.level), last = std::max(last, l.level);
  ASSERT_GE(last, first);
  const std::string verify = "verify --seeds 6 --assets " + Path("built") + " --range " + std::to_string(first) + "-" +
                             std::to_string(last);
  ASSERT_EQ(Game("a", verify + " --suggest"), 0) << err_;
  EXPECT_NE(out_.find("nothing written"), std::string::npos) << out_;
  EXPECT_EQ(Read(file), before);

  ASSERT_EQ(Game("a", verify + " --suggest --write --content " + Path("content")), 0) << err_;
  EXPECT_NE(out_.find("wrote " + file.string()), std::string::npos) << out_;
  const std::string after = Read(file);
  // Only the counts changed, each where it stood.
  nlohmann::ordered_json expected = group;
  const nlohmann::ordered_json written = nlohmann::ordered_json::parse(after);
  for (size_t i = 0; i < group["levels"].size(); ++i) expected["levels"][i]["moves"] = written["levels"][i]["moves"];
  EXPECT_EQ(written, expected);
  std::istringstream a(before), b(after);
  int changed = 0;
  for (std::string x, y; std::getline(a, x) && std::getline(b, y);) changed += x != y;
  EXPECT_GE(changed, 1);
  EXPECT_LE(changed, int(group["levels"].size()));

  ASSERT_EQ(build(), 0);
  ASSERT_EQ(Game("a", verify + " --report " + Path("after.json")), 0) << err_;
  int banded = 0;
  for (const auto& level : nlohmann::json::parse(Read(Path("after.json")))) {
    if (!level.contains("difficulty")) continue;
    ++banded;
    EXPECT_EQ(level["band"], "in its band") << level.dump(1);
  }
  EXPECT_EQ(banded, int(group["levels"].size()));
}

// A hard level is lost at some seeds by design: every level must be won at
// one of ten, as the content check promises.
TEST_F(Autoplay, TheContentCanBeWon) {
  EXPECT_EQ(Game("a", "verify --seeds 10"), 0) << out_ << err_;
}

TEST_F(Autoplay, WrongFlagsStopBeforeTheRun) {
  for (const char* args : {"--levels 2", "--autoplay --replay /dev/null", "--size 540", "--size 540x960x2",
                           "--size 8x8", "--autoplay --levels -1", "verify --seeds 0", "verify --jobs 0", "verify --range 3-1", "verify --range 2-",
                           "verify --range -1", "verify --range a"}) {
    EXPECT_EQ(Game("a", args), 2) << args;
  }
}

}  // namespace
