#pragma once
// How many levels were ever started on this device; stored in "LEVELCOUNT.dat".
#include <string_view>

namespace hl {

struct CountGame {
  static constexpr std::string_view kNrbfClass = "CountGame";

  int LevelCount = 0;

  static void NrbfMembers(auto& self, auto& v) { v("LevelCount", self.LevelCount); }
};

}  // namespace hl
