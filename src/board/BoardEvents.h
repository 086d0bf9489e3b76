#pragma once
// What happens in play, for whoever follows it without steering it (the
// sounds): each is raised where it happens, once.
#include "board/BoostsData.h"
#include "engine/Event.h"

namespace hl {

struct BoardEvents {
  Event<int> DotJoined;     // the chain's length with the new dot
  Event<int> DotTakenBack;  // the chain's length without it
  Event<> LoopClosed;
  Event<int> ChainRelised;  // the finger let go of a chain that clears: its dots
  Event<> GlassCracked;
  Event<> GlassBroken;
  Event<> WaterFlowed;
  Event<> FireSpread;
  Event<BoostType> BoostUsed;
  Event<> EndPoint;  // a move left over at the win turned into points
};

}  // namespace hl
