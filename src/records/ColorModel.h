#pragma once
// One colour entry of a level: a dot colour with its goal and paint targets, or
// the water, glass or destructible-block entry.
#include <vector>

#include "engine/Types.h"
#include "paint/LevelPointData.h"

namespace hl {

struct ColorModel {
  std::vector<LevelPointData> Positions;  // paint targets in the picture frame
  ::hl::Color Color;
  float Radius = 0;
  bool IsUse = true;  // shown as a goal; an unused ordinary colour keeps its number
  bool IsAnchor = false;
  bool IsWater = false;
  bool IsGlass = false;
  bool IsDestructibleBlock = false;
  int ColorCount = 0;

  // Targets are read-only once built, so a copy of the list holds the same points.
  static ColorModel Copy(const ColorModel& colorModel) { return colorModel; }

  // A dot colour (plain or anchor): what board codes 0 and above number.
  bool IsOrdinary() const { return !IsDestructibleBlock && !IsWater && !IsGlass; }
};

// Index into `colors` of ordinary colour number `n` (entries that are not
// ordinary are left out of the numbering); a number past the last ordinary
// colour takes the last. -1 when the level has no ordinary colour or n < 0.
int OrdinaryColorEntry(const std::vector<ColorModel>& colors, int n);
int OrdinaryColorCount(const std::vector<ColorModel>& colors);

}  // namespace hl
