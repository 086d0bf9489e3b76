/*
 * Turns the program's arguments into AppOptions, or into an exit code when the program should stop
 * at once. Options and the verify subcommand are declared first, some bound straight to a field
 * and some to a local variable. After the parse the locals are converted and copied over, mostly
 * only when the option was given, so that the caller's value survives otherwise. Checks that need
 * the file system or the parts of a compound value come last.
 */
#include "app/CommandLine.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <iostream>

#include "engine/NumberText.h"
#include "engine/Script.h"

namespace hl {

namespace {

// A whole number in [min, max] written in plain digits.
CLI::Validator Digits(uint64_t min, uint64_t max) {
  return CLI::Validator(
      [min, max](std::string& v) {
        uint64_t n = 0;
        // For an unsigned number from_chars takes no sign and no leading space, and it reports
        // overflow. The end test refuses trailing text: 12x stops after 12.
        const auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), n);
        if (v.empty() || ec != std::errc() || end != v.data() + v.size() || n < min || n > max)
          return "a whole number from " + std::to_string(min) + " to " + std::to_string(max);
        return std::string();
      },
      "N");
}

}  // namespace

// Returns nothing when the program should go on, 0 after help or version, and 2 for a usage error.
// Some fields of o may already be filled when a code is returned.
std::optional<int> CommandLine::Parse(int argc, const char* const* argv, AppOptions& o) {
  CLI::App cli{"Hueloop: drag across dots of one colour, let go, and they paint the picture.", "hueloop"};
  std::string dt, seed, frames;
  std::string log = "warning";
  cli.set_version_flag("--version", "hueloop " HUELOOP_VERSION);
  cli.add_flag("--headless", o.headless, "run without a display, at a fixed time step");
  // Whole numbers are read as digits only: the library would wrap "-1" or a
  // number past 64 bits into some other number.
  auto* framesOpt = cli.add_option("--frames", frames, "stop after N frames")->check(Digits(1, Script::kMaxFrame));
  auto* dtOpt = cli.add_option("--dt", dt, "fixed time step in seconds (headless default 1/60; a window steps by the real frame time unless given)")
                    ->check(CLI::Validator(
                        [](std::string& v) {
                          float f = 0;
                          // The range is tested by two comparisons that a NaN fails, so it is
                          // refused too.
                          return ParseNumber(v, f) && f >= Script::kMinStep && f <= Script::kMaxStep
                                     ? std::string()
                                     : "a number of seconds from 0.0001 to 1";
                        },
                        "SECONDS"));
  auto* seedOpt = cli.add_option("--seed", seed, "one seed for every random draw (default: from the clock)")
                      ->check(Digits(0, UINT64_MAX));
  cli.add_option("--data-dir", o.dataDir, "where saves, preferences and screenshots live");
  cli.add_option("--assets", o.assets, "the built game content (default: assets beside the executable)");
  auto* scriptOpt = cli.add_option("--script", o.script, "timed pointer and key events")->check(CLI::ExistingFile);
  cli.add_option("--record", o.record, "write the run (its seed and input) to FILE");
  // A recording holds its own seed and input, so a second source for them is refused at parsing.
  auto* replayOpt = cli.add_option("--replay", o.replay, "play a recorded run back headless")
      ->check(CLI::ExistingFile)
      ->excludes(scriptOpt)
      ->excludes(seedOpt)
      ->excludes(dtOpt);
  // Read into a local so that the count after the parse decides whether o.level is set at all; 0
  // is a real level.
  int level = 0;
  auto* levelOpt = cli.add_option("--level", level, "start level N (counted from 0) at once; its progress is not stored")
                       ->check(CLI::NonNegativeNumber);
  cli.add_option("--screenshot", o.screenshot, "write the last frame as PNG");
  cli.add_option("--state-out", o.stateOut, "write the end state (frames, seed, input hash) to FILE");
  auto* autoplayOpt = cli.add_flag("--autoplay", o.autoplay, "the bot plays, through the pointer a player uses")
                          ->excludes(replayOpt);
  int levels = 0;
  auto* levelsOpt = cli.add_option("--levels", levels, "with --autoplay: levels to play (default: until the content runs out)")
                        ->check(CLI::NonNegativeNumber)
                        ->needs(autoplayOpt);
  cli.add_option("--report", o.report, "write what became of every level played to FILE (JSON)");
  std::string size;
  auto* sizeOpt = cli.add_option("--size", size, "the headless screen in pixels, WxH (default 1080x1920)");
  cli.add_flag("--draw", o.draw, "headless: draw every frame, as a window does");
  cli.add_flag("--mute", o.mute, "open no audio device (the sound log still gets every sound)");
  cli.add_option("--sound-log", o.soundLog, "write one line per sound started (frame, name, pitch or variant) to FILE");
  auto* verify = cli.add_subcommand("verify", "the bot plays every level of the content at several seeds; "
                                              "a level it cannot win at any seed is an error");
  verify->add_option("--seeds", o.seeds, "seeds per level (default 5)")->check(CLI::Range(1, 1000));
  verify->add_option("--jobs", o.jobs, "levels played at once, each in its own process (default: one per core)")
      ->check(CLI::Range(1, 1024));
  std::string range;
  auto* rangeOpt = verify->add_option("--range", range, "only levels A to B, counted from 0 like --level (A-B, or A)");
  auto* suggestOpt = verify->add_flag("--suggest", o.suggest,
                                      "propose for each level with a difficulty the moves that put it in its band");
  verify->add_flag("--write", o.write, "with --suggest: write the proposed moves into the group files")->needs(suggestOpt);
  verify->add_option("--content", o.content, "with --write: the content folder the assets were built from (default content)");
  verify->add_option("--chart", o.chart, "draw the difficulty curve (win rate and moves left per level) as PNG");
  // Lets options of the main command, such as --assets or --report, stand after the word verify.
  verify->fallthrough();
  bool noAnalytics = false;
  cli.add_flag("--no-analytics", noAnalytics, "write no analytics files");
  cli.add_option("--log", log, "diagnostics: debug, info, warning, error, off")
      ->check(CLI::IsMember({"debug", "info", "warning", "error", "off"}));
  try {
    cli.parse(argc, argv);
  } catch (const CLI::ParseError& e) {
    // exit prints the help, the version or the error text. The library has many nonzero codes, and
    // they all become 2.
    int code = cli.exit(e);
    return code == 0 ? 0 : 2;
  }
  // Cannot throw: the check let only digits in range through.
  if (framesOpt->count()) o.frames = std::stoull(frames);
  if (dtOpt->count()) o.dt = std::stof(dt);
  if (seedOpt->count()) o.seed = std::stoull(seed);
  if (levelOpt->count()) o.level = level;
  if (levelsOpt->count()) o.levels = levels;
  o.verify = verify->parsed();
  if (rangeOpt->count()) {
    char dash = 0;
    char rest = 0;
    // 3-7 fills three values, 4 fills one and becomes 4 to 4, 3- stops at two, and 3-7x fills the
    // fourth, rest, which is there to catch trailing text. A leading minus is read as a sign, so
    // -3 gives one negative value and falls to the test against 0.
    const int n = std::sscanf(range.c_str(), "%d%c%d%c", &o.firstLevel, &dash, &o.lastLevel, &rest);
    if (n == 1) o.lastLevel = o.firstLevel;
    if ((n != 1 && (n != 3 || dash != '-')) || o.firstLevel < 0 || o.lastLevel < o.firstLevel) {
      std::cerr << "--range: " << range << " is not A-B or A, levels counted from 0 with A <= B\n";
      return 2;
    }
  }
  if (sizeOpt->count()) {
    char x = 0;
    char rest = 0;
    // Exactly three values must be read: 1080x1920 passes, while 1080x1920p also fills rest and
    // makes four.
    if (std::sscanf(size.c_str(), "%d%c%d%c", &o.width, &x, &o.height, &rest) != 3 || x != 'x' || o.width < 16 ||
        o.height < 16 || o.width > 8192 || o.height > 8192) {
      std::cerr << "--size: " << size << " is not WxH with sides of 16 to 8192 pixels\n";
      return 2;
    }
  }
  // An empty dataDir alone is no error; only the option given with an empty value is.
  if (o.dataDir.empty() && cli.count("--data-dir")) {
    std::cerr << "--data-dir: an empty path names no folder\n";
    return 2;
  }
  // A file the run writes goes into a folder that exists: a mistyped path
  // must not grow folders up from the root.
  for (const auto& [flag, path] : {std::pair{"--screenshot", &o.screenshot}, {"--state-out", &o.stateOut},
                                   {"--report", &o.report}, {"--record", &o.record}}) {
    // An option that was not given is skipped, or a path left empty would be refused below.
    if (!cli.count(flag)) continue;
    // A bare name such as out.png has an empty parent, meaning the current folder, and passes
    // without a look at the disk.
    const std::filesystem::path parent = std::filesystem::path(*path).parent_path();
    std::error_code ec;
    if (path->empty() || (!parent.empty() && !std::filesystem::is_directory(parent, ec))) {
      std::cerr << flag << ": " << (path->empty() ? "an empty path" : "no folder " + parent.string()) << "\n";
      return 2;
    }
  }
  Log::ParseLevel(log, o.log);
  // Set on each successful parse, flag or no flag, so a value the caller put there does not
  // survive.
  o.analytics = !noAnalytics;
  return std::nullopt;
}

}  // namespace hl
