/*
 * Follows an asset from a load request, through the frame's Pump, to the handle a loader keeps. A
 * request made in one frame completes in a later one, so the tests advance Time before they pump.
 * The handle keeps the asset alive until it is unloaded, and weak pointers and handle counts show
 * when it goes. Later tests drive the same path from a Loader component, from a routine, and with
 * a reader of their own that runs on the service's worker.
 */
#include <gtest/gtest.h>

#include <map>
#include <mutex>
#include <typeindex>

#include "LevelFixture.h"
#include "engine/Scene.h"
#include "engine/Time.h"
#include "engine/RoutineRunner.h"
#include "engine/Routines.h"
#include "flow/Loader.h"

using namespace hl;
using namespace hl::test;

class LoaderTest : public TempAssets {
 protected:
  void SetUp() override {
    TempAssets::SetUp();
    Time::Reset();
    Time::BeginFrame(0.016f);
    // Both steps carry group id 1 to match the group they are stored in, since a step with another
    // id is refused.
    auto level = SimpleLevel(0, 1);
    AssetIO::WriteHeadLevelData(root, Group(1, {level, SimpleLevel(1, 1)}));
  }
  // The next frame of the loop, as far as loads care.
  void NextFrame(AssetService& service) {
    // The frame has to advance first: a Pump in the frame of the request leaves it pending.
    Time::BeginFrame(0.016f);
    service.Pump();
  }
};

TEST_F(LoaderTest, LoadCompletesOnALaterFrame) {
  AssetService service(root);
  LocalHeadLevelDataLoader loader(service);
  auto request = loader.LoadHeadLevelData("LevelDataL1");
  service.Pump();  // same frame: not yet
  EXPECT_FALSE(request->IsDone());
  NextFrame(service);
  ASSERT_TRUE(request->IsDone());
  ASSERT_TRUE(request->IsOk()) << request->GetError();
  EXPECT_EQ(request->GetResult()->GetLevelId(), 1);
  EXPECT_EQ(request->GetResult()->GetCountLevels(), 2);
}

TEST_F(LoaderTest, SameGroupTwiceIsOneAssetAndOneHandle) {
  AssetService service(root);
  LocalHeadLevelDataLoader loader(service);
  auto first = loader.LoadHeadLevelData("LevelDataL1");
  NextFrame(service);
  auto second = loader.LoadHeadLevelData("LevelDataL1");
  NextFrame(service);
  ASSERT_TRUE(first->IsOk() && second->IsOk());
  // Comparing the pointers shows that both requests share one asset, not two equal ones.
  EXPECT_EQ(first->GetResult(), second->GetResult());
  ASSERT_EQ(loader.GetHandles().size(), 1u);
  EXPECT_EQ(loader.GetHandles().at("LevelDataL1"), first->GetHandle());  // the first handle stays
  EXPECT_EQ(service.GetHandleCount(), 1u);  // the second was given back
}

// The game keeps the group it plays and lets the others go, so memory does
// not grow with every picture played.
TEST_F(LoaderTest, UnloadAllButKeepsOneGroupAndLetsTheOthersGo) {
  AssetIO::WriteHeadLevelData(root, Group(2, {SimpleLevel(2, 2)}));
  AssetService service(root);
  LocalHeadLevelDataLoader loader(service);
  auto request = loader.LoadHeadLevelData("LevelDataL1");
  auto other = loader.LoadHeadLevelData("LevelDataL2");
  NextFrame(service);
  // Weak pointers watch the groups without keeping them alive.
  std::weak_ptr<const HeadLevelDataP> one = request->GetResult();
  std::weak_ptr<const HeadLevelDataP> two = other->GetResult();
  // With the requests gone, only the loader's handles are left to hold the groups, so what expires
  // below depends on UnloadAllBut alone.
  request.reset();
  other.reset();
  ASSERT_FALSE(one.expired());
  ASSERT_FALSE(two.expired());
  loader.UnloadAllBut("LevelDataL2");
  EXPECT_TRUE(one.expired());
  EXPECT_FALSE(two.expired());
  ASSERT_EQ(loader.GetHandles().size(), 1u);
  EXPECT_EQ(loader.GetHandles().count("LevelDataL2"), 1u);
  EXPECT_EQ(service.GetHandleCount(), 1u);
  loader.UnloadAllBut("LevelDataL9");  // an id never loaded: everything goes
  EXPECT_TRUE(two.expired());
  EXPECT_EQ(service.GetHandleCount(), 0u);
}

TEST_F(LoaderTest, UnloadLetsTheAssetGoAndIgnoresUnknownIds) {
  AssetService service(root);
  LocalHeadLevelDataLoader loader(service);
  loader.Unload("LevelDataL7");  // never loaded
  loader.UnloadLevelData("nothing");
  EXPECT_TRUE(loader.GetHandles().empty());

  auto request = loader.LoadHeadLevelData("LevelDataL1");
  NextFrame(service);
  std::weak_ptr<const HeadLevelDataP> first = request->GetResult();
  request.reset();
  EXPECT_FALSE(first.expired());  // the handle keeps it
  loader.Unload("LevelDataL1");
  EXPECT_TRUE(loader.GetHandles().empty());
  EXPECT_EQ(service.GetHandleCount(), 0u);
  EXPECT_TRUE(first.expired());
  loader.Unload("LevelDataL1");  // twice is harmless
}

TEST_F(LoaderTest, MissingIdFailsTheRequestNamingTheId) {
  AssetService service(root);
  LocalLevelDataLoader loader(service);
  auto request = loader.LoadLevelData("Level42");
  NextFrame(service);
  ASSERT_TRUE(request->IsDone());
  EXPECT_FALSE(request->IsOk());
  EXPECT_NE(request->GetError().find("no asset with id \"Level42\""), std::string::npos) << request->GetError();
  // A failed load must leave no entry behind, or the loader would list an id that has no asset.
  EXPECT_TRUE(loader.GetHandles().empty());
}

TEST_F(LoaderTest, LevelByNumberIsTheGroupsOwnStep) {
  AssetService service(root);
  LocalLevelDataLoader levels(service);
  LocalHeadLevelDataLoader groups(service);
  // The level is loaded before its group. Its record says which group it belongs to, and the group
  // id is built from that: 1 gives "LevelDataL1".
  auto level = levels.LoadLevelData("Level1");
  NextFrame(service);
  ASSERT_TRUE(level->IsOk()) << level->GetError();
  EXPECT_EQ(level->GetResult()->GetHEadLevelDataId(), 1);
  auto group = groups.LoadHeadLevelData("LevelDataL" + std::to_string(level->GetResult()->GetHEadLevelDataId()));
  NextFrame(service);
  ASSERT_TRUE(group->IsOk());
  // Level 1 is the step at index 1. The addresses are compared because the level must be the very
  // object the group holds, not a second copy.
  EXPECT_EQ(group->GetResult()->GetLevelDataPs()[1].get(), level->GetResult().get());
}

TEST_F(LoaderTest, LoaderComponentPumpsEveryFrameAndOutlivesNoLoad) {
  Scene scene;
  auto* loader = &scene.Root().AddComponent<Loader>(root);
  ASSERT_EQ(Loader::Instance, loader);
  auto request = Loader::Instance->GetLocalHeadLevelDataLoader().LoadHeadLevelData("LevelDataL1");
  Time::BeginFrame(0.016f);
  // The component's own update does the pumping here, so the test never calls Pump on the Loader's
  // service.
  scene.UpdateComponents();
  ASSERT_TRUE(request->IsOk()) << request->GetError();
  EXPECT_EQ(loader->GetLocalHeadLevelDataLoader().GetHandles().size(), 1u);

  // A loader that dies with a load in flight is never called back.
  AssetService service(root);
  // The loader dies when the lambda returns, while its request lives on. The load still finishes,
  // but nobody is left to keep its handle, so the count ends at 0.
  auto orphan = [&] {
    LocalHeadLevelDataLoader shortLived(service);
    return shortLived.LoadHeadLevelData("LevelDataL1");
  }();
  NextFrame(service);
  EXPECT_TRUE(orphan->IsOk());
  EXPECT_EQ(service.GetHandleCount(), 0u);
}

TEST_F(LoaderTest, WrongTypeForAnIdFails) {
  AssetService service(root);
  auto group = service.LoadAssetAsync<HeadLevelDataP>("LevelDataL1");
  // The id is the same and only the type differs. The group already requested must not be handed
  // out as a level, and the failure must not spoil the group's own request.
  auto notALevel = service.LoadAssetAsync<LevelDataP>("LevelDataL1");
  NextFrame(service);
  EXPECT_TRUE(group->IsOk());
  EXPECT_FALSE(notALevel->IsOk());
  EXPECT_FALSE(notALevel->GetError().empty());
}

// The content the build made: every level id resolves to a step of its group.
TEST(BuiltAssets, EveryLevelLoadsThroughTheLoader) {
  std::filesystem::path assets = HUELOOP_ASSETS_DIR;
  Time::Reset();
  AssetService service(assets);
  LocalLevelDataLoader levels(service);
  std::vector<AssetRequestPtr<LevelDataP>> requests;
  // Ids are tried from 0 up to the first one without a file, so a gap in the numbering ends the
  // scan there. The check for an empty list keeps the test from passing with no level at all.
  for (int n = 0; std::filesystem::exists(assets / (AssetIO::LevelDataId(n) + ".json")); ++n)
    requests.push_back(levels.LoadLevelData(AssetIO::LevelDataId(n)));
  ASSERT_FALSE(requests.empty());
  Time::BeginFrame(0.016f);
  service.Pump();
  for (size_t n = 0; n < requests.size(); ++n) {
    ASSERT_TRUE(requests[n]->IsOk()) << requests[n]->GetError();
    EXPECT_EQ(requests[n]->GetResult()->GetLevelNum(), int(n));
  }
  // One handle per request also shows that no two numbers led to the same id.
  EXPECT_EQ(levels.GetHandles().size(), requests.size());
}

namespace {

// Sleeps at each co_await until that request is done, then goes on with its result. The pointers
// must stay valid until the routine ends, as it writes through them frames after it was started.
// The first load succeeds and leaves the error empty, so the final text is "missing" and nothing
// more.
Routine StartLevel(LocalHeadLevelDataLoader* loader, HeadLevelDataPPtr* group, std::string* error, uint64_t* frame) {
  auto request = loader->LoadHeadLevelData("LevelDataL1");
  *group = co_await request;
  *frame = Time::FrameCount();
  *error = request->GetError();
  // A failed load resumes the routine with a null group instead of stopping it.
  HeadLevelDataPPtr missing = co_await loader->LoadHeadLevelData("LevelDataL8");
  if (!missing) *error += "missing";
}

}  // namespace

TEST_F(LoaderTest, RoutineAwaitsTheLoadAcrossFrames) {
  Scene scene;
  auto& loader = scene.Root().AddComponent<Loader>(root);
  RoutineRunner runner;
  HeadLevelDataPPtr group;
  std::string error;
  uint64_t frame = 0;
  uint64_t started = Time::FrameCount();
  RoutineHandle routine = runner.Start(StartLevel(&loader.GetLocalHeadLevelDataLoader(), &group, &error, &frame));
  // The limit of five frames turns a load that never completes into a failed check, not a hang.
  // Within a frame the component pumps first and the routines run after it, so that a waiting
  // routine can see the finished request.
  for (int i = 0; i < 5 && routine.IsRunning(); ++i) {
    Time::BeginFrame(0.016f);
    scene.UpdateComponents();
    Routines::Update();
  }
  EXPECT_FALSE(routine.IsRunning());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->GetLevelId(), 1);
  EXPECT_GT(frame, started);
  EXPECT_EQ(error, "missing");
}

// A group read ahead of its load is read once, and a load that finds it
// ready completes on the same frame a fresh one would.
TEST_F(LoaderTest, PrefetchedGroupIsReadOnceAndKeptForItsLoad) {
  AssetIO::WriteHeadLevelData(root, Group(2, {SimpleLevel(2, 2)}));
  AssetIO::WriteHeadLevelData(root, Group(3, {SimpleLevel(3, 3)}));
  // Before the store: a read the store has forgotten may still be running
  // until the store goes.
  std::mutex lock;
  // Counts the reads of each id. The reader runs on the worker, so both sides take the lock before
  // they touch the map.
  std::map<std::string, int> reads;
  const std::filesystem::path assets = root;
  AssetService service(root);
  // The type is ignored because this test loads nothing but groups. The inner block frees the lock
  // before the file is read, so a slow read does not hold up the test thread.
  service.SetReader([&](std::type_index, const std::string& id) -> std::shared_ptr<const void> {
    {
      std::lock_guard guard(lock);
      ++reads[id];
    }
    return AssetIO::ReadHeadLevelData(assets, id);
  });
  LocalHeadLevelDataLoader loader(service);
  service.Prefetch<HeadLevelDataP>("LevelDataL1");
  // A second call for the same id must join the first read, which the count of 1 at the end
  // confirms.
  service.Prefetch<HeadLevelDataP>("LevelDataL1");
  // Waiting on the worker's key takes thread timing out of the test.
  service.GetWorker().Wait<void>(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL1"));
  EXPECT_TRUE(service.IsReadReady<HeadLevelDataP>("LevelDataL1"));
  auto request = loader.LoadHeadLevelData("LevelDataL1");
  // The data is ready by now, yet a Pump in the frame of the request must still not complete it.
  service.Pump();
  EXPECT_FALSE(request->IsDone());
  NextFrame(service);
  ASSERT_TRUE(request->IsOk()) << request->GetError();
  EXPECT_EQ(request->GetResult()->GetLevelId(), 1);
  service.Prefetch<HeadLevelDataP>("LevelDataL1");  // held: nothing to read
  EXPECT_EQ(service.GetWorker().GetBusyCount(), 0u);

  // Asked for ahead and never loaded: only the latest few are kept.
  for (const char* id : {"LevelDataL2", "LevelDataL3", "LevelDataL0"}) service.Prefetch<HeadLevelDataP>(id);
  EXPECT_FALSE(service.GetWorker().IsRequested(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL2")));
  EXPECT_TRUE(service.GetWorker().IsRequested(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL3")));
  auto three = loader.LoadHeadLevelData("LevelDataL3");
  NextFrame(service);
  ASSERT_TRUE(three->IsOk()) << three->GetError();
  // A dropped read may still be adding to the map. This guard is the last local, so it is released
  // before the service is destroyed and a running reader can finish.
  std::lock_guard guard(lock);
  EXPECT_EQ(reads["LevelDataL1"], 1);
  EXPECT_EQ(reads["LevelDataL3"], 1);
}

// A window's load waits for the worker rather than the frame waiting for it.
TEST_F(LoaderTest, WithoutWaitingALoadCompletesOnceTheWorkerIsDone) {
  // Declared before the service, so that the mutex outlives the worker that uses it.
  std::mutex gate;
  const std::filesystem::path assets = root;
  AssetService service(root);
  service.SetWaitForReads(false);
  // Locked before the load is requested, so the reader stops at the gate and the read cannot
  // finish early.
  gate.lock();
  service.SetReader([&](std::type_index, const std::string& id) -> std::shared_ptr<const void> {
    std::lock_guard held(gate);
    return AssetIO::ReadHeadLevelData(assets, id);
  });
  LocalHeadLevelDataLoader loader(service);
  auto request = loader.LoadHeadLevelData("LevelDataL1");
  for (int i = 0; i < 5; ++i) NextFrame(service);
  EXPECT_FALSE(request->IsDone());
  // The gate must open before the Wait below, or the test would wait for a reader that waits for
  // the test.
  gate.unlock();
  service.GetWorker().Wait<void>(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL1"));
  // The finished read reaches the request only through another Pump.
  NextFrame(service);
  ASSERT_TRUE(request->IsOk()) << request->GetError();
  EXPECT_EQ(service.GetWorker().GetBusyCount(), 0u);
}
