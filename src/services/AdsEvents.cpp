/*
 * Turns each ad report into a named event and passes it to the EventManager given at construction.
 * The three senders share one set of four parameters, built by AdParametrs, so the events can be
 * compared by the same keys. Only the watched event also describes the level that was being
 * played.
 */
#include "services/AdsEvents.h"

#include "services/EventManager.h"

namespace hl {
namespace {

// The views are copied into strings, so the parameters do not depend on the caller's text staying
// alive. The connection stays a bool.
EventParametrs AdParametrs(AdType adType, std::string_view placement, std::string_view result, bool connection) {
  return {{"ad_type", std::string(AdTypeName(adType))},
          {"placement", std::string(placement)},
          {"result", std::string(result)},
          {"connection", connection}};
}

}  // namespace

void AdsEvents::SentdVideoAdAvaible(AdType adType, std::string_view placement, std::string_view result,
                                    bool connection) {
  _eventManager.SendEvent(EventModel(std::string(VIDEOADSAVAIBLE), AdParametrs(adType, placement, result, connection)));
}

void AdsEvents::SendVideoAdsStarted(AdType adType, std::string_view placement, std::string_view result,
                                    bool connection) {
  _eventManager.SendEvent(EventModel(std::string(VIDEOADSSTARTED), AdParametrs(adType, placement, result, connection)));
}

void AdsEvents::SendVideoAdsWatch(AdType adType, std::string_view placement, std::string_view result, bool connection,
                                  int levelNumber, std::string_view levelName, int levelCount,
                                  std::string_view levelDiff, int levelLoop, bool levelRandom,
                                  std::string_view levelType) {
  EventModel event(std::string(VIDEOADSWATCH), AdParametrs(adType, placement, result, connection));
  // The level's parameters join the four shared ones, and all must be added before SendEvent,
  // which is handed the finished event.
  event.AddParametr("level_number", levelNumber);
  event.AddParametr("level_name", std::string(levelName));
  event.AddParametr("level_count", levelCount);
  event.AddParametr("level_diff", std::string(levelDiff));
  event.AddParametr("level_loop", levelLoop);
  event.AddParametr("level_random", levelRandom);
  event.AddParametr("level_type", std::string(levelType));
  _eventManager.SendEvent(event);
}

}  // namespace hl
