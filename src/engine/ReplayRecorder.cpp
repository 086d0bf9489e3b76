/*
 * Writes a run as lines of text, most of them starting with the frame number. Open starts the file
 * with the seed, BeginFrame and Record add to it, and End writes the last frame and closes it.
 * Without an open file, the later calls do nothing.
 */
#include "engine/ReplayRecorder.h"

#include "engine/NumberText.h"
#include "engine/Script.h"

namespace hl {
namespace {
// Shortest text that reads back to the same float: a replay must not drift.
std::string Exact(float v) { return ShortestText(v); }
const char* Command(InputEvent::Type t) {
  switch (t) {
    case InputEvent::Type::PointerDown: return "down";
    case InputEvent::Type::PointerMove: return "move";
    case InputEvent::Type::PointerUp: return "up";
    case InputEvent::Type::Key: return "key";
    case InputEvent::Type::Scroll: return "scroll";
    case InputEvent::Type::SecondaryDown: return "down2";
    case InputEvent::Type::SecondaryUp: return "up2";
  }
  return "";
}
}  // namespace

bool ReplayRecorder::Open(const std::string& path, uint64_t seed, std::string& error) {
  out_.open(path, std::ios::binary | std::ios::trunc);
  if (!out_) {
    error = path + ": cannot be written";
    return false;
  }
  lastStep_ = -1;
  out_ << "# hueloop replay: play it back with --replay\nseed " << seed << '\n' << std::flush;
  return bool(out_);
}

void ReplayRecorder::BeginFrame(uint64_t frame, float step) {
  // The step is compared exactly and written only on a change: steps 0.02, 0.02, 0.01 in frames 0
  // to 2 give lines for f0 and f2. Open resets lastStep_ to -1 so that a new file gets its first
  // step.
  if (!out_.is_open() || step == lastStep_) return;
  lastStep_ = step;
  out_ << 'f' << frame << " dt " << Exact(step) << '\n';
}

void ReplayRecorder::Record(uint64_t frame, const InputEvent& e, Vec2 screen) {
  if (!out_.is_open()) return;
  out_ << 'f' << frame << ' ' << Command(e.type);
  switch (e.type) {
    case InputEvent::Type::Key: out_ << ' ' << Input::KeyName(e.key); break;
    // Scroll values are amounts, not a place on the screen, so they skip the conversion pointer
    // positions get.
    case InputEvent::Type::Scroll: out_ << ' ' << Exact(e.position.x) << ' ' << Exact(e.position.y); break;
    default: {
      Vec2 p = Script::FromScreen(e.position, screen);
      out_ << ' ' << Exact(p.x) << ' ' << Exact(p.y);
    }
  }
  out_ << '\n' << std::flush;
}

bool ReplayRecorder::End(uint64_t frame) {
  if (!out_.is_open()) return true;
  out_ << 'f' << frame << " end\n";
  out_.close();
  // Checked after the close, which writes out what is still buffered and can itself fail; an
  // earlier write error still shows here too.
  return !out_.fail();
}

}  // namespace hl

