/*
 * Maps a kind of screen to a fixed placement name.
 */
#include "ui/BannerPlacement.h"

namespace hl {

std::string_view BannerPlacement::GetPlacement(PlacementType type) const {
  switch (type) {
    case PlacementType::Core: return BANNERCORE;
    case PlacementType::Gallery: return BANNERGALLERY;
    case PlacementType::Lose: return BANNERLOSE;
    case PlacementType::Win: return BANNERWIN;
  }
  // Kept outside the switch, so compilers can still warn about an enumerator without a case.
  return BANNERDEFAULT;
}

}  // namespace hl
