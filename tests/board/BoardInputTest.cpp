/*
 * Feeds pointer events to a real board and checks which cell a point hits, when a chain starts and
 * ends, and when idle time is counted. Press, MoveTo and Lift each feed one event and then run a
 * whole frame, so the checks after them see its result. Level texts list the top row first while
 * cell positions count rows from the bottom: in a two-row board (0, 1) is the top-left cell.
 */
#include "BoardFixture.h"
#include "engine/LineRenderer.h"

using namespace hl;
using namespace hl::test;

using BoardInput = BoardFixture;

TEST_F(BoardInput, EachCellOwnsASquareOfOnePitchAndTheOuterEdgesAreOff) {
  Load({"R G B", "Y . P"});
  BoardInputSystem& input = board->GetBoardInputSystem();
  const float p = board->GetOffset() * 2;
  const Vec3 c00 = board->GetCellsPositonsMap()(0, 0);
  // The board's outer corner lies half a pitch left of and below the centre of cell (0, 0).
  const float left = c00.x - p / 2, bottom = c00.y - p / 2;
  // A thousandth of a pitch steps clearly past an edge without float rounding deciding the side.
  const float e = p * 1e-3f;
  struct Case {
    float x, y;
    int column, row;  // -1: off the board
  } cases[] = {
      {left, bottom + p / 2, -1, -1},            // u exactly 0
      {left + p / 2, bottom, -1, -1},            // v exactly 0
      {left + e, bottom + e, 0, 0},              // just inside the corner
      {left + p - e, bottom + p - e, 0, 0},      // far corner of the first square
      {left + p + e, bottom + e, 1, 0},          // a hole: no cell
      {left + 3 * p - e, bottom + 2 * p - e, 2, 1},
      {left + 3 * p + e, bottom + p / 2, -1, -1},  // right of the last column
      {left + p / 2, bottom + 2 * p + e, -1, -1},  // above the top row
  };
  for (const Case& c : cases) {
    Cell* cell = input.GetCellAt({c.x, c.y, c00.z});
    // The hole lies on the board but holds no cell, so it gives null just like a point outside.
    if (c.column < 0 || (c.column == 1 && c.row == 0)) {
      EXPECT_EQ(cell, nullptr) << c.x << "," << c.y;
    } else {
      ASSERT_NE(cell, nullptr) << c.x << "," << c.y;
      EXPECT_EQ(cell->GetMapPos(), (GridPos{c.column, c.row}));
    }
  }
}

TEST_F(BoardInput, APressOnACellThatCannotStartDoesNothing) {
  // Each non-starting kind beside a red dot, and a red dot the tutorial blocks.
  for (const char* kind : {"#", "e", "A", "d", "f", "v", "<", "^", ">", "x", "t"}) {
    // "t" is no letter of the level text; it stands for a red dot that is blocked after loading.
    SCOPED_TRACE(kind);
    board->ClearBoard();
    // Running a frame flushes the destroyed objects of the previous board before the next one is
    // built.
    Frame();
    Load({std::string(kind) == "t" ? "R R" : std::string(kind) + " R"});
    if (std::string(kind) == "t") At(0, 0).BlockTutor();
    // Read after the blocking, so the comparison below shows only what the press itself changed.
    const CellStatus before = At(0, 0).GetCellStatus();
    Press(0, 0);
    EXPECT_FALSE(board->GetBoardInputSystem().IsAttached());
    EXPECT_TRUE(Chain().GetUnionCells().empty());
    EXPECT_EQ(Chain().GetDynamicLR().GetPositionCount(), 0);
    EXPECT_EQ(At(0, 0).GetCellStatus(), before);
    MoveTo(1, 0);  // dragging on does not start a chain either
    EXPECT_TRUE(Chain().GetUnionCells().empty());
    Lift();
  }
}

TEST_F(BoardInput, PressAndHoldJoinsThePressedDotAtOnceAndLiftingGivesItBack) {
  Load({"R R", "G u"});
  Press(0, 1);
  EXPECT_TRUE(board->GetBoardInputSystem().IsAttached());
  EXPECT_EQ(ChainPositions(), (std::vector<GridPos>{{0, 1}}));
  EXPECT_EQ(At(0, 1).GetCellStatus(), CellStatus::Used);
  // One joined dot already gives the band two points, the second of which follows the finger.
  EXPECT_EQ(Chain().GetDynamicLR().GetPositionCount(), 2);
  for (int i = 0; i < 5; ++i) MoveTo(0, 1);
  EXPECT_EQ(Chain().GetUnionCells().size(), 1u);
  Lift();
  EXPECT_FALSE(board->GetBoardInputSystem().IsAttached());
  EXPECT_TRUE(Chain().GetUnionCells().empty());
  EXPECT_EQ(At(0, 1).GetCellStatus(), CellStatus::ReadyForUse);
  EXPECT_EQ(Chain().GetDynamicLR().GetPositionCount(), 0);
  EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), 0);
  // A universal dot starts a chain too, and the board takes it back as universal.
  Press(1, 0);
  EXPECT_EQ(At(1, 0).GetCellStatus(), CellStatus::Used);
  Lift();
  EXPECT_EQ(At(1, 0).GetCellStatus(), CellStatus::Universal);
}

TEST_F(BoardInput, DraggingOverAHoleOrOffTheBoardKeepsTheDragAndTheBandFollows) {
  Load({"R . R", "R R R"});
  Press(0, 1);
  const float p = board->GetOffset() * 2;
  // The position map is indexed by row and then column, so this is two pitches left of the pressed
  // dot in the top row.
  const Vec3 beside = board->GetCellsPositonsMap()(1, 0) + Vec3{-p * 2, 0, 0};
  const Vec3 s = camera->WorldToScreenPoint(beside);
  Input::FeedPointerMove({s.x, s.y});
  Frame();
  EXPECT_TRUE(board->GetBoardInputSystem().IsAttached());
  EXPECT_NEAR(Chain().GetDynamicLR().GetPosition(1).x, beside.x, 1e-3);
  MoveTo(1, 1);  // the hole
  EXPECT_TRUE(board->GetBoardInputSystem().IsAttached());
  EXPECT_EQ(Chain().GetUnionCells().size(), 1u);
}

TEST_F(BoardInput, ChainModeOffIgnoresThePointerAndCountsNoIdleTime) {
  Load({"R R", "A #"});
  BoardInputSystem& input = board->GetBoardInputSystem();
  input.ActiveGameInputSystem(false);
  Press(0, 1);
  EXPECT_FALSE(input.IsAttached());
  EXPECT_TRUE(Chain().GetUnionCells().empty());
  Lift();
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(input.GetAfkTime(), 0);  // no idle time counted either
  input.ActiveGameInputSystem(true);
  Frame();
  EXPECT_GT(input.GetAfkTime(), 0);
  Press(1, 1);
  // The press sets the idle time that had just begun to grow back to zero within the same frame.
  EXPECT_EQ(input.GetAfkTime(), 0);
}

TEST_F(BoardInput, ANewLevelStartedDuringADragStartsWithoutIt) {
  Load({"R R R"});
  Drag({{0, 0}, {1, 0}});
  // The board is cleared without lifting the finger, so the drag is still under way when the next
  // level loads.
  board->ClearBoard();
  Load({"G G G"});
  MoveTo(2, 0);  // the finger is still down, but it pressed on the old board
  EXPECT_FALSE(board->GetBoardInputSystem().IsAttached());
  EXPECT_TRUE(Chain().GetUnionCells().empty());
  EXPECT_EQ(Chain().GetLineRenderer().GetPositionCount(), 0);
  Lift();
  Press(0, 0);
  EXPECT_EQ(Chain().GetUnionCells().size(), 1u);
}
