#pragma once
// The one scene: a root node, the per-frame component updates and the
// end-of-frame destruction queue.
#include <vector>

#include "engine/Node.h"

namespace hl {

class Scene {
 public:
  Scene();
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  // The scene being run; nodes created while it lives belong to it.
  static Scene* Current() { return current_; }

  Node& Root() { return *root_; }

  // Update() of every component that wants it and is active in the hierarchy.
  // Components added during the pass get their first call next frame.
  void UpdateComponents();
  // Destroys every node whose Destroy() was called this frame.
  void FlushDestroyed();

 private:
  friend class Node;
  void QueueDestroy(Node& node);
  void Register(Component* c);
  void Unregister(Component* c);

  static Scene* current_;
  std::unique_ptr<Node> root_;
  std::vector<Component*> updating_;
  std::vector<NodeRef> destroyQueue_;
  bool inUpdate_ = false;
};

}  // namespace hl
