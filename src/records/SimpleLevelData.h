#pragma once
// Progress of one level: its stars and whether it was ever won.
#include <string_view>

namespace hl {

class SimpleLevelData {
 public:
  static constexpr std::string_view kNrbfClass = "SimpleLevelData";

  SimpleLevelData() = default;
  SimpleLevelData(int levelNum, int countStar, bool complete)
      : _levelNum(levelNum), _countStar(countStar), _complete(complete) {}

  // The last win counts, even with fewer stars than before.
  void ChangeData(int countStar, bool complete) {
    _countStar = countStar;
    _complete = complete;
  }
  void Print() const;

  int GetLEvelNum() const { return _levelNum; }
  int GetCountStar() const { return _countStar; }
  bool IsComplete() const { return _complete; }

  static void NrbfMembers(auto& self, auto& v) {
    v("_levelNum", self._levelNum);
    v("_countStar", self._countStar);
    v("_complete", self._complete);
  }

 private:
  int _levelNum = 0;
  int _countStar = 0;
  bool _complete = false;
};

}  // namespace hl
