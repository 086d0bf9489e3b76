#pragma once
// One analytics event: a name and its parameters, kept in the order they
// were added so that every report lists them the same way.
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

namespace hl {

using EventValue = std::variant<int, bool, std::string>;
using EventParametrs = std::vector<std::pair<std::string, EventValue>>;

class EventModel {
 public:
  explicit EventModel(std::string name, EventParametrs parametrs = {})
      : _name(std::move(name)), _parametrs(std::move(parametrs)) {}

  const std::string& Name() const { return _name; }
  const EventParametrs& Parametrs() const { return _parametrs; }

  // Adds a parameter only when the name is not there yet.
  void AddParametr(std::string name, EventValue value);
  // Replaces a parameter only when the name is already there.
  void ChangeParamet(std::string_view name, EventValue newValue);

 private:
  EventValue* Find(std::string_view name);

  std::string _name;
  EventParametrs _parametrs;
};

}  // namespace hl
