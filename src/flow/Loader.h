#pragma once
// The scene's one way to the level assets: two loaders over one asset store,
// which it pumps once per frame.
#include <filesystem>

#include "engine/Node.h"
#include "flow/LocalHeadLevelDataLoader.h"
#include "flow/LocalLevelDataLoader.h"
#include "records/AssetService.h"

namespace hl {

class Loader : public Component {
 public:
  explicit Loader(std::filesystem::path assetsRoot);
  ~Loader() override;

  static inline Loader* Instance = nullptr;

  LocalLevelDataLoader& GetLocalLevelDataLoader() { return _localLevelDataLoader; }
  LocalHeadLevelDataLoader& GetLocalHeadLevelDataLoader() { return _localHeadLevelDataLoader; }
  AssetService& GetAssetService() { return service_; }

  void Update() override { service_.Pump(); }
  bool WantsUpdate() const override { return true; }

 private:
  AssetService service_;
  LocalLevelDataLoader _localLevelDataLoader{service_};
  LocalHeadLevelDataLoader _localHeadLevelDataLoader{service_};
};

}  // namespace hl
