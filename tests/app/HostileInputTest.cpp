// What a hostile or careless environment hands the game: pipes and devices
// where files should be, links out of the data folder, a second game on the
// same folder, a full disk, numbers and paths that cannot be meant. Each run
// must end, say why, and keep the player's progress.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <map>
#include <sstream>

#include "engine/Store.h"
#include "save/TempFolder.h"

using namespace hl;
using hl::test::ReadFile;
using hl::test::TempFolder;
using hl::test::WriteFile;
namespace fs = std::filesystem;

namespace {

class Hostile : public hl::test::EngineTest {
 protected:
  std::string P(const std::string& name) const { return (tmp / name).string(); }
  // The game in its own process, ended by force after a bound no sane run
  // needs (exit 124 then: it hung); stderr in err_.
  int Game(const std::string& args, const std::string& wrapper = {}) {
    const std::string cmd = wrapper + " timeout 60 '" HUELOOP_GAME_EXE "' " + args + " 2>'" + P("stderr") +
                            "' >/dev/null";
    const int status = std::system(cmd.c_str());
    err_ = ReadFile(tmp / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Data() const { return "--data-dir '" + P("data") + "' "; }
  std::map<std::string, std::string> State(const std::string& name) const {
    std::map<std::string, std::string> state;
    std::istringstream in(ReadFile(tmp / name));
    for (std::string key, value; in >> key >> value;) state[key] = value;
    return state;
  }

  TempFolder tmp;
  std::string err_;
};

TEST_F(Hostile, NumbersAndPathsThatCannotBeMeantAreRefusedWithTheReason) {
  WriteFile(tmp / "a-file", "x");
  const struct {
    std::string args;
    const char* says;
  } cases[] = {
      {"--dt nan", "--dt"},
      {"--dt 1e-30", "--dt"},
      {"--dt inf", "--dt"},
      {"--seed -1", "--seed"},
      {"--seed 18446744073709551616", "--seed"},
      {"--frames 18446744073709551617", "--frames"},
      {"--frames -5", "--frames"},
      {"--data-dir ''", "--data-dir"},
      {"--screenshot '" + P("no/such/folder/s.png") + "'", "no folder"},
      {"--state-out '" + P("a-file/state.txt") + "'", "no folder"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Game("--headless --frames 5 " + c.args), 2) << c.args;
    EXPECT_NE(err_.find(c.says), std::string::npos) << c.args << " said: " << err_;
  }
  EXPECT_FALSE(fs::exists(tmp / "no")) << "a mistyped path grows no folders";
  // A data folder that would have to live inside a file.
  EXPECT_EQ(Game("--headless --frames 5 --data-dir '" + P("a-file/data") + "'"), 1);
  EXPECT_NE(err_.find("cannot be made"), std::string::npos) << err_;
}

TEST_F(Hostile, ScriptsWithStepsStampsOrPositionsBeyondAnyRunStopAtTheirLine) {
  for (const char* line : {"dt 1e-30", "dt nan", "1e9 down 10 10", "f18446744073709551615 down 10 10",
                           "f200000000 up 10 10", "0.5 down 1e30 10", "0.5 move 10 -1e30", "f2 dt 1e30"}) {
    WriteFile(tmp / "s.txt", std::string("0.1 down 100 100\n") + line + "\n");
    EXPECT_EQ(Game(Data() + "--headless --script '" + P("s.txt") + "'"), 1) << line;
    EXPECT_NE(err_.find("s.txt: line 2: "), std::string::npos) << line << " said: " << err_;
  }
}

// A pipe in place of a file would block a plain open() forever.
TEST_F(Hostile, PipesInPlaceOfSavesAndScreenshotsNeitherHangNorStopTheGame) {
  fs::create_directories(tmp / "data");
  const char* names[] = {"HEADLEVELDATA.dat", "UIPROGRESSDATA.dat", "BoostsSaveData.dat", "prefs.json",
                         "install.id",        "LevelScreen0.png",   "analytics_events.jsonl"};
  for (const char* name : names) ASSERT_EQ(::mkfifo(P("data/" + std::string(name)).c_str(), 0644), 0) << name;
  EXPECT_EQ(Game(Data() + "--headless --autoplay --levels 1 --seed 3"), 0) << err_;
  // Saves start afresh and are written anew; the pipes are kept aside.
  EXPECT_TRUE(fs::is_regular_file(tmp / "data/HEADLEVELDATA.dat"));
  EXPECT_TRUE(fs::is_fifo(tmp / "data/HEADLEVELDATA.dat.bad"));
  EXPECT_TRUE(fs::is_regular_file(tmp / "data/prefs.json"));
}

TEST_F(Hostile, PipesAndDevicesInTheAssetsNameTheFileInsteadOfHanging) {
  for (const char* victim : {"scene.json", "LevelDataL0.json"}) {
    SCOPED_TRACE(victim);
    fs::remove_all(tmp / "assets");
    fs::copy(HUELOOP_ASSETS_DIR, tmp / "assets", fs::copy_options::recursive);
    fs::remove(tmp / "assets" / victim);
    ASSERT_EQ(::mkfifo(P("assets/" + std::string(victim)).c_str(), 0644), 0);
    const int code = Game(Data() + "--assets '" + P("assets") + "' --headless --autoplay --levels 1 --seed 3");
    EXPECT_NE(code, 124) << "the run hung";
    if (code != 0) {
      EXPECT_NE(err_.find(victim), std::string::npos) << err_;
    }
  }
  // A part image linked to an endless device is no image.
  fs::remove_all(tmp / "assets");
  fs::copy(HUELOOP_ASSETS_DIR, tmp / "assets", fs::copy_options::recursive);
  for (const auto& e : fs::recursive_directory_iterator(tmp / "assets"))
    if (e.path().extension() == ".png" && e.path().parent_path().filename() != "BlackWhitePictures") {
      fs::remove(e.path());
      fs::create_symlink("/dev/zero", e.path());
      break;
    }
  EXPECT_NE(Game(Data() + "--assets '" + P("assets") + "' --headless --autoplay --levels 1 --seed 3"), 124);
}

TEST_F(Hostile, AnalyticsNeverFollowALinkOutOfTheDataFolder) {
  fs::create_directories(tmp / "data");
  WriteFile(tmp / "outside.txt", "mine\n");
  fs::create_symlink(tmp / "outside.txt", tmp / "data/analytics_events.jsonl");
  fs::create_symlink(tmp / "outside.txt", tmp / "data/analytics_levels.jsonl");
  EXPECT_EQ(Game(Data() + "--headless --autoplay --levels 1 --seed 3"), 0) << err_;
  EXPECT_EQ(ReadFile(tmp / "outside.txt"), "mine\n");
}

TEST_F(Hostile, ASecondGameOnTheSameDataFolderSaysSoAndLeavesItsProgressAlone) {
  ASSERT_EQ(Game(Data() + "--headless --autoplay --levels 2 --seed 3 --state-out '" + P("first.txt") + "'"), 0);
  const std::string before = ReadFile(tmp / "data/HEADLEVELDATA.dat");
  std::string why;
  {
    auto held = Store::Claim(tmp / "data", why);  // as a running game holds it
    ASSERT_TRUE(held) << why;
    EXPECT_EQ(Game(Data() + "--headless --autoplay --levels 1 --seed 4"), 1);
    EXPECT_NE(err_.find("another Hueloop is playing on"), std::string::npos) << err_;
    EXPECT_EQ(ReadFile(tmp / "data/HEADLEVELDATA.dat"), before);
  }
  // Once the first one is gone the folder is free again.
  EXPECT_EQ(Game(Data() + "--headless --autoplay --levels 1 --seed 4"), 0) << err_;
}

TEST_F(Hostile, LeftoversOfInterruptedWritesAreClearedOnTheNextStart) {
  fs::create_directories(tmp / "data");
  WriteFile(tmp / "data/HEADLEVELDATA.dat.tmp.Ab12Cd", "half");
  WriteFile(tmp / "data/prefs.json.tmp.zzzzzz", "half");
  WriteFile(tmp / "data/notes.tmp.txt", "not ours");
  EXPECT_EQ(Game(Data() + "--headless --frames 3"), 0) << err_;
  EXPECT_FALSE(fs::exists(tmp / "data/HEADLEVELDATA.dat.tmp.Ab12Cd"));
  EXPECT_FALSE(fs::exists(tmp / "data/prefs.json.tmp.zzzzzz"));
  EXPECT_TRUE(fs::exists(tmp / "data/notes.tmp.txt"));
}

// A real full disk: a tiny file system as the data folder, in a mount
// namespace of the test's own (needs the right to mount; skipped without it).
TEST_F(Hostile, AFullDiskKeepsEveryWonLevelAndGivesUpScreenshotsAndAnalytics) {
  if (std::system("unshare -m true 2>/dev/null") != 0) GTEST_SKIP() << "no right to mount a file system here";
  const std::string run = "--headless --autoplay --levels 5 --seed 3 ";
  ASSERT_EQ(Game(Data() + run + "--state-out '" + P("roomy.txt") + "'"), 0) << err_;
  const std::string stored = State("roomy.txt").at("saves");  // every record, as read back from the disk
  // Sizes where a screenshot or an analytics line used to take the room a save needed.
  for (const char* size : {"48k", "56k", "80k"}) {
    SCOPED_TRACE(size);
    fs::remove_all(tmp / "full");
    fs::create_directories(tmp / "full");
    // The game runs inside the namespace; the state file lands outside it.
    const std::string mount = "unshare -m sh -c 'mount -t tmpfs -o size=" + std::string(size) + " tmpfs \"" +
                              P("full") + "\" && exec \"$0\" \"$@\"'";
    ASSERT_EQ(Game("--data-dir '" + P("full") + "' " + run + "--state-out '" + P("full.txt") + "'", mount), 0) << err_;
    EXPECT_EQ(State("full.txt").at("saves"), stored) << "every save is stored whole";
    EXPECT_NE(err_.find("nearly full"), std::string::npos) << err_;
  }
}

TEST(StoreModes, NewFilesTakeTheUsualModeSoAssetsLoadForEveryUser) {
  TempFolder dir;
  const mode_t old = ::umask(022);
  ASSERT_TRUE(Store(dir.Path()).Write("a.json", "{}"));
  ::umask(old);
  EXPECT_EQ(fs::status(dir / "a.json").permissions() & fs::perms::all,
            fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read | fs::perms::others_read);
}

TEST(StoreReads, AFileIsReadOnlyWhenItIsARegularFileOfBoundedSize) {
  TempFolder dir;
  WriteFile(dir / "plain", "bytes");
  ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0644), 0);
  fs::create_symlink(dir / "plain", dir / "link");
  fs::create_symlink("/dev/zero", dir / "zero");
  std::string why;
  EXPECT_EQ(Store::ReadFile(dir / "plain", 100, why).value_or(""), "bytes");
  EXPECT_EQ(Store::ReadFile(dir / "link", 100, why).value_or(""), "bytes");
  EXPECT_FALSE(Store::ReadFile(dir / "link", 100, why, false));
  EXPECT_NE(why, "");
  EXPECT_FALSE(Store::ReadFile(dir / "missing", 100, why));
  EXPECT_EQ(why, "") << "missing is no failure";
  const struct {
    const char* name;
    size_t max;
  } refused[] = {{"pipe", 100}, {"zero", 100}, {"plain", 4}};
  for (const auto& c : refused) {
    EXPECT_FALSE(Store::ReadFile(dir / c.name, c.max, why)) << c.name;
    EXPECT_NE(why, "") << c.name;
  }
}

}  // namespace
