#include <algorithm>
#include <cmath>

#include "ReleaseFixture.h"

using namespace hl;
using namespace hl::test;

using Refill = ReleaseFixture;

namespace {
constexpr float kSpeed = 0.5f;  // 30 frames a move
}

TEST_F(Refill, ThreeClearedDotsInAColumnArePulledDownThreePlacesAndThreeNewOnesDropInFromAbove) {
  Play({"Y", "G", "R", "R", "R", "B"});
  board->SetRefreshCellSpeed(kSpeed);
  const float pitch = board->GetOffset() * 2;
  const Vec3 top = board->GetCellsPositonsMap()(5, 0);
  const CellRef green = &At(0, 4), yellow = &At(0, 5);
  Swipe({{0, 1}, {0, 2}, {0, 3}});
  // The flights end, and in that frame the refill places every dot.
  int frames = 0;
  while (board->GetCell(0, 5) == yellow.Get() && frames++ < 120) Frame();
  ASSERT_EQ(board->GetCell(0, 1), green.Get());
  ASSERT_EQ(board->GetCell(0, 2), yellow.Get());
  for (int row = 3; row < 6; ++row) {
    const Cell& fresh = At(0, row);
    // Waiting one, two and three pitches above the top row.
    EXPECT_NEAR(fresh.GetNode().GetWorldPosition().y, top.y + pitch * float(row - 2), 1e-4) << row;
    EXPECT_NEAR(fresh.GetNode().GetWorldPosition().x, top.x, 1e-5);
  }
  // Every move lasts the refill time; a plain fall ends in a bounce: the dot
  // touches its place early, rises off it and settles again.
  const float target = board->GetCellsPositonsMap()(1, 0).y;
  float touched = -1, roseAfter = 0;
  for (int i = 1; i <= int(std::lround(kSpeed / kDt)); ++i) {
    Frame();
    const float y = green->GetNode().GetWorldPosition().y;
    if (touched < 0 && std::abs(y - target) < pitch * 0.05f) touched = float(i) * kDt;
    if (touched > 0) roseAfter = std::max(roseAfter, y - target);
    if (i + 1 < int(std::lround(kSpeed / kDt))) {
      EXPECT_FALSE(MoveOver()) << i;
    }
  }
  EXPECT_GT(touched, 0.25f * kSpeed);
  EXPECT_LT(touched, 0.5f * kSpeed);
  EXPECT_GT(roseAfter, pitch * 0.1f);
  for (int row = 1; row < 6; ++row) EXPECT_NEAR(At(0, row).GetNode().GetWorldPosition().y, board->GetCellsPositonsMap()(row, 0).y, 1e-4);
  Frame();
  EXPECT_TRUE(MoveOver());
}

TEST_F(Refill, ADotDivesIntoATeleportAtTheBottomOfOneColumnAndGrowsOutOfTheTopOfAnother) {
  // Column 0's bottom leads to column 1's top.
  Play({"G R",
        "B R",
        "Y R"}, 20, {}, {NewTeleport({0, 0}, {1, 2})});
  board->SetRefreshCellSpeed(kSpeed);
  const CellRef diver = &At(0, 0), second = &At(0, 1), stays = &At(1, 2);
  const float scale = diver->GetNode().GetLocalScale().x;
  const Vec3 entrance = board->GetCellsPositonsMap()(0, 0);
  Swipe({{1, 0}, {1, 1}});
  int frames = 0;
  while (board->GetCell(1, 0) != stays.Get() && frames++ < 120) Frame();
  // Column 1 keeps its top dot at the bottom; column 0's two lowest dots come
  // through the teleport; column 0 refills from above.
  EXPECT_EQ(board->GetCell(1, 1), diver.Get());
  EXPECT_EQ(board->GetCell(1, 2), second.Get());
  float smallest = scale, lowest = entrance.y;
  for (int i = 0; i < int(kSpeed / kDt) + 2; ++i) {
    Frame();
    smallest = std::min(smallest, diver->GetNode().GetLocalScale().x);
    if (std::abs(diver->GetNode().GetWorldPosition().x - entrance.x) < 1e-4) lowest = std::min(lowest, diver->GetNode().GetWorldPosition().y);
  }
  EXPECT_LT(smallest, scale * 0.2f);  // it vanished in the entrance
  EXPECT_LT(lowest, entrance.y - board->GetOffset() * 0.3f);  // sliding a quarter pitch down into it
  EXPECT_NEAR(diver->GetNode().GetLocalScale().x, scale, 1e-4);  // and came out at its size
  EXPECT_NEAR(diver->GetNode().GetWorldPosition().x, board->GetCellsPositonsMap()(1, 1).x, 1e-4);
  EXPECT_NEAR(diver->GetNode().GetWorldPosition().y, board->GetCellsPositonsMap()(1, 1).y, 1e-4);
  ASSERT_TRUE(Settle());
  EXPECT_EQ(Count('.'), 0);
}

// Column 0's bottom leads into column 1's second place. While the teleport
// brings dots, the dot above the exit stays where it is; once nothing can
// come through, the dots above the exit fall into it.
TEST_F(Refill, ATeleportExitThatNothingComesThroughTakesTheDotsAboveIt) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    bool blockSpawn;
    std::vector<std::string> after;  // '?' any dot
    int aboveRow;                    // where the dot above the exit ends
  } cases[] = {
      {"the teleport brings dots", {"Y G", "B R", "G B", "G B"}, false, {"??", "?R", "?G", "?G"}, 2},
      {"a block holds the entrance column", {"Y G", "^ R", "G B", "G B"}, false, {"Y?", "d?", "GG", "GR"}, 0},
      {"the entrance column runs dry", {". G", ". R", ". B", "Y B"}, true, {"..", ".G", ".R", ".Y"}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Play(c.board, 20, {}, {NewTeleport({0, 0}, {1, 1})});
    board->BlockSpawn = c.blockSpawn;
    const CellRef above = &At(1, 2);
    Swipe({{1, 0}, {1, 1}});
    ASSERT_TRUE(Settle());
    const std::vector<std::string> got = Snapshot();
    for (size_t r = 0; r < got.size(); ++r)
      for (size_t x = 0; x < got[r].size(); ++x) {
        if (c.after[r][x] == '?') {
          EXPECT_EQ(std::string(".dx#").find(got[r][x]), std::string::npos) << r << "," << x;
        } else {
          EXPECT_EQ(got[r][x], c.after[r][x]) << r << "," << x;
        }
      }
    EXPECT_EQ(board->GetCell(1, c.aboveRow), above.Get());
    // Every dot that moved has landed on its place.
    for (int y = 0; y < board->GetBoardHeight(); ++y)
      for (int x = 0; x < board->GetBoardWidth(); ++x) {
        const Cell* cell = board->GetCell(x, y);
        if (cell && cell->GetCellStatus() == CellStatus::ReadyForUse) {
          EXPECT_NEAR(cell->GetNode().GetWorldPosition().y, board->GetCellsPositonsMap()(y, x).y, 1e-4) << x << "," << y;
        }
      }
    board->BlockSpawn = false;
  }
}

TEST_F(Refill, PlacesThatNothingCanReachStayEmptyOnlyWhileSomethingHoldsThem) {
  struct Case {
    const char* name;
    std::vector<std::string> board;
    std::vector<GridPos> chain;
    bool blockSpawn;
    std::vector<std::string> after;  // '?' any dot
  } cases[] = {
      {"no new dots while spawning is blocked", {"R R", "G B"}, {{0, 1}, {1, 1}}, true, {"..", "GB"}},
      {"below an unbroken block", {"^ G", "R G", "R B"}, {{0, 0}, {0, 1}}, false, {"d?", ".?", ".?"}},
      {"a hole is passed over", {"R G", ". G", "R R"}, {{0, 0}, {1, 0}}, false, {"??", ".?", "??"}},
      {"a border block is passed over", {"x G", "R G", "R B"}, {{0, 0}, {0, 1}}, false, {"x?", "??", "??"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    board->ClearBoard();
    Frame();
    Play(c.board);
    board->BlockSpawn = c.blockSpawn;
    Swipe(c.chain);
    for (int i = 0; i < 120; ++i) Frame();
    const std::vector<std::string> got = Snapshot();
    ASSERT_EQ(got.size(), c.after.size());
    for (size_t r = 0; r < got.size(); ++r)
      for (size_t x = 0; x < got[r].size(); ++x) {
        if (c.after[r][x] == '?') {
          EXPECT_EQ(std::string(".dx#").find(got[r][x]), std::string::npos) << r << "," << x;
        } else {
          EXPECT_EQ(got[r][x], c.after[r][x]) << r << "," << x;
        }
      }
    board->BlockSpawn = false;
  }
}
