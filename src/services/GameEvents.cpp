/*
 * Carries one level at a time from start to finish in two places: the record in memory and its
 * stored copy. StartRecord sets the clock, saves the record and starts the routine that refreshes
 * it; SendFinishEvent stops that routine, reports and resets the store. Start must come first in a
 * run, since it reads what the last run stored before a new level overwrites it. A record it holds
 * back waits in _held until ContinueLevel or ReportClosed takes it.
 */
#include "services/GameEvents.h"

#include <utility>

#include "engine/Log.h"
#include "engine/Time.h"
#include "records/LevelSave.h"
#include "records/Save.h"
#include "services/EventManager.h"
#include "services/FinishLevelParametrs.h"

namespace hl {
namespace {
constexpr std::string_view kMission = "Level";
constexpr std::string_view kLevelDiff = "easy";
constexpr int kLevelLoop = 1;
constexpr int kLevelRandom = 0;
constexpr std::string_view kLevelType = "normal";

std::string LevelNameOf(int shownNumber) { return "Level_" + std::to_string(shownNumber); }

std::string Describe(const EventValue& value) {
  return std::visit(
      [](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        // Each type needs its own branch: std::to_string would take a bool too, but print 1
        // instead of true.
        if constexpr (std::is_same_v<V, std::string>) return v;
        else if constexpr (std::is_same_v<V, bool>) return v ? "true" : "false";
        else return std::to_string(v);
      },
      value);
}
}  // namespace

// The cast drops the fraction, so 3.9 seconds of play count as 3.
int GameEvents::SecondsPlayed() const { return static_cast<int>(Time::TimeSinceStart() - _levelStartTime); }

void GameEvents::Start() {
  _levelAnalytics.GameStart();
  _attemptNum = 1;
  FinishLevelData stale = Save<FinishLevelData>::LoadGame(FinishLevelData{}, kRecordFile);
  // LevelNumber is -1 in the default record, which LoadGame is given as its fallback: the last run
  // left no level open.
  if (stale.LevelNumber == -1) return;
  // A stored level may still be resumed, so its record is neither reported nor reset yet.
  if (Store::App().Exists(LevelSave::kFile)) {
    _held = std::move(stale);
    return;
  }
  stale.Result = "game_closed";
  EventParametrs params = GetParametrs(stale);
  for (const auto& [name, value] : params) HL_LOG(Debug, "unfinished level: " << name << " = " << Describe(value));
  Save<FinishLevelData>::ResetData(kRecordFile);
  _eventManager.SendEvent(EventModel(std::string(LEVELFINISH), std::move(params)));
  _levelAnalytics.LevelAbandoned(stale.LevelNumber, _attemptNum, kMission, kMission);
}

void GameEvents::ReportClosed() {
  if (_held.LevelNumber == -1) return;
  // Emptying _held as it is taken makes a second call return at the check above, so the level is
  // reported closed once.
  FinishLevelData stale = std::exchange(_held, FinishLevelData{});
  stale.Result = "game_closed";
  Save<FinishLevelData>::ResetData(kRecordFile);
  _eventManager.SendEvent(EventModel(std::string(LEVELFINISH), GetParametrs(stale)));
  _levelAnalytics.LevelAbandoned(stale.LevelNumber, _attemptNum, kMission, kMission);
}

void GameEvents::ContinueLevel(int levelNumber, int levelCount) {
  FinishLevelData record = std::exchange(_held, FinishLevelData{});
  // The record counts levels from 1, the caller from 0: a held record of level 5 fits levelNumber
  // 4. With nothing held the number is -1, and a fresh record is built.
  if (record.LevelNumber != levelNumber + 1) {
    record = FinishLevelData{};
    record.LevelNumber = levelNumber + 1;
    record.LevelName = LevelNameOf(levelNumber + 1);
    record.LevelCount = levelCount;
    record.LevelDiff = kLevelDiff;
    record.LevelLoop = kLevelLoop;
    record.LevelRandom = kLevelRandom;
    record.LevelType = kLevelType;
  }
  record.Result.clear();
  const int seconds = record.Time;
  StartRecord(record, seconds);
  // Only this copy carries "continued"; the stored record keeps an empty result, as for any
  // running level.
  FinishLevelData shown = record;
  shown.Result = "continued";
  _eventManager.SendEvent(EventModel(std::string(LEVELCONTINUE), GetParametrs(shown)));
}

void GameEvents::StartRecord(FinishLevelData record, double secondsPlayed) {
  // Moves the start back by the time already played: resumed at 10 s of app time with 42 s played,
  // the start becomes -32 and SecondsPlayed gives 42 at once.
  _levelStartTime = Time::TimeSinceStart() - secondsPlayed;
  _finishLevelData = std::move(record);
  Save<FinishLevelData>::SaveGame(_finishLevelData, kRecordFile);
  // The updater of an earlier level must end first, or two routines would save the same record.
  _routines.Stop(_levelFinishTime);
  _levelFinishTime = _routines.Start(LevelFinishUpdater());
}

void GameEvents::SendStartEvent(int levelNumber, int levelName, int levelCount, const std::string& /*levelDiff*/,
                                int /*levelLoop*/, int /*levelRandom*/, const std::string& /*levelType*/) {
  const int shownNumber = levelNumber + 1;

  FinishLevelData record;
  record.LevelNumber = shownNumber;
  record.LevelName = LevelNameOf(levelName + 1);
  record.LevelCount = levelCount + 1;
  record.LevelDiff = kLevelDiff;
  record.LevelLoop = kLevelLoop;
  record.LevelRandom = kLevelRandom;
  record.LevelType = kLevelType;
  StartRecord(record, 0);

  EventModel start(std::string(LEVELSTART), {{"level_number", record.LevelNumber},
                                             {"level_name", record.LevelName},
                                             {"level_count", record.LevelCount},
                                             {"level_diff", record.LevelDiff},
                                             {"level_loop", record.LevelLoop},
                                             {"level_random", record.LevelRandom},
                                             {"level_type", record.LevelType}});
  _eventManager.SendEvent(start);
  _levelAnalytics.LevelStart(shownNumber, kMission, kMission);
}

Routine GameEvents::LevelFinishUpdater() {
  for (;;) {
    // To the next whole second of play, so waits never drift behind it.
    co_await WaitForSeconds{float(SecondsPlayed() + 1 - (Time::TimeSinceStart() - _levelStartTime))};
    _finishLevelData.Time = SecondsPlayed();
    Save<FinishLevelData>::SaveGame(_finishLevelData, kRecordFile);
  }
}

void GameEvents::SendFinishEvent(std::string_view result) {
  // Stopped before the reset below, so that no later tick can write the finished level back to the
  // store.
  _routines.Stop(_levelFinishTime);
  _finishLevelData.Result = std::string(result);
  _finishLevelData.Time = SecondsPlayed();
  _eventManager.SendEvent(EventModel(std::string(LEVELFINISH), GetParametrs(_finishLevelData)));
  Save<FinishLevelData>::ResetData(kRecordFile);

  const int level = _finishLevelData.LevelNumber;
  // "skip" matches no branch here: it goes out as a finish event only.
  if (result == "win") _levelAnalytics.LevelComplete(level, _attemptNum, kMission, kMission);
  else if (result == "lose") _levelAnalytics.LevelFail(level, _attemptNum, kMission, kMission);
  else if (result == "restart" || result == "continue_restart")
    _levelAnalytics.LevelRestart(level, _attemptNum, kMission, kMission);
  else if (result == "leave") _levelAnalytics.LevelAbandoned(level, _attemptNum, kMission, kMission);
}

}  // namespace hl
