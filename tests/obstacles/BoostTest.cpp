/*
 * Plays boosts the way a player does, on small letter boards: a tap on a button arms one, a tap on
 * a cell spends it, then the dots, the button and the stored stock are checked. While a boost is
 * armed its fuse is inactive and boost input replaces chain drawing; once the effect is over the
 * fuse is active again and chains can be drawn. Board rows are written top first but y counts from
 * the bottom, so the last string is y = 0.
 */
#include <map>

#include "ObstacleFixture.h"
#include "board/BoostBase.h"
#include "engine/Random.h"
#include "engine/SpriteRenderer.h"
#include "paint/PaintComponent.h"
#include "records/Save.h"

using namespace hl;
using namespace hl::test;

namespace {

// The first test compares the stored stocks with this list by index, so the order here must match
// the order in which a first save is written.
constexpr BoostType kAll[] = {BoostType::MixDots, BoostType::RemoveOneDot, BoostType::RemoveOneColorDots,
                              BoostType::RemoveLRTBDots};

class Boost : public ObstacleFixture {
 protected:
  // Reads the save again on every call, so a test sees what was really written and not the count a
  // live boost holds.
  BoostsData Stored() const { return Save<BoostsData>::LoadGame({}, BoostFactory::BOOSTSSAVEDATAPATH); }
  // Gives -1 for a boost without a record, which keeps a missing record apart from a stock of 0.
  int StoredCount(BoostType type) const {
    for (const BoostData& d : Stored().BoostDatas)
      if (d.BoostType == type) return d.Count;
    return -1;
  }
  // Has to run before Load, so that the level starts from this stock instead of the starting one.
  void Stock(std::vector<BoostData> stock) {
    BoostsData data;
    for (const BoostData& d : stock) data.BoostDatas.push_back(d);
    Save<BoostsData>::SaveGame(data, BoostFactory::BOOSTSSAVEDATAPATH);
  }
  bool Armed(BoostType type) const { return Button(type).IsArmedShown(); }
  // A dot whose node has left its place: shaking.
  bool Shaking(int x, int y) {
    // A shaking dot can cross its resting place just when it is sampled, so up to four positions
    // are compared, a frame apart. A true result may come without running a frame; a false one has
    // cost four.
    for (int i = 0; i < 4; ++i) {
      // The position map is indexed row first, (y, x), while At takes x first.
      if (Vec3::Distance(At(x, y).GetNode().GetWorldPosition(), board->GetCellsPositonsMap()(y, x)) > 1e-4f) return true;
      Frame();
    }
    return false;
  }
  bool Highlighted(int x, int y) {
    return At(x, y).GetNode().Find("BoostHalo")->GetComponent<SpriteRenderer>()->IsEnabled();
  }
  BoardInputSystem& BoardInput() const { return board->GetBoardInputSystem(); }
};

TEST_F(Boost, TheFirstLevelStoresTheStartingStocksAndTheButtonsShowThem) {
  // The save must not exist yet, or the counts below could come from an earlier write and not from
  // loading the level.
  ASSERT_FALSE(Store::App().Exists(BoostFactory::BOOSTSSAVEDATAPATH));
  Load({"R G", "B R"});
  const int expected[] = {1, 3, 1, 1};
  const BoostsData stored = Stored();
  ASSERT_EQ(stored.BoostDatas.size(), 4u);
  for (size_t i = 0; i < 4; ++i) {
    SCOPED_TRACE(int(kAll[i]));
    EXPECT_EQ(stored.BoostDatas[i].BoostType, kAll[i]);
    EXPECT_EQ(stored.BoostDatas[i].Count, expected[i]);
    EXPECT_EQ(Boosts().GetBoost(kAll[i]).GetBoostCount(), expected[i]);
    EXPECT_EQ(Button(kAll[i]).GetCountText().GetText(), std::to_string(expected[i]));
    EXPECT_FALSE(Button(kAll[i]).IsAdShown());
    EXPECT_TRUE(Boosts().GetBoost(kAll[i]).IsFuseActive());
  }
}

TEST_F(Boost, ArmingAnotherBoostDisarmsTheFirstAndTappingTheArmedOneDisarmsIt) {
  Load({"R G B", "G B R", "B R G"});
  Tap(BoostType::MixDots);
  EXPECT_FALSE(Boosts().GetBoost(BoostType::MixDots).IsFuseActive());
  EXPECT_TRUE(Armed(BoostType::MixDots));
  EXPECT_TRUE(BoardInput().IsBoostInputActive());
  EXPECT_FALSE(BoardInput().IsGameInputActive());
  EXPECT_TRUE(Shaking(1, 1)) << "the shuffle shakes the dots it would deal";

  Tap(BoostType::RemoveOneColorDots);
  EXPECT_TRUE(Boosts().GetBoost(BoostType::MixDots).IsFuseActive());
  EXPECT_FALSE(Armed(BoostType::MixDots));
  EXPECT_FALSE(Shaking(1, 1)) << "back on its place";
  EXPECT_FALSE(Boosts().GetBoost(BoostType::RemoveOneColorDots).IsFuseActive());
  EXPECT_TRUE(Armed(BoostType::RemoveOneColorDots));
  // (2, 0) is the G at the right end of the last string; arming is enough to light it, before a
  // cell is tapped.
  EXPECT_TRUE(Highlighted(2, 0));

  Tap(BoostType::RemoveOneColorDots);
  EXPECT_TRUE(Boosts().GetBoost(BoostType::RemoveOneColorDots).IsFuseActive());
  EXPECT_FALSE(Armed(BoostType::RemoveOneColorDots));
  EXPECT_FALSE(Highlighted(2, 0));
  EXPECT_FALSE(BoardInput().IsBoostInputActive());
  Press(0, 0);
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 0}})) << "chain drawing works again at once";
}

TEST_F(Boost, AnEmptyStockShowsTheAdBadgeAndTheRewardRefillsArmsAndStoresIt) {
  Stock({{BoostType::RemoveOneDot, 0}});
  Load({"R G", "B R"});
  EXPECT_TRUE(Button(BoostType::RemoveOneDot).IsAdShown());
  EXPECT_EQ(Button(BoostType::RemoveOneDot).GetCountText().GetText(), "");
  Tap(BoostType::RemoveOneDot);  // ads are off: the reward comes at once
  const BoostBase& boost = Boosts().GetBoost(BoostType::RemoveOneDot);
  EXPECT_EQ(boost.GetBoostCount(), 3);
  EXPECT_FALSE(boost.IsFuseActive());
  EXPECT_TRUE(Armed(BoostType::RemoveOneDot));
  EXPECT_FALSE(Button(BoostType::RemoveOneDot).IsAdShown());
  EXPECT_EQ(StoredCount(BoostType::RemoveOneDot), 3);
}

TEST_F(Boost, ATapOnTheBoardThatTheBoostDoesNotTakeLeavesItArmed) {
  Load({"R # G", "G B R"});
  Tap(BoostType::RemoveOneDot);
  // The refused tap must neither spend stock nor start the effect: the count stays at the starting
  // 3 and the fuse stays inactive.
  TapCell(1, 1);  // a block
  EXPECT_FALSE(Boosts().GetBoost(BoostType::RemoveOneDot).IsFuseActive());
  EXPECT_EQ(Boosts().GetBoost(BoostType::RemoveOneDot).GetBoostCount(), 3);
  EXPECT_FALSE(Boosts().IsBoostInUse());
}

TEST_F(Boost, TheShuffleDealsEveryFreeDotOutAndKeepsTheColours) {
  // A fixed seed makes the deal repeatable, so the check that some dot moved cannot fail by
  // chance.
  Random::Seed(7);
  Load({"R R G B", "G # B R", "B G u R", "R e G B"});
  // Counts the coloured dots by colour and ignores where they are. The block, the empty place and
  // the universal dot have other statuses and drop out, which leaves 13 on this board: 5 red, 4
  // green and 4 blue.
  auto colours = [this] {
    std::map<std::tuple<float, float, float>, int> n;
    for (int y = 0; y < board->GetBoardHeight(); ++y)
      for (int x = 0; x < board->GetBoardWidth(); ++x)
        if (const Cell* c = board->GetCell(x, y); c && c->GetCellStatus() == CellStatus::ReadyForUse)
          ++n[{c->GetColor().r, c->GetColor().g, c->GetColor().b}];
    return n;
  };
  const auto before = colours();
  // Remembers which cell stood where, with (x, y) at index y * 4 + x. The colour count would be
  // the same after a shuffle that did nothing, so movement is proved by comparing these pointers.
  std::vector<Cell*> was;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) was.push_back(board->GetCell(x, y));
  Tap(BoostType::MixDots);
  TapCell(0, 0);
  EXPECT_TRUE(Boosts().IsBoostInUse());
  // The single shuffle in stock is already spent while the effect runs, so the button shows no
  // number.
  EXPECT_EQ(Button(BoostType::MixDots).GetCountText().GetText(), "");
  Run(0.5f);
  EXPECT_FALSE(Boosts().IsBoostInUse());
  EXPECT_TRUE(Boosts().GetBoost(BoostType::MixDots).IsFuseActive());
  EXPECT_TRUE(BoardInput().IsGameInputActive());
  EXPECT_EQ(StoredCount(BoostType::MixDots), 0);
  EXPECT_EQ(colours(), before);
  int moved = 0;
  for (int y = 0; y < 4; ++y)
    for (int x = 0; x < 4; ++x) {
      const Cell& c = At(x, y);
      // A swap has to update the grid, the cell's own position and its node together; this line
      // and the next catch one that was left behind.
      EXPECT_EQ(c.GetMapPos(), (GridPos{x, y})) << "the grid and the dot agree";
      EXPECT_LT(Vec3::Distance(c.GetNode().GetWorldPosition(), board->GetCellsPositonsMap()(y, x)), 1e-4f);
      moved += &c != was[size_t(y * 4 + x)];
    }
  EXPECT_GT(moved, 0);
  EXPECT_EQ(At(1, 2).GetCellStatus(), CellStatus::Block) << "blocks keep their places";
  EXPECT_EQ(At(1, 0).GetCellStatus(), CellStatus::Empty);
}

// With blocks on the other three places there is nothing to swap with, and the boost must still
// run to its end with the dot exactly in place.
TEST_F(Boost, AShuffleOfOneFreeDotLeavesItWhereItIs) {
  Load({"# R", "# #"});
  Cell* dot = &At(1, 1);
  Tap(BoostType::MixDots);
  TapCell(1, 1);
  Run(0.5f);
  EXPECT_EQ(board->GetCell(1, 1), dot);
  EXPECT_LT(Vec3::Distance(dot->GetNode().GetWorldPosition(), board->GetCellsPositonsMap()(1, 1)), 1e-4f);
}

TEST_F(Boost, EachLevelTakesAButtonTapOnce) {
  Load({"R G", "B R"});
  board->ClearBoard();
  Frame();
  // Loading twice on the same board is the point: a tap handler kept from the first level would
  // toggle the boost a second time and leave the fuse active.
  Load({"R G", "B R"});
  Tap(BoostType::RemoveOneDot);
  EXPECT_FALSE(Boosts().GetBoost(BoostType::RemoveOneDot).IsFuseActive()) << "armed, not armed and disarmed again";
}

// Scans row by row from the bottom, left to right in a row, so expected lists must be written in
// that order. Places without a cell are skipped.
std::vector<GridPos> Flying(Board& board) {
  std::vector<GridPos> out;
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x)
      if (const Cell* c = board.GetCell(x, y); c && c->GetCellStatus() == CellStatus::Fly) out.push_back({x, y});
  return out;
}

TEST_F(Boost, TheSingleRemoverReleasesATappedAnchorWithoutAMoveAndStoresTheStock) {
  LoadWith({"A R R", "G B B", "G R R"}, {". . .", ". . .", ". . ."});
  PaintComponent& picture = board->GetPaintComponent();
  // Taken before the tap, because the target is given up as soon as the anchor starts to fly, not
  // when it arrives.
  const size_t anchorTargets = picture.GetPaintLevelDatas()[5].PositionsDatas.size();
  Tap(BoostType::RemoveOneDot);
  TapCell(0, 2);
  EXPECT_EQ(Flying(*board), (std::vector<GridPos>{{0, 2}}));
  EXPECT_EQ(picture.GetPaintLevelDatas()[5].PositionsDatas.size(), anchorTargets - 1) << "it flies to its colour's target";
  EXPECT_EQ(Button(BoostType::RemoveOneDot).GetCountText().GetText(), "2");
  EXPECT_EQ(StoredCount(BoostType::RemoveOneDot), 2);
  EXPECT_TRUE(Boosts().IsBoostInUse());
  ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  EXPECT_EQ(picture.GetRemainingMoves(), 20) << "a boost costs no move";
  EXPECT_FALSE(Boosts().IsBoostInUse());
  EXPECT_TRUE(Boosts().GetBoost(BoostType::RemoveOneDot).IsFuseActive());
  EXPECT_FALSE(Armed(BoostType::RemoveOneDot));
  EXPECT_TRUE(BoardInput().IsGameInputActive());
  EXPECT_FALSE(BoardInput().IsBoostInputActive());
}

TEST_F(Boost, TheColourRemoverTakesEveryFreeDotOfTheColourAnchorsToo) {
  LoadWith({"R A G", "u R B", "R G A"}, {". . .", ". . .", ". . ."}, 10, true);
  Tap(BoostType::RemoveOneColorDots);
  // The anchors are red on this board, so a tap on the red dot at (1, 1) takes three R dots and
  // both anchors, in the order Flying lists them.
  TapCell(1, 1);
  EXPECT_EQ(Flying(*board), (std::vector<GridPos>{{0, 0}, {2, 0}, {1, 1}, {0, 2}, {1, 2}}));
  EXPECT_EQ(At(0, 1).GetCellStatus(), CellStatus::Universal) << "a universal dot is no colour's";
}

TEST_F(Boost, TheLineRemoverShakesTheRowAndColumnThenReleasesThem) {
  Load({"R G B Y P", "G B Y P R", "B Y P R G", "Y P R G B", "P R G B Y"});
  Tap(BoostType::RemoveLRTBDots);
  TapCell(2, 3);
  EXPECT_TRUE(Flying(*board).empty()) << "they shake a moment first";
  EXPECT_TRUE(Shaking(0, 3));
  Run(0.2f);
  std::vector<GridPos> line;
  // Built in the same order as Flying. The row and the column have 5 places each and share (2, 3),
  // so 5 + 5 - 1 = 9 dots leave.
  for (int y = 0; y < 5; ++y)
    for (int x = 0; x < 5; ++x)
      if (x == 2 || y == 3) line.push_back({x, y});
  EXPECT_EQ(Flying(*board), line);
  EXPECT_EQ(line.size(), 9u);
  EXPECT_EQ(StoredCount(BoostType::RemoveLRTBDots), 0);
}

TEST_F(Boost, ButtonsAreIgnoredWhileTheBoardRefills) {
  LoadWith({"R R G", "G B B"}, {". . .", ". . ."});
  Release({{0, 1}, {1, 1}});
  ASSERT_TRUE(Refilling());
  Tap(BoostType::RemoveOneDot);
  EXPECT_TRUE(Boosts().GetBoost(BoostType::RemoveOneDot).IsFuseActive());
  EXPECT_FALSE(Armed(BoostType::RemoveOneDot));
  ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  // One tap arms the boost now, so the earlier tap was dropped and not kept for later; a kept one
  // would have made this tap disarm it.
  Tap(BoostType::RemoveOneDot);
  EXPECT_FALSE(Boosts().GetBoost(BoostType::RemoveOneDot).IsFuseActive());
}

TEST_F(Boost, AShuffleThatDealsAnAnchorOntoTheBottomRowReleasesIt) {
  // The anchor is the only free dot above the bottom row; whichever deal
  // brings it down, it leaves at once.
  bool dealtDown = false;
  // Tries seeds until a deal brings the anchor down, since a given seed may leave it at y = 1. The
  // flag makes the test fail if none of the 20 does, instead of passing without a check.
  for (uint64_t seed = 1; seed <= 20 && !dealtDown; ++seed) {
    board->ClearBoard();
    Frame();
    Random::Seed(seed);
    LoadWith({"A # #", "R G B"}, {". . .", ". . ."});
    Cell* anchor = &At(0, 1);
    Tap(BoostType::MixDots);
    TapCell(2, 0);
    Run(0.5f);
    if (anchor->GetYMapPos() != 0) continue;
    dealtDown = true;
    EXPECT_EQ(anchor->GetCellStatus(), CellStatus::Fly) << "seed " << seed;
  }
  EXPECT_TRUE(dealtDown);
}

}  // namespace
