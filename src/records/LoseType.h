#pragma once
// Why a level was lost: the moves ran out, or no chain can be drawn any more.
#include <cstdint>

namespace hl {

enum class LoseType : int32_t { LimitMoves = 0, NoMoves = 1 };

}  // namespace hl
