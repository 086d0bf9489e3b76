#pragma once
// Writes a run as a script that plays it back exactly: the seed, the step of
// every frame (written when it changes), every input event with its frame
// number, and the frame the run ended on. Lines are flushed as they come, so
// a run that crashes still leaves its input behind.
#include <cstdint>
#include <fstream>
#include <string>

#include "engine/Input.h"

namespace hl {

class ReplayRecorder {
 public:
  bool Open(const std::string& path, uint64_t seed, std::string& error);
  bool IsOpen() const { return out_.is_open(); }
  void BeginFrame(uint64_t frame, float step);
  // Pointer positions are given in pixels of `screen` and written in script pixels.
  void Record(uint64_t frame, const InputEvent& e, Vec2 screen);
  // False when the file could not be written in full.
  bool End(uint64_t frame);

 private:
  std::ofstream out_;
  float lastStep_ = -1;
};

}  // namespace hl
