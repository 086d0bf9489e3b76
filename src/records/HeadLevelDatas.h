#pragma once
// The player's progress over all groups and the level to play next; stored
// in "HEADLEVELDATA.dat".
#include <deque>
#include <string_view>

#include "records/HeadLevelData.h"

namespace hl {

class HeadLevelDatas {
 public:
  static constexpr std::string_view kNrbfClass = "HeadLevelDatas";

  // The group record, made (with its level records) and appended when the
  // group has none yet. The reference stays valid as groups are added.
  HeadLevelData& GetHeadLevelData(int headLevelNum, int countSimpleLevel, int firstSimpleLevelNum);
  // nullptr for a group never reached.
  HeadLevelData* GetHeadLevelData(int headLevelNum);
  void Print() const;

  const std::deque<HeadLevelData>& GetHeadLevelDatas() const { return _headLevelDatas; }

  static void NrbfMembers(auto& self, auto& v) {
    v("_headLevelDatas", self._headLevelDatas);
    v("CurrentHeadLevel", self.CurrentHeadLevel);
    v("CurrentSimpleLevel", self.CurrentSimpleLevel);
    v("CurrentLevelNum", self.CurrentLevelNum);
  }

 private:
  std::deque<HeadLevelData> _headLevelDatas;  // in the order the groups were reached

 public:
  int CurrentHeadLevel = 0;    // group of the next level to play
  int CurrentSimpleLevel = 0;  // its index among the group's level numbers
  int CurrentLevelNum = 0;     // shown number of the next level; 0 until the first win
};

}  // namespace hl
