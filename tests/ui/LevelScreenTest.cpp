// The level screen: its buttons as a finger presses them, the captions, the
// play elements switch and the move counter's colours.
#include <gtest/gtest.h>

#include "ScreensFixture.h"
#include "engine/Font.h"
#include "engine/ui/Text.h"
#include "ui/BoostBaseUI.h"
#include "ui/BoostFactoryUI.h"
#include "ui/MoveInfoPanel.h"

namespace hl::test {
namespace {

// The view is opened over a built board, but no level is started: each test calls the view's
// setters itself and reads the nodes back.
class LevelScreen : public ScreensFixture {
 protected:
  void SetUp() override {
    // The base builds the scene and sets gui, so it has to run before the view can be opened.
    ScreensFixture::SetUp();
    gui->OpenLevelView();
    Frames(1);
  }
};

TEST_F(LevelScreen, RestartAsksForAnInterstitialFirst) {
  const double before = ads->GetLastInterTime();
  // Starts equal to the old time, so the check below fails both when the callback never runs and
  // when the ad time moves only after it.
  double seenByRestart = before;
  int backs = 0, skips = 0;
  Level().OnRestartClick = [&] { seenByRestart = ads->GetLastInterTime(); };
  Level().OnBackClick = [&] { ++backs; };
  Level().OnSkipClick = [&] { ++skips; };
  Tap(Level().GetRestartButton());
  EXPECT_GT(seenByRestart, before) << "the interstitial comes before the restart";

  // Back and skip must leave this time untouched, so an ad shown by either one breaks the last
  // check.
  const double afterRestart = ads->GetLastInterTime();
  Tap(Level().GetBackButton());
  EXPECT_EQ(backs, 1);
  EXPECT_FALSE(Level().GetSkipButton().GetNode().IsActiveSelf()) << "the skip button waits for repeated losses";
  // Tap asserts that its button is active, so the hidden skip button has to be switched on first.
  Level().SetActiveSkipButton(true);
  Frames(1);
  Tap(Level().GetSkipButton());
  EXPECT_EQ(skips, 1);
  EXPECT_EQ(ads->GetLastInterTime(), afterRestart);
}

TEST_F(LevelScreen, AnEmptyTopCaptionHidesItsCard) {
  // The caption's parent node is what hides, and it starts hidden, before any caption is set.
  const Node& card = *Level().GetTopTutorText().GetNode().GetParent();
  EXPECT_FALSE(card.IsActiveSelf());
  Level().SetTopTutor("Join the dots");
  EXPECT_TRUE(card.IsActiveSelf());
  EXPECT_EQ(Level().GetTopTutorText().GetText(), "Join the dots");
  Level().SetTopTutor("");
  EXPECT_FALSE(card.IsActiveSelf());
  Level().SetTopTutor("Again");
  EXPECT_TRUE(card.IsActiveSelf());
  Level().SetBotTutor("Lift to release");
  EXPECT_EQ(Level().GetBotTutorText().GetText(), "Lift to release");
}

// A caption a little too long for one line wraps into two even lines
// instead of leaving its last word alone; a short one keeps the whole card.
TEST_F(LevelScreen, ALongCaptionWrapsIntoEvenLines) {
  const ui::Text& text = Level().GetTopTutorText();
  auto boxWidth = [&] { return ui::RectTransform::Of(text.GetNode()).GetSize().x; };
  Level().SetTopTutor("Join the dots");
  const float whole = boxWidth();
  const std::string caption = "Drag your finger along the three dots to join them.";
  // The width the caption would take on a single line, at the text's own font size cut to a whole
  // number.
  const float ink = Font::Measure(caption, int(text.GetFontSize())).x;
  ASSERT_GT(ink, whole) << "the caption fits one line: no test";
  Level().SetTopTutor(caption);
  EXPECT_EQ(text.GetText(), caption);
  // Two equal lines each need half the ink, so the box must be at least that wide, with a tenth of
  // the ink to spare for breaking between words: for an ink of 1000 it lies from 500 up to just
  // under 600.
  EXPECT_LT(boxWidth(), 0.6f * ink);
  EXPECT_GE(boxWidth(), 0.5f * ink);
  Level().SetTopTutor("Join the dots");
  // The narrowed box must not outlive the long caption.
  EXPECT_EQ(boxWidth(), whole);
}

TEST_F(LevelScreen, PlayElementsHideTogether) {
  // The skip button starts hidden; switched on here, it can show that the play elements switch
  // leaves it alone.
  Level().SetActiveSkipButton(true);
  const Node* together[] = {&Level().GetRestartButton().GetNode(), &Level().GetColorInfoPanel().GetNode(),
                            &Level().GetMoveInfoPanel().GetNode(), &Level().GetLevelNumText().GetNode(),
                            Level().GetPointsText().GetNode().GetParent(), &Level().GetBoostFactoryUI().GetNode()};
  for (bool on : {false, true}) {
    Level().SetActiveUIElemrnts(on);
    for (const Node* n : together) EXPECT_EQ(n->IsActiveSelf(), on) << n->GetName();
    EXPECT_TRUE(Level().GetBackButton().GetNode().IsActiveSelf());
    EXPECT_TRUE(Level().GetSkipButton().GetNode().IsActiveSelf());
  }
}

TEST_F(LevelScreen, TheMoveCounterWarmsUpFromTheThreshold) {
  const MoveInfoPanel::Settings s;
  // The move counts below are chosen for a threshold of 10, so another default stops the test
  // here.
  ASSERT_EQ(s.thresholdChangeColor, 10);
  // With 5 of 10 moves left the colour is halfway from endColor to startColor; 10 gives startColor
  // itself, and 11 is still normanColor.
  const Color mid = Color::Lerp(s.endColor, s.startColor, 0.5f);
  const struct {
    int moves;
    Color color;
  } cases[] = {{25, s.normanColor}, {11, s.normanColor}, {10, s.startColor}, {5, mid}, {0, s.endColor}};
  MoveInfoPanel& counter = Level().GetMoveInfoPanel();
  for (const auto& c : cases) {
    Level().ChangeMOveInfo(c.moves);
    EXPECT_EQ(counter.GetMoveValueText().GetText(), std::to_string(c.moves));
    EXPECT_TRUE(counter.GetMoveTextColor().Same(c.color)) << c.moves << " moves";
  }
  counter.SetActiveCountMoveText(false);
  EXPECT_FALSE(counter.GetMoveValueText().GetNode().IsActiveSelf());
  EXPECT_TRUE(counter.GetNode().IsActiveSelf()) << "only the number hides";
}

TEST_F(LevelScreen, TheLabelShowsTheLevelPlayed) {
  // The number is shown as given; StartLevel in the fixture adds one to the level's own number
  // before this call.
  Level().ChangeLevelNum(5);
  EXPECT_EQ(Level().GetLevelNumText().GetText(), "Level 5");
}

TEST_F(LevelScreen, BoostButtonsShowTheirStockOrAnAdBadge) {
  BoostFactoryUI& boosts = Level().GetBoostFactoryUI();
  ASSERT_EQ(boosts.GetBoostBaseUIs().size(), 4u);
  std::vector<BoostType> tapped;
  boosts.Init([&](BoostType t) { tapped.push_back(t); });
  BoostBaseUI& one = *boosts.GetBoosUI(BoostType::RemoveOneDot);
  Node& face = *one.GetNode().Find("Face");
  // Zero and below both show the ad badge and an empty count; the closing 1 checks that the count
  // comes back after the badge.
  for (int stock : {3, 0, -1, 1}) {
    one.ChangeBoostCount(stock);
    EXPECT_EQ(face.Find("Ad")->IsActiveSelf(), stock <= 0) << stock;
    EXPECT_EQ(face.Find("Count")->IsActiveSelf(), stock > 0) << stock;
    EXPECT_EQ(face.Find("Count/Value")->GetComponent<ui::Text>()->GetText(), stock > 0 ? std::to_string(stock) : "");
  }
  Frames(1);
  Tap(one.GetButton());
  Tap(boosts.GetBoosUI(BoostType::RemoveLRTBDots)->GetButton());
  EXPECT_EQ(tapped, (std::vector<BoostType>{BoostType::RemoveOneDot, BoostType::RemoveLRTBDots}));
  // After Clear a tap still lands on the active button but reports nothing, so the list stays at
  // two.
  boosts.Clear();
  Tap(one.GetButton());
  EXPECT_EQ(tapped.size(), 2u);
}

}  // namespace
}  // namespace hl::test
