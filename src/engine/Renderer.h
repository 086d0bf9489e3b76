#pragma once
// Base of everything that draws. The drawing pass asks each enabled renderer
// on an active node for its triangles. World renderers are ordered by render
// queue, then sorting order, then distance (farther first, so a smaller z is
// drawn later, on top), then scene order; UI graphics by scene order.
#include "engine/DrawList.h"
#include "engine/Node.h"

namespace hl {

class Renderer : public Component {
 public:
  static constexpr int kDefaultQueue = 3000;

  // Show / hide without touching the node.
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  int GetSortingOrder() const { return sortingOrder_; }
  void SetSortingOrder(int order) { sortingOrder_ = order; }
  virtual int GetRenderQueue() const { return kDefaultQueue; }

  // Adds this renderer's triangles, mapped through view into target pixels.
  virtual void Submit(DrawList& out, const ViewTransform& view) = 0;

 private:
  bool enabled_ = true;
  int sortingOrder_ = 0;
};

}  // namespace hl
