// Level screenshots: what a shot stores, and what the next start finds.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include "engine/Camera.h"
#include "engine/Png.h"
#include "engine/Prefs.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/ui/Image.h"
#include "paint/ScreenComponent.h"
#include "save/TempFolder.h"

using namespace hl;
using namespace hl::test;

namespace {

// Tests work in one order: Mark places the two corner nodes, SetScreen asks for the shot, and
// DrawFrame serves the capture, which is when the file, its keys and the cached sprite appear.
class Screenshots : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    Store::SetAppRoot(folder.Path());
    Node& cam = scene.Root().CreateChild("Camera");
    cam.SetLocalPosition({0, 0, -10});
    // The orthographic size is half the view's height in units: 1920 / (2 * 9.6) = 100.
    cam.AddComponent<Camera>().SetOrthographicSize(9.6f);  // 100 pixels a unit, (0, 0) at the screen's centre
    leftBot = &scene.Root().CreateChild("LeftBot");
    rightTop = &scene.Root().CreateChild("RightTop");
  }
  void TearDown() override { ResetEngineState(); }  // while the scene still stands

  // Markers at screen pixels (origin bottom-left), a little inside each pixel.
  void Mark(Vec2 lb, Vec2 rt) {
    // Undoes the camera's mapping: x = 240 gives (240.25 - 540) / 100 = -2.9975 units. The quarter
    // pixel keeps float rounding on the way back from landing just under 240 and being cut to 239.
    leftBot->SetWorldPosition({(lb.x + 0.25f - 540) / 100, (lb.y + 0.25f - 960) / 100, 0});
    rightTop->SetWorldPosition({(rt.x + 0.25f - 540) / 100, (rt.y + 0.25f - 960) / 100, 0});
  }
  // The drawn frame: every pixel the same colour.
  static void DrawFrame(Rgba8 colour) {
    // The callback uses only the size asked for, not the origin, so the colours say nothing about
    // where a shot was cut; the X and Y keys cover that.
    ScreenCapture::Serve(1080, 1920, [colour](int, int, int w, int h) {
      auto t = std::make_shared<Texture>(w, h);
      t->Fill(colour);
      return t;
    });
  }
  // A restart: the component made afresh reads what the data folder holds.
  ScreenComponent& Restart() {
    // Destroyed at once, so the old component is gone before Create makes the next. References to
    // the earlier component or its buffer dangle after this, so use only the one returned.
    if (ScreenComponent::Instance) ScreenComponent::Instance->GetNode().DestroyImmediate();
    return ScreenComponent::Create(scene.Root());
  }

  // Members are destroyed in reverse order, so the folder outlives the scene and its components.
  TempFolder folder;
  Scene scene;
  Node* leftBot = nullptr;
  Node* rightTop = nullptr;
};

}  // namespace

TEST_F(Screenshots, AShotIsStoredAtHalfSizeWithItsKeysAndCachedWhole) {
  ScreenComponent& screens = ScreenComponent::Create(scene.Root());
  Mark({240, 760}, {841, 1160});  // 601 x 400 pixels
  screens.SetScreen("LevelScreen3", *leftBot, *rightTop, 3, true);
  EXPECT_FALSE(Store::App().Exists("LevelScreen3.png")) << "taken once the frame is drawn";
  DrawFrame({200, 120, 40, 255});

  TexturePtr stored = Png::Load((folder / "LevelScreen3.png").string());
  ASSERT_TRUE(stored);
  EXPECT_EQ(stored->Width(), 300);
  EXPECT_EQ(stored->Height(), 200);
  EXPECT_EQ(stored->GetPixel(150, 100), (Rgba8{200, 120, 40, 255}));
  const Prefs& prefs = Prefs::App();
  // The position keys hold full screen pixels, the size keys the stored picture's size: X stays
  // 240, while the width 601 / 2 is cut to 300.
  EXPECT_EQ(prefs.GetInt("XlevelLevelScreen3", -1), 240);
  EXPECT_EQ(prefs.GetInt("YlevelLevelScreen3", -1), 760);
  EXPECT_EQ(prefs.GetInt("WlevelLevelScreen3", -1), 300);
  EXPECT_EQ(prefs.GetInt("HlevelLevelScreen3", -1), 200);
  SpritePtr cached = screens.GetScreenBuffer().GetSprite(3);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->texture->Width(), 601) << "the run keeps the full shot";

  SpritePtr next = Restart().GetScreenBuffer().GetSprite(3);
  ASSERT_TRUE(next) << "the next start finds the shot";
  EXPECT_EQ(next->texture->Width(), 300);
  EXPECT_EQ(next->pixelsPerUnit, 100);
}

// The run keeps its latest shot whole; an earlier one is read back from its
// file while it is shown, so the cache does not grow with the groups played.
TEST_F(Screenshots, AnEarlierShotOfTheRunGoesBackToItsFile) {
  ScreenComponent& screens = ScreenComponent::Create(scene.Root());
  Mark({240, 760}, {841, 1160});
  screens.SetScreen("LevelScreen1", *leftBot, *rightTop, 1, true);
  DrawFrame({200, 120, 40, 255});
  // Passing false makes this a stage's shot: the shot after it does not push it out of the cache,
  // as happens to shot 1.
  screens.SetScreen("LevelScreenT2", *leftBot, *rightTop, 2, false);
  DrawFrame({10, 150, 90, 255});
  screens.SetScreen("LevelScreen3", *leftBot, *rightTop, 3, true);
  DrawFrame({90, 90, 200, 255});
  ScreenBuffer& buffer = screens.GetScreenBuffer();
  EXPECT_EQ(buffer.GetSprite(3)->texture->Width(), 601) << "the latest, whole";
  EXPECT_EQ(buffer.GetSprite(2)->texture->Width(), 601) << "a stage's shot is never read back, so it stays";
  const SpritePtr first = buffer.GetSprite(1);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->texture->Width(), 300) << "read back from its file";
  EXPECT_EQ(first->texture->GetPixel(10, 10), (Rgba8{200, 120, 40, 255}));
  EXPECT_EQ(buffer.GetSprite(1), first) << "one copy while it is shown";
  // The two entries are shots 2 and 3. Shot 1 was handed out without being added, and `first`
  // keeps that copy alive, which is why the repeated call above returns the same sprite.
  EXPECT_EQ(buffer.GetSpritesDictionary().size(), 2u);
}

TEST_F(Screenshots, AShotAtTheScreensLeftEdgeIsReadBack) {
  ScreenComponent& screens = ScreenComponent::Create(scene.Root());
  Mark({0, 700}, {500, 1100});
  screens.SetScreen("LevelScreen0", *leftBot, *rightTop, 0, true);
  DrawFrame({10, 150, 90, 255});
  // Zero is a valid position, so it cannot double as the sign of a missing key; the default of -1
  // tells the two apart.
  EXPECT_EQ(Prefs::App().GetInt("XlevelLevelScreen0", -1), 0);
  EXPECT_TRUE(ScreenComponent::IsStored("LevelScreen0"));
  ASSERT_TRUE(Restart().GetScreenBuffer().GetSprite(0));
}

TEST_F(Screenshots, TutorialStageShotsAreNotLoadedAtStartUp) {
  ScreenComponent& screens = ScreenComponent::Create(scene.Root());
  Mark({100, 700}, {500, 1100});
  screens.SetScreen("LevelScreenT0", *leftBot, *rightTop, 0, false);
  DrawFrame({10, 150, 90, 255});
  EXPECT_TRUE(Store::App().Exists("LevelScreenT0.png"));
  EXPECT_TRUE(screens.GetScreenBuffer().GetSprite(0)) << "cached for the rest of the run";
  // Id 0 alone does not keep a shot out: the test above finds an id 0 shot after a restart, but
  // that one was taken with true.
  EXPECT_FALSE(Restart().GetScreenBuffer().GetSprite(0));

  // A file without its keys, or keys without the file, is no shot.
  WriteFile(folder / "LevelScreen5.png", ReadFile(folder / "LevelScreenT0.png"));
  // Only one of the four keys is set, and there is no LevelScreen6.png. LevelScreen5 is the
  // opposite: a readable picture without keys.
  Prefs::App().SetInt("XlevelLevelScreen6", 10);
  ScreenComponent& again = Restart();
  EXPECT_FALSE(again.GetScreenBuffer().GetSprite(5));
  EXPECT_FALSE(again.GetScreenBuffer().GetSprite(6));
  EXPECT_TRUE(again.GetScreenBuffer().GetSpritesDictionary().empty());
}

TEST_F(Screenshots, AnImageShowsTheStoredShotOrItsOwnPicture) {
  ScreenComponent& screens = ScreenComponent::Create(scene.Root());
  Mark({100, 700}, {500, 1100});
  screens.SetScreen("LevelScreen2", *leftBot, *rightTop, -1, true);
  DrawFrame({90, 90, 200, 255});
  EXPECT_TRUE(screens.GetScreenBuffer().GetSpritesDictionary().empty()) << "id -1 is not cached";

  SpritePtr fallback = MakeSprite(std::make_shared<Texture>(2, 2));
  auto& shown = scene.Root().CreateChild("Shown").AddComponent<ui::Image>();
  auto& missing = scene.Root().CreateChild("Missing").AddComponent<ui::Image>();
  screens.GetScreen("LevelScreen2", &shown, fallback);
  screens.GetScreen("LevelScreen9", &missing, fallback);
  EXPECT_FALSE(shown.GetSprite()) << "set at the end of the frame";
  Routines::EndOfFrame();
  ASSERT_TRUE(shown.GetSprite());
  // (500 - 100) / 2 = 200, the stored half size. Nothing was cached under id -1, so the picture
  // has to come from the file.
  EXPECT_EQ(shown.GetSprite()->texture->Width(), 200);
  EXPECT_EQ(missing.GetSprite(), fallback);
}
