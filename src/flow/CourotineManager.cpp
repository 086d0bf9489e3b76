#include "flow/CourotineManager.h"

namespace hl {

void CourotineManager::StartCourotine(const std::string& key, const std::function<Routine()>& factory) {
  // The old routine is gone before the factory builds the new one.
  _routines.Stop(key);
  _routines.Start(key, factory());
}

void CourotineManager::StopCourotine(std::string_view key) { _routines.Stop(key); }

}  // namespace hl
