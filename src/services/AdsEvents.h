/*
 * Declares the sender of the video ad events, which keeps no state of its own beyond a reference
 * to the EventManager that delivers them.
 */
#pragma once
// The ad events: offered, started and watched videos.
#include <string_view>

#include "services/AdType.h"
#include "services/EventModel.h"

namespace hl {

// A forward declaration is enough, as only a reference is held here; the source file includes the
// full class.
class EventManager;

class AdsEvents {
 public:
  static constexpr std::string_view VIDEOADSAVAIBLE = "video_ads_available";
  static constexpr std::string_view VIDEOADSSTARTED = "video_ads_started";
  static constexpr std::string_view VIDEOADSWATCH = "video_ads_watch";

  explicit AdsEvents(EventManager& eventManager) : _eventManager(eventManager) {}

  void SentdVideoAdAvaible(AdType adType, std::string_view placement, std::string_view result, bool connection);
  void SendVideoAdsStarted(AdType adType, std::string_view placement, std::string_view result, bool connection);
  void SendVideoAdsWatch(AdType adType, std::string_view placement, std::string_view result, bool connection,
                         int levelNumber, std::string_view levelName, int levelCount, std::string_view levelDiff,
                         int levelLoop, bool levelRandom, std::string_view levelType);

 private:
  // Not owned: the manager must outlive this object.
  EventManager& _eventManager;
};

}  // namespace hl
