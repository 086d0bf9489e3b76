/*
 * Finds a stock by searching the entries from the front; a lookup can add an entry, while a change
 * leaves an unknown type alone.
 */
#include "board/BoostsData.h"

namespace hl {

BoostData& BoostsData::GetBoostData(BoostType boostType, int defaultCount) {
  for (BoostData& data : BoostDatas)
    if (data.BoostType == boostType) return data;
  return BoostDatas.emplace_back(boostType, defaultCount);
}

void BoostsData::ChangeBoostCount(BoostType boostType, int newCount) {
  for (BoostData& data : BoostDatas) {
    if (data.BoostType == boostType) {
      data.Count = newCount;
      return;
    }
  }
}

}  // namespace hl
