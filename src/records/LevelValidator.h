#pragma once
// The rules a level must keep for the game to play it to the end. Checked when
// assets are written and again when they are read.
#include <string>

#include "records/AssetError.h"
#include "records/HeadLevelDataP.h"

namespace hl {

class LevelValidator {
 public:
  // Throws AssetError naming `file`, the level and the field of the first
  // rule broken.
  static void CheckHeadLevelData(const HeadLevelDataP& group, const std::string& file);
  // `where` names the file and the level ("LevelDataL0/group.json: level 3 (step 4)").
  static void CheckLevel(const LevelDataP& level, const std::string& where);
};

}  // namespace hl
