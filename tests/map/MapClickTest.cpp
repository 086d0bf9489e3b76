// Taps on the map: the player's own level plays, a won level replays, and
// whatever the player has not reached shakes its lock and starts nothing.
#include "MapFixture.h"

#include "ui/WinView.h"
#include "ui/map/LevelTable.h"

namespace hl::test {
namespace {

struct Target {
  const char* what;
  int group;
  int levelButton;  // -1: the group's picture
  int starts;       // the level number started, -1 for none
};

}  // namespace

TEST_F(MapTest, TapsPlayTheCurrentLevelReplayWonOnesAndShakeLockedOnes) {
  // The player stands at group 1, level 1 (level 5 of the content).
  const Target targets[] = {
      {"the player's group", 1, -1, 5},
      {"the player's level", 1, 1, 5},
      {"a won level of the player's group", 1, 0, 4},
      {"a won level of a finished group", 0, 2, 2},
      {"a finished group's picture", 0, -1, -1},
      {"a level not reached in the player's group", 1, 2, -1},
      {"a locked group", 2, -1, -1},
      {"a level of a locked group", 2, 0, -1},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.what);
    StoredProgress(1, 1, 6, {{3, 3, 2, 1}, {2}});
    Launch();
    List().RefillCells(Map().ItemOfGroup(t.group), 100);
    Frame();
    LevelSelectionButton& item = *Item(t.group);
    EXPECT_EQ(item.IsLocked(), t.group > 1);
    LevelTable* table = t.levelButton >= 0 ? item.GetLevelTables()[size_t(t.levelButton)] : nullptr;
    Node& shaken = item.IsLocked() || !table ? item.GetLockIcon() : table->GetNode();
    const Vec3 rest = shaken.GetLocalPosition();
    Tap(Centre(table ? table->GetNode() : item.GetFrame().GetNode()));
    const bool shut = t.group > 1 || (t.group == 1 && t.levelButton > 1);
    EXPECT_EQ(item.IsShaking(), shut) << "only what is shut answers with a shake";
    if (shut) {
      Tap(Centre(table ? table->GetNode() : item.GetFrame().GetNode()));  // a second tap mid-shake
      Seconds(1);
      EXPECT_FALSE(item.IsShaking());
      EXPECT_NEAR(shaken.GetLocalPosition().x, rest.x, 1e-3) << "back in place after the shakes";
    }
    Seconds(0.5f);
    EXPECT_EQ(View(), t.starts >= 0 ? "level" : "gallery");
    if (t.starts < 0) continue;
    EXPECT_EQ(flow_->GetCurrentLevelData()->GetLevelNum(), t.starts);
    // A replay won with fewer stars keeps the stars and the player's place.
    Gui().GetWinView().SetStarsCount(1);
    flow_->WinGame();
    const HeadLevelDatas& p = flow_->GetHeadLevelDatas();
    EXPECT_EQ(std::vector<int>({p.CurrentHeadLevel, p.CurrentSimpleLevel}), std::vector<int>({1, t.starts == 5 ? 2 : 1}));
    if (t.starts == 2) {
      EXPECT_EQ(p.GetHeadLevelDatas()[0].GetSimpleLevelDatas()[2].GetCountStar(), 2);
    }
  }
}

}  // namespace hl::test
