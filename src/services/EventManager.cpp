/*
 * Hands the on/off choice to both analytics files and writes each event out as soon as it is sent.
 */
#include "services/EventManager.h"

namespace hl {

EventManager::EventManager(bool analyticsOn)
    : _sink(std::string(kEventsFile), analyticsOn), _adsEvents(*this), _gameEvents(*this, analyticsOn) {
  Instanse = this;
  _gameEvents.Start();
}

EventManager::~EventManager() {
  // Another manager may have taken the pointer over since.
  if (Instanse == this) Instanse = nullptr;
}

void EventManager::SendEvent(const EventModel& event) {
  _sink.Report(event.Name(), event.Parametrs());
  _sink.Flush();
}

}  // namespace hl
