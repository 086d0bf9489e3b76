#pragma once
// The banner placement name of each kind of screen.
#include <string_view>

#include "services/AdPlacement.h"
#include "ui/PlacementType.h"

namespace hl {

class BannerPlacement {
 public:
  static constexpr std::string_view BANNERCORE = AdPlacement::kBannerCore;
  static constexpr std::string_view BANNERGALLERY = AdPlacement::kBannerGallery;
  static constexpr std::string_view BANNERLOSE = AdPlacement::kBannerLose;
  static constexpr std::string_view BANNERWIN = AdPlacement::kBannerWin;
  static constexpr std::string_view BANNERDEFAULT = "default";

  // "default" for a value outside the enum.
  std::string_view GetPlacement(PlacementType type) const;
};

}  // namespace hl
