#pragma once
// One colour of a pixel picture and the pixels that carry it
// (x = column from the left, y = row from the bottom).
#include <vector>

#include "engine/Types.h"

namespace hl {

struct ColorGroup {
  ::hl::Color Color;
  std::vector<GridPos> Coordinates;

  ColorGroup() = default;
  ColorGroup(::hl::Color color, GridPos colorCoordinate) : Color(color), Coordinates{colorCoordinate} {}

  int Count() const { return int(Coordinates.size()); }
  // Appends the other group's pixels, in order.
  void MergeColorGroup(const ColorGroup& colorGroup) {
    Coordinates.insert(Coordinates.end(), colorGroup.Coordinates.begin(), colorGroup.Coordinates.end());
  }
  // Groups are the same group when their colours match; pixels are not compared.
  bool Equals(const ColorGroup& other) const { return Color.Same(other.Color); }
  static ColorGroup Copy(const ColorGroup& colorGroup) { return colorGroup; }
};

}  // namespace hl
