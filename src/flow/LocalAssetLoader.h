#pragma once
// Starts loads through the asset store and keeps one handle per asset id, so
// an asset could later be given back with Unload.
#include <map>
#include <memory>
#include <string>

#include "records/AssetService.h"
#include "records/HeadLevelDataP.h"

namespace hl {

class LocalAssetLoader {
 public:
  explicit LocalAssetLoader(AssetService& service) : service_(service) {}
  LocalAssetLoader(const LocalAssetLoader&) = delete;
  LocalAssetLoader& operator=(const LocalAssetLoader&) = delete;

  // Completes on a later frame with the asset, or with the store's error.
  template <class T>
  AssetRequestPtr<T> Load(const std::string& assetId) {
    std::weak_ptr<bool> alive = alive_;
    AssetService* service = &service_;
    return service_.LoadAssetAsync<T>(assetId, [this, alive, service, assetId](const AssetRequest<T>& request) {
      if (!request.IsOk()) return;
      if (alive.expired())
        service->Release(request.GetHandle());  // the loader is gone: nobody keeps the handle
      else
        AddHandler(assetId, request.GetHandle());
    });
  }

  // An id already recorded keeps its first handle.
  void AddHandler(const std::string& assetId, AssetHandle handle);
  // Gives the asset's handle back; an id never loaded is left alone.
  void Unload(const std::string& assetId);
  // Gives back every handle but `assetId`'s.
  void UnloadAllBut(const std::string& assetId);

  const std::map<std::string, AssetHandle>& GetHandles() const { return _handles; }

 private:
  AssetService& service_;
  std::map<std::string, AssetHandle> _handles;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);  // loads in flight check it
};

}  // namespace hl
