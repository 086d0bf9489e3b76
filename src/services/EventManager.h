#pragma once
// The one way into analytics: every event goes out through SendEvent.
// Made once per run; making it starts the level events (see GameEvents), so
// the data folder must be set first.
#include <string_view>

#include "engine/Node.h"
#include "services/AdsEvents.h"
#include "services/AnalyticsSink.h"
#include "services/EventModel.h"
#include "services/GameEvents.h"

namespace hl {

class EventManager : public Component {
 public:
  static inline EventManager* Instanse = nullptr;
  static constexpr std::string_view kEventsFile = "analytics_events.jsonl";

  // Switched off (--no-analytics), nothing reaches either analytics file.
  explicit EventManager(bool analyticsOn = true);
  ~EventManager() override;

  void SendEvent(const EventModel& event);

  AdsEvents& GetAdsEvents() { return _adsEvents; }
  GameEvents& GetGameEvents() { return _gameEvents; }

 private:
  AnalyticsSink _sink;
  AdsEvents _adsEvents;
  GameEvents _gameEvents;
};

}  // namespace hl
