#pragma once
// Where the game draws the cells of a small board, in reference pixels of a
// 1080 x 1920 screen (origin bottom-left), for tests that run the game itself
// and look at its screenshots.
#include "app/GameScene.h"
#include "board/AdaptiveBoardScaler.h"

namespace hl::test {

// The centre of place (x, y) of a w x h board small enough for cells of one
// world unit (at most 5 rows), centred on the board area of an uncut screen.
inline Vec2 SmallBoardCellPx(int w, int h, float x, float y) {
  const MarkerLayout m;
  const float cell = 1920 / (2 * GameScene::kCameraSize), centre = (m.bottom + 960 + m.middle) / 2;
  return {540 + (x - (w - 1) / 2.0f) * cell, centre + (y - (h - 1) / 2.0f) * cell};
}

}  // namespace hl::test
