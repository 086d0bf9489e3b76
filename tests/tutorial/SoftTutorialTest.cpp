#include "../board/BoardFixture.h"
#include "engine/LineRenderer.h"
#include "engine/SpriteRenderer.h"
#include "tutorial/SoftTutorial.h"
#include "tutorial/TutorLine.h"

using namespace hl;
using namespace hl::test;

namespace hl {
inline void PrintTo(GridPos p, std::ostream* os) { *os << "(" << p.x << ", " << p.y << ")"; }
}  // namespace hl

namespace {

using Path = std::vector<GridPos>;

class Hint : public BoardFixture {
 protected:
  SoftTutorial& Soft() const { return board->GetSoftTutorial(); }
  TutorLine& Line() const { return board->GetTutorLine(); }
  bool Showing() const { return Soft().IsShowTutorial() && Line().IsActive() && Line().GetHand().IsActiveSelf(); }
  void Idle(float seconds) {
    for (int i = 0, n = int(std::lround(seconds / kDt)); i < n; ++i) Frame();
  }
  Vec3 World(GridPos p) const { return board->GetCellsPositonsMap()(p.y, p.x); }
  Vec3 Hand() const { return Line().GetHand().GetWorldPosition(); }
};

TEST_F(Hint, TheSearchFindsTheSmallestDrawableLoop) {
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    Path loop;  // empty: no hint
  } cases[] = {
      {"no loop at all", {"R G R", "G R G", "R G R"}, {}},
      {"an L of three", {"R .", "R R"}, {}},
      {"the lower-left square goes up, right, down, left", {"G G G", "R R G", "R R G"},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"a universal dot is entered but not gone through", {"R u", "R R"}, {}},
      {"four universal dots are a loop of their own", {"u u", "u u"}, {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"the smaller loop wins over an earlier larger one", {"R R R G G", "R G R B B", "R R R B B"},
       {{3, 0}, {3, 1}, {4, 1}, {4, 0}, {3, 0}}},
      {"of equal loops the earlier start wins", {"G G G G G", "B B G R R", "B B G R R"},
       {{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}},
      {"white walls beside universal dots are not dots", {"u u", "# #"}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->ClearBoard();
    Frame();
    Load(c.rows);
    EXPECT_EQ(Soft().FindSquare(), c.loop);
  }
}

TEST_F(Hint, ADotTheTutorialHoldsBackBreaksTheLoop) {
  Load({"R R", "R R"});
  At(1, 1).BlockTutor();
  EXPECT_TRUE(Soft().FindSquare().empty());
  At(1, 1).UnBlockTutorial();
  EXPECT_EQ(Soft().FindSquare().size(), 5u);
}

TEST_F(Hint, ALoopFromOneStartNeverPassesThroughThatStartTwice) {
  // From (1, 2) the search closes a loop at (1, 1), then goes on from there
  // into the unvisited left column and closes a second time.
  Load({"G R R R", "R R G R", "R R R R", "R G G R"});
  const Path loop = Soft().FindPath(At(1, 2));
  ASSERT_GE(loop.size(), 5u);
  EXPECT_EQ(loop.front(), (GridPos{1, 2}));
  EXPECT_EQ(loop.back(), (GridPos{1, 2}));
  EXPECT_EQ(std::count(loop.begin(), loop.end(), GridPos{1, 2}), 2);
  for (size_t i = 1; i < loop.size(); ++i)
    EXPECT_EQ(std::abs(loop[i].x - loop[i - 1].x) + std::abs(loop[i].y - loop[i - 1].y), 1) << "step " << i;
}

TEST_F(Hint, IdlenessAsksAgainEveryGapUntilALoopTurnsUp) {
  Load({"R G", "G R"});
  const float gap = Soft().GetInvokeGap();
  Idle(gap * 2.5f);
  EXPECT_FALSE(Soft().IsShowTutorial());
  EXPECT_FALSE(Line().GetHand().IsActiveSelf());
  // A loop appears half a gap after the last search: the next search, not
  // this frame, shows it.
  At(1, 1).SetColor(kRed);
  At(0, 0).SetColor(kRed);
  Idle(gap * 0.4f);
  EXPECT_FALSE(Soft().IsShowTutorial());
  Idle(gap * 0.2f);
  EXPECT_TRUE(Showing());
  EXPECT_EQ(Line().GetCurrentPath(), (Path{{0, 0}, {0, 1}, {1, 1}, {1, 0}, {0, 0}}));
}

TEST_F(Hint, TheHandTracesTheLoopGlowsAndRestsBeforeTheNextRound) {
  Load({"G G G", "R R G", "R R G"});
  Idle(Soft().GetInvokeGap() + kDt);
  ASSERT_TRUE(Showing());
  const LineRenderer& line = Line().GetLineRenderer();
  const float segment = 1 / Line().GetLineSpeed();
  // Half way up the first segment: the hand and the line's end meet there.
  Idle(segment * 0.5f);
  const Vec3 a = World({0, 0}), b = World({0, 1});
  EXPECT_NEAR(Hand().x, a.x, 1e-4f);
  EXPECT_GT(Hand().y, a.y + (b.y - a.y) * 0.3f);
  EXPECT_LT(Hand().y, a.y + (b.y - a.y) * 0.7f);
  EXPECT_EQ(line.GetPositionCount(), 2);
  EXPECT_NEAR(line.GetPosition(1).y, Hand().y, 1e-4f);
  EXPECT_LT(line.GetPosition(1).z, a.z);  // in front of the dots
  // Then right, down and left: the line grows one point per segment.
  Idle(segment);
  EXPECT_EQ(line.GetPositionCount(), 3);
  EXPECT_GT(Hand().x, b.x);
  Idle(segment * 2);
  EXPECT_EQ(line.GetPositionCount(), 5);
  EXPECT_FALSE(Line().GetHighLine().IsEnabled());
  // The closed loop glows in its colour, faintly, then everything rests.
  Idle(segment * 0.6f);
  EXPECT_TRUE(Line().GetHighLine().IsEnabled());
  EXPECT_TRUE(Line().GetHighLine().GetColor().Same(kRed.WithAlpha(0.3f)));
  Idle(1.5f);
  EXPECT_FALSE(Line().GetHighLine().IsEnabled());
  EXPECT_EQ(line.GetPositionCount(), 0);
  EXPECT_FALSE(Line().GetHand().IsActiveSelf());
  Idle(0.4f);
  EXPECT_TRUE(Line().GetHand().IsActiveSelf());
  EXPECT_EQ(line.GetPositionCount(), 2);  // the next round has begun
}

TEST_F(Hint, AnyPressHidesHandLineAndGlowAtOnce) {
  struct Case {
    const char* what;
    float wait;    // seconds after the hint appeared
    bool onBoard;  // else far beside the board
  } cases[] = {
      {"a press on a dot while tracing", 0.5f, true},
      {"a press beside the board", 0.5f, false},
      {"a press while the loop glows", 4.3f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    board->ClearBoard();
    Frame();
    Load({"G G G", "R R G", "R R G"});
    Idle(Soft().GetInvokeGap() + kDt);
    ASSERT_TRUE(Showing());
    Idle(c.wait);
    if (c.onBoard) Press(2, 2);
    else {
      Input::FeedPointerDown({5, 5});
      Frame();
    }
    EXPECT_FALSE(Soft().IsShowTutorial());
    EXPECT_FALSE(Line().IsActive());
    EXPECT_FALSE(Line().GetHand().IsActiveSelf());
    EXPECT_EQ(Line().GetLineRenderer().GetPositionCount(), 0);
    EXPECT_FALSE(Line().GetHighLine().IsEnabled());
    Lift();
    // It stays hidden: the routine is gone, not paused.
    Idle(1);
    EXPECT_EQ(Line().GetLineRenderer().GetPositionCount(), 0);
  }
}

TEST_F(Hint, AShowingHintKeepsItsLoopAndClearingTheBoardHidesIt) {
  Load({"G G G", "G R R", "G R R"});
  Idle(Soft().GetInvokeGap() + kDt);
  ASSERT_TRUE(Showing());
  // A loop that would now win is not shown: requests are ignored while one shows.
  At(0, 0).SetColor(kRed);
  At(0, 1).SetColor(kRed);
  ASSERT_EQ(Soft().FindSquare().front(), (GridPos{0, 0}));
  Soft().InvokeSoftTutorial(true);
  EXPECT_EQ(Line().GetCurrentPath().front(), (GridPos{1, 0}));
  board->ClearBoard();
  EXPECT_FALSE(Showing());
  EXPECT_FALSE(Line().GetHand().IsActiveSelf());
}

}  // namespace

namespace {

// The hint draws over the dots it traces but under their symbols, thin and
// see-through, so a colour-blind player still reads every symbol on its path.
TEST_F(Hint, TheLineLiesBetweenTheDotsAndTheirSymbols) {
  Load({"G G G", "R R G", "R R G"});
  Idle(Soft().GetInvokeGap() + kDt + 2 / Line().GetLineSpeed());
  ASSERT_TRUE(Showing());
  const Cell& cell = *board->GetCell(0, 0);
  const auto& dot = *cell.GetNode().Find("Sprite")->GetComponent<SpriteRenderer>();
  const auto& symbol = *cell.GetNode().Find("Symbol")->GetComponent<SpriteRenderer>();
  ASSERT_TRUE(symbol.IsEnabled());
  // Drawn later means: a higher sorting order, or the same one and a smaller z.
  auto later = [](const Renderer& a, const Renderer& b) {
    if (a.GetSortingOrder() != b.GetSortingOrder()) return a.GetSortingOrder() > b.GetSortingOrder();
    return a.GetNode().GetWorldPosition().z < b.GetNode().GetWorldPosition().z;
  };
  for (const LineRenderer* line : {&Line().GetLineRenderer(), &Line().GetLineOutline()}) {
    EXPECT_TRUE(later(*line, dot)) << "the line goes over the dots";
    EXPECT_TRUE(later(symbol, *line)) << "the symbols stay over the line " << symbol.GetNode().GetWorldPosition().z << " " << line->GetNode().GetWorldPosition().z << " " << dot.GetNode().GetWorldPosition().z << " " << symbol.GetSortingOrder() << line->GetSortingOrder();
    EXPECT_LT(line->GetSharedMaterial()->GetColor().a, 1) << "the dots show through";
    EXPECT_LE(line->GetWidth(), 0.12f * board->GetOffset() * 2) << "thin beside a cell";
  }
  EXPECT_TRUE(later(Line().GetLineRenderer(), Line().GetLineOutline())) << "the edge behind its line";
}

}  // namespace
