/*
 * Lays glass over letter boards with a second map, where g marks a pane, and follows a pane from
 * its first crack to its shard. Hits come from a direct call or from dots released or burnt under
 * the glass; they raise the pane's count and change its sprite until the last one removes it. The
 * break then moves the goal, bursts, and sends a shard to a target in the picture.
 */
#include "ObstacleFixture.h"
#include "board/GlassCell.h"
#include "engine/ParticleBurst.h"
#include "engine/SpriteRenderer.h"
#include "paint/PaintComponent.h"

using namespace hl;
using namespace hl::test;

namespace {

class GlassPanes : public ObstacleFixture {
 protected:
  // Searches the panes still standing, so nullptr means broken as well as never there. A pointer
  // got earlier must not be used once its pane has broken.
  GlassCell* PaneAt(int x, int y) const {
    for (GlassCell* g : Glass().GetGlassCells())
      if (g->XPos() == x && g->YPos() == y) return g;
    return nullptr;
  }
  // Adds 1 for each child of the Glass node that carries a burst; shards are children of the same
  // node and must not be counted.
  int Bursts() const {
    int n = 0;
    for (const auto& child : board->GetNode().Find("Glass")->GetChildren()) n += child->GetComponent<ParticleBurst>() != nullptr;
    return n;
  }
};

TEST_F(GlassPanes, APaneShowsOneCrackStagePerHitAndBreaksOnTheLast) {
  LoadWith({"R G", "B R"}, {"g .", ". g"}, 2);
  ASSERT_NE(Goal(kGlass), nullptr);
  EXPECT_EQ(Goal(kGlass)->GetCountText().GetText(), "0/2");
  GlassCell* pane = PaneAt(0, 1);
  ASSERT_NE(pane, nullptr);
  const std::vector<SpritePtr> stages = pane->GetGlassElements();
  ASSERT_EQ(stages.size(), 3u);
  EXPECT_EQ(pane->GetGlassSpriteRenderer().GetSprite(), stages[0]);
  EXPECT_TRUE(pane->GetGlassSpriteRenderer().GetColor().Same(kGlass)) << "tinted with the level's glass colour";
  // Three stages mean three hits: the first two show stages 1 and 2, and the third, below, breaks
  // the pane.
  for (size_t hit = 1; hit < stages.size(); ++hit) {
    Glass().TryHitGlassCells({{0, 1}});
    EXPECT_EQ(pane->GetGlassSpriteRenderer().GetSprite(), stages[hit]);
  }
  EXPECT_EQ(Glass().GetCountGlass(), 2);
  Glass().TryHitGlassCells({{0, 1}});
  EXPECT_EQ(PaneAt(0, 1), nullptr);
  EXPECT_EQ(Glass().GetCountGlass(), 1);
  EXPECT_EQ(Goal(kGlass)->GetCountText().GetText(), "1/2") << "the glass goal counts the break";
  EXPECT_EQ(Bursts(), 1) << "it bursts into shards";
  Node* shard = board->GetNode().Find("Glass/GlassShard");
  ASSERT_NE(shard, nullptr) << "a shard flies into the picture";
  // Two panes gave two targets; the flying shard has already taken one.
  EXPECT_EQ(board->GetPaintComponent().GetGlassPaintLevelData()->PositionsDatas.size(), 1u);
  const float from = shard->GetWorldPosition().y;
  Run(0.25f);
  EXPECT_GT(shard->GetWorldPosition().y, from) << "up towards the picture";
  Run(0.3f);
  EXPECT_EQ(board->GetNode().Find("Glass/GlassShard"), nullptr) << "gone once it has arrived";
  EXPECT_NE(PaneAt(1, 0), nullptr) << "the other pane stands";
  EXPECT_FALSE(Glass().HasGlassAt({0, 1}));
}

// A scene whose panes break at the second hit and whose shards fly for a second.
class GlassFromTheScene : public GlassPanes {
 protected:
  // speedFly acts as a flight time in seconds: with 1 the shard is still there after 0.8 and gone
  // by 1.1.
  Board::Settings Settings() const override {
    Board::Settings s;
    s.glass.hitsToBreak = 2;
    s.glass.speedFly = 1;
    return s;
  }
};

TEST_F(GlassFromTheScene, APaneTakesTheHitsTheSceneSetsAndItsShardFliesForItsTime) {
  LoadWith({"R R", "B G"}, {"g .", ". ."}, 1);
  GlassCell* pane = PaneAt(0, 1);
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->GetGlassElements().size(), 2u) << "a crack stage per hit before the last";
  // The chain's dot under the pane gives it one hit; the pane itself outlives the dot and stays on
  // its place through the refill.
  Release({{0, 1}, {1, 1}});
  ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  ASSERT_EQ(PaneAt(0, 1), pane);
  EXPECT_EQ(pane->GetGlassSpriteRenderer().GetSprite(), pane->GetGlassElements()[1]);
  Glass().TryHitGlassCells({{0, 1}});
  EXPECT_EQ(PaneAt(0, 1), nullptr) << "broken at the second hit";
  Run(0.8f);
  EXPECT_NE(board->GetNode().Find("Glass/GlassShard"), nullptr) << "still flying";
  Run(0.3f);
  EXPECT_EQ(board->GetNode().Find("Glass/GlassShard"), nullptr) << "arrived after its second";
}

TEST_F(GlassPanes, AHitTakesOnlyThePaneOnItsPlaceAndPlacesOutsideTheBoardHaveNone) {
  LoadWith({"R G R"}, {"g . g"});
  // Of these places (1, 0) has no glass and (5, 0) is off the board, so just one pane is hit.
  Glass().TryHitGlassCells({{1, 0}, {0, 0}, {5, 0}});
  EXPECT_EQ(PaneAt(0, 0)->GetDestroyCount(), 1);
  EXPECT_EQ(PaneAt(2, 0)->GetDestroyCount(), 0);
  // The count goes from 1 to 3 within one call, because a repeated place is not merged.
  Glass().TryHitGlassCells({{0, 0}, {0, 0}});
  EXPECT_EQ(PaneAt(0, 0), nullptr) << "each listed place is one hit";
}

TEST_F(GlassPanes, AReleasedDotUnderGlassAndAFireDotBurntUnderItEachCrackIt) {
  LoadWith({"G G B", "R R f"}, {"g . .", ". g g"});
  Release({{0, 1}, {1, 1}});  // the first under glass
  ASSERT_TRUE(RunUntil([&] { return !Refilling(); }));
  EXPECT_EQ(PaneAt(0, 1)->GetDestroyCount(), 1);
  EXPECT_EQ(PaneAt(2, 0)->GetDestroyCount(), 0);
  Release({{0, 0}, {1, 0}});  // beside the fire dot, whose glass the fire's end cracks
  Run(0.1f);
  // Still 1 although the dot below it was released: glass is cracked by its own place, not by a
  // neighbour's.
  EXPECT_EQ(PaneAt(0, 1)->GetDestroyCount(), 1);
  EXPECT_EQ(PaneAt(2, 0)->GetDestroyCount(), 1);
  EXPECT_EQ(PaneAt(1, 0)->GetDestroyCount(), 1);
}

TEST_F(GlassPanes, ALevelAfterALevelWithGlassHasNone) {
  LoadWith({"R G"}, {"g g"});
  board->ClearBoard();
  Frame();
  Load({"R G"});
  EXPECT_FALSE(Glass().Avaible());
  EXPECT_TRUE(Glass().GetGlassCells().empty());
  // The Glass node itself outlives the level; its children must be gone.
  EXPECT_EQ(board->GetNode().Find("Glass")->GetChildCount(), 0u);
}

}  // namespace
