/*
 * Flattens the finish record into named values; ints and strings keep their own type, so the sink
 * can tell them apart.
 */
#include "services/FinishLevelParametrs.h"

namespace hl {

EventParametrs GetParametrs(const FinishLevelData& data) {
  return {
      {"level_number", data.LevelNumber}, {"level_name", data.LevelName},   {"level_count", data.LevelCount},
      {"level_diff", data.LevelDiff},     {"level_loop", data.LevelLoop},   {"level_random", data.LevelRandom},
      {"level_type", data.LevelType},     {"result", data.Result},          {"time", data.Time},
  };
}

}  // namespace hl
