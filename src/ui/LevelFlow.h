#pragma once
// What the end-of-level views ask of the level flow. The level flow fills it
// in when the game is put together; an empty entry does nothing.
#include <functional>

namespace hl {

struct LevelFlow {
  std::function<void()> ClearGame;     // the board cleared
  std::function<void()> NextLevel;     // on to the next level
  std::function<void()> ReplayLevel;   // the lost level again, counted as a loss
  std::function<void()> ContinueGame;  // ten more moves and back to the level

  void Call(std::function<void()> LevelFlow::*step) const {
    if (this->*step) (this->*step)();
  }
};

}  // namespace hl
