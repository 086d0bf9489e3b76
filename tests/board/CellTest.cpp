/*
 * Calls the operations of single cells directly, without drawing a chain, and checks the status,
 * renderers and child nodes they leave behind. Each test loads a board of one row, so a cell's x
 * is the index of its code in the text and its y is 0. Effects advance only as the tests step
 * Frame(), at about 60 frames to the second, so a test on timing counts frames. Tests that compare
 * against an earlier state take that state before they start the operation.
 */
#include "BoardFixture.h"
#include "engine/SpriteRenderer.h"
#include "engine/TextRenderer.h"

using namespace hl;
using namespace hl::test;

using CellOps = BoardFixture;

namespace {
// The cell must have a child of this name with a SpriteRenderer: the result of Find is
// dereferenced without a check, so a misspelt name crashes the run instead of failing an
// expectation. BossText relies on "BossCount" in the same way.
const SpriteRenderer& Part(const Cell& cell, const char* name) { return *cell.GetNode().Find(name)->GetComponent<SpriteRenderer>(); }
std::string BossText(const Cell& cell) { return cell.GetNode().Find("BossCount")->GetComponent<TextRenderer>()->GetText(); }
}  // namespace

TEST_F(CellOps, ColourAndStatusFollowTheOperations) {
  Load({"R u A f G"});
  Cell& red = At(0, 0);
  // White switches the dot's sprite off, so a later real colour has to switch it on again as well
  // as tint it.
  red.SetColor(Color::White());
  EXPECT_FALSE(red.GetSpriteRenderer().IsEnabled());
  red.SetColor(kBlue);
  EXPECT_TRUE(red.GetSpriteRenderer().IsEnabled());
  EXPECT_EQ(red.GetCellStatus(), CellStatus::ReadyForUse);  // a colour change leaves the status

  // Goes through what a chain does to a universal dot: it is used and wears the chain's colour.
  // Making it ready must bring back Universal, not ReadyForUse, and hide the borrowed colour.
  Cell& universal = At(1, 0);
  universal.UseCell(1);
  universal.SetColor(kRed);
  universal.CellReadyForUse();
  EXPECT_EQ(universal.GetCellStatus(), CellStatus::Universal);
  EXPECT_FALSE(universal.GetSpriteRenderer().IsEnabled());

  At(2, 0).BlockTutor();  // only a ready dot can be blocked for the tutorial
  EXPECT_EQ(At(2, 0).GetCellStatus(), CellStatus::Anchor);
  Cell& green = At(4, 0);
  green.BlockTutor();
  EXPECT_EQ(green.GetCellStatus(), CellStatus::TutorBlock);
  EXPECT_NEAR(green.GetSpriteRenderer().GetColor().a, 0.5f, 1e-6);
  green.UnBlockTutorial();
  EXPECT_EQ(green.GetCellStatus(), CellStatus::ReadyForUse);
  EXPECT_NEAR(green.GetSpriteRenderer().GetColor().a, 1, 1e-6);
}

TEST_F(CellOps, MovingKeepsOnlyTheKindsThatSurviveARefill) {
  Load({"R R A f u"});
  At(0, 0).UseCell(1);
  // The boss is set before the cell is used, which is what gives ColorBossUsed instead of plain
  // Used.
  At(1, 0).SetBossCell(3);
  At(1, 0).UseCell(1);
  At(4, 0).UseCell(1);
  const struct {
    int x;
    CellStatus before, after;
  } cases[] = {
      {0, CellStatus::Used, CellStatus::ReadyForUse},
      {1, CellStatus::ColorBossUsed, CellStatus::ColorBoss},
      {2, CellStatus::Anchor, CellStatus::Anchor},
      {3, CellStatus::FireDot, CellStatus::FireDot},
      {4, CellStatus::Used, CellStatus::Used},  // a universal dot keeps its status
  };
  for (const auto& c : cases) {
    Cell& cell = At(c.x, 0);
    // Asserts the starting status first, since the status after the move proves nothing if the
    // setup went wrong.
    ASSERT_EQ(cell.GetCellStatus(), c.before) << c.x;
    // Row 3 lies outside this one-row board: the call has to record the position and settle the
    // status, whatever the board holds there.
    cell.ChangeMapPosition({c.x, 3});
    EXPECT_EQ(cell.GetCellStatus(), c.after) << c.x;
    EXPECT_EQ(cell.GetMapPos(), (GridPos{c.x, 3}));
  }
}

TEST_F(CellOps, ABossShowsWhatIsLeftAndNeverGoesBelowZero) {
  Load({"R"});
  Cell& boss = At(0, 0);
  boss.SetBossCell(3);
  EXPECT_EQ(BossText(boss), "3");
  boss.ChangeCountBoss(2);
  EXPECT_EQ(BossText(boss), "1");
  EXPECT_EQ(boss.GetRemainingBossCount(), 1);
  // One is left, so taking 5 would give -4; the count stops at 0.
  boss.ChangeCountBoss(5);
  EXPECT_EQ(BossText(boss), "0");
  // Must keep the 0 and not bring back the 3 the boss began with.
  boss.SetCurrentBossCount();
  EXPECT_EQ(BossText(boss), "0");
  EXPECT_EQ(boss.GetRemainingBossCount(), 0);
}

TEST_F(CellOps, ShakeAndBoostHighlightLoopUntilStoppedAndLeaveTheCellAsItWas) {
  Load({"R G"});
  Cell& cell = At(0, 0);
  const Vec3 home = board->GetCellsPositonsMap()(0, 0);
  cell.Shake();
  cell.HighlightForBoost();
  const SpriteRenderer& boostHalo = Part(cell, "BoostHalo");
  float moved = 0, grown = 0;
  for (int i = 0; i < 150; ++i) {  // longer than one loop of either
    Frame();
    // Keeps the largest value over all frames, because a single frame may catch a loop passing
    // through its resting state.
    moved = std::max(moved, Vec3::Distance(cell.GetNode().GetWorldPosition(), home));
    grown = std::max(grown, boostHalo.GetNode().GetLocalScale().x);
  }
  EXPECT_GT(moved, 0.001f);
  // The offset is half a pitch, so this bound is a fifteenth of a pitch: with an offset of 0.5 the
  // cell strays less than about 0.067.
  EXPECT_LT(moved, board->GetOffset() / 15 * 2);
  EXPECT_GT(grown, 1.3f);
  EXPECT_TRUE(boostHalo.IsEnabled());
  EXPECT_TRUE(boostHalo.GetColor().Same(kRed.WithAlpha(0.4f)));
  cell.StopShake();
  cell.CancelHighlightForBoost();
  EXPECT_EQ(cell.GetNode().GetWorldPosition(), home);
  EXPECT_FALSE(boostHalo.IsEnabled());
  EXPECT_NEAR(boostHalo.GetNode().GetLocalScale().x, 1, 1e-6);
}

TEST_F(CellOps, ReleasedCellsGoWithTheirEffect) {
  Load({"R d f v"});
  const size_t before = board->GetCellsAnchor().GetChildCount();
  At(1, 0).ReliseImmediate();
  EXPECT_EQ(board->GetCell(1, 0), nullptr);  // at once
  EXPECT_NE(board->GetCellsAnchor().Find("BlockDestroy"), nullptr);
  At(2, 0).ReliseImmediate();
  EXPECT_NE(board->GetCellsAnchor().Find("FireDestroy"), nullptr);
  At(0, 0).Relise();
  EXPECT_NE(board->GetCell(0, 0), nullptr);  // until the end of the frame
  Frame();
  EXPECT_EQ(board->GetCell(0, 0), nullptr);
  // Three cells are gone, and the effects of the block and the fire dot are still there a frame
  // later. The plain dot leaves no effect node.
  EXPECT_EQ(board->GetCellsAnchor().GetChildCount(), before - 3 + 2);
}

TEST_F(CellOps, EndOfLevelDotsFlashAndGoAndTheFireFliesToTheDot) {
  Load({"R A G"});
  Cell& dot = At(0, 0);
  dot.EndDotPointAnim({}, false);
  EXPECT_TRUE(Part(dot, "End").GetColor().Same({1, 0.92156863f, 0.015686275f, 1}));
  Cell& anchor = At(1, 0);
  anchor.EndDotPointAnim({&At(2, 0)}, true);
  bool arrived = false;
  // The callback is set on the dot that the anchor was given as its target, so it tells when the
  // fire gets there.
  At(2, 0).StartEndingAnimation([&] { arrived = true; });
  for (int i = 0; i < 12; ++i) Frame();  // 0.2 s: both are shrinking
  EXPECT_LT(dot.GetNode().GetLocalScale().x, board->GetOffset());
  // 18 frames, 0.3 s in all: both cells have gone while the fire is still on its way, so its
  // flight must not depend on the anchor that sent it.
  for (int i = 0; i < 6; ++i) Frame();
  EXPECT_EQ(board->GetCell(0, 0), nullptr);
  EXPECT_EQ(board->GetCell(1, 0), nullptr);
  EXPECT_FALSE(arrived);
  // 68 frames in all, about 1.13 s, just past the fire's one second.
  for (int i = 0; i < 50; ++i) Frame();  // the fire takes a second
  EXPECT_TRUE(arrived);
  Frame();
  EXPECT_EQ(board->GetCellsAnchor().Find("EndFire"), nullptr);
}

TEST_F(CellOps, DotsOfTheLevelsColoursCarryTheirShape) {
  Load({"R G R A w u #"});
  // The return type is spelled out because a lambda would otherwise deduce a plain value and
  // return a copy of the renderer.
  auto symbol = [&](int x) -> const SpriteRenderer& { return Part(At(x, 0), "Symbol"); };
  EXPECT_TRUE(symbol(0).IsEnabled());
  EXPECT_TRUE(symbol(1).IsEnabled());
  EXPECT_EQ(symbol(0).GetSprite(), symbol(2).GetSprite());
  EXPECT_NE(symbol(0).GetSprite(), symbol(1).GetSprite());
  for (int x : {3, 4, 5, 6}) EXPECT_FALSE(symbol(x).IsEnabled()) << x;  // anchor, white, universal, block
  At(0, 0).SetColor(kGreen);  // a refill recolouring a dot changes its shape too
  EXPECT_EQ(symbol(0).GetSprite(), symbol(1).GetSprite());
}
