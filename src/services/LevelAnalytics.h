#pragma once
// The level lifecycle as the second analytics service sees it: game start,
// level start, complete, fail, restart and abandoned, each written at once.
#include <optional>
#include <string_view>

#include "services/AnalyticsSink.h"

namespace hl {

class LevelAnalytics {
 public:
  static constexpr std::string_view kFileName = "analytics_levels.jsonl";

  explicit LevelAnalytics(bool enabled) : _sink(std::string(kFileName), enabled) {}

  void GameStart();
  void LevelStart(int level, std::string_view missionType, std::string_view missionName);
  void LevelComplete(int level, int attempt, std::string_view missionType, std::string_view missionName);
  void LevelFail(int level, int attempt, std::string_view missionType, std::string_view missionName);
  void LevelRestart(int level, int attempt, std::string_view missionType, std::string_view missionName);
  void LevelAbandoned(int level, int attempt, std::string_view missionType, std::string_view missionName);

 private:
  void Send(std::string_view call, int level, std::optional<int> attempt, std::string_view missionType, std::string_view missionName);

  AnalyticsSink _sink;
};

}  // namespace hl
