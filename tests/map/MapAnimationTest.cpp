// The journey on the map: the line fills from where the player stood when
// the map was last shown to where they stand now, the pen on its tip, the
// stars of the passed levels popping in.
#include "MapFixture.h"

#include "engine/ui/Image.h"
#include "paint/ScreenComponent.h"
#include "ui/WinView.h"
#include "ui/map/LevelTable.h"
#include "ui/map/Pen.h"
#include "ui/map/ProgressFiller.h"
#include "ui/map/ProgressLine.h"

namespace hl::test {
namespace {

std::vector<int> ShownStars(const LevelSelectionButton& item) {
  std::vector<int> out;
  for (LevelTable* t : item.GetLevelTables())
    if (t->GetNode().IsActiveSelf()) out.push_back(t->GetShownStars());
  return out;
}

}  // namespace

TEST_F(MapTest, StarsOfLevelsPassedSinceTheLastShowingPopInOnTheWay) {
  EightGroups();
  StoredProgress(1, 2, 7, {{3, 3, 2, 1}, {2, 3, 0, 0}});
  Launch();
  // The map was last shown at the start of group 1; two levels were won since.
  UIProgressData& record = flow_->GetUIProgressData();
  record.FirstLevelHeadNum = 1;
  record.FirstLevelNum = 0;
  Gui().OpenLevelView();
  Gui().OpenGalleryView();
  Frame();  // the map is rebuilt at the end of the frame, and the line sets out
  EXPECT_EQ(ShownStars(*Item(0)), (std::vector<int>{3, 3, 2, 1}));
  EXPECT_EQ(ShownStars(*Item(1)), (std::vector<int>{0, 0, 0, 0}));
  EXPECT_FALSE(List().IsActive()) << "the player cannot scroll while the line fills";
  JourneyDone();
  EXPECT_EQ(ShownStars(*Item(1)), (std::vector<int>{2, 3, 0, 0}));
  EXPECT_TRUE(Item(1)->GetLevelTables()[1]->IsComplete());
  EXPECT_FALSE(Item(1)->GetLevelTables()[2]->IsComplete());
  EXPECT_TRUE(List().IsActive());
  // Shown once: opening the map again shows it at rest, with the same stars.
  Gui().OpenLevelView();
  Gui().OpenGalleryView();
  Frames(2);
  EXPECT_TRUE(List().IsActive());
  EXPECT_EQ(ShownStars(*Item(1)), (std::vector<int>{2, 3, 0, 0}));
}

TEST_F(MapTest, AfterTheFirstWinThePenSetsOutFromTheShore) {
  StoredProgress(0, 1, 2, {{2, 0, 0, 0}});
  Launch();
  UIProgressData& record = flow_->GetUIProgressData();
  record.FirstLevelHeadNum = record.FirstLevelNum = 0;
  Gui().OpenLevelView();
  Gui().OpenGalleryView();
  Frames(2);
  Pen& pen = Map().GetProgressFiller().GetCurrentPen();
  LevelSelectionButton* bottom = Map().GetLoadGroupController().GetBotLevelSelectionButton();
  ASSERT_NE(bottom, nullptr);
  EXPECT_EQ(pen.GetNode().GetParent(), &bottom->GetBotItem().GetNode());
  EXPECT_EQ(pen.GetNode().GetLocalScale().x, 1) << "standing upright at the start";
  Seconds(2);
  EXPECT_NEAR(pen.GetNode().GetLocalScale().x, Pen::kWritingScale, 1e-4);
  EXPECT_NEAR(pen.GetNode().GetLocalEuler().z, Pen::kWritingAngle, 1e-3);
  EXPECT_EQ(pen.GetNode().GetParent(), &Map().GetProgressFiller().GetNode()) << "riding the line's tip";
  JourneyDone();
  EXPECT_EQ(ShownStars(*Item(0))[0], 2);
  EXPECT_EQ(Map().GetUIProgressData().FirstLevelNum, 1);
}

// The whole way in the game: the last level of group 0 won, home, and the
// map's journey into group 1. With HUELOOP_SHOT_DIR set, the frames of the
// journey are written there.
TEST_F(MapTest, WinningAGroupsLastLevelTakesTheLineIntoTheNextGroup) {
  StoredProgress(0, 3, 4, {{3, 2, 3, 0}});
  Launch();
  ASSERT_EQ(View(), "gallery");
  Shot("map_00_gallery");
  Tap(Centre(Gallery().GetPlayButton().GetNode()));
  Seconds(1);
  Tap({270, 480});  // the goals away
  Seconds(1);
  Key('n');
  // The end-of-level count turns the moves left into points and stars.
  for (int i = 0; i < 60 && View() != "win"; ++i) Seconds(0.5f);
  ASSERT_EQ(View(), "win");
  Seconds(3);
  Tap(Centre(Gui().GetWinView().GetHomeButton().GetNode()));
  ASSERT_EQ(View(), "gallery");
  ASSERT_NE(Item(0), nullptr);
  EXPECT_TRUE(Item(0)->ShowsScreen()) << "the finished group shows its shot";
  EXPECT_EQ(Item(0)->GetLevelScreen().GetSprite(), ScreenComponent::Instance->GetScreenBuffer().GetSprite(0));
  EXPECT_FALSE(Item(1)->IsLocked());
  const Pen& pen = Map().GetProgressFiller().GetCurrentPen();
  float lowest = 1e9f, highest = -1e9f;
  for (int i = 0; i < 16; ++i) {
    Shot("map_1" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_journey");
    lowest = std::min(lowest, pen.GetNode().GetWorldPosition().y);
    highest = std::max(highest, pen.GetNode().GetWorldPosition().y);
    Seconds(0.4f);
  }
  JourneyDone();
  EXPECT_EQ(Item(0)->GetLevelTables()[3]->GetShownStars(), Gui().GetWinView().GetStarsCount());
  EXPECT_GT(Gui().GetWinView().GetStarsCount(), 0);
  EXPECT_TRUE(Item(0)->GetLevelTables()[3]->IsComplete());
  EXPECT_FLOAT_EQ(Item(0)->GetProgressLine().GetHorizontalFill(), Item(0)->GetProgressLine().GetHorizontalLeng());
  EXPECT_GT(Item(1)->GetProgressLine().GetVerticalFill(), Item(1)->GetLevelTables()[0]->GetY());
  EXPECT_EQ(pen.GetNode().GetParent(), &Item(1)->GetNode()) << "the pen stays with the player's group";
  // It climbed on the screen, and the map scrolled along to keep it there.
  EXPECT_GT(highest, 0.6f * Screen::Height());
  EXPECT_LT(pen.GetNode().GetWorldPosition().y, 0.75f * Screen::Height());
  EXPECT_GT(lowest, 0);
  EXPECT_TRUE(List().IsActive());
  EXPECT_FALSE(Gallery().IsPlayButtonUp()) << "the shore has left the screen";
}

TEST_F(MapTest, MovingThePenAgainReplacesTheMoveUnderWay) {
  StoredProgress(0, 1, 2);
  Launch();
  Pen& pen = Map().GetProgressFiller().GetCurrentPen();
  const Vec3 start = pen.GetNode().GetWorldPosition();
  pen.MovePen(start + Vec3{200, 0, 0});
  Seconds(0.5f);
  pen.MovePen(start + Vec3{0, 100, 0});
  Seconds(1);
  const Vec3 at = pen.GetNode().GetWorldPosition();
  EXPECT_NEAR(at.x, start.x, 0.01f);
  EXPECT_NEAR(at.y, start.y + 100, 0.01f);
}

}  // namespace hl::test
