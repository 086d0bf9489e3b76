#include "ObstacleFixture.h"
#include "board/WaterCell.h"
#include "engine/SpriteRenderer.h"
#include "paint/PaintComponent.h"

using namespace hl;
using namespace hl::test;

namespace {

// A work grid from text, top row first: '~' water, 'o' freed, '.' neither.
Grid<int> Work(const std::vector<std::string>& rows) {
  const int h = int(rows.size()), w = int(rows.front().size());
  Grid<int> g(h, w);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const char c = rows[size_t(h - 1 - y)][size_t(x)];
      g(y, x) = c == '~' ? WaterBoarder::kWater : c == 'o' ? WaterBoarder::kFreed : 0;
    }
  return g;
}

// The flooded grid as text: wave numbers, '~' water, 'o' dry freed, '.' neither.
std::vector<std::string> Text(const Grid<int>& g) {
  std::vector<std::string> rows;
  for (int y = g.Rows() - 1; y >= 0; --y) {
    std::string row;
    for (int x = 0; x < g.Columns(); ++x) {
      const int v = g(y, x);
      row += v == WaterBoarder::kWater ? '~' : v == WaterBoarder::kFreed ? 'o' : v == 0 ? '.' : char('0' + v);
    }
    rows.push_back(row);
  }
  return rows;
}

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

class WaterLayer : public ObstacleFixture {
 protected:
  const WaterCell& Place(int x, int y) const { return *Water().GetWaterCell(x, y); }
  bool Full(int x, int y) const { return Place(x, y).GetMaskSR().GetNode().GetLocalScale().x == 1; }
  float Turn(int x, int y) const { return Place(x, y).GetNode().GetLocalEuler().z; }
  const SpritePtr& Shape(int x, int y) const { return Place(x, y).GetWaterSpriteRenderer().GetSprite(); }
  std::string ShapeName(int x, int y) const { return Shape(x, y)->name; }

  // The water step of a release of `freed`, as the release starts it once
  // its dots have flown.
  void Flood(const std::vector<GridPos>& freed) {
    done = false;
    Water().CalculateNewWaterPosition(freed, [this](bool complete) {
      done = true;
      completeFlag = complete;
    }, false);
  }
  std::vector<Node*> Strips() const {
    std::vector<Node*> out;
    for (const auto& child : board->GetNode().Find("Water")->GetChildren())
      if (child->GetName() == "WaterFill") out.push_back(child.get());
    return out;
  }
  size_t Drops() const {
    size_t n = 0;
    for (const auto& child : board->GetNode().Find("Water")->GetChildren())
      n += child->GetName() == "WaterDrop" && !child->IsDestroyPending();
    return n;
  }
  PaintComponent& Picture() const { return board->GetPaintComponent(); }
  bool done = false, completeFlag = false;
};

TEST_F(WaterLayer, StartWaterMergesWithTheWaterBesideIt) {
  LoadWith({"R G B R", "G B R G"}, {"~ ~ . .", "~ . . ~"});
  // (0,0) and (0,1) join up and down, (1,1) joins (0,1) on its left; (3,0) is alone.
  EXPECT_EQ(ShapeName(3, 0), "WaterCircle");
  EXPECT_EQ(ShapeName(1, 1), "WaterTwoRound") << "curved on the right";
  EXPECT_FLOAT_EQ(Turn(1, 1), -180);
  EXPECT_EQ(ShapeName(0, 0), "WaterTwoRound") << "curved at the bottom";
  EXPECT_FLOAT_EQ(Turn(0, 0), 90);
  EXPECT_EQ(ShapeName(0, 1), "WaterOneRound") << "curved only top-left";
  EXPECT_FLOAT_EQ(Turn(0, 1), -90);
  EXPECT_EQ(Place(2, 0).GetWaterSpriteRenderer().GetColor().a, 0) << "dry places show nothing";
  EXPECT_EQ(Water().GetFilledWithWater(), 4);
  EXPECT_EQ(Water().GetRequareWater(), 8);
}

TEST_F(WaterLayer, AFreedLineFloodsWaveByWaveEachStripFlowingFromItsLeft) {
  LoadWith({"R R R B"}, {"~ . . ."});
  ASSERT_NE(Goal(kWater), nullptr);
  EXPECT_EQ(Goal(kWater)->GetCountText().GetText(), "1/4") << "the start water counts";
  Flood({{1, 0}, {2, 0}, {3, 0}});
  EXPECT_EQ(Goal(kWater)->GetCountText().GetText(), "4/4") << "the goal counts the flood at once";
  // Marking: each wave turns pale a tenth of a second after the one before.
  Run(0.15f);
  EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::Empty);
  Run(0.2f);
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(Place(3, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(ShapeName(3, 0), "WaterTwoRound") << "the end of the flood is round";
  EXPECT_FLOAT_EQ(Turn(3, 0), -180);
  EXPECT_EQ(ShapeName(2, 0), "WaterSquare");
  Run(0.05f);
  // Flowing: one wave a second, in order, each strip sliding in from the left.
  for (int wave = 1; wave <= 3; ++wave) {
    EXPECT_FALSE(done);
    Run(0.5f);
    EXPECT_FALSE(Full(wave, 0)) << "wave " << wave << " is still flowing";
    const std::vector<Node*> strips = Strips();
    ASSERT_EQ(strips.size(), size_t(wave));
    const float x = strips.back()->GetWorldPosition().x;
    EXPECT_GT(x, At(wave - 1, 0).GetNode().GetWorldPosition().x);
    EXPECT_LT(x, At(wave, 0).GetNode().GetWorldPosition().x);
    EXPECT_FLOAT_EQ(strips.back()->GetLocalEuler().z, -180) << "its front points right";
    EXPECT_EQ(Drops(), 0u) << "no drop before its wave has arrived";
    Run(0.55f);
    EXPECT_TRUE(Full(wave, 0)) << "wave " << wave << " has arrived";
    EXPECT_EQ(Drops(), 1u) << "one drop into the picture per flooded place";
    EXPECT_FLOAT_EQ(strips.back()->GetWorldPosition().x, At(wave, 0).GetNode().GetWorldPosition().x);
    if (wave < 3) {
      EXPECT_FALSE(Full(wave + 1, 0)) << "the next wave waits";
    }
  }
  EXPECT_EQ(Water().GetWaterPoolSize(), 3u);
  EXPECT_TRUE(done);
  EXPECT_FALSE(completeFlag);
  EXPECT_EQ(Picture().GetWaterPaintLevelData()->PositionsDatas.size(), 7u) << "three of ten water targets went out";
  Run(1.5f);
  EXPECT_EQ(Drops(), 0u);
  EXPECT_EQ(Picture().GetFlyingCount(), 3) << "each drop painted its point";
}

TEST_F(WaterLayer, NothingConnectedFloodsNothingAndHandsOnATenthOfASecondLater) {
  LoadWith({"R R G B", "G B R R"}, {"~ . . .", ". . . ."});
  const int filled = Water().GetFilledWithWater();
  Flood({{1, 0}, {2, 1}, {3, 1}});  // (1,0) touches the water only diagonally
  Run(0.1f - kDt);
  EXPECT_FALSE(done);
  Run(2 * kDt);
  EXPECT_TRUE(done);
  EXPECT_EQ(Water().GetFilledWithWater(), filled);
  EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::Empty);
  EXPECT_EQ(Water().GetWaterPoolSize(), 0u);
}

TEST_F(WaterLayer, GlassKeepsWaterOutAndOnceBrokenLetsItIn) {
  LoadWith({"R R R"}, {"~ g ."});
  Flood({{1, 0}, {2, 0}});
  Run(1.5f);
  ASSERT_TRUE(done);
  EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::Empty) << "under glass";
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::Empty) << "reached only through the glass";
  for (int hit = 0; hit < 3; ++hit) Glass().TryHitGlassCells({{1, 0}});
  Flood({{1, 0}, {2, 0}});
  Run(2.5f);
  ASSERT_TRUE(done);
  EXPECT_EQ(Place(1, 0).GetWaterCellType(), WaterCellType::PreFill);
  EXPECT_EQ(Place(2, 0).GetWaterCellType(), WaterCellType::PreFill);
}

TEST_F(WaterLayer, ALevelWithoutWaterHandsOnAtOnceAndForgetsTheWaterBefore) {
  LoadWith({"R R"}, {"~ ."});
  board->ClearBoard();
  Frame();
  LoadWith({"R R"}, {". ."});
  EXPECT_FALSE(Water().Avaible());
  Flood({{0, 0}, {1, 0}});
  EXPECT_TRUE(done);
  EXPECT_EQ(board->GetNode().Find("Water")->GetChildCount(), 0u);
}

}  // namespace
