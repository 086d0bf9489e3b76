#pragma once
// The routine passes of the frame loop. Each frame, after the component
// updates: Routines::Update() resumes the routines whose seconds, frame or
// condition have come; after drawing: Routines::EndOfFrame() resumes those
// waiting for the end of the frame. Within a pass routines resume in the
// order they were started; one started during a pass waits for the next.
#include <cstddef>
#include <memory>

#include "engine/Routine.h"

namespace hl {

class RoutineRunner;

namespace detail {
struct RoutineTask {
  RoutineRunner* runner = nullptr;
  Routine::Handle root;     // owned; empty once destroyed
  Routine::Handle current;  // the innermost routine, the one to resume
  bool running = false;     // inside resume(): cannot be destroyed now
  bool ended = false;       // finished, failed or stopped
  bool handOver = false;    // current changed at a call or a return: resume it now
};
}  // namespace detail

class Routines {
 public:
  static void Update();
  static void EndOfFrame();
  // Routines running in every runner.
  static size_t Count();

 private:
  friend class RoutineRunner;
  friend struct EndOfFrame;
  static std::shared_ptr<detail::RoutineTask> Start(RoutineRunner* runner, Routine routine);
  static void Stop(detail::RoutineTask& task);
  static uint64_t EndOfFramePass();
};

}  // namespace hl
