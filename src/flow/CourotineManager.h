#pragma once
// Timed routines kept under a name, so that starting one again replaces the
// running one (the tutorial's spawn steps use "TutorialNextSpawnStep").
#include <functional>
#include <string>
#include <string_view>

#include "engine/Node.h"
#include "engine/RoutineRunner.h"

namespace hl {

class CourotineManager : public Component {
 public:
  static inline CourotineManager* Instance = nullptr;

  CourotineManager() { Instance = this; }
  ~CourotineManager() override {
    if (Instance == this) Instance = nullptr;
  }

  // Stops the routine recorded under `key`, then starts the one `factory`
  // makes and records it under `key`.
  void StartCourotine(const std::string& key, const std::function<Routine()>& factory);
  // Stops the routine recorded under `key` and forgets the key.
  void StopCourotine(std::string_view key);

 private:
  RoutineRunner _routines;
};

}  // namespace hl
