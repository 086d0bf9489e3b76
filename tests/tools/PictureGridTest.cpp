/*
 * Checks two ways of turning a part's outline into paint targets. PictureGridCreator lays a grid
 * over each part, picks anchors row by row, joins the other points to the nearest anchor and
 * writes the result into a level; LevelCreator searches for a grid dense enough and deals its
 * points round the targets. For the first, CreateMultiplyValues must run before the per-part
 * settings are indexed, and the points must be made before CreateLevelDataP has any to write.
 * Anchor picks draw on Random, so tests that depend on them either seed it or check only what
 * holds for any pick.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "engine/Random.h"
#include "tools/LevelCreator.h"
#include "tools/PictureGridCreator.h"
#include "engine/Node.h"
#include "engine/OutlinePolygon.h"

using namespace hl;

namespace {
// Part objects at the origin holding the given outline paths.
struct Parts {
  std::vector<std::unique_ptr<Node>> nodes;
  // The creators are handed bare pointers to these outlines, so Parts must outlive their use. Each
  // node has its own allocation, which keeps earlier pointers good when the vector grows.
  const OutlinePolygon* Add(std::vector<OutlinePolygon::Path> paths) {
    nodes.push_back(std::make_unique<Node>(std::to_string(nodes.size() + 1)));
    auto& outline = nodes.back()->AddComponent<OutlinePolygon>();
    outline.SetPaths(std::move(paths));
    return &outline;
  }
  const OutlinePolygon* Box(float x, float y, float w, float h) {
    return Add({{{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}}});
  }
};

// Rows of points at heights 0, 1, 2, ... each `width` points wide.
std::vector<std::vector<Vec3>> Rows(int rows, int width) {
  std::vector<std::vector<Vec3>> table(rows);
  for (int r = 0; r < rows; ++r)
    for (int c = 0; c < width; ++c) table[r].push_back({float(c), float(r), 0});
  return table;
}

// Counts each anchor once plus its children, since PictureGridCreator leaves the anchor out of its
// child list. A total equal to the grid's size shows that no point was dropped or counted twice.
size_t PointsIn(const std::vector<PictureGridCreator::PointData>& targets) {
  size_t n = 0;
  for (auto& t : targets) n += 1 + t.ChildPoints.size();
  return n;
}
}  // namespace

TEST(PictureGridCreator, GridSkipsTheLowestRowAndLeftColumnAndHalvesTheColumnSpacing) {
  Parts parts;
  PictureGridCreator creator;
  creator.CreateMultiplyValues({parts.Box(10, 20, 2, 1)});
  // A multiplier of 2 gives a step of 0.5 and a radius of half that. Starting one step in, the
  // columns are 10.5, 11, 11.5 and 12 and the rows 20.5 and 21; x = 12 and y = 21 lie on the
  // outline and drop out, which leaves three points.
  creator._multiplyValues[0] = 2;
  creator.anchorsCount[0] = 1;
  creator.CreatePointsInCurrentPolygon(0);
  const auto& part = creator.GetPointsP()[0];
  EXPECT_FLOAT_EQ(part.Radius, 0.25f);
  // Of the 2 x 4 grid only the points off the outline's top and right edges are inside.
  std::vector<Vec3> inside;
  for (auto& p : part.Positions) inside.push_back(*p);
  EXPECT_EQ(inside, (std::vector<Vec3>{{10.5f, 20.5f, 0}, {11, 20.5f, 0}, {11.5f, 20.5f, 0}}));
  ASSERT_EQ(creator.GetNewPointData()[0].size(), 1u);
  EXPECT_EQ(PointsIn(creator.GetNewPointData()[0]), 3u);
}

TEST(PictureGridCreator, PartTooSmallForItsDensityGetsNoTargets) {
  Parts parts;
  PictureGridCreator creator;
  // At 0.01 wide, the part is narrower than one step of the default density, so no column falls
  // inside. Its entries still exist and can be indexed, but hold nothing.
  creator.CreateMultiplyValues({parts.Box(0, 0, 0.01f, 5)});
  creator.CreatePointsInCurrentPolygon(0);
  EXPECT_TRUE(creator.GetPointsP()[0].Positions.empty());
  EXPECT_TRUE(creator.GetNewPointData()[0].empty());
}

TEST(PictureGridCreator, FewerAnchorsThanRowsSkipsWholeRows) {
  // Which rows and points become anchors depends on the seed, so several are tried; the counts
  // below must hold for each.
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u}) {
    Random::Seed(seed);
    auto targets = PictureGridCreator::CreatePointsAnchors(3, Rows(5, 4));
    ASSERT_EQ(targets.size(), 3u);
    std::map<float, int> perRow;
    for (auto& t : targets) ++perRow[t.AnchorPoint.y];
    EXPECT_EQ(perRow.size(), 3u);
    for (auto& [y, n] : perRow) EXPECT_EQ(n, 1);
    // The two rows without an anchor still give up their points to anchors in other rows, so all 5
    // x 4 are accounted for.
    EXPECT_EQ(PointsIn(targets), 20u);
  }
}

TEST(PictureGridCreator, MoreAnchorsThanRowsShareFromTheTopDown) {
  struct Case { int anchors, rows, width; std::vector<int> bottomToTop; };
  // Seven anchors over three rows is two each with one left over, and the extra goes to the top
  // row. The lists read from the bottom row up, hence 2, 2, 3.
  const Case cases[] = {
      {7, 3, 4, {2, 2, 3}},
      {3, 3, 4, {1, 1, 1}},
      {12, 3, 4, {4, 4, 4}},  // every point an anchor
      {20, 3, 4, {4, 4, 4}},  // more than there are points: capped
  };
  for (const Case& c : cases) {
    Random::Seed(7);
    auto targets = PictureGridCreator::CreatePointsAnchors(c.anchors, Rows(c.rows, c.width));
    std::vector<int> perRow(c.rows, 0);
    for (auto& t : targets) ++perRow[int(t.AnchorPoint.y)];
    EXPECT_EQ(perRow, c.bottomToTop) << c.anchors << " anchors";
    EXPECT_EQ(PointsIn(targets), size_t(c.rows * c.width));
    // The top row's anchors are made first.
    EXPECT_EQ(targets.front().AnchorPoint.y, float(c.rows - 1));
    // Compares each pair, because the counts per row alone would not show one point picked as an
    // anchor twice.
    for (size_t i = 0; i < targets.size(); ++i)
      for (size_t j = i + 1; j < targets.size(); ++j) EXPECT_NE(targets[i].AnchorPoint, targets[j].AnchorPoint);
  }
}

TEST(PictureGridCreator, PointJoinsItsNearestAnchorAndATieKeepsTheFirst) {
  // The point at height 2 is 2 away from both anchors and goes to the one listed first. Height 1
  // is 3 from the first and 1 from the second; height 3.5 is 0.5 from the first.
  auto targets = PictureGridCreator::AttachToAnchors({{0, 4, 0}, {0, 0, 0}}, {{{0, 2, 0}, {0, 1, 0}, {0, 3.5f, 0}}});
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].ChildPoints, (std::vector<Vec3>{{0, 2, 0}, {0, 3.5f, 0}}));
  EXPECT_EQ(targets[1].ChildPoints, (std::vector<Vec3>{{0, 1, 0}}));
}

TEST(PictureGridCreator, PointsNearTheOutlineBecomeEmptyEntriesThatRowsSkip) {
  Parts parts;
  PictureGridCreator creator;
  creator.CreateMultiplyValues({parts.Box(0, 0, 4, 4)});
  creator._multiplyValues[0] = 1;
  creator._isNeedRemove = true;
  // The distance is taken to the outline's corners, not its edges: (1, 1) is about 1.41 from a
  // corner and goes, while (2, 1) is only 1 from an edge but about 2.24 from the nearest corner
  // and stays.
  creator._distanceToBounds = 1.5f;
  creator.anchorsCount[0] = 2;
  creator.CreatePointsInCurrentPolygon(0);
  // A removed point leaves a null pointer in its place, so the list keeps its length and readers
  // must test an entry before using it.
  const auto& positions = creator.GetPointsP()[0].Positions;
  ASSERT_EQ(positions.size(), 9u);  // (1..3) x (1..3)
  int removed = 0;
  for (auto& p : positions) removed += !p;
  EXPECT_EQ(removed, 4);  // (1,1), (3,1), (1,3), (3,3) lie within 1.5 of a corner
  EXPECT_EQ(PointsIn(creator.GetNewPointData()[0]), 5u);
}

TEST(PictureGridCreator, SpacedLayoutUsesOddMultiplesOfTheRadius) {
  Parts parts;
  PictureGridCreator creator;
  creator.CreateMultiplyValues({parts.Box(0, 0, 2, 1), parts.Box(5, 5, 1, 1)});
  // Points start one radius in and are two radii apart: x = 0.25, 0.75, 1.25, 1.75 and y = 0.25,
  // 0.75 in the first box, two by two in the second. GetPoints joins all parts in one list, while
  // GetPointsP keeps them apart.
  creator._radius = 0.25f;
  creator.CreatePointsByCount();
  EXPECT_EQ(creator.GetPoints().size(), 8u + 4u);
  EXPECT_EQ(creator.GetPointsP().size(), 2u);
  EXPECT_EQ(*creator.GetPoints()[0], (Vec3{0.25f, 0.25f, 0}));
  creator.CreatePointsByGrid();
  EXPECT_TRUE(creator.GetPoints().empty());
}

TEST(LevelCreator, DealsAnchorsFirstThenBackwardsRoundTheTargets) {
  std::vector<Vec3> p;
  for (int i = 0; i < 10; ++i) p.push_back({float(i), 0, 0});
  auto targets = LevelCreator::DealPoints(3, p);
  ASSERT_EQ(targets.size(), 3u);
  // Points 0, 1 and 2 become the anchors, and each is also the first child of its own target. The
  // rest go round from the last target to the first: 3 to target 2, 4 to target 1, 5 to target 0,
  // then 6 to target 2 again.
  const std::vector<std::vector<int>> expected{{0, 5, 8}, {1, 4, 7}, {2, 3, 6, 9}};
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(targets[t].AnchorPosition, p[t]);
    std::vector<int> got;
    for (Vec3 c : targets[t].ChildPositions) got.push_back(int(c.x));
    EXPECT_EQ(got, expected[t]);
  }
  // There are no more targets than points, since each needs its own anchor.
  EXPECT_EQ(LevelCreator::DealPoints(3, {p[0], p[1]}).size(), 2u);
  EXPECT_TRUE(LevelCreator::DealPoints(0, p).empty());
}

TEST(LevelCreator, DensitySearchKeepsTheFirstStepThatHoldsEnough) {
  // A 4 x 4 square: d = 1 holds 1 point, 1.5 holds 1, 2 holds 4, 2.5 holds 4, 3 holds 9.
  struct Case { int wanted; float step; size_t points; };
  // The step is the side divided by d. For 5 wanted, d = 2 and 2.5 hold only 4, so the search goes
  // on to d = 3 with a step of 4 / 3 and 9 points. Points beyond the number wanted are kept.
  const Case cases[] = {{1, 4, 1}, {2, 2, 4}, {4, 2, 4}, {5, 4 / 3.0f, 9}};
  Parts parts;
  const OutlinePolygon& square = *parts.Box(0, 0, 4, 4);
  for (const Case& c : cases) {
    float step = 0;
    auto pts = LevelCreator::GridPoints(square, c.wanted, step);
    EXPECT_FLOAT_EQ(step, c.step) << c.wanted << " wanted";
    EXPECT_EQ(pts.size(), c.points) << c.wanted << " wanted";
  }
  float step = 0;  // column by column, bottom to top, half a step in
  EXPECT_EQ(LevelCreator::GridPoints(square, 4, step),
            (std::vector<Vec3>{{1, 1, 0}, {1, 3, 0}, {3, 1, 0}, {3, 3, 0}}));
}

TEST(LevelCreator, OutlineThatHoldsNothingStillEnds) {
  float step = 0;
  Parts parts;
  // A zero-height sliver: no grid position is ever inside.
  auto pts = LevelCreator::GridPoints(*parts.Add({{{0, 0}, {1, 0}, {2, 0}}}), 3, step);
  EXPECT_TRUE(pts.empty());
  // The search refines the grid down to a tiny step before giving up, so callers have to expect an
  // empty list.
  EXPECT_LT(step, 0.01f);
}

TEST(LevelCreator, MinPointCountMakesTheGridDenserNotTheTargetsMore) {
  Parts parts;
  LevelCreator creator;
  // Two targets alone would be content with a coarser grid, but the minimum of 9 pushes the 3 x 3
  // box to a step of 1, for which the radius is 1.15. The children add up to 9 because the anchors
  // are among them.
  creator._minPointCount = 9;
  creator.CreatePoints({parts.Box(0, 0, 3, 3)}, {2});
  ASSERT_EQ(creator.GetNewPoints()[0].size(), 9u);
  EXPECT_FLOAT_EQ(creator.GetRadiuses()[0], 1.15f);
  auto targets = creator.CreateTargets(0, 2);
  ASSERT_EQ(targets.size(), 2u);
  EXPECT_EQ(targets[0].ChildPositions.size() + targets[1].ChildPositions.size(), 9u);
}

namespace {
// A 3 x 2 level with two colour entries that already hold targets, water,
// glass, a teleport and the pro flag.
std::shared_ptr<LevelDataP> TwoPartLevel() {
  auto level = std::make_shared<LevelDataP>();
  std::vector<ColorModel> colors(2);
  for (ColorModel& c : colors) {
    // Radius 9 and a target at (9, 9) lie outside anything the tests' boxes produce, so an entry
    // left untouched can be told from a rewritten one.
    c.ColorCount = 1;
    c.Radius = 9;
    c.Positions = {LevelPointData(Vec3{9, 9, 0}, Vec3{9, 9, 0})};
  }
  // The board is given column by column, so the Block is at column 2, row 1.
  level->Init(3, 2, BoardMap::FromColumns({{0, 1}, {1, 0}, {0, CellCode::Block}}), colors,
              std::make_shared<SpriteAtlas>(), 17, 4, WaterBoardData{{{0, 0}}}, GlassBoardData{{{2, 0}}}, true,
              {NewTeleport({0, 1}, {2, 1})});
  return level;
}
}  // namespace

TEST(PictureGridCreator, WritingALevelReplacesTheTargetsOfThePartsMadeAndKeepsTheRest) {
  Random::Seed(3);
  Parts parts;
  PictureGridCreator creator;
  creator.CreateMultiplyValues({parts.Box(0, 0, 2, 2), parts.Box(5, 0, 1, 1)});
  creator._multiplyValues[0] = 2;
  creator.anchorsCount[0] = 3;
  creator.CreatePointsInCurrentPolygon(0);  // part 2 is left as it was
  auto level = TwoPartLevel();
  // The creator changes the level in place through the shared pointer, so the old values have to
  // be copied before the write.
  const LevelDataP before = *level;
  creator._levelDataP = level;
  creator._levelNum = 11;
  creator.CreateLevelDataP();

  const ColorModel& made = level->GetColorModel()[0];
  EXPECT_FLOAT_EQ(made.Radius, 0.25f);
  const auto& anchors = creator.GetNewPointData()[0];
  ASSERT_EQ(made.Positions.size(), 3u);
  // Targets are written in the order they were made, with anchor and children matching one for
  // one.
  for (size_t t = 0; t < 3; ++t) {
    EXPECT_EQ(made.Positions[t].AnchorPosition, anchors[t].AnchorPoint);
    EXPECT_EQ(made.Positions[t].ChildPositions, anchors[t].ChildPoints);
  }
  const ColorModel& kept = level->GetColorModel()[1];
  EXPECT_EQ(kept.Radius, 9);
  EXPECT_EQ(kept.Positions.size(), 1u);

  EXPECT_EQ(level->GetLevelNum(), 11);
  EXPECT_EQ(level->GetBoardWidth(), 3);
  EXPECT_EQ(level->GetBoardHeight(), 2);
  EXPECT_EQ(level->GetBoardMap().GetCode(2, 1), CellCode::Block);
  EXPECT_EQ(level->GetMoves(), 17);
  EXPECT_EQ(level->GetWaterBoardData()->WaterPositionInBoard, before.GetWaterBoardData()->WaterPositionInBoard);
  EXPECT_EQ(level->GetGlassBoardData()->GlassPositionInBoard, before.GetGlassBoardData()->GlassPositionInBoard);
  EXPECT_TRUE(level->GetProPic());
  ASSERT_EQ(level->GetTeleports().size(), 1u);
  EXPECT_EQ(level->GetTeleports()[0]._outPos, (GridPos{2, 1}));
  EXPECT_EQ(level->GetSpriteAtlas(), before.GetSpriteAtlas());
}

TEST(PictureGridCreator, WritingWithoutALevelOrAGridTouchesNoTargets) {
  Parts parts;
  PictureGridCreator creator;
  creator.CreateLevelDataP();  // no level: nothing to do, nothing to break
  auto level = TwoPartLevel();
  creator._levelDataP = level;
  creator._levelNum = 11;
  creator.CreateLevelDataP();  // no grid prepared
  // Without a prepared grid the write stops before the level number too, so it is still 4.
  EXPECT_EQ(level->GetLevelNum(), 4);
  creator.CreateMultiplyValues({parts.Box(0, 0, 2, 2), parts.Box(5, 0, 1, 1), parts.Box(8, 0, 1, 1)});
  // Part index 2 has points, but the level has colour entries 0 and 1 only. The write skips it
  // without adding an entry, leaves the other two alone as they have no points, and still sets the
  // level number.
  creator.CreatePointsInCurrentPolygon(2);  // a part without a colour entry is not written
  creator.CreateLevelDataP();
  EXPECT_EQ(level->GetColorModel().size(), 2u);
  EXPECT_EQ(level->GetColorModel()[0].Positions.size(), 1u);
  EXPECT_EQ(level->GetLevelNum(), 11);
}
