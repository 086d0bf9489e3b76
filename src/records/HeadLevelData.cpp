/*
 * Builds a group's level records and finds them by level number or by position; a change to a
 * number the group lacks is silently dropped.
 */
#include "records/HeadLevelData.h"

namespace hl {

HeadLevelData::HeadLevelData(int headLEvelNum, int countSimpleLevel, int firstSimpleLevelNum)
    : _headLevelNum(headLEvelNum) {
  // A first number of 5 and a count of 3 give levels 5, 6 and 7, at positions 0, 1 and 2.
  for (int i = 0; i < countSimpleLevel; ++i) _simpleLevelDatas.emplace_back(firstSimpleLevelNum + i, 0, false);
}

SimpleLevelData* HeadLevelData::GetSimpleLevelData(int levelNum) {
  for (SimpleLevelData& level : _simpleLevelDatas)
    if (level.GetLEvelNum() == levelNum) return &level;
  return nullptr;
}

SimpleLevelData* HeadLevelData::GetSimpleLevelDataById(int id) {
  if (id < 0 || size_t(id) >= _simpleLevelDatas.size()) return nullptr;
  return &_simpleLevelDatas[size_t(id)];
}

void HeadLevelData::ChangeSimpleLevelData(int levelNum, int countStar, bool complete) {
  if (SimpleLevelData* level = GetSimpleLevelData(levelNum)) level->ChangeData(countStar, complete);
}

void HeadLevelData::Print() const {
  for (const SimpleLevelData& level : _simpleLevelDatas) level.Print();
}

}  // namespace hl
