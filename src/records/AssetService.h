#pragma once
// The asynchronous asset store: a load asked for on one frame completes on a
// later frame, when the frame's Pump runs, on the main thread. An asset stays
// in memory while a handle or anyone else holds it, and a second load of an
// id that is still held gives the same object.
//
// A level group (its levels and part sprites) is read and decoded on a worker
// thread, started by the load or earlier by Prefetch. A window hands it over
// at the first frame it is ready, so no frame waits on the disk; a headless
// or replayed run waits for it at the frame after the ask, so that the run
// is the same on any machine.
#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/BackgroundLoader.h"
#include "engine/Routine.h"

namespace hl {

// The store's receipt for one delivered asset; Release gives it back.
struct AssetHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(AssetHandle, AssetHandle) = default;
};

// A load in flight: poll it, co_await it in a routine (below), or get called
// back when it completes.
template <class T>
class AssetRequest {
 public:
  const std::string& GetAssetId() const { return id_; }
  bool IsDone() const { return done_; }
  // Done and delivered; otherwise GetError says why not.
  bool IsOk() const { return done_ && asset_ != nullptr; }
  const std::shared_ptr<const T>& GetResult() const { return asset_; }
  const std::string& GetError() const { return error_; }
  AssetHandle GetHandle() const { return handle_; }

 private:
  friend class AssetService;
  std::string id_;
  bool done_ = false;
  std::shared_ptr<const T> asset_;
  std::string error_;
  AssetHandle handle_;
  std::function<void(const AssetRequest&)> onCompleted_;
};

template <class T>
using AssetRequestPtr = std::shared_ptr<AssetRequest<T>>;

// A routine awaits a load and gets the asset, or nullptr when it failed:
//   HeadLevelDataPPtr group = co_await loader.LoadHeadLevelData("LevelDataL0");
template <class T>
struct AssetAwaiter {
  explicit AssetAwaiter(AssetRequestPtr<T> r) : request(std::move(r)) {}  // not an aggregate: see Routine.h
  AssetRequestPtr<T> request;
  bool await_ready() const { return request->IsDone(); }
  void await_suspend(Routine::Handle h) const { WaitUntil{[this] { return request->IsDone(); }}.await_suspend(h); }
  std::shared_ptr<const T> await_resume() const { return request->GetResult(); }
};

template <class T>
AssetAwaiter<T> operator co_await(AssetRequestPtr<T> request) {
  return AssetAwaiter<T>(std::move(request));
}

class AssetService {
 public:
  explicit AssetService(std::filesystem::path root);
  AssetService(const AssetService&) = delete;
  AssetService& operator=(const AssetService&) = delete;

  const std::filesystem::path& GetRoot() const { return root_; }

  // Starts loading `id` as a T: HeadLevelDataP, LevelDataP,
  // HeadLevelNumerationDataP or BlackWhitePictureData. `onCompleted` runs when
  // the request completes, delivered or failed.
  template <class T>
  AssetRequestPtr<T> LoadAssetAsync(const std::string& id, std::function<void(const AssetRequest<T>&)> onCompleted = {}) {
    auto request = std::make_shared<AssetRequest<T>>();
    request->id_ = id;
    request->onCompleted_ = std::move(onCompleted);
    Queue(StartRead(typeid(T), id, true), [this, request] {
      std::string error;
      request->asset_ = std::static_pointer_cast<const T>(Fetch(typeid(T), request->id_, error));
      request->error_ = std::move(error);
      if (request->asset_) request->handle_ = NewHandle(request->asset_);
      request->done_ = true;
      if (request->onCompleted_) request->onCompleted_(*request);
    });
    return request;
  }

  // Starts reading `id` on the worker ahead of a load that is likely to come,
  // when it is a kind read there and not held already. Only the latest few
  // are kept unasked for.
  template <class T>
  void Prefetch(const std::string& id) {
    std::string key = StartRead(typeid(T), id, false);
    if (key.empty() || std::find(prefetched_.begin(), prefetched_.end(), key) != prefetched_.end()) return;
    prefetched_.push_back(std::move(key));
    if (prefetched_.size() > kPrefetchesKept) {
      worker_.Forget(prefetched_.front());
      prefetched_.erase(prefetched_.begin());
    }
  }

  // False: a window's loads complete once the worker is done, a frame or more
  // late. True (the default): at the frame after the ask, waiting if need be.
  void SetWaitForReads(bool wait) { waitForReads_ = wait; }
  // The readers of the files; a test puts a slow one in. Runs on the worker.
  using Reader = std::function<std::shared_ptr<const void>(std::type_index type, const std::string& id)>;
  void SetReader(Reader reader) { reader_ = std::move(reader); }
  // Whether a load of `id` as a T would be handed over now.
  template <class T>
  bool IsReadReady(const std::string& id) const {
    return IsHeld(typeid(T), id) || worker_.IsReady(WorkerKey(typeid(T), id));
  }
  // The worker, for other images the scene prepares ahead of need.
  BackgroundLoader& GetWorker() { return worker_; }
  // The worker's key of its read of `id` as that type.
  static std::string WorkerKey(std::type_index type, const std::string& id);

  // Reads `id` at once and holds it while the store lives, so that later
  // loads of it come from memory: a process that forks many plays of the
  // game reads the content once. False with `error` set when it cannot be had.
  template <class T>
  bool Keep(const std::string& id, std::string& error) {
    std::shared_ptr<const void> asset = Fetch(typeid(T), id, error);
    if (!asset) return false;
    kept_.push_back(std::move(asset));
    return true;
  }

  // Gives a handle back; a handle already given back, or never given out, is ignored.
  void Release(AssetHandle handle);
  size_t GetHandleCount() const { return handles_.size(); }

  // Once per frame: completes every request made on an earlier frame. Loads
  // asked for while it runs wait for the next frame.
  void Pump();
  bool HasPending() const { return !pending_.empty(); }

 private:
  static constexpr size_t kPrefetchesKept = 2;

  struct Pending {
    uint64_t frame;
    std::string workerKey;  // empty when it is read at completion
    std::function<void()> complete;
  };
  struct Cached {
    std::type_index type;
    std::weak_ptr<const void> asset;
  };

  void Queue(std::string workerKey, std::function<void()> complete);
  // The key of the worker's read of `id`, started unless it runs already;
  // empty when that kind is read at completion or `id` is held.
  std::string StartRead(std::type_index type, const std::string& id, bool urgent);
  bool IsHeld(std::type_index type, const std::string& id) const;
  // The asset, from memory when it is still held, else from the assets
  // folder; nullptr with `error` set when it cannot be had.
  std::shared_ptr<const void> Fetch(std::type_index type, const std::string& id, std::string& error);
  std::shared_ptr<const void> Read(std::type_index type, const std::string& id);
  static std::shared_ptr<const void> ReadFiles(const std::filesystem::path& root, std::type_index type, const std::string& id);
  AssetHandle NewHandle(std::shared_ptr<const void> asset);

  std::filesystem::path root_;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, Cached> cache_;
  std::unordered_map<uint64_t, std::shared_ptr<const void>> handles_;
  std::vector<std::shared_ptr<const void>> kept_;
  uint64_t nextHandle_ = 1;
  Reader reader_;
  bool waitForReads_ = true;
  std::vector<std::string> prefetched_;
  // Last, so that it stops before the rest goes.
  BackgroundLoader worker_;
};

}  // namespace hl
