#pragma once
// The icons of the screens, drawn once by code. White shapes are tinted where
// they are used (a goal takes its colour); details that must stay visible
// under a tint are drawn in grey, which the tint darkens.
#include <memory>

#include "engine/Texture.h"

namespace hl {

struct UiArt {
  // Goal kinds.
  SpritePtr GoalDot, GoalAnchor, GoalWater, GoalGlass;
  // The move counter: three dots joined by a chain.
  SpritePtr Moves;
  // Points, stars and a goal met.
  SpritePtr Points, Star, Check;
  // Boosts: shuffle, remove one dot, remove a colour, remove a row and a column.
  SpritePtr BoostMix, BoostOne, BoostColor, BoostLine;
  // A rewarded video (the ad badge, the ten-moves button).
  SpritePtr Video;
  // A progress bar's shape, drawn at its size on the reference screen.
  static constexpr int kBarW = 680, kBarH = 44;
  SpritePtr Bar;
  // Buttons.
  SpritePtr Restart, Back, Home, Skip, Next, Gear;

  // Made on first use, then shared.
  static const UiArt& Get();
  // Every icon afresh (from the baked art where there is some).
  static UiArt Draw();
};

}  // namespace hl
