#pragma once
// A colour and how many pixels or dots carry it.
#include "engine/Types.h"

namespace hl {

class ColorData {
 public:
  ColorData() = default;
  ColorData(Color color, int colorCount) : _color(color), _colorCount(colorCount) {}
  Color GetColor() const { return _color; }
  int GetColorCount() const { return _colorCount; }

 private:
  Color _color;
  int _colorCount = 0;
};

}  // namespace hl
