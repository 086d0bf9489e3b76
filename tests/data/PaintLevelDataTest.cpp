/*
 * Checks that a paint record finds its canvas through a reference to the part's node, and that
 * level point data carries over into a position record.
 */
#include <gtest/gtest.h>

#include "paint/PaintLevelData.h"

using namespace hl;

// A record outliving its part (the picture was cleared) finds no canvas.
TEST(PaintLevelData, CanvasGoesWithItsPart) {
  PaintLevelData record;
  EXPECT_EQ(record.GetPaintCanvas(), nullptr);
  EXPECT_EQ(record.CellStatus, CellStatus::ReadyForUse);
  {
    Node part("1");
    PaintCanvas& canvas = part.AddComponent<PaintCanvas>();
    record.paintObject = part.Ref();
    EXPECT_EQ(record.GetPaintCanvas(), &canvas);
  }
  // The node died with the block, so the reference must come back empty.
  EXPECT_EQ(record.GetPaintCanvas(), nullptr);

  PositionsData copy(LevelPointData({1, 2, 0}, std::vector<Vec3>{{1, 2.5f, 0}, {1.5f, 2, 0}}));
  EXPECT_EQ(copy.PosForDot, (Vec3{1, 2, 0}));
  EXPECT_EQ(copy.PositionsForPaint.size(), 2u);
}
