#pragma once
// The life of each level as analytics events. While a level runs its finish
// event waits in "FLD.dat", refreshed every second, so a level cut short by
// closing the app is still reported ("game_closed") at the next start, or,
// when the next start opens that level again where it stood, reported as
// continued ("level_continue") and finished later like any level.
#include <string>
#include <string_view>

#include "engine/RoutineRunner.h"
#include "services/FinishLevelData.h"
#include "services/LevelAnalytics.h"

namespace hl {

class EventManager;

class GameEvents {
 public:
  static constexpr std::string_view LEVELSTART = "level_start";
  static constexpr std::string_view LEVELFINISH = "level_finish";
  static constexpr std::string_view LEVELCONTINUE = "level_continue";
  static constexpr std::string_view kRecordFile = "FLD.dat";

  GameEvents(EventManager& eventManager, bool analyticsOn)
      : _eventManager(eventManager), _levelAnalytics(analyticsOn) {}

  // Once per run, at app start: reports a level the last run left unfinished,
  // unless a stored level waits to be resumed; then the level flow tells
  // which it was: ContinueLevel or ReportClosed.
  void Start();
  // The level the last run left plays on: its record runs again, its time
  // counted on from where it stood. A level the record does not name starts
  // a record of its own (levelNumber 0-based, levelCount as for a start).
  void ContinueLevel(int levelNumber, int levelCount);
  // The held level cannot be resumed after all: it is reported closed.
  void ReportClosed();

  // `levelNumber` and `levelName` are the level's 0-based number; `levelCount`
  // is how many levels were started on the device before this one. Difficulty,
  // loop, randomness and type are the same for every level of this game.
  void SendStartEvent(int levelNumber, int levelName, int levelCount, const std::string& levelDiff, int levelLoop,
                      int levelRandom, const std::string& levelType);
  // "win", "lose", "restart", "continue_restart", "skip" or "leave" (the
  // player left the level from the pause).
  void SendFinishEvent(std::string_view result);

  bool IsLevelRunning() const { return _levelFinishTime.IsRunning(); }

 private:
  int SecondsPlayed() const;
  // Keeps "FLD.dat" at most a second behind the running level.
  Routine LevelFinishUpdater();

  void StartRecord(FinishLevelData record, double secondsPlayed);

  FinishLevelData _finishLevelData;  // kept after a finish: restart and continue report it again
  FinishLevelData _held;             // the last run's level while a resume may follow
  RoutineRunner _routines;
  RoutineHandle _levelFinishTime;
  double _levelStartTime = 0;  // seconds since app start
  int _attemptNum = 1;
  EventManager& _eventManager;
  LevelAnalytics _levelAnalytics;
};

}  // namespace hl
