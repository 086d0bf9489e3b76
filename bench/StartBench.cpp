// The game as its own process, headless: a cold start, from the launch to
// the first frame a player could act on (the bot stops there: --levels 0),
// on a first launch (the first level) and for a returning player (the
// gallery, a few groups played, their screenshots stored); and the peak
// memory of a run through every level (the largest resident set the process
// reached), in MB, with 4 groups of content and with 40.
//
// HUELOOP_BENCH_GAME names another build of the game to time on the same
// content (the one before a change, side by side); by default the game
// beside this program.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "BenchContent.h"

namespace {

namespace fs = std::filesystem;

fs::path Game() {
  if (const char* other = std::getenv("HUELOOP_BENCH_GAME"); other && *other) return other;
  return fs::read_symlink("/proc/self/exe").parent_path() / "hueloop";
}

// Runs the game with its output dropped; the exit code and what it used.
int Run(const std::vector<std::string>& args, rusage& usage) {
  const pid_t pid = ::fork();
  if (pid == 0) {
    const std::string exe = Game().string();
    std::vector<char*> argv{const_cast<char*>(exe.c_str())};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    if (std::FILE* null = std::fopen("/dev/null", "w")) {
      ::dup2(::fileno(null), 1);
      ::dup2(::fileno(null), 2);
    }
    ::execv(exe.c_str(), argv.data());
    ::_exit(127);
  }
  int status = 0;
  ::wait4(pid, &status, 0, &usage);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::vector<std::string> Headless(const fs::path& assets, const fs::path& data, const std::string& levels) {
  std::vector<std::string> args{"--headless", "--autoplay", "--seed",     "7",           "--no-analytics",
                                "--assets",   assets.string(), "--data-dir", data.string()};
  if (!levels.empty()) args.insert(args.end(), {"--levels", levels});
  return args;
}

fs::path Scratch(const std::string& what) {
  return fs::temp_directory_path() / ("hueloop_bench_" + what + "_" + std::to_string(::getpid()));
}

// Groups of content: the bench's own, made from the starter pictures.
fs::path Content(benchmark::State& state, size_t groups) {
  const fs::path assets = hl::bench::GroupsContent(groups);
  if (assets.empty()) state.SkipWithError("the benchmark's content does not build");
  return assets;
}

// A returning player's folder: the bot's first levels played into it.
constexpr const char* kPlayed = "14";

void BM_ColdStart(benchmark::State& state) {
  const fs::path assets = Content(state, size_t(state.range(0)));
  const bool returning = state.range(1) != 0;
  const fs::path data = Scratch("start"), played = Scratch("played");
  if (assets.empty()) return;
  if (returning) {
    rusage usage{};
    fs::remove_all(played);
    if (Run(Headless(assets, played, kPlayed), usage) != 0) {
      state.SkipWithError("the bot could not play the first levels");
      return;
    }
  }
  double total = 0;
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(data);
    if (returning) fs::copy(played, data, fs::copy_options::recursive);
    state.ResumeTiming();
    rusage usage{};
    const auto t0 = std::chrono::steady_clock::now();
    if (Run(Headless(assets, data, "0"), usage) != 0) state.SkipWithError("the game did not start");
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["start_s"] = total / double(state.iterations());
  state.counters["of_0.15s_target"] = total / double(state.iterations()) / 0.15;
  fs::remove_all(data);
  fs::remove_all(played);
}

// One run through every level of `groups` groups: its peak resident set in MB.
double PeakOfRun(benchmark::State& state, size_t groups) {
  const fs::path assets = Content(state, groups), data = Scratch("memory");
  if (assets.empty()) return 0;
  fs::remove_all(data);
  rusage usage{};
  if (Run(Headless(assets, data, ""), usage) != 0) state.SkipWithError("the bot's run failed");
  fs::remove_all(data);
  return double(usage.ru_maxrss) / 1024;  // KB
}

void BM_PeakMemory(benchmark::State& state) {
  double small = 0, large = 0;
  for (auto _ : state) {
    small = std::max(small, PeakOfRun(state, 4));
    large = std::max(large, PeakOfRun(state, 40));
  }
  state.counters["peak_4_groups_MB"] = small;
  state.counters["peak_40_groups_MB"] = large;
  state.counters["growth_40_of_4"] = small > 0 ? large / small - 1 : 0;
  state.counters["of_150MB_target"] = large / 150;
}

}  // namespace

BENCHMARK(BM_ColdStart)
    ->ArgNames({"groups", "returning"})
    ->Args({40, 0})
    ->Args({40, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->Iterations(10);
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
