// Taps on the map: a group's picture starts the player's level only in the
// player's own group; a level button starts the player's level.
#include "MapFixture.h"

#include "ui/map/LevelTable.h"

namespace hl::test {
namespace {

struct Target {
  const char* what;
  int group;
  bool levelButton;
  bool starts;
};

}  // namespace

TEST_F(MapTest, OnlyThePlayersGroupOrALevelButtonStartsALevel) {
  const Target targets[] = {
      {"the player's group", 1, false, true},
      {"a group already finished", 0, false, false},
      {"a locked group", 2, false, false},
      {"a level button of a finished group", 0, true, true},
  };
  for (const Target& t : targets) {
    SCOPED_TRACE(t.what);
    StoredProgress(1, 1, 6);
    Launch();
    List().RefillCells(Map().ItemOfGroup(t.group), 100);
    Frame();
    LevelSelectionButton& item = *Item(t.group);
    EXPECT_EQ(item.IsLocked(), t.group > 1);
    Node& hit = t.levelButton ? item.GetLevelTables()[0]->GetNode() : item.GetFrame().GetNode();
    Tap(Centre(hit));
    Seconds(0.5f);
    EXPECT_EQ(View(), t.starts ? "level" : "gallery");
    // Whatever was tapped, a level started is the player's.
    if (t.starts) {
      EXPECT_EQ(flow_->GetCurrentLevelData()->GetLevelNum(), 5);
    }
  }
}

}  // namespace hl::test
