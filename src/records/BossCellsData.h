#pragma once
// Colour-boss cells of a level. The board places none of them yet; the list is
// kept so levels authored with bosses load unchanged.
#include <vector>

#include "engine/Types.h"

namespace hl {

struct BossCellData {
  GridPos BossCellPos;
  int BossCellPower = 0;  // the count shown on the boss
};

struct BossCellsData {
  std::vector<BossCellData> BossCellDatas;
};

}  // namespace hl
