// Our save files against the .NET runtime's own BinaryFormatter (Mono's):
// it must read every file we write, and we must read every file it writes.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <unistd.h>

#include <cstdlib>

#include "board/BoostsData.h"
#include "records/CountGame.h"
#include "records/HeadLevelDatas.h"
#include "records/LevelSave.h"
#include "records/Save.h"
#include "records/UIProgressData.h"
#include "save/TempFolder.h"
#include "services/FinishLevelData.h"

using namespace hl;
using hl::test::ReadFile;
using hl::test::TempFolder;
namespace fs = std::filesystem;

namespace {

// Walks PATH one entry at a time and tells whether an entry holds an executable of that name; an
// unset PATH counts as empty. The last entry has no colon after it, hence the clamp: for
// "/bin:/usr/bin" the first step removes 5 characters, and the second would remove 9 of the 8
// left.
bool OnPath(const char* tool) {
  const char* path = std::getenv("PATH");
  std::string_view rest = path ? path : "";
  while (!rest.empty()) {
    std::string_view dir = rest.substr(0, rest.find(':'));
    if (!dir.empty() && ::access((fs::path(dir) / tool).c_str(), X_OK) == 0) return true;
    rest.remove_prefix(std::min(rest.size(), dir.size() + 1));
  }
  return false;
}

// Output goes to stderr. The result is the raw status of std::system, so callers only compare it
// with 0.
int Shell(const std::string& command) { return std::system((command + " >&2").c_str()); }

// The notation SaveRecords.cs prints the runtime's view of a record in.
std::string Show(const NrbfObject& o);
// Recurses through lists and nested objects. Enums print as bare numbers and strings are not
// escaped, so two different values can look alike; the second test adds direct checks for that
// reason.
std::string Show(const NrbfValue& v) {
  struct {
    std::string operator()(int32_t i) { return std::to_string(i); }
    std::string operator()(bool b) { return b ? "true" : "false"; }
    std::string operator()(const std::string& s) { return "\"" + s + "\""; }
    std::string operator()(const NrbfEnum& e) { return std::to_string(e.value); }
    std::string operator()(const NrbfList& l) {
      std::string s = "[";
      for (size_t i = 0; i < l.items.size(); ++i) s += (i ? "," : "") + Show(l.items[i]);
      return s + "]";
    }
    std::string operator()(const NrbfIntList& l) {
      std::string s = "[";
      for (size_t i = 0; i < l.items.size(); ++i) s += (i ? "," : "") + std::to_string(l.items[i]);
      return s + "]";
    }
    std::string operator()(const NrbfNested& n) { return Show(n.object.at(0)); }
  } show;
  return std::visit(show, v);
}
// An object prints as Name{a=1,b=[2,3]}, its members in stored order, so a changed member order
// shows up as a difference too.
std::string Show(const NrbfObject& o) {
  std::string s = o.className + "{";
  for (size_t i = 0; i < o.members.size(); ++i) s += (i ? "," : "") + o.members[i].name + "=" + Show(o.members[i].value);
  return s + "}";
}

// Loads the file into our own record and turns that back into an NrbfObject, so the text shows
// what our reader made of the file, not its raw content.
template <class T>
std::string LoadAndShow(std::string_view name) {
  return Show(NrbfToObject(Save<T>::LoadGame(T{}, name)));
}
using Loader = std::string (*)(std::string_view);
// Both tests walk this table. A record added here must also be saved under the same name in the
// first test, and SaveRecords.cs must handle it in both directions.
const std::vector<std::pair<std::string, Loader>> kFiles = {
    {"HEADLEVELDATA.dat", &LoadAndShow<HeadLevelDatas>}, {"UIPROGRESSDATA.dat", &LoadAndShow<UIProgressData>},
    {"LEVELCOUNT.dat", &LoadAndShow<CountGame>},         {"BoostsSaveData.dat", &LoadAndShow<BoostsData>},
    {"FLD.dat", &LoadAndShow<FinishLevelData>},         {"LEVELSAVE.dat", &LoadAndShow<LevelSave>},
};

// The C# tool is compiled once for the suite, while every test gets a fresh folder as the app
// root. Our saves and the tool's files meet in that folder, which is how each side reads what the
// other wrote.
class MonoInterop : public hl::test::EngineTest {
 protected:
  static void SetUpTestSuite() {
    // Leaves built_ false without failing; SetUp looks for the tools before it looks at built_, so
    // a machine without mono skips the tests.
    if (!OnPath("mcs") || !OnPath("mono")) return;
    fs::create_directories(kTools);
    // mcs names the assembly after the output file, and BinaryFormatter stores assembly names
    // beside the classes it writes, so renaming the exe can change the bytes compared below.
    built_ = Shell("mcs -nologo -nowarn:414 -out:" + (kTools / "Hueloop.exe").string() + " " HUELOOP_SOURCE_DIR
                 "/tests/interop/SaveRecords.cs") == 0;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    fs::remove_all(kTools, ec);
  }
  void SetUp() override {
    if (!OnPath("mcs") || !OnPath("mono")) GTEST_SKIP() << "mono is not installed";
    ASSERT_TRUE(built_) << "SaveRecords.cs did not compile";
    Store::SetAppRoot(dir_.Path());
  }
  void TearDown() override { Store::SetAppRoot({}); }
  // Runs the tool on this test's folder with "read" or "write"; true only when it exits with 0.
  bool Mono(const char* verb) {
    return Shell("mono " + (kTools / "Hueloop.exe").string() + " " + verb + " " + dir_.Path().string()) == 0;
  }

  // One folder per process: the tests run in parallel and each compiles its own copy.
  static inline const fs::path kTools = fs::current_path() / "interop" / std::to_string(getpid());
  // Static because the suite's set-up runs before any fixture object exists, and each test has an
  // object of its own.
  static inline bool built_ = false;
  TempFolder dir_;
};

}  // namespace

TEST_F(MonoInterop, BinaryFormatterReadsEveryFileWeWrite) {
  HeadLevelDatas progress;
  progress.GetHeadLevelData(0, 3, 0).ChangeSimpleLevelData(1, 3, true);
  progress.GetHeadLevelData(1, 513, 3).ChangeSimpleLevelData(300, 2, true);  // a long run of empty slots
  progress.GetHeadLevelData(4, 0, 0);
  progress.CurrentHeadLevel = 1;
  progress.CurrentSimpleLevel = 298;
  progress.CurrentLevelNum = 302;
  BoostsData boosts;
  boosts.GetBoostData(BoostType::RemoveOneDot, 3);
  boosts.GetBoostData(BoostType::RemoveLRTBDots, 1);
  ASSERT_TRUE(Save<HeadLevelDatas>::SaveGame(progress, "HEADLEVELDATA.dat"));
  ASSERT_TRUE(Save<UIProgressData>::SaveGame({1, 2, 3, 4, true, true, 40}, "UIPROGRESSDATA.dat"));
  ASSERT_TRUE(Save<CountGame>::SaveGame({12}, "LEVELCOUNT.dat"));
  ASSERT_TRUE(Save<BoostsData>::SaveGame(boosts, "BoostsSaveData.dat"));
  // The check mark is one character but three bytes in UTF-8, so a string length counted in
  // characters would break here. The empty string is the other edge.
  ASSERT_TRUE(Save<FinishLevelData>::SaveGame({9, "Level_9 \xe2\x9c\x93", 3, "easy", 1, 0, "normal", "", 4}, "FLD.dat"));
  LevelSave level;
  level._levelDataSave._levelNum = 4;
  level._levelDataSave._boardMap = BoardMap::FromColumns({{0, 1, -1, -5, 2}, {-12, 3, -6, -4, 0}});
  // The second column is empty, and has to come back as an empty list, not a missing one.
  level._pathBoardMap = BoardMap::FromColumns({{0, 1, -1, -5, 2}, {}});
  level._waterBoardSaveDataSave._waterPositions = {{0, 0}, {1, 4}};
  level._glassBoardDataSave._glassCellDataSaves = {{{1, 1}, 2}};
  level._paintSaves = {{3, false}, {0, false}, {7, true}};
  // 0x9E3779B9 is 2654435769, above the int32_t maximum; the cast makes it -1640531527, so the
  // full width and the sign both have to survive.
  level._random = {int32_t(0x9E3779B9u), 1, -2, 3};
  level._moves = 11;
  ASSERT_TRUE(Save<LevelSave>::SaveGame(level, LevelSave::kFile));

  // Runs after all the saves, since the tool reads the whole folder in one go and leaves a .txt
  // and an .echo beside each file.
  ASSERT_TRUE(Mono("read"));
  for (const auto& [name, load] : kFiles) {
    SCOPED_TRACE(name);
    // The left side is the runtime's reading and the right side ours, both of the file we wrote,
    // so a mistake shared by our writer and our reader still shows.
    EXPECT_EQ(ReadFile(dir_ / (name + ".txt")), load(name));
    // Written again by the runtime, the file comes out byte for byte the same.
    EXPECT_EQ(ReadFile(dir_ / (name + ".echo")), ReadFile(dir_ / name));
  }
}

TEST_F(MonoInterop, WeReadEveryFileBinaryFormatterWrites) {
  ASSERT_TRUE(Mono("write"));
  for (const auto& [name, load] : kFiles) {
    SCOPED_TRACE(name);
    EXPECT_EQ(load(name), ReadFile(dir_ / (name + ".txt")));
    // Looked at after the load, so a .bad file left behind by reading fails the test even when the
    // text matched.
    EXPECT_FALSE(fs::exists(dir_ / (name + ".bad")));
  }
  // Spot checks of what the notation could hide.
  FinishLevelData finish = Save<FinishLevelData>::LoadGame({}, "FLD.dat");
  EXPECT_EQ(finish.LevelDiff, "");
  EXPECT_EQ(finish.Result, "normal");
  EXPECT_EQ(Save<BoostsData>::LoadGame({}, "BoostsSaveData.dat").BoostDatas.at(3).BoostType,
            BoostType::RemoveLRTBDots);
  const LevelSave level = Save<LevelSave>::LoadGame({}, LevelSave::kFile);
  EXPECT_EQ(level._levelDataSave._boardMap.GetCode(2, 4), 16);
  EXPECT_EQ(level._glassBoardDataSave.GetGlassBoardDataSaves().at(0).GetPos().GetValue(), (GridPos{2, 3}));
  // at(1) needs the second column to exist, so a dropped column cannot pass for an empty one.
  EXPECT_TRUE(level._pathBoardMap.BoardColumns.at(1).ColorIdes.empty());
}
