#include <gtest/gtest.h>

#include "../EngineTest.h"

#include "engine/OutlinePolygon.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "tools/PointMove.h"

using namespace hl;

namespace {

constexpr float kDt = 0.125f;  // four frames a leg, exactly

class PointMoveTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    Time::Reset();
    // A 2 x 1 box at radius 0.25 holds two rows of four; the corner points lie
    // within 0.4 of the box's corners and are removed, leaving four.
    Node& part = scene.Root().CreateChild("1");
    auto& outline = part.AddComponent<OutlinePolygon>();
    outline.SetPaths({{{0, 0}, {2, 0}, {2, 1}, {0, 1}}});
    creator.CreateMultiplyValues({&outline});
    creator._radius = 0.25f;
    creator._isNeedRemove = true;
    creator._distanceToBounds = 0.4f;
    creator.CreatePointsByCount();
  }
  void TearDown() override { Tweens::KillAll(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Time::BeginFrame(kDt);
      Tweens::Update();
    }
  }

  Scene scene;
  PictureGridCreator creator;
  Node& painter = scene.Root().CreateChild("Painter");
};

TEST_F(PointMoveTest, MarkerVisitsEveryRemainingPointAndComesBackBetweenThem) {
  ASSERT_EQ(creator.GetPoints().size(), 8u);
  auto& preview = scene.Root().CreateChild("Preview").AddComponent<PointMove>(creator, painter);
  const Vec3 rest{0, 0, -6};
  const Vec3 visited[] = {{0.75f, 0.25f, 0}, {1.25f, 0.25f, 0}, {0.75f, 0.75f, 0}, {1.25f, 0.75f, 0}};
  for (int i = 0; i < 4; ++i) {
    Frames(4);
    EXPECT_EQ(painter.GetWorldPosition(), visited[i]) << "point " << i;
    EXPECT_EQ(preview.GetPointNum(), i);
    Frames(4);
    EXPECT_EQ(painter.GetWorldPosition(), rest) << "after point " << i;
    EXPECT_EQ(preview.GetPointNum(), i + 1);
  }
  // Played once: it stays at rest.
  EXPECT_FALSE(preview.GetSequence().IsActive());
  Frames(8);
  EXPECT_EQ(painter.GetWorldPosition(), rest);
}

TEST_F(PointMoveTest, EndsWithThePreviewOrTheMarker) {
  Node& holder = scene.Root().CreateChild("Preview");
  auto* preview = &holder.AddComponent<PointMove>(creator, painter);
  Frames(2);
  const Vec3 stopped = painter.GetWorldPosition();
  ASSERT_TRUE(holder.RemoveComponent(preview));
  Frames(8);
  EXPECT_EQ(painter.GetWorldPosition(), stopped);

  auto& again = holder.AddComponent<PointMove>(creator, painter);
  painter.DestroyImmediate();
  Frames(8);  // the sequence is dropped with its marker, never touching it
  EXPECT_FALSE(again.GetSequence().IsActive());
  EXPECT_EQ(again.GetPointNum(), 0);
}

}  // namespace
