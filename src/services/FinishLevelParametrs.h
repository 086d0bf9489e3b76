#pragma once
// The finish record as event parameters, in the order every report lists them.
#include "services/EventModel.h"
#include "services/FinishLevelData.h"

namespace hl {

EventParametrs GetParametrs(const FinishLevelData& data);

}  // namespace hl
