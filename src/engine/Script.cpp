/*
 * Turns script text into a list of commands and plays them back as input events. Load reads a file
 * and hands its text to Parse, which gives up at the first bad line. Feed then walks the commands
 * with a cursor that only moves forward, so a parsed script plays once. Step changes go to a list
 * of their own, which StepAt searches without touching the cursor.
 */
#include "engine/Script.h"

#include <algorithm>
#include <charconv>
#include <csignal>
#include <cmath>

#include "engine/NumberText.h"
#include "engine/Store.h"

namespace hl {
namespace {

std::vector<std::string_view> Words(std::string_view line) {
  std::vector<std::string_view> words;
  size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    // Trailing blanks leave start at the end of the line; skipping them keeps empty words out, so
    // Parse may read word[0].
    if (i > start) words.push_back(line.substr(start, i - start));
  }
  return words;
}

template <class T>
bool Number(std::string_view word, T& out) {
  if constexpr (std::is_floating_point_v<T>) {
    return ParseNumber(word, out);
  } else {
    // The whole word must be the number: "12x" leaves end short of the word's end, and an unsigned
    // type refuses "-1".
    auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), out);
    return ec == std::errc() && end == word.data() + word.size();
  }
}

constexpr const char* kStepRule = "dt must be a number of seconds from 0.0001 to 1";
// A NaN fails both comparisons and is refused too.
bool ValidStep(float step) { return step >= Script::kMinStep && step <= Script::kMaxStep; }

}  // namespace

std::optional<Script> Script::Parse(std::string_view text, std::string& error) {
  Script s;
  int lineNo = 0;
  auto fail = [&](const std::string& why) {
    error = "line " + std::to_string(lineNo) + ": " + why;
    return std::nullopt;
  };
  while (!text.empty()) {
    size_t nl = text.find('\n');
    std::string_view line = text.substr(0, nl);
    text = nl == std::string_view::npos ? std::string_view{} : text.substr(nl + 1);
    ++lineNo;
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    auto w = Words(line);
    // A word starting with '#' comments out the rest of the line.
    auto comment = std::find_if(w.begin(), w.end(), [](std::string_view word) { return word[0] == '#'; });
    w.erase(comment, w.end());
    if (w.empty()) continue;

    // These settings may stand on any line, and a repeated one replaces the value before it.
    if (w[0] == "seed" || w[0] == "dt") {
      if (w.size() != 2) return fail(std::string(w[0]) + " takes one number");
      if (w[0] == "seed") {
        uint64_t seed;
        if (!Number(w[1], seed)) return fail("seed must be a whole number");
        s.seed_ = seed;
      } else {
        float step;
        if (!Number(w[1], step) || !ValidStep(step)) return fail(kStepRule);
        s.step_ = step;
      }
      continue;
    }

    Command c;
    // "f90" sets frame to 90 and leaves time at -1, the mark by which Feed tells frame stamps from
    // seconds.
    if (w[0][0] == 'f') {
      if (!Number(w[0].substr(1), c.frame) || c.frame == 0) return fail("frame stamp must be f1, f2, ...");
      if (c.frame > kMaxFrame) return fail("frame stamp beyond f" + std::to_string(kMaxFrame));
    } else if (!Number(w[0], c.time) || c.time < 0) {
      return fail("unknown command \"" + std::string(w[0]) + "\" (a stamp is seconds, or f and a frame)");
    } else if (c.time > kMaxSeconds) {
      return fail("stamp beyond " + std::to_string(int(kMaxSeconds)) + " seconds");
    }
    if (w.size() < 2) return fail("a stamp needs a command after it");
    std::string_view cmd = w[1];
    size_t args = w.size() - 2;
    auto need = [&](size_t n) { return args == n; };
    using T = InputEvent::Type;
    if (cmd == "down" || cmd == "move" || cmd == "up" || cmd == "scroll" || cmd == "down2" || cmd == "up2") {
      if (!need(2) || !Number(w[2], c.event.position.x) || !Number(w[3], c.event.position.y))
        return fail(std::string(cmd) + " takes two numbers");
      if (std::abs(c.event.position.x) > kMaxCoordinate || std::abs(c.event.position.y) > kMaxCoordinate)
        return fail(std::string(cmd) + ": a position beyond " + std::to_string(int(kMaxCoordinate)) + " pixels");
      c.event.type = cmd == "down"    ? T::PointerDown
                     : cmd == "move"  ? T::PointerMove
                     : cmd == "up"    ? T::PointerUp
                     : cmd == "down2" ? T::SecondaryDown
                     : cmd == "up2"   ? T::SecondaryUp
                                      : T::Scroll;
    } else if (cmd == "key") {
      if (!need(1) || !Input::ParseKey(w[2], c.event.key))
        return fail("key takes one key: a character or escape, return, space, tab, backspace, left, right, up, down");
      c.event.type = T::Key;
    } else if (cmd == "end") {
      if (!need(0)) return fail("end takes nothing");
      c.end = true;
    } else if (cmd == "kill") {
      if (!need(0)) return fail("kill takes nothing");
      c.kill = true;
    } else if (cmd == "dt") {
      float step;
      // StepAt looks steps up by frame alone, so a stamp in seconds has no place in its list.
      if (c.time >= 0) return fail("a step change needs a frame stamp");
      if (!need(1) || !Number(w[2], step) || !ValidStep(step)) return fail(kStepRule);
      // Strictly rising frames keep steps_ sorted for the binary search in StepAt; a second dt at
      // the same frame is refused.
      if (!s.steps_.empty() && s.steps_.back().first >= c.frame) return fail("step changes must go forward in frames");
      s.steps_.emplace_back(c.frame, step);
      // A step change is not stored as a command, so it does not hold back Done().
      continue;
    } else {
      return fail("unknown command \"" + std::string(cmd) + "\"");
    }
    s.commands_.push_back(c);
  }
  return s;
}

std::optional<Script> Script::Load(const std::string& path, std::string& error) {
  std::string why;
  const auto text = Store::ReadFile(path, Store::kMaxFileSize, why);
  if (!text) {
    error = path + ": " + (why.empty() ? "cannot be read" : why);
    return std::nullopt;
  }
  auto s = Parse(*text, error);
  if (!s) error = path + ": " + error;
  return s;
}

float Script::StepAt(uint64_t frame, float fallback) const {
  // Finds the first change after frame, so the one before it applies. With changes at 10 and 50,
  // frame 9 gets fallback, 49 the first step and 50 the second.
  auto it = std::upper_bound(steps_.begin(), steps_.end(), frame,
                             [](uint64_t f, const auto& step) { return f < step.first; });
  return it == steps_.begin() ? fallback : std::prev(it)->second;
}

bool Script::Feed(uint64_t frame, double timeSinceStart, Vec2 screen, std::vector<InputEvent>& out) {
  // Frame times are sums of float steps: forgive their rounding.
  constexpr double kSlack = 1e-6;
  while (next_ < commands_.size()) {
    const Command& c = commands_[next_];
    bool due = c.time >= 0 ? c.time <= timeSinceStart + kSlack : c.frame <= frame;
    // Later commands wait behind this one even if their stamps have passed: an "up" stamped 1 that
    // is written after a "down" stamped 2 plays at 2 seconds.
    if (!due) break;
    ++next_;
    // Nothing gets to tidy up: no save, no flush, as when the phone closes the app.
    if (c.kill) std::raise(SIGKILL);
    if (c.end) {
      // Drops whatever follows, so Done() turns true; events appended earlier in this call stay in
      // out.
      next_ = commands_.size();
      return false;
    }
    InputEvent e = c.event;
    // Keys carry no position and scroll amounts pass unscaled; a pointer at x 1080 lands at x 540
    // on a screen 540 wide.
    if (e.type != InputEvent::Type::Key && e.type != InputEvent::Type::Scroll)
      e.position = ToScreen(e.position, screen);
    out.push_back(e);
  }
  return true;
}

}  // namespace hl
