/*
 * Keeps a tree of nodes with transforms and components, and rewires it or tears it down. A parent
 * owns its children through children_ while parent_ is a plain back pointer, so moves and
 * immediate destruction both go through DetachFromParent. World values are computed on demand by
 * walking up parent_, with nothing cached. Components that want updates are registered with the
 * current Scene, and found_, the lookup cache, is cleared whenever components_ changes.
 */
#include "engine/Node.h"

#include <algorithm>
#include <cassert>

#include "engine/Scene.h"

namespace hl {

Node::Node(std::string name) : name_(std::move(name)), life_(std::make_shared<Node*>(this)) {}

Node::~Node() {
  life_.reset();  // refs see the node as gone before anything else is torn down
  children_.clear();
  if (Scene* s = Scene::Current())
    for (auto& c : components_) s->Unregister(c.get());
  found_.clear();
  components_.clear();
}

Node& Node::CreateChild(std::string name) {
  auto child = std::make_unique<Node>(std::move(name));
  child->parent_ = this;
  children_.push_back(std::move(child));
  return *children_.back();
}

std::unique_ptr<Node> Node::DetachFromParent() {
  if (!parent_) return nullptr;
  auto& siblings = parent_->children_;
  auto it = std::find_if(siblings.begin(), siblings.end(), [this](auto& p) { return p.get() == this; });
  assert(it != siblings.end());
  // Ownership leaves the slot first, so erase drops an empty pointer and not this node.
  std::unique_ptr<Node> self = std::move(*it);
  siblings.erase(it);
  parent_ = nullptr;
  return self;
}

void Node::SetParent(Node& newParent, bool keepWorld) {
  if (&newParent == parent_ || &newParent == this) return;
  for (Node* p = &newParent; p; p = p->parent_)
    if (p == this) return;  // would make a cycle
  // Read before the detach, since both walk the old parent chain.
  Mat34 world = GetWorldMatrix();
  Vec3 worldScale = GetLossyScale();
  auto self = DetachFromParent();
  if (!self) return;  // the root has no parent to leave
  parent_ = &newParent;
  newParent.children_.push_back(std::move(self));
  if (keepWorld) {
    localPosition_ = newParent.GetWorldMatrix().Inverse().MultiplyPoint(world.t);
    Vec3 ps = newParent.GetLossyScale();
    // World scale 6 under a parent of 2 gives local 3. A zero parent axis gives 0 instead of a
    // division by zero.
    localScale_ = {ps.x ? worldScale.x / ps.x : 0, ps.y ? worldScale.y / ps.y : 0, ps.z ? worldScale.z / ps.z : 0};
  }
}

// An empty path yields this node. Only the first child of a given name is followed, with no
// backtracking to a later twin.
Node* Node::Find(std::string_view path) const {
  const Node* cur = this;
  while (!path.empty()) {
    size_t slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    const Node* next = nullptr;
    for (auto& c : cur->children_)
      if (c->name_ == part) { next = c.get(); break; }
    if (!next) return nullptr;
    cur = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Node*>(cur);
}

bool Node::IsActiveInHierarchy() const {
  for (const Node* n = this; n; n = n->parent_)
    if (!n->active_) return false;
  return true;
}

Mat34 Node::GetWorldMatrix() const {
  Mat34 m = GetLocalMatrix();
  for (const Node* p = parent_; p; p = p->parent_) m = p->GetLocalMatrix() * m;
  return m;
}

Vec3 Node::GetWorldPosition() const {
  return parent_ ? parent_->GetWorldMatrix().MultiplyPoint(localPosition_) : localPosition_;
}

void Node::SetWorldPosition(Vec3 p) {
  localPosition_ = parent_ ? parent_->GetWorldMatrix().Inverse().MultiplyPoint(p) : p;
}

Vec3 Node::GetLossyScale() const {
  Vec3 s = localScale_;
  for (const Node* p = parent_; p; p = p->parent_) s = {s.x * p->localScale_.x, s.y * p->localScale_.y, s.z * p->localScale_.z};
  return s;
}

void Node::Attach(std::unique_ptr<Component> c) {
  c->node_ = this;
  Component* raw = c.get();
  components_.push_back(std::move(c));
  // The cache may hold a remembered nullptr for the new component's type.
  found_.clear();
  if (raw->WantsUpdate())
    if (Scene* s = Scene::Current()) s->Register(raw);
}

bool Node::RemoveComponent(Component* component) {
  auto it = std::find_if(components_.begin(), components_.end(), [&](auto& c) { return c.get() == component; });
  if (!component || it == components_.end()) return false;
  if (Scene* s = Scene::Current()) s->Unregister(component);
  std::unique_ptr<Component> doomed = std::move(*it);
  components_.erase(it);  // erased before it dies, so its destructor sees a consistent node
  found_.clear();
  return true;
}

void Node::Destroy() {
  if (destroyPending_) return;
  destroyPending_ = true;
  if (Scene* s = Scene::Current()) s->QueueDestroy(*this);
}

void Node::DestroyImmediate() {
  if (!parent_) {  // the root only clears its contents
    DestroyChildren();
    return;
  }
  // Once self is reset this object is gone, so nothing after it may touch a member.
  auto self = DetachFromParent();
  self.reset();
}

void Node::DestroyChildren() {
  // The list is emptied before any child dies, so a child's destructor finds no dying siblings
  // here.
  auto children = std::move(children_);
  children_.clear();
  children.clear();
}

void Node::Visit(const std::function<void(Node&)>& fn) {
  fn(*this);
  // An index, checked against the current size each time, lets fn add children during the walk; an
  // iterator would dangle.
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(fn);
}

}  // namespace hl
