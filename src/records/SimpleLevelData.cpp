/*
 * Writes a level's number and stars to the debug log, without its completed flag.
 */
#include "records/SimpleLevelData.h"

#include "engine/Log.h"

namespace hl {

void SimpleLevelData::Print() const {
  HL_LOG(Debug, "Level num = " << _levelNum << " Count star = " << _countStar);
}

}  // namespace hl
