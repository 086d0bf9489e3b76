#pragma once
// Loads single levels by "Level" + level number.
#include "flow/LocalAssetLoader.h"

namespace hl {

class LocalLevelDataLoader : public LocalAssetLoader {
 public:
  using LocalAssetLoader::LocalAssetLoader;
  AssetRequestPtr<LevelDataP> LoadLevelData(const std::string& assetId) { return Load<LevelDataP>(assetId); }
  void UnloadLevelData(const std::string& assetId) { Unload(assetId); }
};

}  // namespace hl
