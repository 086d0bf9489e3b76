/*
 * Remembers the current kind of screen, Core until ChangePlacement sets another, and looks up the
 * banner placement name on each call, so the name follows the latest change.
 */
#pragma once
// Which kind of screen the player is on now.
#include <string_view>

#include "engine/Node.h"
#include "ui/BannerPlacement.h"
#include "ui/PlacementType.h"

namespace hl {

class PlacementComponent : public Component {
 public:
  PlacementType GetPlacementType() const { return _currentPlacementType; }
  void ChangePlacement(PlacementType placementType) { _currentPlacementType = placementType; }
  std::string_view GetBannerPlacement() const { return _bannerPlacement.GetPlacement(_currentPlacementType); }

 private:
  BannerPlacement _bannerPlacement;
  PlacementType _currentPlacementType = PlacementType::Core;
};

}  // namespace hl
