#pragma once
// Timed input read from text: a hand-written script or a recorded run. One
// command a line; '#' starts a comment:
//   seed N              the run's seed
//   dt SECONDS          the fixed step
//   STAMP COMMAND       STAMP is seconds since the start ("1.5") or a frame ("f90")
// Commands: down X Y, move X Y, up X Y (pointer, in pixels of a 1080 x 1920
// screen, origin bottom-left, y up), down2 X Y and up2 X Y (the secondary
// button, for the authoring tools), key NAME, scroll DX DY, end (stops the
// run), kill (the process dies at once, by SIGKILL), and after a frame stamp
// only: dt SECONDS (the step from that frame on).
// Commands play in file order, each once its stamp is reached.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Input.h"

namespace hl {

class Script {
 public:
  // Script coordinates are pixels of this screen, whatever the real one is.
  static constexpr Vec2 kReference{1080, 1920};
  // What a run can mean: steps from a tenth of a millisecond to a second,
  // stamps within a day or a hundred million frames, pointers within a
  // hundred screens of the reference one. Beyond, a run never ends or a
  // position overflows the pixel grid.
  static constexpr float kMinStep = 0.0001f, kMaxStep = 1.0f;
  static constexpr double kMaxSeconds = 86400;
  static constexpr uint64_t kMaxFrame = 100'000'000;
  static constexpr float kMaxCoordinate = 100 * 1920;
  // Through one scale factor a side, so that 1080 x 1920 (headless) maps exactly.
  static Vec2 ToScreen(Vec2 script, Vec2 screen) {
    return {script.x * (screen.x / kReference.x), script.y * (screen.y / kReference.y)};
  }
  static Vec2 FromScreen(Vec2 pixels, Vec2 screen) {
    return {pixels.x / (screen.x / kReference.x), pixels.y / (screen.y / kReference.y)};
  }

  struct Command {
    double time = -1;    // seconds since the start; -1 when stamped by frame
    uint64_t frame = 0;  // when stamped by frame
    bool end = false;    // the run stops at this stamp
    bool kill = false;   // the process dies at this stamp
    InputEvent event;    // pointer positions in reference pixels
  };

  // nullopt and "line N: why" in error when the text is not a script.
  static std::optional<Script> Parse(std::string_view text, std::string& error);
  static std::optional<Script> Load(const std::string& path, std::string& error);

  std::optional<uint64_t> GetSeed() const { return seed_; }
  std::optional<float> GetStep() const { return step_; }
  const std::vector<Command>& GetCommands() const { return commands_; }

  // The step of a frame: the last frame-stamped dt at or before it, else fallback.
  float StepAt(uint64_t frame, float fallback) const;
  // Appends the events due by this frame, in pixels of the given screen.
  // Returns false once the run should stop after this frame.
  bool Feed(uint64_t frame, double timeSinceStart, Vec2 screen, std::vector<InputEvent>& out);
  // Nothing left to play.
  bool Done() const { return next_ >= commands_.size(); }

 private:
  std::optional<uint64_t> seed_;
  std::optional<float> step_;
  std::vector<Command> commands_;
  std::vector<std::pair<uint64_t, float>> steps_;  // (from frame, step), ascending
  size_t next_ = 0;
};

}  // namespace hl
