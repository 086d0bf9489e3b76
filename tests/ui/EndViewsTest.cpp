// The win and lose views: the count-up and the stars, the reasons of a
// loss, and which of their buttons ask for an interstitial.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LoseView.h"
#include "ui/PlacementComponent.h"
#include "ui/WinStar.h"

namespace hl::test {
namespace {

using EndViews = ScreensFixture;

// Adds each star's active flag as 0 or 1. It reads the star's own flag, so the count does not
// depend on whether the view around it is shown.
int StarsShown(const WinView& win) {
  int n = 0;
  for (const WinStar* s : win.GetWinStars()) n += s->GetNode().IsActiveSelf();
  return n;
}

// The view has three stars, and the count ends at points times stars / 3, cut to a whole number:
// 1400 with 2 stars is 933.33 and shows "933". Star counts outside 0 to 3 are brought into that
// range, so 5 counts as 3 and -1 as 0.
TEST_F(EndViews, TheWinCountEndsAtTheShareOfTheStarsEarned) {
  const struct {
    int stars, points;
    float fill;
    const char* text;
    int shown;
  } cases[] = {
      {2, 1400, 2.0f / 3, "933", 2},
      {3, 1400, 1, "1400", 3},
      {1, 450, 1.0f / 3, "150", 1},
      {5, 1600, 1, "1600", 3},  // more stars than the view has: never more than the points earned
      {-1, 1400, 0, "0", 0},
  };
  for (const auto& c : cases) {
    // The values go in before the view opens, because opening it starts the count with them.
    Win().SetPoints(c.points);
    Win().SetStarsCount(c.stars);
    Win().SetLevelNum(7);
    gui->OpenWinView();
    EXPECT_EQ(Win().GetLevelNumberText().GetText(), "Level 7");
    // The first step is a hundredth of the final value: 1400 points with 2 stars give 9.33, shown
    // as "9". Without stars there is nothing to count and the text stays "0".
    EXPECT_EQ(Win().GetPointsValueText().GetText(), c.stars > 0 ? std::to_string(int(c.points * c.fill / 100)) : "0")
        << "the first step shows at once";
    Seconds(3);
    EXPECT_NEAR(Win().GetProgressImage().GetFillAmount(), c.fill, 1e-6f) << c.stars;
    EXPECT_EQ(Win().GetPointsValueText().GetText(), c.text) << c.stars;
    EXPECT_EQ(StarsShown(Win()), c.shown) << c.stars;
    EXPECT_EQ(Win().GetStarsCount(), c.shown);
    for (const WinStar* s : Win().GetWinStars()) {
      if (s->GetNode().IsActiveSelf()) {
        // A star that is shown has finished its pop by now and stands at full size.
        EXPECT_EQ(s->GetNode().GetLocalScale(), (Vec3{1, 1, 1}));
      }
    }
    // Leaving the win view resets its stars and progress, so the next case starts from nothing.
    gui->OpenLevelView();
  }
}

TEST_F(EndViews, StarsPopInOneAfterAnother) {
  Win().SetPoints(1600);
  Win().SetStarsCount(3);
  gui->OpenWinView();
  EXPECT_EQ(StarsShown(Win()), 1);
  // Half a gap first, then whole gaps, puts the checks at 0.5, 1.5 and 2.5 gaps. They fall midway
  // between two stars, where a frame more or less makes no difference.
  Seconds(WinView::kStarGap * 0.5f);
  EXPECT_EQ(StarsShown(Win()), 1);
  Seconds(WinView::kStarGap);
  EXPECT_EQ(StarsShown(Win()), 2);
  Seconds(WinView::kStarGap);
  EXPECT_EQ(StarsShown(Win()), 3);
}

TEST_F(EndViews, ClosingTheWinViewMidwayHidesEveryStar) {
  Win().SetPoints(1600);
  Win().SetStarsCount(3);
  gui->OpenWinView();
  Seconds(0.4f);
  // Makes sure the view really closes midway, with two stars out and the third still to come.
  ASSERT_EQ(StarsShown(Win()), 2);
  gui->OpenLevelView();
  // Time enough for a count that was still running to bring out the third star.
  Seconds(1);
  EXPECT_EQ(StarsShown(Win()), 0);
  for (const WinStar* s : Win().GetWinStars()) EXPECT_EQ(s->GetNode().GetLocalScale(), (Vec3{0, 0, 0}));
  EXPECT_EQ(Win().GetProgressImage().GetFillAmount(), 0);
  gui->OpenWinView();  // a later win counts afresh
  EXPECT_EQ(StarsShown(Win()), 1);
  // The first hundredth of 1600, and not a value carried on from the count that was cut short.
  EXPECT_EQ(Win().GetPointsValueText().GetText(), "16");
}

TEST_F(EndViews, TheLossNamesItsReason) {
  LoseView& lose = gui->GetLoseView();
  gui->OpenLoseView(LoseType::NoMoves);
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "No moves left!");
  EXPECT_FALSE(lose.GetAddMovesButton().GetNode().IsActiveSelf());
  gui->OpenLoseView(LoseType::LimitMoves);
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "Out of moves!");
  EXPECT_TRUE(lose.GetAddMovesButton().GetNode().IsActiveSelf());
  // A reason cast from a bare number still ends with the out-of-moves text and its button, so the
  // view is not left without a message.
  lose.Init(LoseType(5));
  EXPECT_EQ(lose.GetDescriptionLoseText().GetText(), "Out of moves!");
  EXPECT_TRUE(lose.GetAddMovesButton().GetNode().IsActiveSelf());
}

// Without the ten-moves button the card closes up: the buttons sit as far
// under the picture, and the card ends as far under the buttons, as with it.
TEST_F(EndViews, TheNoMovesCardLeavesNoGapForTheMissingButton) {
  LoseView& lose = gui->GetLoseView();
  auto rect = [](Node& n) { return ui::RectTransform::Of(n).GetScreenRect(); };
  struct Gaps {
    float underPicture, underButtons;
  };
  // Opens the view for one reason and lets a frame pass before it measures, so that the layout has
  // followed the button being shown or hidden.
  auto measure = [&](LoseType why) {
    gui->OpenLoseView(why);
    Frames(1);
    const Rect picture = rect(*lose.GetNode().Find("SafeArea/Card/PictureFrame"));
    const Rect card = rect(*lose.GetNode().Find("SafeArea/Card"));
    const Rect home = rect(lose.GetHomeButton().GetNode());
    // Home stands in for the first button when the ten-moves button is hidden; otherwise that
    // button replaces it on the next line.
    Rect next = home;  // the first button under the picture
    if (lose.GetAddMovesButton().GetNode().IsActiveInHierarchy()) next = rect(lose.GetAddMovesButton().GetNode());
    // A rectangle's y is its lower edge, so the first gap runs from the picture's bottom down to
    // the button's top, and the second from the home button's bottom to the card's.
    return Gaps{picture.y - (next.y + next.h), home.y - card.y};
  };
  const Gaps limit = measure(LoseType::LimitMoves), none = measure(LoseType::NoMoves);
  EXPECT_NEAR(none.underPicture, limit.underPicture, 1);
  EXPECT_NEAR(none.underButtons, limit.underButtons, 1);
  // Two equal gaps could both be zero or negative; this rules out buttons that touch or overlap
  // the picture.
  EXPECT_GT(none.underPicture, 20) << "the buttons keep clear of the picture";
}

TEST_F(EndViews, TheLoseViewShowsTheIntroductionsPicture) {
  const HeadLevelDataPPtr group = Group(0);
  StartLevel(*group, group->GetLevelDataPs().front());
  gui->OpenLoseView(LoseType::LimitMoves);
  EXPECT_EQ(gui->GetLoseView().GetLevelPicture().GetSprite(), group->GetLinearSprite());
  EXPECT_TRUE(gui->GetLoseView().GetLevelPicture().IsEnabled());
}

TEST_F(EndViews, OnlyTheWinViewsRestartAndTheRewardSkipTheInterstitial) {
  LoseView& lose = gui->GetLoseView();
  // The buttons are fetched through a function so that each is looked up after its view has been
  // opened, just before the tap.
  const struct {
    const char* button;
    std::function<void()> open;
    std::function<ui::Button&()> get;
    bool interstitial;
  } cases[] = {
      {"win restart", [&] { gui->OpenWinView(); }, [&]() -> ui::Button& { return Win().GetRestartButton(); }, false},
      {"win next", [&] { gui->OpenWinView(); }, [&]() -> ui::Button& { return Win().GetCompleteButton(); }, true},
      {"win home", [&] { gui->OpenWinView(); }, [&]() -> ui::Button& { return Win().GetHomeButton(); }, true},
      {"lose restart", [&] { gui->OpenLoseView(LoseType::LimitMoves); }, [&]() -> ui::Button& { return lose.GetRestartButton(); }, true},
      {"lose home", [&] { gui->OpenLoseView(LoseType::LimitMoves); }, [&]() -> ui::Button& { return lose.GetHomeButton(); }, true},
      {"add moves", [&] { gui->OpenLoseView(LoseType::LimitMoves); }, [&]() -> ui::Button& { return lose.GetAddMovesButton(); }, false},
  };
  int restarts = 0, completes = 0, homes = 0, loseRestarts = 0;
  Win().OnRestartClick = [&] { ++restarts; };
  Win().OnCompleteClick = [&] { ++completes; };
  Win().OnHomeClick = [&] { ++homes; };  // the level flow decides where it leads
  lose.onRestartClick = [&] { ++loseRestarts; };
  for (const auto& c : cases) {
    // A fresh ad manager each time, so the interstitial gap never hides a request.
    AdManager& fresh = scene.Root().CreateChild(c.button).AddComponent<AdManager>(false, [] { return 20; });
    // A request for an interstitial shows as a change of this time. It is read before the views
    // open, so a request made on the way to the button would count too.
    const double before = fresh.GetLastInterTime();
    gui->OpenGameView();
    gui->OpenLevelView();
    c.open();
    Frames(1);
    Tap(c.get());
    EXPECT_EQ(fresh.GetLastInterTime() != before, c.interstitial) << c.button;
  }
  // Each counted button is tapped once in the table. These totals show that asking for an
  // interstitial does not swallow the click or repeat it.
  EXPECT_EQ(restarts, 1);
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(homes, 1);
  EXPECT_EQ(loseRestarts, 1);
}

// The win view's home goes through the level flow (the finale may come first).
TEST_F(EndViews, HomeLeavesThePlayAreaForTheGallery) {
  // The play area must be open first, or finding it inactive at the end would prove nothing.
  gui->OpenGameView();
  gui->OpenLoseView(LoseType::LimitMoves);
  Frames(1);
  Tap(gui->GetLoseView().GetHomeButton());
  EXPECT_FALSE(gameView->IsActiveSelf());
  EXPECT_EQ(gui->GetPlacementComponent().GetPlacementType(), PlacementType::Gallery);
}

TEST_F(EndViews, TenMoreMovesComeWithTheReward) {
  int added = 0;
  gui->GetLoseView().OnAddMoves = [&] { ++added; };
  gui->OpenLoseView(LoseType::LimitMoves);
  Frames(1);
  Tap(gui->GetLoseView().GetAddMovesButton());
  EXPECT_EQ(added, 0) << "with ads on, nothing until the video is watched";
  // The tap only leaves a callback behind. Calling it by hand plays the part of the video that was
  // watched to its end.
  ASSERT_TRUE(ads->GetRewardCallBack());
  ads->GetRewardCallBack()();
  EXPECT_EQ(added, 1);

  // Creating the manager is enough to put it in use: the next tap on the same open view goes to
  // it, and the reward needs no callback from the test.
  AdManager& off = scene.Root().CreateChild("AdsOff").AddComponent<AdManager>(true);
  (void)off;
  Tap(gui->GetLoseView().GetAddMovesButton());
  EXPECT_EQ(added, 2) << "with ads off the reward comes at once";
}

}  // namespace
}  // namespace hl::test
