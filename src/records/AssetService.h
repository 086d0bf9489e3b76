#pragma once
// The asynchronous asset store: a load asked for on one frame completes on a
// later frame, when the frame's Pump runs, on the main thread. An asset stays
// in memory while a handle or anyone else holds it, and a second load of an
// id that is still held gives the same object.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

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
    Queue([this, request] {
      std::string error;
      request->asset_ = std::static_pointer_cast<const T>(Fetch(typeid(T), request->id_, error));
      request->error_ = std::move(error);
      if (request->asset_) request->handle_ = NewHandle(request->asset_);
      request->done_ = true;
      if (request->onCompleted_) request->onCompleted_(*request);
    });
    return request;
  }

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
  struct Pending {
    uint64_t frame;
    std::function<void()> complete;
  };
  struct Cached {
    std::type_index type;
    std::weak_ptr<const void> asset;
  };

  void Queue(std::function<void()> complete);
  // The asset, from memory when it is still held, else from the assets
  // folder; nullptr with `error` set when it cannot be had.
  std::shared_ptr<const void> Fetch(std::type_index type, const std::string& id, std::string& error);
  std::shared_ptr<const void> Read(std::type_index type, const std::string& id);
  AssetHandle NewHandle(std::shared_ptr<const void> asset);

  std::filesystem::path root_;
  std::vector<Pending> pending_;
  std::unordered_map<std::string, Cached> cache_;
  std::unordered_map<uint64_t, std::shared_ptr<const void>> handles_;
  std::vector<std::shared_ptr<const void>> kept_;
  uint64_t nextHandle_ = 1;
};

}  // namespace hl
