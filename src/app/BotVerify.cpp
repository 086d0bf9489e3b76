/*
 * Plays the chosen levels at a row of seeds and reports how often each is won. Run picks the
 * levels, Play builds the game once and forks processes that each play a share of one level's
 * seeds, and every play leaves an Outcome in shared memory. Judge makes that outcome from the
 * play's report, Add sums the outcomes into one LevelStats per level, and Run prints them and, on
 * request, draws the chart and writes the JSON. The game must be prepared before the first fork,
 * since the copies inherit it.
 */
#include "app/BotVerify.h"

#include <sched.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <ostream>
#include <set>
#include <type_traits>

#include "app/App.h"
#include "app/BotReport.h"
#include "app/Difficulty.h"
#include "app/DifficultyChart.h"
#include "app/DifficultyTune.h"
#include "app/SceneSettings.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "flow/Loader.h"
#include "records/AssetIO.h"

namespace hl {
namespace {

// One seed of one level, as the process that played it hands it back.
struct Outcome {
  // kWon is 0, so zeroed memory would read as a win; Play therefore constructs an Outcome in each
  // place before any play starts.
  enum : int32_t { kWon, kLost, kOther };
  int32_t result = kOther;
  int32_t movesLeft = 0;
  int32_t stars = 0;
  int32_t byLoop = 0;
  // Fixed arrays, because a std::string could keep its text on the heap of the process that wrote
  // it, out of the parent's reach.
  char reason[64] = "unplayed";  // of a loss: why; else what the run ended in
  char detail[160] = {};
};
static_assert(std::is_trivially_copyable_v<Outcome>, "it lives in memory shared between processes");

void Put(char (&to)[64], const std::string& s) { std::snprintf(to, sizeof to, "%s", s.c_str()); }
void Put(char (&to)[160], const std::string& s) { std::snprintf(to, sizeof to, "%s", s.c_str()); }

// Takes the first win or loss of the report. A win counts only with exit code 0, a loss counts
// whatever the code is, and without either the last record tells how the run ended.
Outcome Judge(const App& app, int code) {
  Outcome o;
  const BotReport* report = app.GetReport();
  // The two branches differ in kind, so this makes a temporary vector, which the reference keeps
  // alive to the end of the function.
  const auto& levels = report ? report->GetLevels() : std::vector<BotReport::Level>{};
  auto played = std::find_if(levels.begin(), levels.end(),
                             [](const BotReport::Level& l) { return l.result == "won" || l.result == "lost"; });
  if (code == 0 && played != levels.end() && played->result == "won") {
    o.result = Outcome::kWon;
    o.movesLeft = played->movesGiven - played->moves;
    o.stars = played->stars;
    o.byLoop = played->byLoop;
  } else if (played != levels.end() && played->result == "lost") {
    o.result = Outcome::kLost;
    Put(o.reason, played->reason);
  } else if (played != levels.end()) {
    Put(o.reason, played->result);  // won, but the run went wrong after
  } else if (!levels.empty()) {
    Put(o.reason, levels.back().result);
    Put(o.detail, levels.back().reason);
  } else {
    Put(o.reason, "unplayed");
    Put(o.detail, "no level was played");
  }
  return o;
}

// Must be called in seed order, since movesLeft and failures are appended to. A seed not won gives
// a line such as seed 4: lost (NoMoves) or seed 5: crashed: exit code 3.
void Add(LevelStats& s, const Outcome& o, uint64_t seed) {
  ++s.seeds;
  if (o.result == Outcome::kWon) {
    ++s.won;
    s.movesLeft.push_back(o.movesLeft);
    ++s.stars[size_t(std::clamp(o.stars, 0, 3))];
    s.byLoop += o.byLoop != 0;
    return;
  }
  ++s.losses[o.reason];
  std::string why = "seed " + std::to_string(seed) + ": " + (o.result == Outcome::kLost ? "lost" : "");
  if (o.result == Outcome::kLost) why += std::string(" (") + o.reason + ")";
  else why += std::string(o.reason) + (o.detail[0] ? std::string(": ") + o.detail : "");
  s.failures.push_back(why);
}

std::string Line(const LevelStats& s) {
  char line[320];
  // Returns early because an empty movesLeft has no lowest or highest element to dereference.
  if (s.won == 0) {
    std::snprintf(line, sizeof line, "level %d: error: won at none of %d seeds", s.level, s.seeds);
    return line;
  }
  const auto [low, high] = std::minmax_element(s.movesLeft.begin(), s.movesLeft.end());
  int n = std::snprintf(line, sizeof line,
                        "level %d: won %d of %d (%.0f %%), moves left %.1f on average (%d to %d), stars 3/2/1: %d/%d/%d",
                        s.level, s.won, s.seeds, 100.0 * s.WinRate(), s.MeanMovesLeft(), *low, *high, s.stars[3],
                        s.stars[2], s.stars[1]);
  if (s.byLoop) n += std::snprintf(line + n, sizeof line - size_t(n), ", %d won by a loop", s.byLoop);
  return line;
}

}  // namespace

Difficulty::Tally LevelStats::Tally() const {
  Difficulty::Tally t{seeds, won, 0};
  for (int m : movesLeft) t.movesLeft += m;
  return t;
}

// Memory when the machine has it: a saved file waits for the disk, and
// nobody needs these after the run.
std::filesystem::path BotVerify::ScratchDir(const std::string& what) {
  std::error_code ec;
  const std::filesystem::path base =
      std::filesystem::is_directory("/dev/shm", ec) && ::access("/dev/shm", W_OK) == 0 ? std::filesystem::path("/dev/shm")
                                                                                     : std::filesystem::temp_directory_path();
  // Only the name is made here, no folder. The process id keeps two runs at the same time apart.
  return base / ("hueloop-" + what + "-" + std::to_string(::getpid()));
}

int BotVerify::Cores() {
#ifdef __linux__  // the cores this process may use, not all the machine has
  cpu_set_t set;
  // A process bound to 2 of 16 cores gets 2. If the call fails, the count of online processors
  // below is used, and an error value of -1 there becomes 1.
  if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
#endif
  return std::max(1, int(sysconf(_SC_NPROCESSORS_ONLN)));
}

std::vector<BotVerify::ContentLevel> BotVerify::Content(const std::filesystem::path& assets) {
  // Keyed by level number, so the result comes out in ascending order with one entry for each
  // number.
  std::map<int, ContentLevel> levels;
  try {
    const auto map = AssetIO::ReadLevelMap(assets);
    for (int id = 0; id < int(map->LevelNumsDatas.size()); ++id) {
      const auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(id));
      const auto& steps = group->GetLevelDataPs();
      // A tutorial stage comes before the step of its level: the last step of a number is the level's own.
      for (size_t step = 0; step < steps.size(); ++step) {
        const int number = steps[step]->GetLevelNum();
        // Group 2 with steps numbered 7, 7, 8 first stores step 0 for level 7, then replaces it
        // with step 1 and stage true; level 8 gets step 2 and stage false. The same number from
        // another group replaces the entry without setting stage.
        const bool stage = levels.count(number) && levels[number].group == id;
        levels[number] = {number, id, int(step), steps[step]->GetMoves(), steps[step]->GetDifficulty(), stage};
      }
    }
  } catch (const AssetError& e) {
    // One unreadable group discards the levels gathered so far, so a caller gets the whole content
    // or nothing.
    Log::Error(e.what());
    return {};
  }
  if (levels.empty()) Log::Error(assets.string() + ": the content has no levels");
  std::vector<ContentLevel> out;
  for (auto& [number, level] : levels) out.push_back(std::move(level));
  return out;
}

std::vector<BotVerify::ContentLevel> BotVerify::Chosen(const AppOptions& options) {
  std::vector<ContentLevel> levels = Content(App::AssetsDir(options));
  if (levels.empty()) return levels;
  std::erase_if(levels, [&](const ContentLevel& l) { return l.level < options.firstLevel || l.level > options.lastLevel; });
  if (levels.empty())
    Log::Error("verify: the content has no level in the range " + std::to_string(options.firstLevel) + " to " +
               std::to_string(options.lastLevel));
  return levels;
}

// The game is built once, and every play is a forked copy of it in a fresh
// data folder, so the results do not depend on how many run at once and no
// play pays for the start-up. A level's seeds are played by one process
// that first reads the level's group, so its plays find it in memory.
bool BotVerify::Play(const AppOptions& options, const std::vector<int>& levels, std::vector<LevelStats>& stats) {
  const std::filesystem::path scratch = ScratchDir("verify");
  std::error_code ec;
  std::filesystem::remove_all(scratch, ec);
  AppOptions o;
  o.headless = true;
  o.autoplay = true;
  o.levels = 1;
  o.assets = App::AssetsDir(options).string();
  o.dataDir = (scratch / "built").string();
  o.width = 540;
  o.height = 960;
  o.log = options.log;
  o.analytics = false;
  App app(o);
  if (!app.Prepare()) {
    std::filesystem::remove_all(scratch, ec);
    return false;
  }

  const uint64_t firstSeed = options.seed.value_or(1);
  const size_t seeds = size_t(options.seeds);
  const size_t plays = levels.size() * seeds;
  const size_t jobs = size_t(options.jobs > 0 ? options.jobs : Cores());
  // Every play writes its outcome straight into its own place here.
  const size_t bytes = plays * sizeof(Outcome);
  // MAP_SHARED lets the parent see what forked processes write; a private mapping would give each
  // its own copy. With no levels the size is 0, mmap refuses it, and Play returns false before the
  // division by levels.size() below.
  void* shared = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    Log::Error(std::string("verify: no shared memory: ") + std::strerror(errno));
    return false;
  }
  Outcome* outcomes = static_cast<Outcome*>(shared);
  for (size_t i = 0; i < plays; ++i) new (&outcomes[i]) Outcome{};

  // A level's seeds in as many runs as it takes to keep every job busy.
  struct Unit {
    // A half-open range. Play p means level p / seeds at seed firstSeed + p % seeds: with 5 seeds,
    // play 12 is the third level at firstSeed + 2.
    size_t first, end;  // plays
  };
  std::vector<Unit> units;
  // Jobs over levels, rounded up, but no more parts than seeds. With 8 jobs, 3 levels and 5 seeds
  // it is 10 / 3 = 3, and the parts cover seeds 0, 1 to 2 and 3 to 4.
  const size_t split = std::min(seeds, std::max<size_t>(1, (jobs + levels.size() - 1) / levels.size()));
  for (size_t l = 0; l < levels.size(); ++l)
    for (size_t part = 0; part < split; ++part)
      units.push_back({l * seeds + part * seeds / split, l * seeds + (part + 1) * seeds / split});

  // The game's start reads the first group, whatever level it goes to.
  auto keep = [&](int group) {
    std::string error;
    if (Loader::Instance) Loader::Instance->GetAssetService().Keep<HeadLevelDataP>(AssetIO::HeadLevelDataId(group), error);
  };
  // Done in the parent before any fork, so each process inherits the group already read.
  keep(0);
  // Runs inside a unit's own process. It loads the level's group once, then forks and awaits one
  // play after another, so a crash takes down a single play and the next starts from the same
  // unplayed game.
  auto playUnit = [&](const Unit& unit) {
    const int level = levels[unit.first / seeds];
    try {
      keep(AssetIO::ReadLevelLink(o.assets, AssetIO::LevelDataId(level)).group);
    } catch (const AssetError&) {
      // the play reports it
    }
    for (size_t play = unit.first; play < unit.end; ++play) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        app.Retarget(scratch / std::to_string(play), level, firstSeed + play % seeds);
        outcomes[play] = Judge(app, app.Run());
        ::_exit(0);
      }
      int status = 0;
      // The child's own exit with 0 comes after it has stored its outcome. On anything else the
      // place is reset, as it may be half written, and filled with the signal or the exit code.
      if (pid < 0 || ::waitpid(pid, &status, 0) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        Outcome& out = outcomes[play];
        out = Outcome{};
        Put(out.reason, "crashed");
        Put(out.detail, pid < 0                ? std::string("cannot start: ") + std::strerror(errno)
                        : WIFSIGNALED(status) ? std::string("signal ") + strsignal(WTERMSIG(status))
                                              : "exit code " + std::to_string(WEXITSTATUS(status)));
      }
      std::filesystem::remove_all(scratch / std::to_string(play), ec);
    }
  };

  size_t next = 0;
  std::set<pid_t> running;
  bool ok = true;
  // Empties the output buffers first, or a forked process could write the inherited text a second
  // time.
  std::fflush(nullptr);
  // Keeps up to jobs units running and waits for one to end before starting the next. After a
  // failed fork nothing new starts, but the loop goes on until the running ones are reaped.
  while ((ok && next < units.size()) || !running.empty()) {
    while (ok && next < units.size() && running.size() < jobs) {
      const pid_t pid = ::fork();
      if (pid == 0) {
        playUnit(units[next]);
        ::_exit(0);
      }
      if (pid < 0) {
        Log::Error(std::string("verify: cannot start a play: ") + std::strerror(errno));
        ok = false;
        break;
      }
      running.insert(pid);
      ++next;
    }
    if (running.empty()) break;
    int status = 0;
    // The status is not looked at: plays that a dead unit never reached keep their initial
    // outcome, unplayed.
    const pid_t pid = ::waitpid(-1, &status, 0);
    if (pid < 0) break;
    running.erase(pid);
  }
  std::filesystem::remove_all(scratch, ec);

  if (ok) {
    stats.assign(levels.size(), {});
    // Reads by index, not by order of finish, which makes the stats independent of the number of
    // jobs.
    for (size_t i = 0; i < plays; ++i) {
      LevelStats& s = stats[i / seeds];
      s.level = levels[i / seeds];
      Add(s, outcomes[i], firstSeed + i % seeds);
    }
  }
  ::munmap(shared, bytes);
  return ok;
}

int BotVerify::Run(const AppOptions& options, std::ostream& out) {
  if (options.suggest) return DifficultyTune::Run(options, out);
  const auto started = std::chrono::steady_clock::now();
  const std::vector<ContentLevel> content = Chosen(options);
  if (content.empty()) return 1;
  std::vector<int> levels;
  for (const ContentLevel& l : content) levels.push_back(l.level);
  std::vector<LevelStats> stats;
  if (!Play(options, levels, stats)) return 1;
  const DifficultySettings bands = SceneSettings::Load(App::AssetsDir(options) / SceneSettings::kFileName).difficulty;

  int errors = 0, banded = 0, inBand = 0;
  std::vector<std::string> verdicts(stats.size());
  for (size_t i = 0; i < stats.size(); ++i) {
    const LevelStats& s = stats[i];
    errors += s.won == 0;
    out << Line(s) << '\n';
    // A difficulty without a band gets no verdict, and a level outside its band does not change
    // the exit code.
    if (const DifficultyBand* band = bands.Find(content[i].difficulty)) {
      verdicts[i] = Difficulty::Verdict(*band, s.Tally());
      ++banded;
      inBand += Difficulty::Miss(*band, s.Tally()) == 0;
      out << "  " << content[i].difficulty << ": " << verdicts[i] << '\n';
    }
    if (!s.losses.empty()) {
      out << "  not won " << s.seeds - s.won << ":";
      for (const auto& [why, n] : s.losses) out << ' ' << why << ' ' << n;
      out << '\n';
    }
    for (const std::string& f : s.failures) out << "  " << f << '\n';
  }
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  // The time is cut, not rounded, to one decimal: 12.37 becomes 123 and then 12.3.
  out << "verify: " << levels.size() - size_t(errors) << " of " << levels.size() << " levels won at some seed, "
      << options.seeds << " seeds each, in " << int(seconds * 10) / 10.0 << " s";
  if (banded) out << "; " << inBand << " of " << banded << " levels with a difficulty in their band";
  out << '\n';

  if (!options.chart.empty()) {
    const TexturePtr chart = DifficultyChart::Draw(content, stats, bands);
    if (!Png::Save(options.chart, *chart)) {
      Log::Error(options.chart + ": cannot be written");
      return 1;
    }
  }
  if (!options.report.empty()) {
    nlohmann::ordered_json j = nlohmann::ordered_json::array();
    for (size_t i = 0; i < stats.size(); ++i) {
      const LevelStats& s = stats[i];
      nlohmann::ordered_json l{{"level", s.level}, {"seeds", s.seeds}, {"won", s.won}, {"winRate", s.WinRate()},
                               {"movesLeft", s.movesLeft}};
      if (s.won) {
        const auto [low, high] = std::minmax_element(s.movesLeft.begin(), s.movesLeft.end());
        l["movesLeftMean"] = s.MeanMovesLeft();
        l["movesLeftMin"] = *low;
        l["movesLeftMax"] = *high;
      }
      l["stars"] = s.stars;
      l["byLoop"] = s.byLoop;
      l["losses"] = s.losses;
      l["failures"] = s.failures;
      if (!content[i].difficulty.empty()) {
        l["difficulty"] = content[i].difficulty;
        l["band"] = verdicts[i];
      }
      j.push_back(std::move(l));
    }
    std::ofstream file(options.report, std::ios::binary | std::ios::trunc);
    file << j.dump(1) << '\n';
    file.close();
    if (!file) {
      Log::Error(options.report + ": cannot be written");
      return 1;
    }
  }
  return errors ? 1 : 0;
}

}  // namespace hl
