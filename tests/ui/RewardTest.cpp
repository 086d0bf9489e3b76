// The end of a won level as the player meets it: "Level complete!" at once,
// a tap anywhere goes straight on to the win view, which shows the picture
// just painted; a finished picture is first shown whole.
#include "GameFixture.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "paint/ScreenComponent.h"
#include "ui/WinView.h"

using namespace hl;
using namespace hl::test;

namespace {

class Reward : public GameFixture {
 protected:
  WinView& Win() const { return GUIIniter::Instance->GetWinView(); }
  // The developer key counts the picture as done; a tap goes on.
  void WinWithTheKeyAndTap() {
    Key('n');
    Frames(20);
    TapAt({900, 300});
  }
};

TEST_F(Reward, ATapOnceThePictureIsDoneGoesStraightToTheWinView) {
  StartLevel(1);
  Key('n');
  EXPECT_EQ(Hud()["banner"], "Level complete!");
  Frames(20);
  Shot("level-complete");
  TapAt({900, 300});
  ASSERT_TRUE(RunUntil([] { return GameScene::CurrentView() == "win"; }, 0.5f));
  EXPECT_GT(Win().GetPoints(), 450 + 100 * 15) << "the moves left still count";
  EXPECT_EQ(Win().GetStarsCount(), 3);
}

TEST_F(Reward, TheWinViewShowsThePictureJustPaintedAndNamesTheLevelAsTheLevelScreenDoes) {
  StartLevel(1);
  const std::string label = Hud()["label"];
  WinWithTheKeyAndTap();
  ASSERT_TRUE(RunUntil([] { return GameScene::CurrentView() == "win"; }, 0.5f));
  EXPECT_FALSE(Win().IsShowingWholePicture()) << "a level that does not finish its picture";
  EXPECT_EQ(Win().GetLevelNumberText().GetText(), label);
  const SpritePtr& shown = Win().GetPicture().GetSprite();
  ASSERT_TRUE(shown) << "no picture on the win view";
  EXPECT_EQ(shown, ScreenComponent::Instance->GetLastShot());
  EXPECT_GT(shown->texture->Width(), 500);  // the picture area of a 1080-wide screen
  Frames(90);
  Shot("win-view");
}

TEST_F(Reward, AFinishedPictureShowsWholeBeforeTheWinViewUntilATap) {
  StartLevel(3);  // the last level of the first picture
  WinWithTheKeyAndTap();
  ASSERT_TRUE(RunUntil([] { return GameScene::CurrentView() == "win"; }, 0.5f));
  EXPECT_TRUE(Win().IsShowingWholePicture());
  EXPECT_EQ(Hud()["banner"], "Picture complete!");
  Frames(30);
  Shot("picture-complete");
  EXPECT_EQ(Win().GetPointsValueText().GetText(), "0") << "the count waits behind the picture";
  TapAt({540, 960});
  EXPECT_FALSE(Win().IsShowingWholePicture());
  Frames(90);
  EXPECT_NE(Win().GetPointsValueText().GetText(), "0");
  // Left alone, it gives way by itself.
  StartLevel(3);
  WinWithTheKeyAndTap();
  ASSERT_TRUE(RunUntil([this] { return GameScene::CurrentView() == "win" && Win().IsShowingWholePicture(); }, 0.5f));
  EXPECT_TRUE(RunUntil([this] { return !Win().IsShowingWholePicture(); }, WinView::kShowcaseSeconds + 0.1f));
}

}  // namespace
