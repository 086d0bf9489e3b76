// What a move costs, as the player sees it on the level screen: the counter
// shows every move spent, a spent move shows where it went, and a press that
// joins no dot costs nothing.
#include "GameFixture.h"

#include "ui/LevelView.h"
#include "ui/MoveInfoPanel.h"

using namespace hl;
using namespace hl::test;

namespace {

class HonestMoves : public GameFixture {
 protected:
  static constexpr int kLevel = 1;  // the first level without a tutorial
  Node& Counter() const { return GUIIniter::Instance->GetLevelView().GetMoveInfoPanel().GetNode(); }
};

TEST_F(HonestMoves, EveryLoneDotLiftedShowsOnTheCounterWithAShakeOfCounterAndDot) {
  StartLevel(kLevel);
  const int given = Picture().GetRemainingMoves();
  ASSERT_EQ(ShownMoves(), given);
  const Vec3 counterRest = Counter().GetLocalPosition();
  for (int lift = 1; lift <= 3; ++lift) {
    SCOPED_TRACE(lift);
    const GridPos at = FindDots(false).front();
    Cell& dot = *GetBoard().GetCell(at.x, at.y);
    const Vec3 dotRest = dot.GetNode().GetWorldPosition();
    Swipe({at});
    Frames(2);
    Shot("lone-dot-" + std::to_string(lift));
    EXPECT_NE(Counter().GetLocalPosition(), counterRest) << "the counter does not shake";
    EXPECT_NE(dot.GetNode().GetWorldPosition(), dotRest) << "the dot does not shake";
    EXPECT_EQ(ShownMoves(), given - lift);
    EXPECT_EQ(Picture().GetRemainingMoves(), given - lift);
    ASSERT_TRUE(RunUntil([&] { return BoardReady() && Counter().GetLocalPosition() == counterRest; }, 2));
    EXPECT_EQ(dot.GetNode().GetWorldPosition(), dotRest) << "the shake ends on the dot's place";
  }
  // A chain spent afterwards is shown too.
  Swipe(FindDots(true));
  ASSERT_TRUE(RunUntil([&] { return BoardReady(); }));
  EXPECT_EQ(ShownMoves(), given - 4);
  EXPECT_EQ(Picture().GetRemainingMoves(), given - 4);
}

TEST_F(HonestMoves, APressLiftedOnTheFrameItCameJoinsNoDotAndCostsNothing) {
  StartLevel(kLevel);
  const int given = Picture().GetRemainingMoves();
  const GridPos at = FindDots(false).front();
  const Cell* dot = GetBoard().GetCell(at.x, at.y);
  Event(InputEvent::Type::PointerDown, ScreenOf(at));
  Event(InputEvent::Type::PointerUp, ScreenOf(at));
  Frames(1);
  EXPECT_FALSE(GetBoard().RefilBoard) << "a refill runs for nothing";
  EXPECT_TRUE(BoardReady());
  Frames(30);
  EXPECT_EQ(Picture().GetRemainingMoves(), given);
  EXPECT_EQ(ShownMoves(), given);
  EXPECT_EQ(GetBoard().GetCell(at.x, at.y), dot);
  EXPECT_EQ(dot->GetCellStatus(), CellStatus::ReadyForUse);
}

}  // namespace
