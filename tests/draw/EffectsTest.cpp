/*
 * Steps small scenes through simulated time to check keyed clips and a one-shot particle burst.
 * Both tests reset the shared clock, put the component on a node, advance in 0.1 second frames and
 * read back what changed.
 */
#include <gtest/gtest.h>

#include "engine/Animator.h"
#include "engine/ParticleBurst.h"
#include "engine/Scene.h"
#include "engine/SpriteRenderer.h"
#include "engine/Time.h"

using namespace hl;

namespace {

// Time moves first so that the update sees this frame's step; destroyed nodes are flushed last,
// after the components have run.
void Frames(Scene& scene, int n, float dt = 0.1f) {
  for (int i = 0; i < n; ++i) {
    Time::BeginFrame(dt);
    scene.UpdateComponents();
    scene.FlushDestroyed();
  }
}

}  // namespace

TEST(Animator, TriggersPlayTheirClipAndHoldItsEnd) {
  Time::Reset();
  Scene scene;
  Node& slot = scene.Root().CreateChild("slot");
  auto& sprite = slot.AddComponent<SpriteRenderer>();
  auto& anim = slot.AddComponent<Animator>();
  auto tint = [](Node& n, Color c) { n.GetComponent<SpriteRenderer>()->SetColor(c); };
  anim.AddClip("Complete", {1.0f, false, {ScaleTrack({{0, {1, 1, 1}}, {0.5f, {1.4f, 1.4f, 1}}, {1, {1, 1, 1}}}),
                                          ColorTrack(tint, {{0, Color::White()}, {1, {0.5f, 1, 0.5f, 1}}})}});
  anim.AddClip("SetComplete", {0, false, {ColorTrack(tint, {{0, {0.5f, 1, 0.5f, 1}}})}});

  anim.SetTrigger("Unknown");  // no such clip: nothing plays
  EXPECT_FALSE(anim.IsPlaying());
  anim.SetTrigger("Complete");
  // Five frames make 0.5 s of a 1 s clip, so red is midway between 1 and 0.5: 0.75.
  Frames(scene, 5);  // half way: the scale peaks
  EXPECT_NEAR(slot.GetLocalScale().x, 1.4f, 1e-4f);
  EXPECT_NEAR(sprite.GetColor().r, 0.75f, 1e-4f);
  Frames(scene, 10);
  EXPECT_FALSE(anim.IsPlaying());
  EXPECT_NEAR(slot.GetLocalScale().x, 1, 1e-4f);
  EXPECT_NEAR(sprite.GetColor().r, 0.5f, 1e-4f);  // the last frame holds

  // A zero-length clip jumps to its end at once; speed scales clip time.
  sprite.SetColor(Color::White());
  anim.SetTrigger("SetComplete");
  EXPECT_NEAR(sprite.GetColor().r, 0.5f, 1e-4f);
  anim.SetSpeed(0.5f);
  anim.SetTrigger("Complete");
  // At half speed 0.5 s is 0.25 s of clip time, midway between the first two scale keys: 1.2.
  Frames(scene, 5);
  EXPECT_NEAR(slot.GetLocalScale().x, 1.2f, 1e-4f);
}

TEST(ParticleBurst, BurstsOnceInItsStartColourAndCleansUp) {
  Time::Reset();
  Scene scene;
  Node& fx = scene.Root().CreateChild("confetti");
  fx.SetLocalPosition({1, 2, 0});
  ParticleSettings settings;
  settings.count = 25;
  settings.lifetime = 1;
  settings.destroyWhenDone = true;
  auto& burst = fx.AddComponent<ParticleBurst>(settings);
  burst.SetStartColor({1, 0, 0, 1});
  // Taken while the node lives, so it can tell at the end that the node is gone.
  const NodeRef ref = fx.Ref();
  Frames(scene, 1);
  EXPECT_EQ(burst.GetParticleCount(), 25u);
  DrawList list;
  // Each particle is a quad: 25 * 4 = 100 vertices.
  burst.Submit(list, {});
  ASSERT_EQ(list.Vertices().size(), 100u);
  EXPECT_EQ(list.Vertices()[0].color.r, 255);
  EXPECT_EQ(list.Vertices()[0].color.g, 0);
  Frames(scene, 12);  // past the longest life
  EXPECT_FALSE(ref);
}
