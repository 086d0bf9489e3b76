/*
 * Starts and stops routines on behalf of one owner while holding only weak references: the task
 * list in Routines.cpp owns the tasks.
 */
#include "engine/RoutineRunner.h"

#include <algorithm>

#include "engine/Routines.h"

namespace hl {

bool RoutineHandle::IsRunning() const {
  auto t = task_.lock();
  return t && !t->ended;
}

RoutineRunner::~RoutineRunner() { StopAll(); }

RoutineHandle RoutineRunner::Start(Routine routine) {
  std::erase_if(tasks_, [](const auto& w) {
    auto t = w.lock();
    return !t || t->ended;
  });
  auto t = Routines::Start(this, std::move(routine));
  if (!t->ended) tasks_.push_back(t);
  return RoutineHandle(t);
}

void RoutineRunner::Stop(const RoutineHandle& handle) {
  auto t = handle.task_.lock();
  if (t && t->runner == this) Routines::Stop(*t);
}

void RoutineRunner::StopAll() {
  // Moved out first, because destroying a routine runs the destructors of its locals, and those
  // may call back into this runner.
  auto tasks = std::move(tasks_);
  tasks_.clear();
  keyed_.clear();
  for (auto& w : tasks)
    if (auto t = w.lock()) {
      // A routine that stops its own runner is destroyed only at its next wait, so its task must
      // not keep this pointer.
      t->runner = nullptr;
      Routines::Stop(*t);
    }
}

RoutineHandle RoutineRunner::Start(const std::string& key, Routine routine) {
  Stop(key);
  RoutineHandle h = Start(std::move(routine));
  keyed_[key] = h;
  return h;
}

void RoutineRunner::Stop(std::string_view key) {
  auto it = keyed_.find(key);
  if (it == keyed_.end()) return;
  RoutineHandle h = it->second;
  keyed_.erase(it);
  Stop(h);
}

int RoutineRunner::Count() const {
  return int(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& w) {
    auto t = w.lock();
    return t && !t->ended;
  }));
}

}  // namespace hl
