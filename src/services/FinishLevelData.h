#pragma once
// The finish event of the running level, kept in "FLD.dat" while it runs so
// that a level cut short by closing the app is still reported at next start.
#include <string>
#include <string_view>

namespace hl {

struct FinishLevelData {
  static constexpr std::string_view kNrbfClass = "FinishLevelData";

  int LevelNumber = -1;  // counted from 1; -1: no level
  std::string LevelName;
  int LevelCount = 0;  // ordinal among all levels started on the device
  std::string LevelDiff;
  int LevelLoop = 0;
  int LevelRandom = 0;
  std::string LevelType;
  std::string Result;  // empty while the level runs
  int Time = 0;        // whole seconds since the level started

  static void NrbfMembers(auto& self, auto& v) {
    v("LevelNumber", self.LevelNumber);
    v("LevelName", self.LevelName);
    v("LevelCount", self.LevelCount);
    v("LevelDiff", self.LevelDiff);
    v("LevelLoop", self.LevelLoop);
    v("LevelRandom", self.LevelRandom);
    v("LevelType", self.LevelType);
    v("Result", self.Result);
    v("Time", self.Time);
  }
};

}  // namespace hl
