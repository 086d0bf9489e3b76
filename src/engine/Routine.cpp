/*
 * Suspends routines by noting in the promise what they wait for, or by naming in the shared task
 * which routine runs next. Nothing here resumes a coroutine: control returns to whoever resumed
 * it, which reads these notes.
 */
#include "engine/Routine.h"

#include <exception>

#include "engine/Log.h"
#include "engine/Routines.h"
#include "engine/Time.h"

namespace hl {

void Routine::FinalAwaiter::await_suspend(Handle h) noexcept {
  promise_type& p = h.promise();
  detail::RoutineTask* task = p.task;
  // A finished inner routine hands back to its caller; the outermost one, or one in a stopped
  // task, ends the task.
  if (p.caller && !task->ended) {
    task->current = p.caller;
    task->handOver = true;
    return;
  }
  task->ended = true;
}

void Routine::promise_type::unhandled_exception() {
  // Like any failure of the game: a diagnostic, and the routine ends.
  try {
    throw;
  } catch (const std::exception& e) {
    HL_LOG(Error, "routine failed: " << e.what());
  } catch (...) {
    HL_LOG(Error, "routine failed");
  }
  // Final suspend comes after this and sees the flag, so a failing inner routine ends its callers'
  // task too.
  if (task) task->ended = true;
}

void Routine::await_suspend(Handle caller) {
  detail::RoutineTask* task = caller.promise().task;
  if (task->ended) return;  // stopped: go no deeper
  promise_type& p = h_.promise();
  p.task = task;
  p.caller = caller;
  task->current = h_;
  task->handOver = true;
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  RoutineWait& w = h.promise().wait;
  w.kind = RoutineWait::Seconds;
  // Summed as double: from 131072 seconds on, a float moves in steps of at least 1/64 second, too
  // coarse for short waits.
  w.until = Time::TimeSinceStart() + double(seconds);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  RoutineWait& w = h.promise().wait;
  w.kind = RoutineWait::NextFrame;
  w.mark = Time::FrameCount();
}

void EndOfFrame::await_suspend(Routine::Handle h) const {
  RoutineWait& w = h.promise().wait;
  w.kind = RoutineWait::EndOfFrame;
  w.mark = Routines::EndOfFramePass();
}

void WaitUntil::await_suspend(Routine::Handle h) const {
  RoutineWait& w = h.promise().wait;
  w.kind = RoutineWait::Until;
  // The copy keeps captured references as they are, so what they refer to must last until the wait
  // is over.
  w.condition = condition;
}

}  // namespace hl
