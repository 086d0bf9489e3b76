#include "app/CommandLine.h"

#include <CLI/CLI.hpp>

namespace hl {

std::optional<int> CommandLine::Parse(int argc, const char* const* argv, AppOptions& o) {
  CLI::App cli{"Hueloop: drag across dots of one colour, let go, and they paint the picture.", "hueloop"};
  float dt = AppOptions::kDefaultStep;
  uint64_t seed = 0;
  std::string log = "warning";
  cli.add_flag("--headless", o.headless, "run without a display, at a fixed time step");
  cli.add_option("--frames", o.frames, "stop after N frames")->check(CLI::PositiveNumber);
  auto* dtOpt = cli.add_option("--dt", dt, "fixed time step in seconds when headless (default 1/60)")
                    ->check(CLI::Range(0.0001f, 1.0f));
  auto* seedOpt = cli.add_option("--seed", seed, "one seed for every random draw (default: from the clock)");
  cli.add_option("--data-dir", o.dataDir, "where saves, preferences and screenshots live");
  cli.add_option("--assets", o.assets, "the built game content (default: assets beside the executable)");
  auto* scriptOpt = cli.add_option("--script", o.script, "timed pointer and key events")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "write the run (its seed and input) to FILE");
  cli.add_option("--replay", o.replay, "play a recorded run back headless")
      ->check(CLI::ExistingFile)
      ->excludes(scriptOpt)
      ->excludes(seedOpt)
      ->excludes(dtOpt);
  int level = 0;
  auto* levelOpt = cli.add_option("--level", level, "start level N (counted from 0) at once; its progress is not stored")
                       ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", o.screenshot, "write the last frame as PNG");
  cli.add_option("--state-out", o.stateOut, "write the end state (frames, seed, input hash) to FILE");
  bool noAnalytics = false;
  cli.add_flag("--no-analytics", noAnalytics, "write no analytics files");
  cli.add_option("--log", log, "diagnostics: debug, info, warning, error, off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  if (dtOpt->count()) o.dt = dt;
  if (seedOpt->count()) o.seed = seed;
  if (levelOpt->count()) o.level = level;
  Log::ParseLevel(log, o.log);
  o.analytics = !noAnalytics;
  return std::nullopt;
}

}  // namespace hl
