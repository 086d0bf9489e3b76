// The level screen between the player's moves: new dots come in through the
// board's top edge, not over the picture being painted.
#include "GameFixture.h"

#include <cmath>

#include "ui/LevelView.h"
#include "ui/MoveInfoPanel.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

using namespace hl;
using namespace hl::test;

namespace {

class LevelFeel : public GameFixture {
 protected:
  float BoardTop() const { return GetBoard().GetCellsPositonsMap()(GetBoard().GetBoardHeight() - 1, 0).y + GetBoard().GetOffset(); }
  // A new dot on its way in, its centre above the board; null when there is none.
  const Cell* DotAboveTheBoard() const {
    const Board& b = GetBoard();
    for (int x = 0; x < b.GetBoardWidth(); ++x)
      for (int y = 0; y < b.GetBoardHeight(); ++y)
        if (const Cell* c = b.GetCell(x, y);
            c && c->GetCellStatus() != CellStatus::Fly && c->GetNode().GetWorldPosition().y > BoardTop() + 0.1f)
          return c;
    return nullptr;
  }
  static Rgba8 PixelAt(const Texture& frame, Vec3 world) {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(world);
    return frame.GetPixel(int(s.x), 1919 - int(s.y));
  }
};

TEST_F(LevelFeel, NewDotsShowOnlyOnceTheyCrossTheBoardsTopEdge) {
  StartLevel(1);
  const TexturePtr before = Shot("refill-before");
  Swipe(FindDots(true));
  ASSERT_TRUE(RunUntil([this] { return DotAboveTheBoard() != nullptr; }, 3));
  const CellRef dot(const_cast<Cell*>(DotAboveTheBoard()));
  const Vec3 at = dot->GetNode().GetWorldPosition();
  const TexturePtr during = Shot("refill-dot-above-the-board");
  ASSERT_TRUE(before && during);
  // Where the dot is, the picture shows as it was: the dot is not drawn there.
  const Rgba8 was = PixelAt(*before, at), is = PixelAt(*during, at);
  EXPECT_LT(std::abs(was.r - is.r) + std::abs(was.g - is.g) + std::abs(was.b - is.b), 12)
      << "a new dot is drawn over the picture at " << at.x << "," << at.y;
  // Once in, it shows: its place is no longer the paper behind the board.
  ASSERT_TRUE(RunUntil([this] { return BoardReady(); }, 3));
  ASSERT_TRUE(dot);
  const TexturePtr after = Shot("refill-after");
  const Rgba8 shown = PixelAt(*after, dot->GetNode().GetWorldPosition() + Vec3{0.2f * GetBoard().GetOffset(), 0, 0});
  const Rgba8 paper = Rgba8::From(Camera::Main()->GetBackgroundColor());
  EXPECT_GT(std::abs(shown.r - paper.r) + std::abs(shown.g - paper.g) + std::abs(shown.b - paper.b), 60);
}

TEST_F(LevelFeel, TheEndOfLevelFireStartsAtTheMoveCounter) {
  StartLevel(1);
  Key('n');  // the developer key wins the level; the moves left turn into end-of-level dots
  Node* fire = nullptr;
  ASSERT_TRUE(RunUntil([&] { return (fire = GetBoard().GetCellsAnchor().Find("EndFire")) != nullptr; }, 10));
  const Vec3 at = Camera::Main()->WorldToScreenPoint(fire->GetWorldPosition());
  const Vec3 counter = GUIIniter::Instance->GetLevelView().GetMoveInfoPanel().GetMoveTextPos();
  EXPECT_LT(std::hypot(at.x - counter.x, at.y - counter.y), 120)
      << "the fire starts at " << at.x << "," << at.y << ", the counter is at " << counter.x << "," << counter.y;
  Shot("end-fire-leaves-the-counter");
}

TEST_F(LevelFeel, TheGoalIntroductionTakesItsTextsAwayBeforeTheBoardShowsThrough) {
  entry->SetStartType(StartType::CheatsFrom);
  entry->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), 1);
  TaskView& intro = GUIIniter::Instance->GetTaskView();
  ASSERT_TRUE(RunUntil([&] { return intro.IsPermitToContinue(); }));
  TapAt({540, 700});
  int seeThrough = 0;
  while (intro.IsOpen() && seeThrough < 600) {
    if (intro.GetBackground().GetAlpha() < 0.95f) {
      ++seeThrough;
      for (const ui::Text* text : {&intro.GetLevelNumbersText(), &intro.GetGoalText(), &intro.GetCountMovesUnderText()})
        EXPECT_LT(text->GetAlpha(), 0.03f) << "\"" << text->GetText() << "\" shows faintly over the board";
      if (seeThrough == 6) Shot("intro-fading");
    }
    Frames(1);
  }
  EXPECT_GT(seeThrough, 3) << "the card does not fade";
}

}  // namespace
