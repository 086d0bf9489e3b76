#pragma once
// Scene nodes: a transform, a name, an active flag, children and components.
// A parent owns its children; a node dies with its parent. Anything that must
// outlive a node (a tween, a routine, a callback) holds a NodeRef, never a
// raw pointer, and finds out whether the node is still there.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "engine/Transform.h"
#include "engine/Types.h"

namespace hl {

class Node;

// Base of everything attached to a node (renderers, game components).
class Component {
 public:
  virtual ~Component() = default;
  Node& GetNode() const { return *node_; }
  // Called once per frame while the node is active in the hierarchy; only for
  // components that say they want it.
  virtual void Update() {}
  virtual bool WantsUpdate() const { return false; }

 private:
  friend class Node;
  Node* node_ = nullptr;
};

// A weak handle: empty once the node is destroyed.
class NodeRef {
 public:
  NodeRef() = default;
  Node* Get() const { return life_.expired() ? nullptr : *life_.lock(); }
  explicit operator bool() const { return !life_.expired(); }
  Node* operator->() const { return Get(); }
  friend bool operator==(const NodeRef& a, const NodeRef& b) { return a.Get() == b.Get(); }

 private:
  friend class Node;
  explicit NodeRef(std::weak_ptr<Node*> life) : life_(std::move(life)) {}
  std::weak_ptr<Node*> life_;
};

class Node {
 public:
  explicit Node(std::string name = {});
  ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  const std::string& GetName() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  NodeRef Ref() const { return NodeRef(life_); }

  // Hierarchy.
  Node* GetParent() const { return parent_; }
  const std::vector<std::unique_ptr<Node>>& GetChildren() const { return children_; }
  size_t GetChildCount() const { return children_.size(); }
  Node* GetChild(size_t i) const { return children_[i].get(); }
  Node& CreateChild(std::string name = {});
  // Moves this node under another parent (nullptr is refused); keeps the world
  // position, rotation and scale when keepWorld is set.
  void SetParent(Node& newParent, bool keepWorld = false);
  // A direct child by name, or a path "a/b/c"; nullptr when missing.
  Node* Find(std::string_view path) const;

  // Active flag.
  bool IsActiveSelf() const { return active_; }
  bool IsActiveInHierarchy() const;
  void SetActive(bool active) { active_ = active; }

  // Transform (local to the parent). Rotation is Euler degrees.
  Vec3 GetLocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vec3 p) { localPosition_ = p; }
  Vec3 GetLocalEuler() const { return localEuler_; }
  void SetLocalEuler(Vec3 e) { localEuler_ = e; }
  Vec3 GetLocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s) { localScale_ = s; }
  Mat34 GetLocalMatrix() const { return Mat34::TRS(localPosition_, localEuler_, localScale_); }
  Mat34 GetWorldMatrix() const;
  Vec3 GetWorldPosition() const;
  void SetWorldPosition(Vec3 p);
  // Product of the scales up the hierarchy (ignores rotation, as shakes and sizes want).
  Vec3 GetLossyScale() const;

  // Components.
  template <class T, class... Args>
  T& AddComponent(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    Attach(std::move(owned));
    return ref;
  }
  // The first component that is a T. Remembered until the node's components
  // change: the screens ask every node for the same few types every frame.
  template <class T>
  T* GetComponent() const {
    const std::type_info* type = &typeid(T);
    for (const Found& f : found_)
      if (f.type == type) return static_cast<T*>(f.component);
    T* first = nullptr;
    for (auto& c : components_)
      if ((first = dynamic_cast<T*>(c.get()))) break;
    found_.push_back({type, first});
    return first;
  }
  template <class T>
  T* GetComponentInChildren() const {
    if (auto* t = GetComponent<T>()) return t;
    for (auto& ch : children_)
      if (auto* t = ch->GetComponentInChildren<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& GetComponents() const { return components_; }
  // Destroys the component at once; false when it is not on this node.
  bool RemoveComponent(Component* component);
  template <class T>
  bool RemoveComponent() {
    return RemoveComponent(GetComponent<T>());
  }

  // Destruction: Destroy waits for the end of the frame, DestroyImmediate does
  // not. Either way the node and its children are gone together.
  void Destroy();
  void DestroyImmediate();
  bool IsDestroyPending() const { return destroyPending_; }
  void DestroyChildren();

  // Walks this node and every descendant, depth first, parents first.
  void Visit(const std::function<void(Node&)>& fn);

 private:
  void Attach(std::unique_ptr<Component> c);
  std::unique_ptr<Node> DetachFromParent();

  std::string name_;
  Node* parent_ = nullptr;
  std::vector<std::unique_ptr<Node>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  struct Found {
    const std::type_info* type;
    void* component;  // as that type, or nullptr: the node has none
  };
  mutable std::vector<Found> found_;
  Vec3 localPosition_;
  Vec3 localEuler_;
  Vec3 localScale_{1, 1, 1};
  bool active_ = true;
  bool destroyPending_ = false;
  std::shared_ptr<Node*> life_;
};

// A template builds a node tree under a parent and returns its root.
using NodeTemplate = std::function<Node&(Node& parent)>;

}  // namespace hl
