#pragma once
// Loads level groups by "LevelDataL" + group number (and single levels).
#include "flow/LocalAssetLoader.h"

namespace hl {

class LocalHeadLevelDataLoader : public LocalAssetLoader {
 public:
  using LocalAssetLoader::LocalAssetLoader;
  AssetRequestPtr<HeadLevelDataP> LoadHeadLevelData(const std::string& assetId) { return Load<HeadLevelDataP>(assetId); }
  AssetRequestPtr<LevelDataP> LoadLevelData(const std::string& assetId) { return Load<LevelDataP>(assetId); }
  void UnloadLevelData(const std::string& assetId) { Unload(assetId); }
};

}  // namespace hl
