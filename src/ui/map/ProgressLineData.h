#pragma once
// Where one group's stretch of the progress line runs, in map units (the
// reference screen's pixels) from the bottom middle of the group's item: a
// vertical from the bottom up to ShiftVertH + VertH at VertX, then the
// connector at HorizY over to the next group's vertical, HorizW away.
#include "engine/LazySprite.h"

namespace hl {

struct ProgressLineData {
  float VertH = 0;
  float VertX = 0;
  float ShiftVertH = 0;
  float HorizY = 0;
  float HorizW = 0;
  LazySprite BlackWhiteSprite;
};

}  // namespace hl
