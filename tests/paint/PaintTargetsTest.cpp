// Paint targets, the colours of new dots and the move counter.
#include "PaintFixture.h"

using namespace hl;
using namespace hl::test;

namespace {

// These tests start a level with Play and then call the paint component directly: they ask for
// targets, draw new colours, spend moves and read back the counts, the placement and what the
// recording views were told. No frame is run, so each result is there as soon as the call returns.
// Tests that play a second level clear the board first.
class PaintTargets : public PaintFixture {};

// Entry sets the count to the number of targets, so it is overwritten afterwards: Water(3, 5) has
// three places to paint but counts as five.
ColorModel Water(int targets, int colorCount) {
  ColorModel m = Entry(kWater, targets);
  m.IsWater = true;
  m.ColorCount = colorCount;
  return m;
}

}  // namespace

TEST_F(PaintTargets, EntryKindsGiveTheRecordsCountsAndParts) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, 2), Water(3, 5), Entry(kBlue, 1)};
  spec.columns = {{0, 1}};
  spec.water = WaterBoardData{{{0, 0}, {0, 1}}};
  Play(MakeLevel(spec));

  // 2 red + 5 water + 1 blue: water adds its own count and not its three targets. 8 less the two
  // start cells is the 6 below, which is also the number of targets, 2 + 3 + 1.
  EXPECT_EQ(paint->GetFullCount(), 8);
  EXPECT_EQ(paint->GetSharedCount(), 2) << "the water start cells count as handed out";
  EXPECT_EQ(paint->GetFullFlyingCount(), 6);
  const auto& records = paint->GetPaintLevelDatas();
  // Water has a record of its own outside this list, yet it keeps its place in the part numbering:
  // blue is the second record but the third entry, so its part is "3".
  ASSERT_EQ(records.size(), 2u);
  EXPECT_TRUE(records[0].Color.Same(kRed));
  EXPECT_TRUE(records[1].Color.Same(kBlue));
  ASSERT_TRUE(paint->GetWaterPaintLevelData());
  EXPECT_EQ(paint->GetWaterPaintLevelData()->PositionsDatas.size(), 3u);
  auto partOf = [](const PaintLevelData& r) { return r.paintObject ? r.paintObject->GetName() : std::string("none"); };
  EXPECT_EQ(partOf(records[0]), "1");
  EXPECT_EQ(partOf(*paint->GetWaterPaintLevelData()), "2");
  EXPECT_EQ(partOf(records[1]), "3");
  EXPECT_EQ(views.panelColors, 2);
}

TEST_F(PaintTargets, HandOutsAreCappedPlacedAndCompleteOnTheLast) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, {{{0.1f, 0.05f, 0}, {0.12f, 0.05f, 0}}, {{-0.1f, 0, 0}}}), Entry(kBlue, 1)};
  Play(MakeLevel(spec));
  const float s = paint->PictureScaler, h = paint->hShift;

  // Both outputs start with wrong values, so the checks below prove that the call overwrites the
  // flag and replaces the list instead of adding to it.
  bool complete = true;
  std::vector<std::vector<Vec3>> paintPos{{}};
  std::vector<Vec3> to = paint->GetPositionForCurrentColor(kRed, 3, complete, paintPos, true);
  ASSERT_EQ(to.size(), 2u);
  ASSERT_EQ(paintPos.size(), 2u);
  EXPECT_FALSE(complete);
  // A target is scaled and then raised by hShift: at a scale of 9, x becomes 0.9 and y becomes
  // 0.45 plus the shift.
  EXPECT_FLOAT_EQ(to[0].x, 0.1f * s);
  EXPECT_FLOAT_EQ(to[0].y, 0.05f * s + h);
  ASSERT_EQ(paintPos[0].size(), 2u);
  EXPECT_FLOAT_EQ(paintPos[0][1].x, 0.12f * s);
  ASSERT_EQ(views.colorInfo.size(), 1u);
  EXPECT_EQ(views.colorInfo[0].second, 0);

  // The colour is used up: empty lists, only the move counter refreshes.
  const size_t moveCalls = views.moveInfo.size();
  to = paint->GetPositionForCurrentColor(kRed, 1, complete, paintPos, true);
  EXPECT_TRUE(to.empty());
  EXPECT_TRUE(paintPos.empty());
  EXPECT_EQ(views.moveInfo.size(), moveCalls + 1);
  EXPECT_EQ(views.colorInfo.size(), 1u);
  EXPECT_EQ(paint->GetSharedCount(), 2);
  EXPECT_TRUE(paint->GetPositionForCurrentColor(kGreen, 1, complete, paintPos, true).empty()) << "not a colour of the level";

  // Two of the three targets are out, so this one completes the picture. The flag and
  // LevelComplete turn true at the hand-out, before anything has been painted.
  to = paint->GetPositionForCurrentColor(kBlue, 1, complete, paintPos, true);
  EXPECT_EQ(to.size(), 1u);
  EXPECT_TRUE(complete) << "the last target of the picture";
  EXPECT_TRUE(paint->LevelComplete());
}

TEST_F(PaintTargets, MovesCountDownAndContinueAddsThem) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, 1)};
  spec.moves = 1;
  Play(MakeLevel(spec));
  EXPECT_TRUE(paint->IsMovesAvailable());
  paint->DecremMoves(false);  // a boost's release costs nothing
  EXPECT_EQ(paint->GetRemainingMoves(), 1);
  paint->DecremMoves(true);
  EXPECT_FALSE(paint->IsMovesAvailable());
  paint->Continue(10);
  EXPECT_EQ(paint->GetRemainingMoves(), 10);
  EXPECT_EQ(views.moveInfo.back(), 10);
}

// How often each colour of the level comes up as a new dot.
struct RemainderCase {
  const char* name;
  std::vector<ColorModel> colors;
  std::vector<std::vector<int>> columns;  // anchors on the board raise the anchor count
  bool wasLose;
  std::vector<float> expected;  // share of each colour
};

TEST_F(PaintTargets, NewDotColoursFollowTheWeights) {
  auto anchor = [](int n) {
    ColorModel m = Entry(kAnchor, n);
    m.IsAnchor = true;
    return m;
  };
  // Ordinary colours here fit a weight of 1 + left / 4, so 8, 1 and 0 targets weigh 3, 1.25 and 1.
  // Anchors drop out when those on the board equal the targets left (4 and 4), or in eased mode
  // with three on the board though ten are left. The 30000 anchors outlast the 20000 draws, as
  // each anchor drawn uses up a target.
  const std::vector<RemainderCase> cases = {
      {"eight left weigh 3, one left 1.25", {Entry(kRed, 8), Entry(kBlue, 1)}, {{0}}, false, {3 / 4.25f, 1.25f / 4.25f}},
      {"a finished colour still weighs 1", {Entry(kRed, 0), Entry(kBlue, 8)}, {{0}}, false, {0.25f, 0.75f}},
      {"anchors on the board cover what is left: weight 0", {Entry(kRed, 1), anchor(4)}, {{1, 1, 1, 1}}, false, {1, 0}},
      {"eased mode: the anchor cap leaves anchors out", {Entry(kRed, 1), anchor(10)}, {{1, 1, 1}}, true, {1, 0}},
      {"without a loss the cap does not hold", {Entry(kRed, 0), anchor(30000)}, {{1, 1, 1}}, false, {0.5f, 0.5f}},
      {"eased mode: anchors weigh 0.3", {Entry(kRed, 0), anchor(30000)}, {{0}}, true, {1 / 1.3f, 0.3f / 1.3f}},
  };
  for (const RemainderCase& c : cases) {
    SCOPED_TRACE(c.name);
    SCOPED_TRACE("seed " + std::to_string(kSeed));
    LevelSpec spec;
    spec.colors = c.colors;
    spec.columns = c.columns;
    flow.wasLose = c.wasLose;
    Play(MakeLevel(spec));
    // With this many draws a share near 0.5 has a standard deviation of about 0.0035, so the
    // tolerance of 0.02 is over five of them. The cases share one random sequence, so reordering
    // them changes the draws.
    constexpr int kDraws = 20000;
    std::vector<int> hits(c.colors.size());
    for (int i = 0; i < kDraws; ++i) {
      bool isAnchor = false;
      const Color got = paint->GetColorsByRemainder(isAnchor, false);
      for (size_t k = 0; k < c.colors.size(); ++k)
        if (got.Same(c.colors[k].Color)) {
          ++hits[k];
          EXPECT_EQ(isAnchor, c.colors[k].IsAnchor);
        }
      if (isAnchor) {  // the new anchor is released, so the count stays where the case put it
        bool complete = false;
        std::vector<std::vector<Vec3>> paintPos;
        paint->GetPositionForCurrentColor(kAnchor, 1, complete, paintPos, false);
      }
    }
    for (size_t k = 0; k < c.colors.size(); ++k) {
      // An exact check, because the tolerance would let through nearly 400 wrong draws of 20000.
      if (c.expected[k] == 0) EXPECT_EQ(hits[k], 0) << "colour " << k;
      else EXPECT_NEAR(float(hits[k]) / kDraws, c.expected[k], 0.02f) << "colour " << k;
    }
    board->ClearBoard();
  }
}

TEST_F(PaintTargets, AnchorHandOutsLowerTheAnchorCountAlike) {
  ColorModel anchors = Entry(kAnchor, 4);
  anchors.IsAnchor = true;
  LevelSpec spec;
  spec.colors = {Entry(kRed, 1), anchors};
  spec.columns = {{1, 1, 1, 1}};
  Play(MakeLevel(spec));
  EXPECT_EQ(paint->GetCountAnchors(), 4);
  bool complete = false;
  std::vector<std::vector<Vec3>> paintPos;
  EXPECT_EQ(paint->GetPositionForCurrentColor(kAnchor, 2, complete, paintPos, false).size(), 2u);
  EXPECT_EQ(paint->GetCountAnchors(), 2);
  // The hand-out must lower both the targets left and the count on the board. If the board count
  // alone fell, four left against two on the board would let anchors come up again.
  for (int i = 0; i < 200; ++i) {
    bool isAnchor = false;
    EXPECT_TRUE(paint->GetColorsByRemainder(isAnchor, false).Same(kRed)) << "two left, two on the board";
  }
}

TEST_F(PaintTargets, BlockedColoursAndSpecialCells) {
  ColorModel brick = Entry(kBrick, 0);
  brick.IsDestructibleBlock = true;
  LevelSpec spec;
  spec.colors = {Entry(kRed, 2), brick};
  spec.parts = 1;
  Play(MakeLevel(spec));
  // The only colour is blocked: nothing is left to choose, the first colour comes.
  paint->BlockColor(kRed);
  bool isAnchor = true;
  EXPECT_TRUE(paint->GetColorsByRemainder(isAnchor, false).Same(kRed));
  EXPECT_FALSE(isAnchor);
  // The brick entry does not count as a colour to choose, so red is both the first and the last.
  EXPECT_TRUE(paint->GetColorById(7, isAnchor).Same(kRed)) << "a number past the last colour takes the last";

  const struct {
    CellStatus status;
    Color expected;
  } cells[] = {
      {CellStatus::DestructibleBlock, kBrick},
      {CellStatus::FireDot, {0.5f, 0.5f, 0.5f, 1}},
      {CellStatus::BorderBlock, {0.5f, 0.5f, 0.5f, 1}},
  };
  for (const auto& c : cells) EXPECT_TRUE(paint->GetColorForOther(c.status).Same(c.expected)) << CellStatusName(c.status);
}

TEST_F(PaintTargets, ATutorialLevelSitsHigherAndSkipsTheIntroduction) {
  // Holds the introduction's callback back, so the hidden state can be seen. It stays this way for
  // the tutorial level, whose picture must show without any callback.
  views.introEndsAtOnce = false;
  LevelSpec spec;
  spec.colors = {Entry(kRed, 1)};
  Play(MakeLevel(spec));
  const float plain = paint->hShift;
  EXPECT_EQ(views.setPictureCalls, 1);
  EXPECT_FALSE(paint->GetNode().IsActiveSelf()) << "hidden while the introduction flies the picture in";
  ASSERT_TRUE(views.introEnd);
  views.introEnd();
  EXPECT_TRUE(paint->GetNode().IsActiveSelf());

  board->ClearBoard();
  spec.tutorial = std::make_shared<TutorialData>();
  Play(MakeLevel(spec));
  EXPECT_NEAR(paint->hShift - plain, 0.35f, 1e-5f);
  EXPECT_EQ(views.setPictureCalls, 1) << "no introduction picture";
  EXPECT_TRUE(paint->GetNode().IsActiveSelf());
  EXPECT_NEAR(paint->GetLinear().GetNode().GetLocalPosition().y, paint->hShift, 1e-5f);
}

TEST_F(PaintTargets, ThePictureFitsTheAreaWithItsCornersMarked) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, 1)};
  Play(MakeLevel(spec));
  const float side = kSide / 100.0f;
  // The smaller side of the area decides: in an area 4 high and 5 wide the scale is 0.93 * 4 / 0.4
  // = 9.3, and the picture comes out 3.72 wide.
  EXPECT_NEAR(paint->PictureScaler, 0.93f * std::min(scaler->GetPictureH(), scaler->GetPictureW()) / side, 1e-3f);
  EXPECT_NEAR(paint->hShift, scaler->GetPictureCenter().y, 1e-5f);
  const Vec3 lb = paint->GetLeftBotAnchor().GetLocalPosition(), rt = paint->GetRightTopAnchor().GetLocalPosition();
  EXPECT_NEAR(rt.x - lb.x, side * paint->PictureScaler, 1e-3f);
  EXPECT_NEAR(rt.y - lb.y, side * paint->PictureScaler, 1e-3f);
  EXPECT_NEAR((lb.y + rt.y) / 2, paint->hShift, 1e-4f);
}
