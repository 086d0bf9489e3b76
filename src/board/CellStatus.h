#pragma once
// What a cell is and what it is doing. The values are stored by nothing, but
// the tutorial and tools compare them, so they keep their numbers.
#include <cstdint>

namespace hl {

enum class CellStatus : int32_t {
  ReadyForUse = 0,
  Used = 1,
  Block = 2,
  Fly = 3,
  Empty = 4,
  TutorBlock = 5,
  Anchor = 6,
  DestructibleBlock = 7,
  FireDot = 8,
  Universal = 9,
  EndAnchor = 10,
  EndUsed = 11,
  DestructibleBlockBot = 12,
  DestructibleBlockLeft = 13,
  DestructibleBlockTop = 14,
  DestructibleBlockRight = 15,
  BorderBlock = 16,
  ColorBoss = 17,
  ColorBossUsed = 18,
};

const char* CellStatusName(CellStatus status);

// A block that breaks when a released dot touches it (any side, or one side).
constexpr bool IsDestructible(CellStatus s) {
  return s == CellStatus::DestructibleBlock || (s >= CellStatus::DestructibleBlockBot && s <= CellStatus::DestructibleBlockRight);
}

}  // namespace hl
