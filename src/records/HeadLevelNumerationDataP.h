#pragma once
// The level map layout: one row per level group.
#include <cstdint>
#include <vector>

namespace hl {

enum class CellDirect : int32_t { Left = 0, Right = 1 };

struct LevelNumsData {
  std::vector<int> LevelNums;  // the level numbers of the row
  int BgH = 0;
  int BgW = 0;
  int CellH = 0;
  ::hl::CellDirect CellDirect = ::hl::CellDirect::Left;  // the side the row runs to
  int ContentShift = 0;
  std::vector<int> StepLocalPositions;

  int GetStepsCount() const { return int(LevelNums.size()); }
};

struct HeadLevelNumerationDataP {
  std::vector<LevelNumsData> LevelNumsDatas;
};

}  // namespace hl
