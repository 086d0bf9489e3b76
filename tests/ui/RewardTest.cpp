// The end of a won level as the player meets it: "Level complete!" at once,
// and a tap anywhere goes straight on to the win view.
#include "GameFixture.h"

#include "ui/WinView.h"

using namespace hl;
using namespace hl::test;

namespace {

using Reward = GameFixture;

TEST_F(Reward, ATapOnceThePictureIsDoneGoesStraightToTheWinView) {
  StartLevel(1);
  Key('n');  // the developer key: the picture counts as done
  EXPECT_EQ(Hud()["banner"], "Level complete!");
  Frames(20);
  Shot("level-complete");
  TapAt({900, 300});
  ASSERT_TRUE(RunUntil([] { return GameScene::CurrentView() == "win"; }, 0.5f));
  const WinView& win = GUIIniter::Instance->GetWinView();
  EXPECT_GT(win.GetPoints(), 450 + 100 * 15) << "the moves left still count";
  EXPECT_EQ(win.GetStarsCount(), 3);
}

}  // namespace
