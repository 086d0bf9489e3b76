// The gallery around the map: the play button, its label, and how the play
// button and the corner pictures follow the map as the player scrolls it.
#include "MapFixture.h"

#include "engine/Tween.h"
#include "engine/ui/Text.h"

namespace hl::test {

TEST_F(MapTest, PlayButtonNamesTheLevelItStarts) {
  Launch();
  const int groups = int(Map().GetHeadLevelNumerationDataP().LevelNumsDatas.size());
  const struct {
    const char* what;
    int group, level, levelNum;  // as stored
  } cases[] = {
      {"a first launch left during its tutorial", 0, 0, 0},
      {"a player in their second group", 1, 2, 7},
      {"a player past the last picture", groups, 0, 99},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    StoredProgress(c.group, c.level, c.levelNum);
    Launch();
    if (View() != "gallery") Gui().OpenGalleryView();
    const std::string label = Gallery().GetLevelNumText();
    Tap(Centre(Gallery().GetPlayButton().GetNode()));
    Seconds(0.5f);
    ASSERT_EQ(View(), "level");
    EXPECT_EQ(label, "Level " + std::to_string(flow_->GetCurrentLevelData()->GetLevelNum() + 1));
    EXPECT_EQ(flow_->GetUIProgressData().FirstLevelNum, flow_->GetHeadLevelDatas().CurrentSimpleLevel);
  }
}

TEST_F(MapTest, PlayButtonMovesDownOnceAndComesBackUp) {
  StoredProgress(0, 1, 2);
  Launch();
  Node& button = Gallery().GetPlayButton().GetNode();
  const float up = button.GetLocalPosition().y;
  const int tweens = Tweens::Count();
  Gallery().DownPlayButton();
  Gallery().DownPlayButton();
  EXPECT_EQ(Tweens::Count(), tweens + 1) << "the second call starts nothing";
  Seconds(GalleryView::kMoveTime);
  EXPECT_NEAR(button.GetLocalScale().x, GalleryView::kDownScale, 1e-4);
  EXPECT_LT(button.GetLocalPosition().y, up);
  Gallery().UpPlayButton();
  Seconds(GalleryView::kMoveTime);
  EXPECT_NEAR(button.GetLocalScale().x, 1, 1e-4);
  EXPECT_NEAR(button.GetLocalPosition().y, up, 1e-3);
}

TEST_F(MapTest, ScrollingTheMapUpMovesTheButtonAndCornerPicturesAway) {
  EightGroups();
  StoredProgress(0, 1, 2);
  Launch();
  ASSERT_TRUE(Gallery().IsPlayButtonUp()) << "the shore is on the screen";
  ASSERT_FALSE(Gallery().IsBannerActive());
  const int shown = List().GetFirstVisibleIndex();
  // A finger dragged down the screen pulls the groups above into view: 1200
  // map units, which bring group 2 (two above the player's) below the middle.
  Drag({270, 750}, {270, 150}, 12, 10);
  Seconds(1);
  EXPECT_LT(List().GetFirstVisibleIndex(), shown);
  EXPECT_FALSE(Gallery().IsPlayButtonUp());
  EXPECT_TRUE(Gallery().IsBannerActive()) << "group 2 went below the middle";
  // And back down to the shore.
  for (int i = 0; i < 4; ++i) Drag({270, 300}, {270, 900});
  Seconds(1);
  EXPECT_TRUE(Gallery().IsPlayButtonUp());
  EXPECT_FALSE(Gallery().IsBannerActive());
}

}  // namespace hl::test
