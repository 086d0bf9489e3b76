/*
 * Finds parameters by scanning them in order; adding and changing both start from that scan and
 * silently do nothing when their condition fails.
 */
#include "services/EventModel.h"

namespace hl {

EventValue* EventModel::Find(std::string_view name) {
  for (auto& [key, value] : _parametrs)
    if (key == name) return &value;
  return nullptr;
}

void EventModel::AddParametr(std::string name, EventValue value) {
  if (!Find(name)) _parametrs.emplace_back(std::move(name), std::move(value));
}

void EventModel::ChangeParamet(std::string_view name, EventValue newValue) {
  if (EventValue* value = Find(name)) *value = std::move(newValue);
}

}  // namespace hl
