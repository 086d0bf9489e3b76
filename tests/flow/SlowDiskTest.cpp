// A level started while its group's files come slowly off the disk: a window
// keeps drawing its loading view and starts the level once the worker has the
// group; a headless run waits for it at the frame after the tap, the frame a
// fast disk starts it on, so a replay plays the same on any machine.
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <typeindex>

#include "FlowFixture.h"
#include "Latch.h"
#include "flow/Loader.h"
#include "records/AssetIO.h"
#include "ui/GalleryView.h"

namespace hl::test {
namespace {

class SlowDiskTest : public FlowTest {
 protected:
  void SetUp() override {
    FlowTest::SetUp();
    Content({{{0}, {1}}, {{2}, {3}}});
    StoredProgress(1, 0, 2);  // a player who won before: the gallery opens
  }

  AssetService& Service() const { return Loader::Instance->GetAssetService(); }

  // From here on a group's files take until the disk gate opens.
  void SlowDisk() {
    const std::filesystem::path assets = dir_ / "assets";
    Service().SetReader([this, assets](std::type_index type, const std::string& id) -> std::shared_ptr<const void> {
      if (type != typeid(HeadLevelDataP)) return nullptr;
      reading_.Open();
      // Read in the frame itself, it must not hang the test: the level then
      // starts at once, which the test sees.
      if (std::this_thread::get_id() != frameThread_) disk_.Wait();
      return AssetIO::ReadHeadLevelData(assets, id);
    });
  }

  // The play button of the gallery, as a player taps it.
  void TapPlay() {
    auto* gallery = dynamic_cast<GalleryView*>(Gui().GetGalleryView());
    ASSERT_NE(gallery, nullptr);
    gallery->PlayClick();
  }

  // The frame the board plays the stored level on, after the play button is
  // tapped on the gallery's frame `tap`.
  uint64_t TapPlayAndCountFrames(bool slow) {
    TapPlay();
    if (slow) reading_.Wait();  // the worker has the read: the frame must wait for it
    const uint64_t tap = Time::FrameCount();
    for (int i = 0; i < 20 && Playing() != 2; ++i) Frame();
    return Playing() == 2 ? Time::FrameCount() - tap : 0;
  }

  void TearDown() override {
    disk_.Open();  // a test that failed early must not leave the worker stuck
    FlowTest::TearDown();
  }

  Latch reading_, disk_;
  const std::thread::id frameThread_ = std::this_thread::get_id();
};

TEST_F(SlowDiskTest, AWindowShowsTheLoadingViewWhileTheDiskIsSlow) {
  Launch([this] {
    Service().SetWaitForReads(false);  // as a window does
    SlowDisk();
  });
  ASSERT_EQ(View(), "gallery");
  // The gallery started reading the group the play button plays; it is still at it.
  TapPlay();
  reading_.Wait();  // the worker is in the read, and stays there
  const uint64_t tap = Time::FrameCount();
  for (int i = 0; i < 30; ++i) {
    Frame();
    ASSERT_TRUE(Loading()) << "frame " << i;
    ASSERT_EQ(Playing(), -1);
  }
  EXPECT_EQ(Time::FrameCount(), tap + 30);  // the loop went on: no frame waited for the disk
  EXPECT_TRUE(flow_->IsLoading());

  disk_.Open();
  // Wait for the worker alone, then the next frame hands the group over.
  Service().GetWorker().Wait<void>(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL1"));
  Frame();
  EXPECT_EQ(Playing(), 2);
  EXPECT_FALSE(Loading());
  EXPECT_EQ(Service().GetWorker().GetBusyCount(), 0u);
}

TEST_F(SlowDiskTest, AHeadlessRunStartsOnTheSameFrameWhateverTheDisk) {
  Launch();
  const uint64_t fast = TapPlayAndCountFrames(false);
  ASSERT_GT(fast, 0u);

  scene_.reset();
  Launch([this] { SlowDisk(); });
  std::thread disk([this] {
    reading_.Wait();
    disk_.Open();  // while the frame waits for the worker, or a little before
  });
  const uint64_t slow = TapPlayAndCountFrames(true);
  disk.join();
  EXPECT_EQ(slow, fast);
}

TEST_F(SlowDiskTest, TheGroupReadWhileTheGalleryShowsStartsAtTheTap) {
  std::atomic<int> reads = 0;
  Launch([this, &reads] {
    Service().SetWaitForReads(false);
    const std::filesystem::path assets = dir_ / "assets";
    Service().SetReader([assets, &reads](std::type_index, const std::string& id) -> std::shared_ptr<const void> {
      ++reads;
      return AssetIO::ReadHeadLevelData(assets, id);
    });
  });
  ASSERT_EQ(View(), "gallery");
  ASSERT_NE(Service().GetWorker().Wait<void>(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL1")), nullptr);
  TapPlay();
  Frame();
  EXPECT_EQ(Playing(), 2);
  EXPECT_EQ(reads, 1);
}

TEST_F(SlowDiskTest, AFailedReadOnTheWorkerGoesBackToTheGallery) {
  Launch([this] {
    Service().SetWaitForReads(false);
    Service().SetReader([](std::type_index, const std::string& id) -> std::shared_ptr<const void> {
      throw AssetError(id + "/group.json: cannot read");
    });
  });
  TapPlay();
  EXPECT_THROW(Service().GetWorker().Wait<void>(AssetService::WorkerKey(typeid(HeadLevelDataP), "LevelDataL1")), AssetError);
  for (int i = 0; i < 3; ++i) Frame();
  EXPECT_EQ(View(), "gallery");
  EXPECT_FALSE(Loading());
  EXPECT_TRUE(Said("LevelDataL1/group.json: cannot read"));
}

}  // namespace
}  // namespace hl::test
