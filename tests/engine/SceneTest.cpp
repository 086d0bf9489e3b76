/*
 * Checks the scene tree: world transforms through parents, reparenting, deferred destruction,
 * inactive branches and component lookup. Each test builds its own Scene, grows nodes under its
 * root and steps components by hand with UpdateComponents. A node passed to Destroy stays in the
 * tree and keeps updating until FlushDestroyed is called.
 */
#include <gtest/gtest.h>

#include "engine/Scene.h"

using namespace hl;

namespace {
struct Counter : Component {
  // Points at a counter owned by the test, so the count can still be read after the component has
  // been destroyed.
  int* updates;
  explicit Counter(int* u) : updates(u) {}
  bool WantsUpdate() const override { return true; }
  void Update() override { ++*updates; }
};
}  // namespace

TEST(Scene, WorldTransformFollowsParents) {
  Scene scene;
  Node& a = scene.Root().CreateChild("a");
  a.SetLocalPosition({10, 0, 0});
  a.SetLocalScale({2, 2, 1});
  a.SetLocalEuler({0, 0, 90});
  Node& b = a.CreateChild("b");
  b.SetLocalPosition({1, 0, 0});
  // Scale, then rotation, then translation: b's (1, 0, 0) doubles to (2, 0, 0), turns 90 degrees
  // to (0, 2, 0) and shifts to (10, 2, 0).
  Vec3 w = b.GetWorldPosition();
  EXPECT_NEAR(w.x, 10, 1e-5);
  EXPECT_NEAR(w.y, 2, 1e-5);
  b.SetWorldPosition({0, 0, 5});
  EXPECT_NEAR(b.GetWorldPosition().x, 0, 1e-5);
  EXPECT_NEAR(b.GetWorldPosition().z, 5, 1e-5);
  EXPECT_EQ(scene.Root().Find("a/b"), &b);
  EXPECT_EQ(scene.Root().Find("a/c"), nullptr);
}

TEST(Scene, DestroyWaitsForEndOfFrameAndRefsExpire) {
  Scene scene;
  int updates = 0;
  Node& n = scene.Root().CreateChild("n");
  n.AddComponent<Counter>(&updates);
  // The child is not destroyed by a call of its own; its ref expires because the flush takes the
  // whole subtree.
  NodeRef child = n.CreateChild("c").Ref();
  NodeRef ref = n.Ref();
  scene.UpdateComponents();
  n.Destroy();
  scene.UpdateComponents();  // still there this frame
  EXPECT_EQ(updates, 2);
  EXPECT_TRUE(ref);
  scene.FlushDestroyed();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(child);
  scene.UpdateComponents();
  EXPECT_EQ(updates, 2);
}

TEST(Scene, InactiveParentStopsUpdates) {
  Scene scene;
  int updates = 0;
  Node& p = scene.Root().CreateChild();
  p.CreateChild().AddComponent<Counter>(&updates);
  p.SetActive(false);
  scene.UpdateComponents();
  EXPECT_EQ(updates, 0);
  p.SetActive(true);
  scene.UpdateComponents();
  EXPECT_EQ(updates, 1);
}

TEST(Scene, ReparentKeepsWorldPosition) {
  Scene scene;
  Node& a = scene.Root().CreateChild("a");
  a.SetLocalPosition({5, 5, 0});
  Node& b = scene.Root().CreateChild("b");
  b.SetLocalPosition({1, 2, 3});
  b.SetParent(a, true);
  EXPECT_EQ(b.GetParent(), &a);
  EXPECT_NEAR(b.GetWorldPosition().x, 1, 1e-5);
  // The world x stays 1 under a parent at 5, so the local x becomes 1 - 5 = -4.
  EXPECT_NEAR(b.GetLocalPosition().x, -4, 1e-5);
  a.SetParent(b);  // a cycle is refused
  EXPECT_EQ(a.GetParent(), &scene.Root());
}

TEST(Scene, RemovedComponentStopsUpdating) {
  Scene scene;
  int updates = 0;
  Node& n = scene.Root().CreateChild();
  Counter& c = n.AddComponent<Counter>(&updates);
  scene.UpdateComponents();
  EXPECT_TRUE(n.RemoveComponent(&c));
  EXPECT_EQ(n.GetComponent<Counter>(), nullptr);
  EXPECT_FALSE(n.RemoveComponent<Counter>());
  scene.UpdateComponents();
  EXPECT_EQ(updates, 1);
}

namespace {
struct Shape : Component {};
struct Round : Shape {};
struct Handle {
  virtual ~Handle() = default;
};
struct Knob : Component, Handle {};
}  // namespace

// Lookups are remembered per node; adding or removing a component answers afresh.
TEST(Scene, ComponentLookupFollowsAddAndRemove) {
  Scene scene;
  Node& n = scene.Root().CreateChild();
  // Asked before anything is added, so that a remembered null would show up as a stale answer
  // after the next line.
  EXPECT_EQ(n.GetComponent<Shape>(), nullptr);
  Round& round = n.AddComponent<Round>();
  EXPECT_EQ(n.GetComponent<Shape>(), &round) << "a base finds the derived component";
  EXPECT_EQ(n.GetComponent<Round>(), &round);
  Shape& plain = n.AddComponent<Shape>();
  EXPECT_EQ(n.GetComponent<Shape>(), &round) << "the first one that is a Shape";
  Knob& knob = n.AddComponent<Knob>();
  EXPECT_EQ(n.GetComponent<Handle>(), static_cast<Handle*>(&knob)) << "an interface beside Component";
  EXPECT_TRUE(n.RemoveComponent(&round));
  EXPECT_EQ(n.GetComponent<Shape>(), &plain);
  EXPECT_EQ(n.GetComponent<Round>(), nullptr);
  EXPECT_TRUE(n.RemoveComponent(&knob));
  EXPECT_EQ(n.GetComponent<Handle>(), nullptr);
}
