// Which view is current, what opening one does to the others, the overlays,
// the placement kinds and the goals handed to the introduction.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/LoadingView.h"
#include "ui/LoseView.h"
#include "ui/PlacementComponent.h"
#include "ui/Task.h"
#include "ui/TaskIniter.h"
#include "ui/UiArt.h"

namespace hl::test {
namespace {

// Drives the screen manager through its open and close calls, then reads the outcome back from the
// views, the placement component and the introduction's goal chips. Counter hooks a view's open
// and close events, so a test can tell a real transition from a call that changed nothing. It has
// to watch before the first open it should count. The callbacks hold the counter's own address, so
// a copy of it would stay at zero.
struct Counter {
  int opened = 0, closed = 0;
  void Watch(BaseView& v) {
    v.OnViewOpen.Add([this] { ++opened; });
    v.OnViewClose.Add([this] { ++closed; });
  }
};

// A screen of another part of the game (gallery, cheat panel).
BaseView& OtherView(Node& canvas, const char* name) {
  Node& n = canvas.CreateChild(name);
  n.SetActive(false);
  return n.AddComponent<BaseView>();
}

using ViewManager = ScreensFixture;

TEST_F(ViewManager, OpeningTheCurrentViewDoesNothing) {
  Counter level, win;
  level.Watch(Level());
  win.Watch(Win());
  gui->OpenLevelView();
  // Closing and reopening the view here would still leave it open, but the counts would read 2
  // opened and 1 closed instead of 1 and 0.
  gui->OpenLevelView();
  EXPECT_EQ(level.opened, 1);
  EXPECT_EQ(level.closed, 0);
  EXPECT_TRUE(Level().IsOpen());

  gui->OpenWinView();
  EXPECT_EQ(level.closed, 1);
  EXPECT_FALSE(Level().IsOpen());
  EXPECT_EQ(win.opened, 1);
  EXPECT_EQ(gui->GetCurrentView(), &Win());
}

TEST_F(ViewManager, AViewHiddenDirectlyStaysCurrentUntilAnotherOpens) {
  Counter win;
  win.Watch(Win());
  gui->OpenWinView();
  Frames(1);
  // The button hides the view without changing the manager's current view, so GetCurrentView()
  // alone doesn't prove that a view is on screen.
  Tap(Win().GetCompleteButton());
  EXPECT_FALSE(Win().IsOpen());
  EXPECT_EQ(gui->GetCurrentView(), &Win());
  EXPECT_EQ(win.closed, 1);
  gui->OpenLevelView();
  EXPECT_EQ(win.closed, 1) << "a hidden view is not closed twice";
  EXPECT_TRUE(Level().IsOpen());
}

TEST_F(ViewManager, PlacementFollowsTheScreenButNotTheCheatPanel) {
  BaseView& gallery = OtherView(*canvas, "Gallery");
  BaseView& cheat = OtherView(*canvas, "Cheat");
  int prepared = 0;
  gui->SetGalleryView(&gallery, [&] { ++prepared; });
  gui->SetCheatView(&cheat);
  PlacementComponent& placement = gui->GetPlacementComponent();

  // The rows share one manager and run in order, each starting from the screen the last one left.
  // The cheat row must follow the gallery row: it expects the gallery's placement to remain, and
  // the checks after the loop need the gallery still open beneath the panel.
  const struct {
    std::function<void()> open;
    PlacementType type;
    const char* banner;
  } cases[] = {
      {[&] { gui->OpenLevelView(); }, PlacementType::Core, "dots_banner_core"},
      {[&] { gui->OpenWinView(); }, PlacementType::Win, "dots_banner_win"},
      {[&] { gui->OpenLoseView(LoseType::NoMoves); }, PlacementType::Lose, "dots_banner_lose"},
      {[&] { gui->OpenGalleryView(); }, PlacementType::Gallery, "dots_banner_gallery"},
      {[&] { gui->OpenCheatView(); }, PlacementType::Gallery, "dots_banner_gallery"},
  };
  for (const auto& c : cases) {
    c.open();
    EXPECT_EQ(placement.GetPlacementType(), c.type) << c.banner;
    EXPECT_EQ(placement.GetBannerPlacement(), c.banner);
  }
  EXPECT_EQ(prepared, 1) << "the level map is prepared each time the gallery opens";
  EXPECT_TRUE(cheat.IsOpen());
  EXPECT_TRUE(gallery.IsOpen()) << "the panel opens over the gallery";
  gui->CloseCheatView();
  EXPECT_FALSE(cheat.IsOpen());
  // Leaving the panel for a level closes the gallery under it too.
  gui->OpenCheatView();
  gui->OpenLevelView();
  EXPECT_FALSE(cheat.IsOpen());
  EXPECT_FALSE(gallery.IsOpen());

  // The casts give numbers that are none of the four types in the table, and each must fall back
  // to the "default" banner.
  for (int outside : {4, 7, -1}) {
    placement.ChangePlacement(PlacementType(outside));
    EXPECT_EQ(placement.GetBannerPlacement(), "default") << outside;
  }
}

TEST_F(ViewManager, OverlaysAndThePlayAreaLeaveTheCurrentViewAlone) {
  gui->OpenLevelView();
  gui->OpenTaskView();
  gui->OpenLoadingView();
  EXPECT_TRUE(Intro().IsOpen());
  EXPECT_TRUE(gui->GetLoadingView().IsOpen());
  EXPECT_EQ(gui->GetCurrentView(), &Level());
  EXPECT_TRUE(Level().IsOpen());
  gui->CloseLoadView();
  EXPECT_FALSE(gui->GetLoadingView().IsOpen());

  gui->CloseGameView();
  // IsActiveSelf() reads the node's own switch, so a parent's state doesn't affect the result.
  EXPECT_FALSE(gameView->IsActiveSelf());
  gui->OpenGameView();
  EXPECT_TRUE(gameView->IsActiveSelf());
}

TEST_F(ViewManager, ColorTypeTakesTheFirstFlagThatIsSet) {
  // Rows with a single flag can't show precedence. The last two do: with all three set anchor
  // wins, and with water and glass set water wins.
  const struct {
    bool anchor, water, glass;
    ColorType type;
  } cases[] = {
      {false, false, false, ColorType::Simple}, {true, false, false, ColorType::Anchor},
      {false, true, false, ColorType::Water},   {false, false, true, ColorType::Glass},
      {true, true, true, ColorType::Anchor},    {false, true, true, ColorType::Water},
  };
  for (const auto& c : cases) {
    ColorModel m;
    m.IsAnchor = c.anchor;
    m.IsWater = c.water;
    m.IsGlass = c.glass;
    EXPECT_EQ(GUIIniter::GetColorType(m), c.type) << c.anchor << c.water << c.glass;
  }
}

TEST_F(ViewManager, TheIntroductionShowsWaterAndGlassGoalsLast) {
  const Color water{0.3f, 0.6f, 0.9f, 1}, red{0.9f, 0.2f, 0.2f, 1}, glass{0.8f, 0.9f, 1, 1}, unused{0, 1, 0, 1};
  // The input order is water, red, glass, unused. Red must move to the front, water and glass keep
  // their order behind it, and the colour with IsUse false gets no chip, which leaves three.
  std::vector<ColorModel> colors(4);
  colors[0].Color = water, colors[0].IsWater = true, colors[0].ColorCount = 30;
  colors[1].Color = red, colors[1].ColorCount = 12;
  colors[2].Color = glass, colors[2].IsGlass = true, colors[2].ColorCount = 6;
  colors[3].Color = unused, colors[3].IsUse = false, colors[3].ColorCount = 9;
  LevelDataP level;
  // Here 17 is the move count and 4 the level's zero-based number, shown below as "Level 5".
  level.Init(3, 3, {}, colors, nullptr, 17, 4, std::nullopt, std::nullopt, false, {});

  gui->OpenTaskView();
  gui->InitTaskView(level);
  const auto& chips = Intro().GetTaskIniter().GetTasks();
  // This has to stop the test on failure, because the loop and the sprite checks index chips up to
  // 2.
  ASSERT_EQ(chips.size(), 3u);
  const Color order[] = {red, water, glass};
  const char* texts[] = {"0/12", "0/30", "0/6"};
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(chips[i]->GetColorImg().GetColor(), order[i]) << i;
    EXPECT_EQ(chips[i]->GetCountText().GetText(), texts[i]);
  }
  const UiArt& art = UiArt::Get();
  EXPECT_EQ(chips[1]->GetColorImg().GetSprite(), art.GoalWater);
  EXPECT_EQ(chips[2]->GetColorImg().GetSprite(), art.GoalGlass);
  EXPECT_EQ(Intro().GetCountMovesText().GetText(), "17");
  EXPECT_EQ(Intro().GetLevelNumbersText().GetText(), "Level 5");
  // The colour's alpha is zero, so the number is in the text but drawn fully transparent. Only
  // this fragment is matched, leaving the wording around it free to change.
  EXPECT_NE(Intro().GetCountMovesUnderText().GetText().find("<color=#00000000>17</color>"), std::string::npos);
}

}  // namespace
}  // namespace hl::test
