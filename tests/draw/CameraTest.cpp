/*
 * Checks that an orthographic camera maps pixels to world points and back, and that the safe area
 * follows the screen size. The size is set through static calls, before each camera converts
 * anything.
 */
#include <gtest/gtest.h>

#include "DrawFixtures.h"

using namespace hl;

TEST(Camera, ScreenAndWorldRoundTrip) {
  struct Case {
    int w, h;
    float size;
    Vec3 eye;
  };
  const Case cases[] = {{1080, 1920, 5, {0, 0, -10}}, {540, 960, 7.5f, {2, -3, -10}}, {800, 600, 1, {-1.5f, 0.25f, -4}}};
  for (const Case& c : cases) {
    Screen::SetSize(c.w, c.h);
    test::CameraScene s(c.size, c.eye);
    const Camera& cam = *s.camera;
    // The screen's centre is the camera's axis; its top edge is size units above.
    Vec3 centre = cam.ScreenToWorldPoint({c.w / 2.0f, c.h / 2.0f, 10});
    EXPECT_NEAR(centre.x, c.eye.x, 1e-4f);
    EXPECT_NEAR(centre.y, c.eye.y, 1e-4f);
    EXPECT_NEAR(centre.z, c.eye.z + 10, 1e-4f);
    EXPECT_NEAR(cam.ScreenToWorldPoint({0, float(c.h), 0}).y, c.eye.y + c.size, 1e-4f);
    // Half the width is size times the aspect ratio: in the first case 5 * 1080 / 1920 = 2.8125,
    // so the left edge is at x = -2.8125.
    EXPECT_NEAR(cam.ScreenToWorldPoint({0, 0, 0}).x, c.eye.x - c.size * c.w / c.h, 1e-4f);
    for (Vec3 p : {Vec3{0, 0, 0}, Vec3{1.25f, -2.5f, 3}, Vec3{-4, 4, -1}}) {
      Vec3 screen = cam.WorldToScreenPoint(p);
      EXPECT_NEAR(screen.z, p.z - c.eye.z, 1e-4f);
      Vec3 back = cam.ScreenToWorldPoint(screen);
      EXPECT_NEAR(back.x, p.x, 1e-4f);
      EXPECT_NEAR(back.y, p.y, 1e-4f);
      EXPECT_NEAR(back.z, p.z, 1e-4f);
    }
  }
  // The screen size outlives this test, and the last case left it at 800 x 600.
  Screen::SetSize(1080, 1920);
}

TEST(Camera, ScreenSizeAndSafeArea) {
  Screen::SetSize(720, 1280);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 720, 1280}));  // the whole view on desktop
  Screen::SetSafeArea({0, 40, 720, 1200});
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 40, 720, 1200}));
  // Setting a new size drops the safe area set above.
  Screen::SetSize(1080, 1920);
  EXPECT_EQ(Screen::SafeArea(), (Rect{0, 0, 1080, 1920}));
}
