/*
 * Checks how water spreads, first as bare arithmetic on small text grids and then on a played
 * board. The board tests load dots with an overlay, release a chain and step frames while they
 * watch the place types, the sliding strips, the drops and the goal text. The order they rely on
 * is fixed: the dots fly off, the waves are marked one after another, each wave flows in and sends
 * its drops, and only then does the refill start. Most waits are on a condition, with timed runs
 * measured from there.
 */
#include "ObstacleFixture.h"
#include "board/WaterCell.h"
#include "engine/SpriteRenderer.h"
#include "paint/PaintComponent.h"

using namespace hl;
using namespace hl::test;

namespace {

// A work grid from text, top row first: '~' water, 'o' freed, '.' neither.
Grid<int> Work(const std::vector<std::string>& rows) {
  // The width comes from the first row, so every row must be at least that long.
  const int h = int(rows.size()), w = int(rows.front().size());
  Grid<int> g(h, w);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      // Text has its top row first while y counts from the bottom, so row 0 of the text lands at y
      // = h - 1.
      const char c = rows[size_t(h - 1 - y)][size_t(x)];
      g(y, x) = c == '~' ? WaterBoarder::kWater : c == 'o' ? WaterBoarder::kFreed : 0;
    }
  return g;
}

// The flooded grid as text: wave numbers, '~' water, 'o' dry freed, '.' neither.
std::vector<std::string> Text(const Grid<int>& g) {
  // Goes from the highest y down, the reverse of the flip in Work, so a result can be compared
  // with rows written the same way as the input.
  std::vector<std::string> rows;
  for (int y = g.Rows() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < g.Columns(); ++x) {
      const int v = g(y, x);
      // The markers are tested before the digit, since they are stored as numbers too. A wave must
      // be below 10 to print as one digit.
      row += v == WaterBoarder::kWater ? '~' : v == WaterBoarder::kFreed ? 'o' : v == 0 ? '.' : char('0' + v);
    }
    rows.push_back(row);
  }
  return rows;
}

// Each number is the count of side steps to the nearest water through freed places. Around the
// corner the path runs up from '~', twice to the right and down again, giving 1, 2, 3 and 4,
// because the '.' blocks the direct way. In the last case the centre is two steps from both waters
// and gets 2.
TEST(WaterFlood, WavesSpreadOutFromAllWaterAtOnceThroughFreedPlacesOnly) {
  struct Case {
    const char* what;
    std::vector<std::string> before, after;
  } cases[] = {
      {"a line floods one wave per step", {"~ooo"}, {"~123"}},
      {"a diagonal touch floods nothing", {"o.", ".~"}, {"o.", ".~"}},
      {"places cut off stay dry", {"~o.oo"}, {"~1.oo"}},
      {"two waters meet halfway", {"~oooo~"}, {"~1221~"}},
      {"around a corner", {"ooo", "~.o"}, {"123", "~.4"}},
      {"the shortest way wins", {"~oo", "ooo", "oo~"}, {"~12", "121", "21~"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(Text(WaterBoarder::GetMoveBoard(Work(c.before))), c.after);
  }
}

// Reads the water layer through its scene nodes, so these tests depend on the node names "Water",
// "WaterFill" and "WaterDrop".
class WaterLayer : public ObstacleFixture {
 protected:
  const WaterCell& Place(int x, int y) const { return *Water().GetWaterCell(x, y); }
  // The mask reaches a scale of exactly 1 once the wave has arrived; anything else means dry or
  // still flowing.
  bool Full(int x, int y) const { return Place(x, y).GetMaskSR().GetNode().GetLocalScale().x == 1; }
  float Turn(int x, int y) const { return Place(x, y).GetNode().GetLocalEuler().z; }
  const SpritePtr& Shape(int x, int y) const { return Place(x, y).GetWaterSpriteRenderer().GetSprite(); }
  std::string ShapeName(int x, int y) const { return Shape(x, y)->name; }

  // Strips stay after their wave is done, and they come in the order they were made, so the last
  // one belongs to the newest wave.
  std::vector<Node*> Strips() const {
    std::vector<Node*> out;
    for (const auto& child : board->GetNode().Find("Water")->GetChildren())
      if (child->GetName() == "WaterFill") out.push_back(child.get());
    return out;
  }
  size_t Drops() const {
    size_t n = 0;
    // A drop that has landed can still hang in the child list until its removal is carried out, so
    // those are left out.
    for (const auto& child : board->GetNode().Find("Water")->GetChildren())
      n += child->GetName() == "WaterDrop" && !child->IsDestroyPending();
    return n;
  }
  PaintComponent& Picture() const { return board->GetPaintComponent(); }
};

// A scene whose waves take two seconds and whose drops fly for one.
class WaterFromTheScene : public WaterLayer {
 protected:
  // speedWater is a rate: at 0.5 a wave takes 1 / 0.5 = 2 seconds, twice the time the WaterLayer
  // tests see.
  Board::Settings Settings() const override {
    Board::Settings s;
    s.water.speedWater = 0.5f;
    s.water.speedWaterFly = 1;
    return s;
  }
};

TEST_F(WaterFromTheScene, AWaveFlowsAndItsDropFliesForTheTimesTheSceneSets) {
  LoadWith({"B R R"}, {"~ . ."});
  Release({{1, 0}, {2, 0}});
  ASSERT_TRUE(RunUntil([&] { return !Strips().empty(); }));
  Run(1.8f);
  EXPECT_FALSE(Full(1, 0)) << "the first wave takes two seconds";
  // Together with the 1.8 seconds before, this pins the arrival between 1.8 and 2.2 seconds. The
  // drop is bracketed the same way, between 0.9 and 1.2.
  ASSERT_TRUE(RunUntil([&] { return Full(1, 0); }, 0.4f));
  ASSERT_EQ(Drops(), 1u);
  Run(0.9f);
  EXPECT_EQ(Drops(), 1u) << "its drop still flying";
  EXPECT_TRUE(RunUntil([&] { return Drops() == 0; }, 0.3f)) << "arrived after its second";
}

TEST_F(WaterLayer, StartWaterMergesWithTheWaterBesideIt) {
  LoadWith({"R G B R", "G B R G"}, {"~ ~ . .", "~ . . ~"});
  // (0,0) and (0,1) join up and down, (1,1) joins (0,1) on its left; (3,0) is alone.
  EXPECT_EQ(ShapeName(3, 0), "WaterCircle");
  EXPECT_EQ(ShapeName(1, 1), "WaterTwoRound") << "curved on the right";
  // Unturned, this shape is curved on its left; half a turn puts the curve on the right, and the
  // 90 degrees below put it at the bottom.
  EXPECT_FLOAT_EQ(Turn(1, 1), -180);
  EXPECT_EQ(ShapeName(0, 0), "WaterTwoRound") << "curved at the bottom";
  EXPECT_FLOAT_EQ(Turn(0, 0), 90);
  EXPECT_EQ(ShapeName(0, 1), "WaterOneRound") << "curved only top-left";
  EXPECT_FLOAT_EQ(Turn(0, 1), -90);
  EXPECT_EQ(Place(2, 0).GetWaterSpriteRenderer().GetColor().a, 0) << "dry places show nothing";
  EXPECT_EQ(Place(2, 1).GetXMapPos(), 2);
  EXPECT_EQ(Place(2, 1).GetYMapPos(), 1);
  EXPECT_EQ(Water().GetFilledWithWater(), 4);
  // All 4 x 2 places count, the ones already under water included.
  EXPECT_EQ(Water().GetRequareWater(), 8);
}

TEST_F(WaterLayer, AReleasedChainBesideTheWaterFloodsWaveByWaveEachStripFlowingFromItsLeft) {
  LoadWith({"B R R R"}, {"~ . . ."});
  ASSERT_NE(Goal(kWater), nullptr);
  // The label counts places, one flooded out of four on the board, and not the ten picture targets
  // LoadWith gives the colour.
  EXPECT_EQ(Goal(kWater)->GetCountText().GetText(), "1/4") << "the start water counts";
  Release({{1, 0}, {2, 0}, {3, 0}});
  // The water moves once the dots have flown; each wave turns pale a tenth
  // of a second after the one before.
  ASSERT_TRUE(RunUntil([&] { return Place(1, 0).GetWaterCellType() == WaterCellType::PreFill; }));
  EXPECT_EQ(Goal(kWater)->GetCountText().GetText(), "4/4") << "the goal counts the flood at once";
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::Empty);
  // The marks come at 0, 0.1 and 0.2 seconds, so by now the third wave has been marked too.
  Run(0.25f);
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(Place(3, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(ShapeName(3, 0), "WaterTwoRound") << "the end of the flood is round";
  EXPECT_FLOAT_EQ(Turn(3, 0), -180);
  EXPECT_EQ(ShapeName(2, 0), "WaterSquare");
  Run(0.05f);
  // Flowing: one wave a second, in order, each strip sliding in from the left.
  for (int wave = 1; wave <= 3; ++wave) {
    EXPECT_TRUE(Refilling()) << "the refill waits for the water";
    // Each round runs 1.05 seconds against a wave of one second, so the checks drift by 0.05 a
    // round. The third wave is looked at about 0.6 seconds in, still clear of both its ends.
    Run(0.5f);
    EXPECT_FALSE(Full(wave, 0)) << "wave " << wave << " is still flowing";
    const std::vector<Node*> strips = Strips();
    ASSERT_EQ(strips.size(), size_t(wave));
    const float x = strips.back()->GetWorldPosition().x;
    // Halfway through, the strip lies between the centre of the place it comes from and the centre
    // of its own.
    EXPECT_GT(x, board->GetCellsPositonsMap()(0, wave - 1).x);
    EXPECT_LT(x, board->GetCellsPositonsMap()(0, wave).x);
    EXPECT_FLOAT_EQ(strips.back()->GetLocalEuler().z, -180) << "its front points right";
    EXPECT_EQ(Drops(), 0u) << "no drop before its wave has arrived";
    Run(0.55f);
    EXPECT_TRUE(Full(wave, 0)) << "wave " << wave << " has arrived";
    EXPECT_FLOAT_EQ(strips.back()->GetWorldPosition().x, board->GetCellsPositonsMap()(0, wave).x);
    EXPECT_EQ(Drops(), 1u) << "one drop into the picture per flooded place";
    if (wave < 3) {
      EXPECT_FALSE(Full(wave + 1, 0)) << "the next wave waits";
    }
  }
  EXPECT_EQ(Water().GetWaterPoolSize(), 3u);
  // The water there from the start uses up no target, so 10 - 3 = 7 are left.
  EXPECT_EQ(Picture().GetWaterPaintLevelData()->PositionsDatas.size(), 7u) << "three of ten water targets went out";
  EXPECT_TRUE(RunUntil([&] { return !Refilling(); })) << "the refill follows the water";
  Run(1.5f);
  EXPECT_EQ(Drops(), 0u);
  for (int x = 0; x < 4; ++x) EXPECT_TRUE(board->GetCell(x, 0)) << "refilled over the water";
}

TEST_F(WaterLayer, AChainTouchingWaterOnlyDiagonallyFloodsNothingAndTheRefillStartsATenthOfASecondLater) {
  LoadWith({"G R R B", "B G B G"}, {". . . .", "~ . . ."});
  const int filled = Water().GetFilledWithWater();
  Release({{1, 1}, {2, 1}});  // (1,1) touches the water at (0,0) only across a corner
  // The flight has ended when the released dots are gone.
  ASSERT_TRUE(RunUntil([&] { return !board->GetCell(1, 1); }));
  int frames = 0;
  // The cap ends the loop when no refill comes; the check below then fails instead of the test
  // hanging.
  while (!board->GetCell(1, 1) && frames < 60) {
    Frame();
    ++frames;
  }
  // Time moves in whole frames, so the delay can only be met to within about a frame.
  EXPECT_NEAR(frames * kDt, 0.1f, 1.5f * kDt);
  EXPECT_EQ(Water().GetFilledWithWater(), filled);
  EXPECT_EQ(Place(1, 1).GetWaterCellType(), WaterCellType::Empty);
  EXPECT_EQ(Water().GetWaterPoolSize(), 0u);
}

TEST_F(WaterLayer, GlassKeepsWaterOutAndOnceBrokenLetsItIn) {
  // The dots above fall into the released row, so it can be released again.
  LoadWith({"G R R", "G R R", "B R R"}, {". . .", ". . .", "~ g ."});
  // Three rows of red give exactly three releases: two that leave the pane whole and the one that
  // breaks it.
  for (int release = 1; release <= 2; ++release) {
    Release({{1, 0}, {2, 0}});
    ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
    EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::Empty) << "under the glass, release " << release;
    EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::Empty) << "reached only through the glass";
  }
  Release({{1, 0}, {2, 0}});  // the third hit breaks the pane as the dot leaves
  ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  EXPECT_FALSE(Glass().HasGlassAt({1, 0}));
  // A place keeps the type PreFill after its wave has flowed in. Both places flood in this one
  // release, the second by way of the first, so the pane must be gone before the flood is worked
  // out.
  EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::PreFill);
}

TEST_F(WaterLayer, ALevelWithoutWaterHandsOnAtOnceAndForgetsTheWaterBefore) {
  LoadWith({"R R"}, {"~ ."});
  board->ClearBoard();
  Frame();
  LoadWith({"R R"}, {". ."});
  EXPECT_FALSE(Water().Avaible());
  bool done = false;
  // No frame runs between this call and the check, so the callback has to be called from inside
  // it.
  Water().CalculateNewWaterPosition({{0, 0}, {1, 0}}, [&](bool) { done = true; }, false);
  EXPECT_TRUE(done) << "the refill follows at once";
  EXPECT_EQ(board->GetNode().Find("Water")->GetChildCount(), 0u);
}

}  // namespace
