#pragma once
// What a colour goal of a level counts: dots of a plain or an anchor colour,
// water, or glass.
#include <cstdint>

namespace hl {

enum class ColorType : int32_t { Simple = 0, Anchor = 1, Water = 2, Glass = 3 };

}  // namespace hl
