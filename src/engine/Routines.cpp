#include "engine/Routines.h"

#include <vector>

#include "engine/Time.h"

namespace hl {
namespace {

// Fixed-step sums of float frame times fall a hair short of round waits.
constexpr double kTimeEpsilon = 1e-5;

struct State {
  std::vector<std::shared_ptr<detail::RoutineTask>> tasks;  // in start order
  uint64_t endOfFramePass = 0;
  int passDepth = 0;
};

State& S() {
  static State s;
  return s;
}

void Destroy(detail::RoutineTask& t) {
  if (!t.root) return;
  Routine::Handle root = t.root;
  t.root = t.current = {};
  t.ended = true;
  root.destroy();  // takes the routines it awaits with it
}

void Resume(detail::RoutineTask& t) {
  t.running = true;
  // A routine awaiting another, or returning to its caller, hands over here,
  // so the stack stays flat however deep the calls go.
  do {
    t.handOver = false;
    t.current.resume();
  } while (t.handOver);
  t.running = false;
  if (t.ended) Destroy(t);
}

bool Due(detail::RoutineTask& t, bool endOfFrame) {
  RoutineWait& w = t.current.promise().wait;
  if (endOfFrame) return w.kind == RoutineWait::EndOfFrame && w.mark < S().endOfFramePass;
  switch (w.kind) {
    case RoutineWait::Seconds: return Time::TimeSinceStart() + kTimeEpsilon >= w.until;
    case RoutineWait::NextFrame: return Time::FrameCount() > w.mark;
    case RoutineWait::Until: {
      t.running = true;  // the condition may stop this very routine
      bool met = w.condition();
      t.running = false;
      if (t.ended) {
        Destroy(t);
        return false;
      }
      return met;
    }
    default: return false;
  }
}

void Pass(bool endOfFrame) {
  State& s = S();
  ++s.passDepth;
  const size_t n = s.tasks.size();  // routines started during the pass wait for the next
  for (size_t i = 0; i < n; ++i) {
    std::shared_ptr<detail::RoutineTask> t = s.tasks[i];  // the list may grow meanwhile
    if (!t->root || t->running || t->ended || !Due(*t, endOfFrame)) continue;
    t->current.promise().wait = {};
    Resume(*t);
  }
  if (--s.passDepth == 0) std::erase_if(s.tasks, [](const auto& t) { return !t->root; });
}

}  // namespace

void Routines::Update() { Pass(false); }

void Routines::EndOfFrame() {
  ++S().endOfFramePass;
  Pass(true);
}

size_t Routines::Count() {
  size_t n = 0;
  for (auto& t : S().tasks) n += t->root && !t->ended;
  return n;
}

uint64_t Routines::EndOfFramePass() { return S().endOfFramePass; }

std::shared_ptr<detail::RoutineTask> Routines::Start(RoutineRunner* runner, Routine routine) {
  auto t = std::make_shared<detail::RoutineTask>();
  if (!routine.h_) {
    t->ended = true;
    return t;
  }
  t->runner = runner;
  t->root = t->current = routine.h_;
  routine.h_ = {};
  t->root.promise().task = t.get();
  S().tasks.push_back(t);
  Resume(*t);  // runs at once to its first wait
  return t;
}

void Routines::Stop(detail::RoutineTask& task) {
  if (task.ended) return;
  task.ended = true;
  if (!task.running) Destroy(task);  // else destroyed at its next wait
}

}  // namespace hl
