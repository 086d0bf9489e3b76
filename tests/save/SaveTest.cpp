/*
 * Checks that records written through Save<T> come back from disk, and that missing or damaged
 * files turn into fresh records instead of errors. The fixture makes a new folder the app root,
 * because Save and SaveComponent take plain file names and find the folder through Store. Tests on
 * records in memory use plain TEST and need no folder. Some tests go around Save and handle the
 * raw bytes with NrbfRead and NrbfWrite.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include "board/BoostsData.h"
#include "engine/Log.h"
#include "flow/SaveComponent.h"
#include "records/HeadLevelDatas.h"
#include "records/Save.h"
#include "records/UIProgressData.h"
#include "save/TempFolder.h"
#include "services/FinishLevelData.h"

using namespace hl;
using hl::test::ReadFile;
using hl::test::TempFolder;
using hl::test::WriteFile;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture object for each test, so dir_ starts empty. TearDown runs before
// dir_ is destroyed, so the root is cleared while the folder still exists.
class SaveTest : public hl::test::EngineTest {
 protected:
  void SetUp() override { Store::SetAppRoot(dir_.Path()); }
  void TearDown() override { Store::SetAppRoot({}); }
  fs::path File(std::string_view name) const { return dir_ / name; }

  TempFolder dir_;
};

}  // namespace

TEST_F(SaveTest, FirstLaunchGivesFreshRecords) {
  HeadLevelDatas progress = Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, "HEADLEVELDATA.dat");
  EXPECT_EQ(progress.CurrentLevelNum, 0);
  EXPECT_EQ(progress.CurrentHeadLevel, 0);
  EXPECT_EQ(progress.CurrentSimpleLevel, 0);
  EXPECT_TRUE(progress.GetHeadLevelDatas().empty());
  EXPECT_EQ(Save<FinishLevelData>::LoadGame(FinishLevelData{}, "FLD.dat").LevelNumber, -1);
  EXPECT_TRUE(fs::is_empty(dir_.Path()));  // loading writes nothing
}

TEST_F(SaveTest, ProgressSurvivesSaveAndLoad) {
  HeadLevelDatas progress;
  // Group 0 gets three levels numbered from 0, and level 1, the middle one, gets three stars.
  progress.GetHeadLevelData(0, 3, 0).ChangeSimpleLevelData(1, 3, true);
  progress.CurrentHeadLevel = 0;
  progress.CurrentSimpleLevel = 2;
  progress.CurrentLevelNum = 3;
  ASSERT_TRUE(Save<HeadLevelDatas>::SaveGame(progress, "HEADLEVELDATA.dat"));
  UIProgressData ui{0, 1, 0, 2, true, false, 0};
  ASSERT_TRUE(Save<UIProgressData>::SaveGame(ui, "UIPROGRESSDATA.dat"));

  HeadLevelDatas back = Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, "HEADLEVELDATA.dat");
  EXPECT_EQ(back.CurrentSimpleLevel, 2);
  EXPECT_EQ(back.CurrentLevelNum, 3);
  // With one argument the call just looks the group up and may give null, so the test must stop
  // here before the pointer is used.
  ASSERT_NE(back.GetHeadLevelData(0), nullptr);
  EXPECT_EQ(back.GetHeadLevelData(0)->GetSimpleLevelData(1)->GetCountStar(), 3);
  UIProgressData uiBack = Save<UIProgressData>::LoadGame(UIProgressData{}, "UIPROGRESSDATA.dat");
  EXPECT_EQ(uiBack.SecondLevelNum, 2);
  EXPECT_TRUE(uiBack.NeedAnim);
}

TEST(HeadLevelDatas, GetHeadLevelDataFindsOrMakesTheGroup) {
  HeadLevelDatas progress;
  progress.GetHeadLevelData(0, 5, 0);
  HeadLevelData& two = progress.GetHeadLevelData(2, 3, 7);
  two.ChangeSimpleLevelData(8, 2, true);

  // An existing group comes back as it is, whatever the sizes asked for.
  HeadLevelData& again = progress.GetHeadLevelData(2, 10, 20);
  EXPECT_EQ(&again, &two);
  EXPECT_EQ(progress.GetHeadLevelDatas().size(), 2u);
  EXPECT_EQ(again.GetSimpleLevelDatas().size(), 3u);
  EXPECT_EQ(again.GetSimpleLevelData(8)->GetCountStar(), 2);

  HeadLevelDatas empty;
  // Group numbers may have gaps: asking for 5 makes that group alone, so group 4 is still null
  // below.
  HeadLevelData& five = empty.GetHeadLevelData(5, 4, 30);
  EXPECT_EQ(five.GetHeadLevelNum(), 5);
  ASSERT_EQ(five.GetSimpleLevelDatas().size(), 4u);
  for (int i = 0; i < 4; ++i) {
    const SimpleLevelData& level = five.GetSimpleLevelDatas()[size_t(i)];
    EXPECT_EQ(level.GetLEvelNum(), 30 + i);
    EXPECT_EQ(level.GetCountStar(), 0);
    EXPECT_FALSE(level.IsComplete());
  }
  EXPECT_EQ(empty.GetHeadLevelData(4), nullptr);
  // A group handed out earlier stays valid as later ones are added.
  for (int g = 6; g < 100; ++g) empty.GetHeadLevelData(g, 1, g);
  // five is a reference taken before 94 more groups were added, so the storage must not move its
  // elements when it grows.
  EXPECT_EQ(five.GetHeadLevelNum(), 5);
}

TEST(HeadLevelDatas, LevelRecordsAndPrint) {
  HeadLevelData group(1, 2, 10);
  EXPECT_EQ(group.GetSimpleLevelData(9), nullptr);
  // The id is the position inside the group, not the level number: position 1 in a group starting
  // at 10 is level 11. Positions -1 and 2 fall just outside.
  EXPECT_EQ(group.GetSimpleLevelDataById(1)->GetLEvelNum(), 11);
  EXPECT_EQ(group.GetSimpleLevelDataById(2), nullptr);
  EXPECT_EQ(group.GetSimpleLevelDataById(-1), nullptr);
  group.ChangeSimpleLevelData(99, 3, true);  // no such level: nothing changes
  group.ChangeSimpleLevelData(10, 3, true);
  group.GetSimpleLevelData(10)->ChangeData(1, true);  // a later win with fewer stars lowers them
  EXPECT_EQ(group.GetSimpleLevelData(10)->GetCountStar(), 1);

  HeadLevelDatas progress;
  progress.GetHeadLevelData(1, 2, 10).ChangeSimpleLevelData(10, 1, true);
  progress.CurrentHeadLevel = 1;
  progress.CurrentSimpleLevel = 1;
  std::string log;
  Log::CaptureInto(&log);
  progress.Print();
  Log::CaptureInto(nullptr);
  EXPECT_EQ(log,
            "CurrentHeadLevel = 1 CurrentSimpleLevel 1\n"
            "Level num = 10 Count star = 1\n"
            "Level num = 11 Count star = 0\n");
}

TEST_F(SaveTest, LevelStartsAreCountedInTheFile) {
  SaveComponent save;
  EXPECT_EQ(SaveComponent::Instance, &save);
  EXPECT_EQ(save.GetCountGame().LevelCount, 0);
  save.IncCountGame();
  save.IncCountGame();
  EXPECT_EQ(save.GetCountGame().LevelCount, 2);
  // The count is in the file, not in the component.
  CountGame stored;
  std::string why;
  // Reading the bytes directly goes around the component, so a count held just in memory would
  // fail here.
  ASSERT_TRUE(NrbfRead(ReadFile(File("LEVELCOUNT.dat")), stored, why)) << why;
  EXPECT_EQ(stored.LevelCount, 2);
}

TEST_F(SaveTest, ResetDataDeletesAndIgnoresMissing) {
  Save<CountGame>::ResetData("LEVELCOUNT.dat");
  EXPECT_TRUE(fs::is_empty(dir_.Path()));
  Save<FinishLevelData>::SaveGame(FinishLevelData{}, "FLD.dat");
  Save<FinishLevelData>::ResetData("FLD.dat");
  EXPECT_FALSE(fs::exists(File("FLD.dat")));
}

TEST_F(SaveTest, DamagedFilesLoadFreshAndAreKeptAside) {
  HeadLevelDatas progress;
  progress.GetHeadLevelData(0, 4, 0).ChangeSimpleLevelData(2, 3, true);
  progress.CurrentLevelNum = 4;
  const std::string good = NrbfWrite(progress);
  std::string garbled = good;
  // XOR with a nonzero value changes each byte it hits. The first 20 bytes stay intact, so the
  // damage starts further in.
  for (size_t i = 20; i < garbled.size(); i += 7) garbled[i] = char(garbled[i] ^ 0x5a);
  std::string oversized = good;
  // The class name's length byte, pointed far past the end of the file.
  size_t nameLength = good.find("HeadLevelDatas") - 1;
  // The length is stored seven bits to a byte, and a set top bit means that another byte follows.
  // The bytes ff ff ff 07 read as 127 + 127*128 + 127*16384 + 7*2097152 = 16777215.
  oversized[nameLength] = char(0xff);
  oversized.insert(nameLength + 1, "\xff\xff\x07");

  // The last case is well-formed bytes of a different record type, so the loader has to check the
  // type as well.
  for (auto [what, bytes] : {std::pair{"truncated", good.substr(0, good.size() / 2)},
                             {"garbled", garbled},
                             {"oversized length", oversized},
                             {"another record", NrbfWrite(CountGame{3})}}) {
    SCOPED_TRACE(what);
    WriteFile(File("HEADLEVELDATA.dat"), bytes);
    std::string log;
    Log::CaptureInto(&log);
    HeadLevelDatas loaded = Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, "HEADLEVELDATA.dat");
    Log::CaptureInto(nullptr);
    EXPECT_EQ(loaded.CurrentLevelNum, 0);
    EXPECT_TRUE(loaded.GetHeadLevelDatas().empty());
    EXPECT_FALSE(fs::exists(File("HEADLEVELDATA.dat")));
    // The bytes move unchanged to the .bad name, which frees the usual name. From the second case
    // on they replace the earlier .bad file.
    EXPECT_EQ(ReadFile(File("HEADLEVELDATA.dat.bad")), bytes);
    EXPECT_NE(log.find("\"HEADLEVELDATA.dat\" is damaged"), std::string::npos) << log;
    // The game saves over it and goes on.
    ASSERT_TRUE(Save<HeadLevelDatas>::SaveGame(progress, "HEADLEVELDATA.dat"));
    EXPECT_EQ(Save<HeadLevelDatas>::LoadGame(HeadLevelDatas{}, "HEADLEVELDATA.dat").CurrentLevelNum, 4);
  }
}

TEST(BoostsData, EntriesByType) {
  BoostsData boosts;
  boosts.ChangeBoostCount(BoostType::MixDots, 5);  // no entry yet: nothing
  EXPECT_TRUE(boosts.BoostDatas.empty());
  // The number is a starting count for an entry that does not exist yet; the later call with 9
  // gets the stored 3.
  EXPECT_EQ(boosts.GetBoostData(BoostType::RemoveOneDot, 3).Count, 3);
  EXPECT_EQ(boosts.GetBoostData(BoostType::MixDots, 1).Count, 1);
  EXPECT_EQ(boosts.GetBoostData(BoostType::RemoveOneDot, 9).Count, 3);  // existing entry kept
  // The count is set, not added: 3 becomes 0, and the entry stays in the list at zero.
  boosts.ChangeBoostCount(BoostType::RemoveOneDot, 0);
  ASSERT_EQ(boosts.BoostDatas.size(), 2u);
  EXPECT_EQ(boosts.BoostDatas[0].BoostType, BoostType::RemoveOneDot);
  EXPECT_EQ(boosts.BoostDatas[0].Count, 0);
  EXPECT_EQ(boosts.BoostDatas[1].BoostType, BoostType::MixDots);
}
