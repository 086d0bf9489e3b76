// The goal slots of the level screen, the goal introduction that flies its
// chips into them, and the symbols goals share with their dots.
#include <gtest/gtest.h>

#include <cmath>

#include "ScreensFixture.h"
#include "ClipProbe.h"
#include "engine/ui/Text.h"
#include "engine/ui/Image.h"
#include "ui/ColorInfoComponent.h"
#include "ui/GoalIcon.h"
#include "ui/LoseView.h"
#include "ui/MoveInfoPanel.h"
#include "ui/Task.h"
#include "ui/TaskData.h"
#include "ui/TaskIniter.h"

namespace hl::test {
namespace {

// ChangeColorInfo picks a slot by colour alone, so goals that stand in the row together need
// colours that differ.
const Color kRed{0.9f, 0.2f, 0.2f, 1}, kBlue{0.2f, 0.4f, 0.9f, 1}, kWater{0.3f, 0.6f, 0.9f, 1}, kGlass{0.8f, 0.9f, 1, 1};

// Starts each test on the open level view with two goals: slot 0 is red with 12 dots, slot 1 is
// blue with 8 anchors. The tests rely on these indices and totals.
class GoalSlots : public ScreensFixture {
 protected:
  void SetUp() override {
    ScreensFixture::SetUp();
    gui->OpenLevelView();
    // The lists run in parallel: entry i of the colours, the counts and the types describes slot
    // i, and the first argument is their common length.
    Level().InitializationColorInfoPanel(2, {kRed, kBlue}, {12, 8}, {ColorType::Simple, ColorType::Anchor});
  }
  // Looks the row up on each call, so it stays right after a test rebuilds the row; at() throws on
  // a missing slot instead of reading past the end.
  ColorInfoComponent& Slot(size_t i) const { return *Goals().GetColorInfoComponents().at(i); }
  static std::string Text(const ColorInfoComponent& slot) { return slot.GetCountText().GetText(); }
  static std::string Clip(const ColorInfoComponent& slot) { return CurrentClip(slot); }
};

TEST_F(GoalSlots, SlotsCountTheDeliveredDotsUpToComplete) {
  ASSERT_EQ(Goals().GetColorInfoComponents().size(), 2u);
  EXPECT_EQ(Text(Slot(0)), "0/12");
  EXPECT_EQ(Text(Slot(1)), "0/8");
  EXPECT_EQ(Slot(1).GetColorType(), ColorType::Anchor);
  // The second argument is what is still missing, not what was delivered: 7 left of 12 reads
  // "5/12", and 1 left reads "11/12".
  for (int left : {12, 7, 1}) {
    Level().ChangeColorInfo(kRed, left);
    EXPECT_EQ(Text(Slot(0)), std::to_string(12 - left) + "/12");
    EXPECT_EQ(Clip(Slot(0)), "") << "nothing plays before the goal is met";
  }
  // Nothing left means the goal is met. The clip is checked without running a frame, so it has to
  // start within this call.
  Level().ChangeColorInfo(kRed, 0);
  EXPECT_EQ(Text(Slot(0)), "12/12");
  EXPECT_EQ(Clip(Slot(0)), "Complete");
  EXPECT_EQ(Clip(Slot(1)), "");
  Seconds(1);
  EXPECT_FALSE(IsClipPlaying(Slot(0)));
}

TEST_F(GoalSlots, WaterAndGlassFollowAndAreFoundByTheirColour) {
  Level().AddGlassColorPanel(kGlass, 6);
  // The total is 30 and 10 are already delivered, so the slot opens at "10/30". A later change
  // still counts from the total: 5 left gives 30 - 5 = 25, with the first 10 not added again.
  Level().AddWaterColorPanel(kWater, 30, 10);
  ASSERT_EQ(Goals().GetColorInfoComponents().size(), 4u);
  EXPECT_EQ(Slot(2).GetColorType(), ColorType::Glass);
  EXPECT_EQ(Text(Slot(2)), "0/6");
  EXPECT_EQ(Slot(3).GetColorType(), ColorType::Water);
  EXPECT_EQ(Text(Slot(3)), "10/30");
  Level().ChangeColorInfo(kWater, 5);
  EXPECT_EQ(Text(Slot(3)), "25/30");
  Level().ChangeColorInfo(kGlass, 2);
  EXPECT_EQ(Text(Slot(2)), "4/6");
}

TEST_F(GoalSlots, ColoursMatchWithinTheGamesTolerance) {
  // Only the green channel is shifted. A shift of 0.000005 still finds the red slot, one of 0.001
  // finds none and leaves the count alone.
  const struct {
    float off;
    bool matches;
  } cases[] = {{0, true}, {0.000005f, true}, {0.001f, false}};
  for (const auto& c : cases) {
    // A new row each round puts the count back to "0/12"; without it the "8/12" of a matching case
    // would still stand when the last case expects no change.
    Level().InitializationColorInfoPanel(1, {kRed}, {12}, {ColorType::Simple});
    Level().ChangeColorInfo({kRed.r, kRed.g + c.off, kRed.b, kRed.a}, 4);
    EXPECT_EQ(Text(Slot(0)), c.matches ? "8/12" : "0/12") << c.off;
  }
}

TEST_F(GoalSlots, AMetGoalComingBackIntoViewJumpsToItsFinishedLook) {
  Level().ChangeColorInfo(kRed, 0);
  // Lets the "Complete" clip run out first, so that the clip found at the end can only come from
  // showing the row again.
  Seconds(1);
  Goals().SetActiveColorInfoComponents(false);
  Frames(2);
  Goals().SetActiveColorInfoComponents(true);
  Frames(1);
  EXPECT_EQ(Clip(Slot(0)), "SetComplete");
  EXPECT_EQ(Clip(Slot(1)), "") << "an open goal stays as it is";
}

TEST_F(GoalSlots, ClearEmptiesTheRowAtOnce) {
  Level().ClearColorInfo();
  // The list has to be empty before a frame runs, while the nodes are counted only after one, so
  // their removal may take until then.
  EXPECT_TRUE(Goals().GetColorInfoComponents().empty());
  Frames(1);
  EXPECT_EQ(Goals().GetNode().GetChildCount(), 0u);
  Level().ChangeColorInfo(kRed, 3);  // no slot left: nothing happens
  // Clearing a row that is already empty has to be harmless too.
  Level().ClearColorInfo();
}

// Four colours, glass and water: more goals than the row was made for.
TEST_F(GoalSlots, ACrowdedRowShrinksBetweenTheMovesAndThePointsAndItsChipsFlyToTheSameSize) {
  const std::vector<Color> colors{kRed, kBlue, {0.2f, 0.8f, 0.3f, 1}, {0.9f, 0.8f, 0.2f, 1}};
  Level().InitializationColorInfoPanel(4, colors, {12, 8, 6, 6}, std::vector<ColorType>(4, ColorType::Simple));
  Level().AddGlassColorPanel(kGlass, 6);
  Level().AddWaterColorPanel(kWater, 30, 10);
  std::vector<TaskData> goals;
  // The goals go in the order of the slots, simple colours, then glass, then water, because chip i
  // is compared with slot i below.
  for (const Color& c : colors) goals.push_back({6, c, ColorType::Simple});
  goals.push_back({6, kGlass, ColorType::Glass});
  goals.push_back({30, kWater, ColorType::Water});
  gui->OpenTaskView();
  Intro().Init(goals, 20, 3);
  Frames(1);

  // Screen rectangles make nodes under different parents comparable, whatever scale each parent
  // has.
  auto rect = [](Node& n) { return ui::RectTransform::Of(n).GetScreenRect(); };
  const auto& slots = Goals().GetColorInfoComponents();
  ASSERT_EQ(slots.size(), 6u);
  const Rect moves = rect(Level().GetMoveInfoPanel().GetNode());
  const Rect points = rect(*Level().GetPointsText().GetNode().GetParent());
  const Rect first = rect(slots.front()->GetNode()), last = rect(slots.back()->GetNode());
  EXPECT_GE(first.x, moves.x + moves.w);
  EXPECT_LE(last.x + last.w, points.x);
  const auto& chips = Intro().GetTaskIniter().GetTasks();
  ASSERT_EQ(chips.size(), 6u);
  const Rect card = rect(*Intro().GetTaskIniter().GetNode().GetParent());
  EXPECT_GE(rect(chips.front()->GetNode()).x, card.x) << "the chips stay on the introduction's card";
  EXPECT_LE(rect(chips.back()->GetNode()).x + rect(chips.back()->GetNode()).w, card.x + card.w);

  std::vector<float> landed;
  // The widths are taken at the moment the flight ends. The lambda holds `landed` and `chips` by
  // reference, so the flight has to finish inside this test, which the wait below provides for.
  onIntroEnd = [&] {
    for (Task* chip : chips) landed.push_back(rect(chip->GetNode()).w);
  };
  Intro().SetAnnimSettings({}, {-1, -1, 0}, {1, 1, 0}, [&] { onIntroEnd(); });
  Tap(Intro().GetContinueButton());
  Seconds(1.5f);
  // Exactly six also shows that the end was reported once; a second call would have added six more
  // widths.
  ASSERT_EQ(landed.size(), 6u) << "the introduction ended";
  for (size_t i = 0; i < landed.size(); ++i) EXPECT_NEAR(landed[i], rect(slots[i]->GetNode()).w, 1) << "chip " << i;
}

// The introduction over a real level of the starter content.
class Introduction : public ScreensFixture {
 protected:
  // Leaves the introduction open and untapped over the first level of the first group; each test
  // makes the first tap itself.
  void SetUp() override {
    ScreensFixture::SetUp();
    group = Group(0);
    level = group->GetLevelDataPs().front();
    StartLevel(*group, level);
    Frames(2);
  }
  HeadLevelDataPPtr group;
  LevelDataPPtr level;
};

TEST_F(Introduction, ATapFliesEverythingToItsPlaceAndCloses) {
  BoardInputSystem& input = board->GetBoardInputSystem();
  EXPECT_FALSE(input.IsGameInputActive()) << "the board waits for the tap";
  EXPECT_FALSE(picture->IsActiveSelf());
  // A copy made before the tap: these are the places the chips have to reach, whatever the row
  // does during the flight.
  const std::vector<Vec3> slots = Goals().GetPositionsComponent();
  const auto& chips = Intro().GetTaskIniter().GetTasks();
  ASSERT_EQ(chips.size(), slots.size());
  EXPECT_EQ(chips.front()->GetCountText().GetText(), "0/" + std::to_string(level->GetColorModel().front().ColorCount));

  // Where the picture and the move limit are when the flight ends.
  Rect shown, drawn;
  Vec3 number;
  // Measured when the flight reports its end, so the values don't depend on what closing the
  // overlay does to these nodes. `shown` is the picture's rectangle on the screen, `drawn` the
  // same one in its own units.
  onIntroEnd = [&] {
    shown = ui::RectTransform::Of(Intro().GetLevelPicture()).GetScreenRect();
    drawn = ui::RectTransform::Of(Intro().GetLevelPicture()).GetRect();
    number = Intro().GetCountMovesText().GetNode().GetWorldPosition();
  };
  Tap(Intro().GetContinueButton());
  // The board takes input from the tap on, while the chips are still flying; only the introduction
  // itself stops accepting taps.
  EXPECT_TRUE(input.IsGameInputActive());
  EXPECT_FALSE(Intro().IsPermitToContinue());
  Seconds(0.3f);
  EXPECT_FALSE(Goals().GetColorInfoComponents().front()->GetNode().IsActiveSelf()) << "slots wait for their chips";
  EXPECT_FALSE(Level().GetMoveInfoPanel().GetMoveValueText().GetNode().IsActiveSelf());
  Tap(Intro().GetContinueButton());  // taps while it flies change nothing
  Seconds(1.2f);

  EXPECT_FALSE(Intro().IsOpen());
  ASSERT_TRUE(picture->IsActiveSelf()) << "the picture side was told";
  const Vec2 art = group->GetLinearSprite()->SizeInUnits();
  // The art is fitted whole into the picture area, so the tighter side sets the scale. Art of 2 by
  // 1 in an area of 4 by 4 gets min(2, 4) = 2 and ends 4 units wide.
  const float gamePictureW = std::min(scaler->GetPictureW() / art.x, scaler->GetPictureH() / art.y) * art.x;
  // The art may fill only part of its rectangle, so the share it covers is applied to the width on
  // the screen. Square art in a rectangle of 200 by 100 covers min(200, 100) / 200 = 0.5; shown
  // 300 pixels wide, the art takes 150.
  const float drawnW = std::min(drawn.w, drawn.h * art.x / art.y) / drawn.w * shown.w;
  EXPECT_NEAR(drawnW * camera->UnitsPerPixel(), gamePictureW, 0.02f) << "the picture ends as wide as the game's own";
  // The game's picture stands in the world and the introduction's is measured on the screen, so
  // the centre is converted before the two are compared.
  const Vec3 target = camera->WorldToScreenPoint(scaler->GetPictureCenter());
  EXPECT_NEAR(shown.x + shown.w / 2, target.x, 1);
  EXPECT_NEAR(shown.y + shown.h / 2, target.y, 1);
  const Vec3 counter = Level().GetMoveInfoPanel().GetMoveTextPos();
  EXPECT_NEAR(number.x, counter.x, 1);
  EXPECT_NEAR(number.y, counter.y, 1);
  for (size_t i = 0; i < chips.size(); ++i) {
    const Vec3 at = chips[i]->GetNode().GetWorldPosition();
    EXPECT_NEAR(at.x, slots[i].x, 1) << "chip " << i;
    EXPECT_NEAR(at.y, slots[i].y, 1) << "chip " << i;
    // Position alone would let a chip of the wrong size pass; it also has to end as wide as a
    // slot.
    EXPECT_NEAR(ui::RectTransform::Of(chips[i]->GetNode()).GetWidth(), Goals().Wight(), 1);
  }
  for (ColorInfoComponent* slot : Goals().GetColorInfoComponents()) EXPECT_TRUE(slot->GetNode().IsActiveSelf());
  EXPECT_TRUE(Level().GetMoveInfoPanel().GetMoveValueText().GetNode().IsActiveSelf());
  EXPECT_EQ(gui->GetCurrentView(), &Level());
}

TEST_F(Introduction, TheNextLevelFindsTheOverlayAsNew) {
  Tap(Intro().GetContinueButton());
  Seconds(1.5f);
  ASSERT_FALSE(Intro().IsOpen());
  const LevelDataPPtr next = group->GetLevelDataPs().at(1);
  Level().ClearColorInfo();
  StartLevel(*group, next);
  Frames(2);
  EXPECT_TRUE(Intro().IsPermitToContinue());
  // The flight before may leave scales and alpha changed, so a new start has to put them back.
  // They are compared exactly, since a reset sets them outright.
  EXPECT_EQ(Intro().GetLevelPicture().GetLocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Intro().GetCountMovesText().GetNode().GetLocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Intro().GetCountMovesText().GetText(), std::to_string(next->GetMoves()));
  EXPECT_EQ(Intro().GetLevelNumbersText().GetColor().a, 1);
  // Chips left over from the level before would make this count larger than the row.
  EXPECT_EQ(Intro().GetTaskIniter().GetTasks().size(), Goals().GetColorInfoComponents().size());
}

TEST_F(Introduction, ALevelStartedAgainMidFlightStartsClean) {
  Tap(Intro().GetContinueButton());
  // Short of the 1.5 seconds the other tests allow for a whole flight, so the restart comes while
  // things are still moving.
  Seconds(0.5f);
  Level().ClearColorInfo();
  StartLevel(*group, level);
  Frames(1);
  EXPECT_TRUE(Intro().IsPermitToContinue());
  EXPECT_EQ(Intro().GetLevelPicture().GetLocalScale(), (Vec3{1, 1, 1}));
  EXPECT_EQ(Intro().GetLevelNumbersText().GetColor().a, 1);
  Tap(Intro().GetContinueButton());
  Seconds(1.5f);
  EXPECT_FALSE(Intro().IsOpen());
  // The broken-off flight had hidden the slots to wait for their chips; the second one has to
  // bring every slot back.
  for (ColorInfoComponent* slot : Goals().GetColorInfoComponents()) EXPECT_TRUE(slot->GetNode().IsActiveSelf());
}

}  // namespace
}  // namespace hl::test

namespace hl::test {
namespace {

class GoalSymbols : public ScreensFixture {};

// What a dot of the board shows as its symbol, by its colour.
std::vector<std::pair<Color, SpritePtr>> DotSymbols(const Board& board) {
  // One entry per dot, repeats included, so two dots of one colour with different symbols are both
  // compared. Places without a cell and dots whose symbol is switched off are left out. Every cell
  // needs a child named "Symbol" with a SpriteRenderer.
  std::vector<std::pair<Color, SpritePtr>> out;
  for (int y = 0; y < board.GetBoardHeight(); ++y)
    for (int x = 0; x < board.GetBoardWidth(); ++x)
      if (Cell* cell = board.GetCell(x, y))
        if (auto* r = cell->GetNode().Find("Symbol")->GetComponent<SpriteRenderer>(); r->IsEnabled())
          out.emplace_back(cell->GetColor(), r->GetSprite());
  return out;
}

}  // namespace

// Colour-blind players match goals to dots by their symbols: the goal row,
// the introduction's chips and the lose view's goals show the dots' own.
TEST_F(GoalSymbols, GoalsCarryTheSymbolsOfTheirDots) {
  const HeadLevelDataPPtr group = Group(1);
  const LevelDataPPtr level = group->GetLevelDataPs().front();
  StartLevel(*group, level);
  Frames(2);
  const auto dots = DotSymbols(*board);
  ASSERT_FALSE(dots.empty());
  // Compares the icon with every dot of its colour; a colour with no dot on the board is only
  // checked for having a symbol. A failed ASSERT leaves this lambda, not the test, so the other
  // goals are still checked.
  auto expectDotsSymbol = [&](Color color, const ui::Image& icon, const std::string& where) {
    const SpritePtr shown = GoalIcon::ShownSymbol(icon);
    ASSERT_NE(shown, nullptr) << where << ": a goal without its symbol";
    for (const auto& [c, sprite] : dots)
      if (c.Same(color)) EXPECT_EQ(sprite, shown) << where << ": the dots carry another symbol";
  };
  std::vector<Color> goals;
  for (const ColorInfoComponent* slot : Goals().GetColorInfoComponents())
    if (slot->GetColorType() == ColorType::Simple) {
      goals.push_back(slot->GetColor());
      expectDotsSymbol(slot->GetColor(), slot->GetIcon(), "goal row");
    }
  ASSERT_GT(goals.size(), 1u);
  // Matching the dots would also hold if all colours shared one symbol, so the first two goals
  // have to differ as well.
  EXPECT_NE(GoalIcon::ShownSymbol(Goals().GetColorInfoComponents()[0]->GetIcon()),
            GoalIcon::ShownSymbol(Goals().GetColorInfoComponents()[1]->GetIcon()))
      << "two colours, one symbol";
  // The chips are not filtered by type, so every goal of this level needs a symbol here.
  for (const Task* chip : Intro().GetTaskIniter().GetTasks()) expectDotsSymbol(chip->GetColorImg().GetColor(), chip->GetColorImg(), "introduction");

  // Moves one goal off its starting count, so the lose view has to show the present state and not
  // the level's initial goals.
  Level().ChangeColorInfo(goals[0], 3);
  gui->OpenLoseView(LoseType::LimitMoves);
  Frames(1);
  const auto& lost = gui->GetLoseView().GetGoals().GetColorInfoComponents();
  ASSERT_EQ(lost.size(), Goals().GetColorInfoComponents().size()) << "the lose view shows every goal";
  for (size_t i = 0; i < lost.size(); ++i) {
    const ColorInfoComponent& from = *Goals().GetColorInfoComponents()[i];
    EXPECT_TRUE(lost[i]->GetColor().Same(from.GetColor()));
    EXPECT_EQ(lost[i]->GetCountText().GetText(), from.GetCountText().GetText()) << "as the goal stood";
    // As in the goal row, only simple goals are held to the dots' symbols; the others are compared
    // by colour and count.
    if (from.GetColorType() == ColorType::Simple) expectDotsSymbol(from.GetColor(), lost[i]->GetIcon(), "lose view");
  }
}

}  // namespace hl::test
