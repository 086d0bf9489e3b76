#pragma once
// Where the level map animates from and to after a win; stored in
// "UIPROGRESSDATA.dat".
#include <string_view>

namespace hl {

struct UIProgressData {
  static constexpr std::string_view kNrbfClass = "UIProgressData";

  int FirstLevelHeadNum = 0;  // group and level index before the last win
  int FirstLevelNum = 0;
  int SecondLevelHeadNum = 0;  // and after it
  int SecondLevelNum = 0;
  bool NeedAnim = false;
  bool LastGroupComplete = false;
  int countLevels = 0;

  static void NrbfMembers(auto& self, auto& v) {
    v("FirstLevelHeadNum", self.FirstLevelHeadNum);
    v("FirstLevelNum", self.FirstLevelNum);
    v("SecondLevelHeadNum", self.SecondLevelHeadNum);
    v("SecondLevelNum", self.SecondLevelNum);
    v("NeedAnim", self.NeedAnim);
    v("LastGroupComplete", self.LastGroupComplete);
    v("countLevels", self.countLevels);
  }
};

}  // namespace hl
