#pragma once
// The pictures of the home screen, drawn once by code: the pen that rides
// the progress line, the level buttons' discs, the lock of a group still
// closed, the flag at the end of the path, and the scenery (a sailboat at
// the start, waves, the sun and a balloon at the top corners).
#include "engine/Texture.h"

namespace hl {

struct MapArt {
  // Upright, its nib at kPenTip of the picture's height from the bottom, in
  // the middle; a UI image puts its pivot there.
  SpritePtr Pen;
  static constexpr float kPenTip = 0.04f;
  SpritePtr LevelDisc, LevelDiscDone;
  SpritePtr Lock;
  SpritePtr Flag;  // its pole's foot at the bottom middle
  SpritePtr Boat, Wave, Sun, Balloon;

  // Made on first use, then shared.
  static const MapArt& Get();
  // Every picture afresh (from the baked art where there is some).
  static MapArt Draw();
};

}  // namespace hl
