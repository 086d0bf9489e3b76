#pragma once
// One level group: one picture, painted over its levels in play order.
#include <memory>
#include <vector>

#include "engine/Texture.h"
#include "records/LevelDataP.h"

namespace hl {

class HeadLevelDataP {
 public:
  HeadLevelDataP() = default;
  HeadLevelDataP(int levelId, std::vector<LevelDataPPtr> levels, SpritePtr linear)
      : _levelId(levelId), _levels(std::move(levels)), _linear(std::move(linear)) {}

  // Consecutive levels with one level number are the tutorial steps of that
  // level; the last of them is the full level.
  const std::vector<LevelDataPPtr>& GetLevelDataPs() const { return _levels; }
  int GetCountLevels() const { return int(_levels.size()); }
  int GetLevelId() const { return _levelId; }
  const SpritePtr& GetLinearSprite() const { return _linear; }

 private:
  int _levelId = 0;
  std::vector<LevelDataPPtr> _levels;
  SpritePtr _linear;
};

using HeadLevelDataPPtr = std::shared_ptr<const HeadLevelDataP>;

}  // namespace hl
