#pragma once
// The kind of a level's goal; it picks the goal's icon.
#include <cstdint>

namespace hl {

enum class ColorType : int32_t { Simple = 0, Anchor = 1, Water = 2, Glass = 3 };

}  // namespace hl
