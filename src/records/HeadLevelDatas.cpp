/*
 * Looks up group records by a linear search on group number, creating one on demand in the longer
 * overload.
 */
#include "records/HeadLevelDatas.h"

#include "engine/Log.h"

namespace hl {

HeadLevelData& HeadLevelDatas::GetHeadLevelData(int headLevelNum, int countSimpleLevel, int firstSimpleLevelNum) {
  // An existing record is returned as it stands; the count and first number matter only when a
  // record is made.
  if (HeadLevelData* group = GetHeadLevelData(headLevelNum)) return *group;
  return _headLevelDatas.emplace_back(headLevelNum, countSimpleLevel, firstSimpleLevelNum);
}

HeadLevelData* HeadLevelDatas::GetHeadLevelData(int headLevelNum) {
  for (HeadLevelData& group : _headLevelDatas)
    if (group.GetHeadLevelNum() == headLevelNum) return &group;
  return nullptr;
}

void HeadLevelDatas::Print() const {
  HL_LOG(Debug, "CurrentHeadLevel = " << CurrentHeadLevel << " CurrentSimpleLevel " << CurrentSimpleLevel);
  for (const HeadLevelData& group : _headLevelDatas) group.Print();
}

}  // namespace hl
