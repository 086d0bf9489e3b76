#pragma once
// Runs the routines of one owner (a member of the component that owns them):
// when the runner dies, its routines are destroyed and never resumed.
// A started routine runs at once to its first wait; after that the routine
// passes (Routines.h) resume it. Stopping a routine from inside itself takes
// effect at its next wait.
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"

namespace hl {

class RoutineHandle {
 public:
  RoutineHandle() = default;
  // Started, not finished and not stopped.
  bool IsRunning() const;

 private:
  friend class RoutineRunner;
  explicit RoutineHandle(std::weak_ptr<detail::RoutineTask> task) : task_(std::move(task)) {}
  std::weak_ptr<detail::RoutineTask> task_;
};

class RoutineRunner {
 public:
  RoutineRunner() = default;
  ~RoutineRunner();
  RoutineRunner(const RoutineRunner&) = delete;
  RoutineRunner& operator=(const RoutineRunner&) = delete;

  RoutineHandle Start(Routine routine);
  // Stops a routine of this runner; anything else is left alone.
  void Stop(const RoutineHandle& handle);
  void StopAll();

  // Keyed: stops the routine recorded under key (if still running), then
  // starts this one and records it under key.
  RoutineHandle Start(const std::string& key, Routine routine);
  // Stops the routine recorded under key and forgets the key.
  void Stop(std::string_view key);

  // Routines of this runner still running.
  int Count() const;

 private:
  std::vector<std::weak_ptr<detail::RoutineTask>> tasks_;
  std::map<std::string, RoutineHandle, std::less<>> keyed_;
};

}  // namespace hl
