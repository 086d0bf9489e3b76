/*
 * Runs the component updates and the delayed destruction of one node tree.
 */
#include "engine/Scene.h"

#include <algorithm>

namespace hl {

Scene* Scene::current_ = nullptr;

Scene::Scene() : root_(std::make_unique<Node>("Scene")) { current_ = this; }

Scene::~Scene() {
  root_.reset();
  if (current_ == this) current_ = nullptr;
}

void Scene::UpdateComponents() {
  inUpdate_ = true;
  // Walked by index up to the starting size, since an Update() that registers components can move
  // the vector's storage.
  const size_t count = updating_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = updating_[i];
    if (c && c->GetNode().IsActiveInHierarchy()) c->Update();
  }
  inUpdate_ = false;
  std::erase(updating_, nullptr);
}

void Scene::FlushDestroyed() {
  // Destroying a node may queue more (a component's destructor can destroy others).
  while (!destroyQueue_.empty()) {
    auto queue = std::move(destroyQueue_);
    destroyQueue_.clear();
    for (auto& ref : queue)
      if (Node* n = ref.Get()) n->DestroyImmediate();
  }
}

void Scene::QueueDestroy(Node& node) { destroyQueue_.push_back(node.Ref()); }

void Scene::Register(Component* c) { updating_.push_back(c); }

void Scene::Unregister(Component* c) {
  auto it = std::find(updating_.begin(), updating_.end(), c);
  if (it == updating_.end()) return;
  // An erase would shift the next component into a slot already visited and skip its update; the
  // null is swept after the pass.
  if (inUpdate_) *it = nullptr;
  else updating_.erase(it);
}

}  // namespace hl
