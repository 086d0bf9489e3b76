/*
 * Drives tweens and sequences through a simulated 60 fps loop and checks values, callback frames
 * and lifetimes. Time::BeginFrame sets the step, then Tweens::Update applies it to the running
 * tweens, which write to scene nodes or call setters. Expected results come from frame arithmetic,
 * where 0.5 s is 30 frames. Many end values are compared exactly, because a finished tween has to
 * land on its target, while values on the way get a tolerance.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/Random.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

using namespace hl;

namespace {

constexpr float kDt = 1.0f / 60;

// Tweens, Time and Random are reached through static calls, so their state is not the fixture's
// own: the seed is fixed before each test, and leftover tweens are killed while the scene they
// move still exists.
class TweenTest : public hl::test::EngineTest {
 protected:
  void SetUp() override { Random::Seed(7); }
  void TearDown() override { Tweens::KillAll(); }

  // One frame of the loop: frames are numbered from 1.
  void Frame(float dt = kDt) {
    // Time has to advance first, since Update works with the step of the new frame.
    Time::BeginFrame(dt);
    Tweens::Update();
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  int FrameNo() const { return int(Time::FrameCount()); }
  float X() const { return node.GetLocalPosition().x; }

  // Must stay above node, whose initializer needs the root; members are built in the order
  // declared.
  Scene scene;
  Node& node = scene.Root().CreateChild("n");
};

TEST_F(TweenTest, StartsAfterItsDelayAndEndsExactlyOnTheLastFrame) {
  struct Case { float delay, duration; int startFrame, endFrame; };
  // A time falls on the first frame at or past it: with delay 0.07 and duration 0.5 the start is
  // 4.2 frames in, so frame 5, and the end 34.2 frames in, so frame 35. Without a delay the start
  // is frame 1.
  const Case cases[] = {
      {0, 0.5f, 1, 30}, {0.07f, 0.5f, 5, 35}, {0.5f, 0, 30, 30}, {0, 0, 1, 1}, {0.1f, 0.1f, 6, 12}, {1, 2, 60, 180},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "delay " << c.delay << " duration " << c.duration);
    // Puts the frame number back to 0, so the expected frames count from this case's own tween.
    Time::Reset();
    node.SetLocalPosition({});
    int started = -1, completed = -1, completions = 0;
    Tween t = Tweens::MoveLocal(node, {10, 0, 0}, c.duration).SetDelay(c.delay).SetEase(Ease::Linear);
    t.OnStart([&] { started = FrameNo(); }).OnComplete([&] { completed = FrameNo(), ++completions; });
    while (FrameNo() < c.endFrame - 1) Frame();
    // One frame before the end. For the case that ends on frame 1 no frame has run yet, and the
    // tween still counts as active.
    EXPECT_TRUE(t.IsActive());
    if (c.duration > 0) {
      EXPECT_LT(X(), 10);
    }
    Frame();
    EXPECT_EQ(started, c.startFrame);
    EXPECT_EQ(completed, c.endFrame);
    EXPECT_EQ(X(), 10);
    EXPECT_FALSE(t.IsActive());
    Frames(5);
    EXPECT_EQ(completions, 1);
  }
}

TEST_F(TweenTest, EveryEaseRunsFromZeroToOne) {
  // Walks the enum by value, so the eases must stay contiguous from Linear to InOutFlash for none
  // to be missed.
  for (int e = int(Ease::Linear); e <= int(Ease::InOutFlash); ++e) {
    SCOPED_TRACE(e);
    EXPECT_NEAR(EaseValue(Ease(e), 0), 0, 1e-6);
    EXPECT_NEAR(EaseValue(Ease(e), 1), 1, 1e-6);
  }
  struct Case { Ease ease; float t, value; };
  // OutQuad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and InSine at 1/3 is 1 - cos(30 degrees). Flash is 1
  // at a third, 0 at two thirds and 1 again at the end. The OutFlash point solves 1 - (1 - t)^2 =
  // 1/3, where Flash has its first peak.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},   {Ease::InQuad, 0.5f, 0.25f},     {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutCubic, 0.5f, 0.5f}, {Ease::OutBounce, 0.5f, 0.765625f}, {Ease::InSine, 1 / 3.0f, 1 - std::sqrt(3.0f) / 2},
      {Ease::OutExpo, 0.5f, 1 - 1 / 32.0f}, {Ease::Flash, 1 / 3.0f, 1},  {Ease::Flash, 0.5f, 0.5f},
      {Ease::Flash, 2 / 3.0f, 0},     {Ease::OutFlash, 1 - std::sqrt(2 / 3.0f), 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.value, 1e-5) << int(c.ease) << " at " << c.t;
  EXPECT_LT(EaseValue(Ease::InBack, 0.2f), 0);     // pulls back first
  EXPECT_GT(EaseValue(Ease::OutElastic, 0.1f), 1);  // springs past the end
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
  Tweens::MoveLocal(node, {8, 0, 0}, 1);
  Frames(30);
  // Half way OutQuad gives 0.75, and 0.75 * 8 = 6; a linear ease would give 4.
  EXPECT_NEAR(X(), 6, 1e-4);
}

TEST_F(TweenTest, LoopsRestartYoyoAndEndless) {
  int completions = 0;
  Tween restart = Tweens::MoveLocal(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3);
  restart.OnComplete([&] { ++completions; });
  Frames(45);
  EXPECT_NEAR(X(), 0.5f, 1e-4);  // half way through the second loop
  // Frame 89 of the 90 that three loops of 30 take.
  Frames(44);
  EXPECT_TRUE(restart.IsActive());
  Frame();
  EXPECT_EQ(X(), 1);
  // Completion belongs to the whole run of loops, not to each one.
  EXPECT_EQ(completions, 1);

  Time::Reset();
  node.SetLocalPosition({});
  Tween yoyo = Tweens::MoveLocal(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
  Frames(30);
  EXPECT_NEAR(X(), 1, 1e-5);
  Frames(15);
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  // The second leg ends where the first began, so a two-loop yoyo finishes at 0 and not at its
  // target.
  Frames(15);
  EXPECT_EQ(X(), 0);
  EXPECT_FALSE(yoyo.IsActive());

  node.SetLocalPosition({});
  completions = 0;
  Tween endless = Tweens::MoveLocal(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(-1);
  endless.OnComplete([&] { ++completions; });
  Frames(615);  // 10.25 s
  EXPECT_TRUE(endless.IsActive());
  EXPECT_NEAR(X(), 0.5f, 1e-3);
  // There is no last loop to reach, so completing means taking the end value of a loop.
  endless.Kill(true);
  EXPECT_EQ(X(), 1);
  EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, SequencePlaysAppendJoinInsertIntervalsAndCallbacksInTimeOrder) {
  std::vector<std::string> log;
  // Builds a tween that changes nothing and only logs. Its callbacks run after this lambda has
  // returned, so name is copied into them, while log stays a reference to the test's vector.
  auto part = [&](const char* name, float d) {
    return Tweens::To([] { return 0.0f; }, [](float) {}, 1, d)
        .OnStart([&log, this, name] { log.push_back(std::string(name) + " start " + std::to_string(FrameNo())); })
        .OnComplete([&log, this, name] { log.push_back(std::string(name) + " end " + std::to_string(FrameNo())); });
  };
  Sequence s = Tweens::NewSequence();
  // Join starts c together with b, the part appended last. Insert puts d at 0.25 s without moving
  // the append point, and the closing PrependInterval shifts every part, d included, by 0.25 s.
  // The total is 0.25 + 0.5 + 0.5 + 0.5 = 1.75 s, or 105 frames.
  s.Append(part("a", 0.5f))
      .Append(part("b", 0.5f))
      .Join(part("c", 0.25f))
      .Insert(0.25f, part("d", 0))
      .AppendInterval(0.5f)
      .AppendCallback([&] { log.push_back("call " + std::to_string(FrameNo())); })
      .PrependInterval(0.25f);
  s.OnComplete([&] { log.push_back("seq end " + std::to_string(FrameNo())); });
  Frames(200);
  // 0.25 s prepended; a 0.25-0.75 s, b and c from 0.75 s, d at 0.5 s;
  // 0.5 s of interval after b, then the callback. At 60 fps a part starts on
  // the frame its start time is reached, the frame its predecessor ends.
  const std::vector<std::string> expected = {
      "a start 15", "d start 30", "d end 30",    "a end 45",   "b start 45", "c start 45",
      "c end 60",   "b end 75",   "call 105",    "seq end 105",
  };
  // Order within a frame counts too: at 45 a ends before b starts, and at 105 the callback comes
  // before the sequence's own completion.
  EXPECT_EQ(log, expected);
}

TEST_F(TweenTest, KillWithAndWithoutCompletion) {
  struct Case { bool complete; float x; int completions; };
  // The kill comes half way: a plain one leaves x at 5, a completing one jumps to 10 and fires
  // OnComplete. OnKill fires once either way.
  for (const Case& c : {Case{false, 5, 0}, Case{true, 10, 1}}) {
    SCOPED_TRACE(c.complete);
    node.SetLocalPosition({});
    int completions = 0, kills = 0;
    Tween t = Tweens::MoveLocal(node, {10, 0, 0}, 1).SetEase(Ease::Linear);
    t.OnComplete([&] { ++completions; }).OnKill([&] { ++kills; });
    Frames(30);
    t.Kill(c.complete);
    t.Kill(true);  // a second kill does nothing
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_EQ(completions, c.completions);
    EXPECT_EQ(kills, 1);
    EXPECT_FALSE(t.IsActive());
    Frames(60);
    EXPECT_NEAR(X(), c.x, 1e-4);
    EXPECT_EQ(completions, c.completions);
  }
}

TEST_F(TweenTest, KillAllAndKillByTarget) {
  Node& other = scene.Root().CreateChild("other");
  int completions = 0;
  Tweens::MoveLocal(node, {10, 0, 0}, 1).OnComplete([&] { ++completions; });
  Tweens::Scale(node, 2, 1).OnComplete([&] { ++completions; });
  Tween kept = Tweens::MoveLocal(other, {4, 0, 0}, 1);
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::Rotate(node, {0, 0, 90}, 1)).Append(Tweens::Scale(other, 3, 1));
  Frames(10);
  // The sequence counts as one; the two tweens inside it are not counted.
  EXPECT_EQ(Tweens::Count(), 4);
  EXPECT_EQ(Tweens::Kill(node, true), 3);  // two tweens and the rotation inside the sequence
  EXPECT_EQ(X(), 10);
  EXPECT_EQ(node.GetLocalScale().x, 2);
  EXPECT_EQ(node.GetLocalEuler().z, 90);
  // The rotation was completed as well, but it has no callback.
  EXPECT_EQ(completions, 2);
  EXPECT_TRUE(kept.IsActive());
  EXPECT_TRUE(s.IsActive());  // plays on without touching node
  Tweens::KillAll(false);
  EXPECT_EQ(Tweens::Count(), 0);
  EXPECT_FALSE(kept.IsActive());
  EXPECT_LT(other.GetLocalPosition().x, 4);

  completions = 0;
  for (int i = 0; i < 3; ++i) Tweens::MoveLocal(node, {1, 0, 0}, 1).OnComplete([&] { ++completions; });
  Frames(1);
  Tweens::KillAll(true);
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, ShakeEndsOnItsOriginAndRepeatsWithTheSeed) {
  // Plays one shake from a fixed seed and start, and returns the values of its first 29 frames so
  // that two runs can be compared.
  auto run = [&](bool scale) {
    Random::Seed(42);
    node.SetLocalPosition({3, 4, 0});
    node.SetLocalScale({1, 1, 1});
    Vec3 origin = scale ? node.GetLocalScale() : node.GetLocalPosition();
    Vec3 strength{0.5f, 0.25f, 0};
    Tween t = scale ? Tweens::ShakeScale(node, 0.5f, strength, 20, 90, false, true)
                    : Tweens::ShakePosition(node, 0.5f, strength, 20, 90, false, true);
    std::vector<Vec3> path;
    bool moved = false;
    for (int i = 0; i < 29; ++i) {
      Frame();
      Vec3 v = scale ? node.GetLocalScale() : node.GetLocalPosition();
      Vec3 d = v - origin;
      EXPECT_LE(std::abs(d.x), strength.x + 1e-5f);
      EXPECT_LE(std::abs(d.y), strength.y + 1e-5f);
      EXPECT_EQ(d.z, 0);
      // Guards against a shake that stays put, which would pass the bounds above.
      moved = moved || d.Length() > 0.05f;
      path.push_back(v);
    }
    EXPECT_TRUE(moved);
    // Frame 30 of 30: the offset must now be gone exactly, not just nearly.
    Frame();
    EXPECT_EQ(scale ? node.GetLocalScale() : node.GetLocalPosition(), origin);
    EXPECT_FALSE(t.IsActive());
    return path;
  };
  for (bool scale : {false, true}) {
    SCOPED_TRACE(scale);
    auto first = run(scale);
    EXPECT_EQ(first, run(scale));
  }
  // An endless shake killed with completion is put back too.
  node.SetLocalPosition({1, 1, 0});
  Tween endless = Tweens::ShakePosition(node, 1, {0.3f, 0.3f, 0}, 30, 90, false, false)
                      .SetEase(Ease::OutFlash)
                      .SetLoops(-1);
  Frames(77);
  endless.Kill(true);
  EXPECT_EQ(node.GetLocalPosition(), (Vec3{1, 1, 0}));
}

TEST_F(TweenTest, TweenOfADeadNodeIsDroppedUntouched) {
  Node& doomed = scene.Root().CreateChild("doomed");
  int calls = 0;
  Tween t = Tweens::MoveLocal(doomed, {1, 0, 0}, 1).OnUpdate([&] { ++calls; });
  t.OnComplete([&] { ++calls; }).OnKill([&] { ++calls; });
  Frame();
  EXPECT_EQ(calls, 1);
  doomed.DestroyImmediate();
  // By the end of this frame the tween is dropped without OnUpdate, OnComplete or OnKill; the one
  // call counted is from the frame before.
  Frame();
  EXPECT_FALSE(t.IsActive());
  t.Kill(true);
  Tweens::KillAll(true);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, GroupCompletesWhenAMemberDestroysItsNodeOnArrival) {
  // The flight of released dots: each dot is destroyed when it arrives, and
  // the group still ends for the rest of the move.
  Node& fast = scene.Root().CreateChild("fast");
  Node& slow = scene.Root().CreateChild("slow");
  bool groupDone = false;
  Sequence group = Tweens::NewSequence();
  // Lands on frame 12, and that frame's flush frees the node, so the group plays 18 more frames
  // with a member whose node is gone.
  group.Insert(0, Tweens::MoveLocal(fast, {1, 0, 0}, 0.2f).OnComplete([&] { fast.Destroy(); }));
  group.Insert(0, Tweens::MoveLocal(slow, {1, 0, 0}, 0.5f).OnComplete([&] { slow.Destroy(); }));
  group.OnComplete([&] { groupDone = true; });
  for (int i = 0; i < 30; ++i) {
    Frame();
    scene.FlushDestroyed();
  }
  EXPECT_TRUE(groupDone);
  EXPECT_FALSE(group.IsActive());

  groupDone = false;
  Sequence empty = Tweens::NewSequence();
  empty.OnComplete([&] { groupDone = true; });
  // With nothing to play, a sequence completes on its first update.
  Frame();
  EXPECT_TRUE(groupDone);
}

TEST_F(TweenTest, CallbacksMayStartAndKillTweensDuringUpdate) {
  Node& b = scene.Root().CreateChild("b");
  int bUpdates = 0, chained = -1;
  Tween second;
  Tween first = Tweens::MoveLocal(node, {1, 0, 0}, 0.1f);
  Tween victim = Tweens::MoveLocal(b, {1, 0, 0}, 1).OnUpdate([&] { ++bUpdates; });
  first.OnUpdate([&] {
    // The tween first was created earlier and is stepped earlier, so in frame 3 victim is gone
    // before its own step.
    if (FrameNo() == 3) victim.Kill();
  });
  first.OnComplete([&] {
    second = Tweens::MoveLocal(node, {2, 0, 0}, 0.1f).SetEase(Ease::Linear).OnComplete([&] { chained = FrameNo(); });
  });
  Frames(20);
  EXPECT_EQ(bUpdates, 2);      // killed before its third step
  EXPECT_EQ(chained, 6 + 6);   // the chained tween starts the frame after
  EXPECT_EQ(X(), 2);

  // Killing itself with completion from its own update, and kill-all inside a callback.
  int completions = 0;
  Tween self = Tweens::MoveLocal(node, {5, 0, 0}, 1);
  // All of this nests in one frame: the update kills self with completion, and that callback
  // completes the other two. A total of 3 also shows that KillAll does not complete self a second
  // time.
  self.OnUpdate([&] { self.Kill(true); }).OnComplete([&] {
    ++completions;
    Tweens::KillAll(true);
  });
  Tweens::MoveLocal(b, {5, 0, 0}, 1).OnComplete([&] { ++completions; });
  Tweens::Scale(b, 3, 1).OnComplete([&] { ++completions; });
  Frame();
  EXPECT_EQ(completions, 3);
  EXPECT_EQ(X(), 5);
  EXPECT_EQ(Tweens::Count(), 0);
}

TEST_F(TweenTest, TimeScaleZeroAndPauseHoldTweens) {
  Node& ui = scene.Root().CreateChild("ui");
  Tweens::MoveLocal(node, {1, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Tweens::MoveLocal(ui, {1, 0, 0}, 0.5f).SetEase(Ease::Linear).SetUnscaled();
  Frames(15);
  Time::SetTimeScale(0);
  Frames(15);
  // Held at half way for the 15 frames at scale 0, which the unscaled tween used to reach its end.
  EXPECT_NEAR(X(), 0.5f, 1e-4);
  EXPECT_EQ(ui.GetLocalPosition().x, 1);
  Time::SetTimeScale(1);
  Frames(15);
  EXPECT_EQ(X(), 1);

  Tween paused = Tweens::MoveLocal(node, {2, 0, 0}, 0.5f).SetEase(Ease::Linear);
  Frames(15);
  paused.Pause();
  EXPECT_FALSE(paused.IsPlaying());
  Frames(60);
  // The 60 paused frames would have been enough to finish the move, so paused time is not counted.
  EXPECT_NEAR(X(), 1.5f, 1e-4);
  paused.Play();
  Frames(15);
  EXPECT_EQ(X(), 2);
}

TEST_F(TweenTest, SequenceOwnsItsTweensAndLoopsThemFromTheirStartValues) {
  // The boost highlight: up and back down, endlessly, until killed.
  node.SetLocalScale({1.2f, 1.2f, 1.2f});
  Tween up = Tweens::Scale(node, 1.4f, 1).SetEase(Ease::Linear);
  Sequence s = Tweens::NewSequence();
  s.Append(up).Append(Tweens::Scale(node, 1.2f, 1).SetEase(Ease::Linear)).SetLoops(-1);
  up.Kill();  // the sequence controls it
  up.SetDelay(5);
  auto scale = [&] { return node.GetLocalScale().x; };
  Frames(30);
  // Neither call on up took effect: a 5 s delay would have left the scale at 1.2.
  EXPECT_NEAR(scale(), 1.3f, 1e-4);
  EXPECT_TRUE(up.IsActive());
  Frames(60);
  EXPECT_NEAR(scale(), 1.3f, 1e-4);  // coming back down
  Frames(60);
  EXPECT_NEAR(scale(), 1.3f, 1e-4);  // second loop, going up again
  Frames(30);
  // At 3 s the second loop is at its top, 1.4, yet completion goes to the end of the sequence,
  // 1.2, rather than the end of the current part.
  s.Kill(true);
  EXPECT_NEAR(scale(), 1.2f, 1e-5);
  EXPECT_FALSE(up.IsActive());
}

TEST_F(TweenTest, YoyoSequencePlaysBackThroughItsParts) {
  int completions = 0;
  Sequence s = Tweens::NewSequence();
  s.Append(Tweens::MoveAxis(node, Axis::X, 1, 0.5f, Space::Local).SetEase(Ease::Linear))
      .Append(Tweens::MoveAxis(node, Axis::Y, 1, 0.5f, Space::Local).SetEase(Ease::Linear))
      .SetLoops(2, LoopType::Yoyo)
      .OnComplete([&] { ++completions; });
  struct Step { int frames; float x, y; };
  // One pass lasts 1 s. Frame 75 is 0.25 s into the way back, so y has returned to 0.5; at frame
  // 105 y is fully undone and x is half undone. The parts are undone last to first.
  for (const Step& st : {Step{45, 1, 0.5f}, Step{30, 1, 0.5f}, Step{30, 0.5f, 0}, Step{15, 0, 0}}) {
    Frames(st.frames);
    EXPECT_NEAR(node.GetLocalPosition().x, st.x, 1e-4) << FrameNo();
    EXPECT_NEAR(node.GetLocalPosition().y, st.y, 1e-4) << FrameNo();
  }
  EXPECT_EQ(completions, 1);
  EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, NodeTweensMoveInTheirSpace) {
  Node& parent = scene.Root().CreateChild("parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale({2, 2, 2});
  Node& child = parent.CreateChild("child");
  Tweens::Move(child, {12, 4, 0}, 0.5f);
  Tweens::MoveAxis(node, Axis::Y, 3, 0.5f, Space::Local);
  Tweens::Rotate(node, {0, 0, 120}, 0.5f);
  // The delay lasts until frame 60, so the parent holds still for the checks at frame 30.
  Tweens::MoveLocal(parent, {0, 0, 0}, 0.5f).SetDelay(1);
  Frames(30);
  EXPECT_EQ(child.GetWorldPosition(), (Vec3{12, 4, 0}));
  // The parent's offset and scale are taken out: (12 - 10) / 2 = 1 and 4 / 2 = 2.
  EXPECT_EQ(child.GetLocalPosition(), (Vec3{1, 2, 0}));
  EXPECT_EQ(node.GetLocalPosition(), (Vec3{0, 3, 0}));
  EXPECT_EQ(node.GetLocalEuler().z, 120);

  Color c{1, 0, 0, 1};
  // The tween reads and writes c through the two lambdas, so c must outlive it; the 30 frames
  // below finish it in time.
  Tweens::To([&] { return c; }, [&](Color v) { c = v; }, Color{1, 0, 0, 0}, 0.5f).SetTarget(node);
  // Relative: 2 is added to the x the tween starts from, which is 0 here.
  Tweens::MoveAxis(node, Axis::X, 2, 0.5f, Space::Local).SetRelative();
  Frames(30);
  EXPECT_EQ(c.a, 0);
  EXPECT_EQ(node.GetLocalPosition().x, 2);
}

}  // namespace
