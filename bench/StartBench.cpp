// The game as its own process, headless: a cold start, from the launch to
// the first frame a player could act on (the bot stops there: --levels 0),
// and the peak memory of a run through every level of the starter content
// (the largest resident set the process reached), in MB.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

fs::path Game() { return fs::read_symlink("/proc/self/exe").parent_path() / "hueloop"; }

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

std::vector<std::string> Headless(const fs::path& data, const std::string& levels) {
  std::vector<std::string> args{"--headless", "--autoplay", "--seed", "7", "--no-analytics", "--data-dir", data.string()};
  if (!levels.empty()) args.insert(args.end(), {"--levels", levels});
  return args;
}

void BM_ColdStart(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("hueloop_bench_start_" + std::to_string(::getpid()));
  double total = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    rusage usage{};
    const auto t0 = std::chrono::steady_clock::now();
    if (Run(Headless(data, "0"), usage) != 0) state.SkipWithError("the game did not start");
    total += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  }
  state.counters["start_s"] = total / double(state.iterations());
  state.counters["of_0.4s_target"] = total / double(state.iterations()) / 0.4;
  fs::remove_all(data);
}

void BM_PeakMemory(benchmark::State& state) {
  const fs::path data = fs::temp_directory_path() / ("hueloop_bench_memory_" + std::to_string(::getpid()));
  long peak = 0;
  for (auto _ : state) {
    fs::remove_all(data);
    rusage usage{};
    if (Run(Headless(data, ""), usage) != 0) state.SkipWithError("the bot's run failed");
    peak = std::max(peak, usage.ru_maxrss);  // KB
  }
  state.counters["peak_MB"] = double(peak) / 1024;
  state.counters["of_150MB_target"] = double(peak) / 1024 / 150;
  fs::remove_all(data);
}

}  // namespace

BENCHMARK(BM_ColdStart)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(10);
BENCHMARK(BM_PeakMemory)->Unit(benchmark::kSecond)->UseRealTime()->Iterations(1);
