#pragma once
// The kind of screen the player is on, for the banner placement names.
#include <cstdint>

namespace hl {

enum class PlacementType : int32_t { Core = 0, Gallery = 1, Lose = 2, Win = 3 };

}  // namespace hl
