#pragma once
// A screen or an overlay: shown and hidden as a whole, telling its listeners
// each time it becomes visible or hidden.
#include "engine/Event.h"
#include "engine/Node.h"

namespace hl {

class BaseView : public Component {
 public:
  Event<> OnViewOpen;
  Event<> OnViewClose;

  // A view already visible stays so and raises nothing; the same for Close.
  void Open();
  void Close();
  bool IsOpen() const { return GetNode().IsActiveSelf(); }

 protected:
  // The view's own work on showing and hiding, before the listeners hear of it.
  virtual void Opened() {}
  virtual void Closed() {}
};

}  // namespace hl
