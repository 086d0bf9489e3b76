/*
 * Writes the level lifecycle to a file of its own, apart from the general events. The public calls
 * differ only in the event name and in whether they pass an attempt; Send builds the parameters
 * and flushes after each report, so nothing waits in the buffer between calls.
 */
#include "services/LevelAnalytics.h"

namespace hl {
void LevelAnalytics::Send(std::string_view call, int level, std::optional<int> attempt, std::string_view missionType,
                          std::string_view missionName) {
  EventParametrs params{{"level", level}};
  // A level start passes no attempt, and its line then has no such field, rather than a zero or a
  // null.
  if (attempt) params.emplace_back("attempt", *attempt);
  params.emplace_back("mission_type", std::string(missionType));
  params.emplace_back("mission_name", std::string(missionName));
  _sink.Report(call, params);
  _sink.Flush();
}

void LevelAnalytics::GameStart() {
  _sink.Report("game_start", {});
  _sink.Flush();
}

void LevelAnalytics::LevelStart(int level, std::string_view missionType, std::string_view missionName) {
  Send("level_start", level, std::nullopt, missionType, missionName);
}
void LevelAnalytics::LevelComplete(int level, int attempt, std::string_view missionType, std::string_view missionName) {
  Send("level_complete", level, attempt, missionType, missionName);
}
void LevelAnalytics::LevelFail(int level, int attempt, std::string_view missionType, std::string_view missionName) {
  Send("level_fail", level, attempt, missionType, missionName);
}
void LevelAnalytics::LevelRestart(int level, int attempt, std::string_view missionType, std::string_view missionName) {
  Send("level_restart", level, attempt, missionType, missionName);
}
void LevelAnalytics::LevelAbandoned(int level, int attempt, std::string_view missionType, std::string_view missionName) {
  Send("level_abandoned", level, attempt, missionType, missionName);
}

}  // namespace hl
