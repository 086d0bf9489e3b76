#pragma once
// Progress of one level group: a record per level number of the group.
#include <string_view>
#include <vector>

#include "records/SimpleLevelData.h"

namespace hl {

class HeadLevelData {
 public:
  static constexpr std::string_view kNrbfClass = "HeadLevelData";

  HeadLevelData() = default;
  // Levels firstSimpleLevelNum, firstSimpleLevelNum + 1, ...: no stars, not won.
  HeadLevelData(int headLEvelNum, int countSimpleLevel, int firstSimpleLevelNum);

  // nullptr when the group has no level of that number.
  SimpleLevelData* GetSimpleLevelData(int levelNum);
  // nullptr past the end.
  SimpleLevelData* GetSimpleLevelDataById(int id);
  void ChangeSimpleLevelData(int levelNum, int countStar, bool complete);
  void Print() const;

  const std::vector<SimpleLevelData>& GetSimpleLevelDatas() const { return _simpleLevelDatas; }
  int GetHeadLevelNum() const { return _headLevelNum; }

  static void NrbfMembers(auto& self, auto& v) {
    v("_simpleLevelDatas", self._simpleLevelDatas);
    v("_headLevelNum", self._headLevelNum);
  }

 private:
  std::vector<SimpleLevelData> _simpleLevelDatas;
  int _headLevelNum = 0;
};

}  // namespace hl
