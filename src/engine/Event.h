#pragma once
// A multicast action: listeners add themselves and remove themselves by the
// id they got. Invoke calls the listeners of the moment, in the order they
// were added; a listener may add or remove listeners while it runs.
#include <functional>
#include <utility>
#include <vector>

namespace hl {

template <class... Args>
class Event {
 public:
  using Id = unsigned;

  Id Add(std::function<void(Args...)> fn) {
    listeners_.emplace_back(++lastId_, std::move(fn));
    return lastId_;
  }
  void Remove(Id id) { std::erase_if(listeners_, [id](const auto& l) { return l.first == id; }); }
  bool Empty() const { return listeners_.empty(); }

  void Invoke(Args... args) const {
    const auto now = listeners_;  // a copy: listeners may change the list
    for (const auto& l : now)
      if (l.second) l.second(args...);
  }

 private:
  std::vector<std::pair<Id, std::function<void(Args...)>>> listeners_;
  Id lastId_ = 0;
};

}  // namespace hl
