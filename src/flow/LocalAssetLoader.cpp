#include "flow/LocalAssetLoader.h"

namespace hl {

void LocalAssetLoader::AddHandler(const std::string& assetId, AssetHandle handle) {
  if (!_handles.emplace(assetId, handle).second) {
    // The first handle stays; this one is given back at once, so a later
    // Unload really lets the asset go.
    service_.Release(handle);
  }
}

void LocalAssetLoader::Unload(const std::string& assetId) {
  auto it = _handles.find(assetId);
  if (it == _handles.end()) return;
  service_.Release(it->second);
  _handles.erase(it);
}

void LocalAssetLoader::UnloadAllBut(const std::string& assetId) {
  for (auto it = _handles.begin(); it != _handles.end();) {
    if (it->first == assetId) {
      ++it;
      continue;
    }
    service_.Release(it->second);
    it = _handles.erase(it);
  }
}

}  // namespace hl
