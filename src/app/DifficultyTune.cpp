/*
 * Replays the chosen levels with spare moves and derives from that single run how any move count
 * would do. Run copies the built assets to a scratch folder, raises the counts there, lets the bot
 * play the copy, and turns the moves left over into moves needed. Difficulty then rates the
 * present count and suggests a better one. With the write option the new counts go into the source
 * content: SetMoves edits the texts in memory, and WriteText stores them after all groups have
 * passed their checks.
 */
#include "app/DifficultyTune.h"

#include <unistd.h>

#include <cctype>
#include <cstdio>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <ostream>
#include <sstream>

#include "app/App.h"
#include "app/BotVerify.h"
#include "app/Difficulty.h"
#include "app/SceneSettings.h"
#include "engine/Log.h"
#include "records/AssetIO.h"

namespace hl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

std::optional<std::string> ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

bool WriteText(const fs::path& file, const std::string& text) {
  // The text goes to a temporary file beside the target, so that the rename swaps the file whole
  // and a reader never meets half of it. The process id keeps two runs from sharing that file.
  const fs::path temp = file.string() + ".tune-" + std::to_string(::getpid());
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so the test that follows also catches a write that fails only at
    // that point.
    out.close();
    if (!out) return false;
  }
  std::error_code ec;
  fs::rename(temp, file, ec);
  if (ec) fs::remove(temp, ec);
  return !ec;
}

// Enough moves that the bot never runs out before it wins or is stuck.
int Spare(int moves) { return std::max(2 * moves, moves + 20); }

// A copy of the built content with every chosen level given spare moves.
bool SpareCopy(const fs::path& assets, const fs::path& copy, const std::vector<BotVerify::ContentLevel>& levels) {
  std::error_code ec;
  // A leftover copy has to go first: copying onto files that exist, without an overwrite option,
  // is an error.
  fs::remove_all(copy, ec);
  fs::create_directories(copy.parent_path(), ec);
  fs::copy(assets, copy, fs::copy_options::recursive, ec);
  if (ec) {
    Log::Error("verify: cannot copy " + assets.string() + ": " + ec.message());
    return false;
  }
  std::map<int, Json> groups;
  for (const BotVerify::ContentLevel& l : levels) {
    const fs::path file = copy / AssetIO::HeadLevelDataId(l.group) / "group.json";
    // Each group is parsed once and collects the edits of all its levels before it is written. A
    // missing file becomes JSON null, which then fails the array check below.
    if (!groups.count(l.group)) groups[l.group] = Json::parse(ReadText(file).value_or("null"), nullptr, false);
    Json& steps = groups[l.group]["_levels"];
    if (!steps.is_array() || size_t(l.step) >= steps.size()) {
      Log::Error(file.string() + ": has no step " + std::to_string(l.step));
      return false;
    }
    steps[size_t(l.step)]["_moves"] = Spare(l.moves);
  }
  for (const auto& [group, json] : groups)
    if (!WriteText(copy / AssetIO::HeadLevelDataId(group) / "group.json", json.dump(1))) {
      Log::Error(copy.string() + ": cannot be written");
      return false;
    }
  return true;
}

std::string Figures(const Difficulty::Suggestion& s, int seeds) {
  char text[160];
  std::snprintf(text, sizeof text, "%d moves: wins %d of %d (%.0f %%), %.1f moves left", s.moves, s.tally.won, seeds,
                100.0 * s.tally.WinRate(), s.tally.MeanMovesLeft());
  return text;
}

}  // namespace

// Scans the JSON text by hand rather than parsing and dumping it, since a dump would lose the
// layout. The stack holds one frame for each open object or array, with the current key or index,
// so its contents are the path to the value being read. For {"levels":[{"moves":20},{"moves":25}]}
// and step 1, the path levels, 1, moves is met at 25, and only those two characters are replaced.
std::optional<std::string> DifficultyTune::SetMoves(const std::string& text, size_t step, int moves) {
  struct Frame {
    bool object;
    std::string key;
    size_t index = 0;
    bool expectKey = true;
  };
  std::vector<Frame> stack;
  const size_t n = text.size();
  for (size_t i = 0; i < n; ++i) {
    const char c = text[i];
    if (std::isspace(static_cast<unsigned char>(c)) || c == ':') continue;
    if (c == '"') {
      // An escape skips two characters, so an escaped quote does not end the string, and brackets
      // or commas inside strings are never taken for structure.
      size_t j = i + 1;
      while (j < n && text[j] != '"') j += text[j] == '\\' ? 2 : 1;
      if (j >= n) return std::nullopt;
      // Only the first string after an opening brace or a comma is a key; a string met later in
      // the same member is a value and is just skipped.
      if (!stack.empty() && stack.back().object && stack.back().expectKey) {
        stack.back().key = text.substr(i + 1, j - i - 1);
        stack.back().expectKey = false;
      }
      i = j;
    } else if (c == '{' || c == '[') {
      stack.push_back({c == '{'});
    } else if (c == '}' || c == ']') {
      if (stack.empty()) return std::nullopt;
      stack.pop_back();
    } else if (c == ',') {
      if (stack.empty()) return std::nullopt;
      if (stack.back().object) stack.back().expectKey = true;
      else ++stack.back().index;
    } else {
      size_t j = i;
      while (j < n && (std::isalnum(static_cast<unsigned char>(text[j])) || text[j] == '-' || text[j] == '+' || text[j] == '.'))
        ++j;
      if (j == i) return std::nullopt;
      // The depth must be exactly three, so a "moves" nested deeper inside a level, or one outside
      // the levels array, is left alone.
      const bool here = stack.size() == 3 && stack[0].object && stack[0].key == "levels" && !stack[1].object &&
                        stack[1].index == step && stack[2].object && stack[2].key == "moves";
      if (here) {
        std::string edited = text;
        edited.replace(i, j - i, std::to_string(moves));
        return edited;
      }
      // The loop's own increment then lands on the character after the token, which may be a comma
      // or a closing bracket that must still be handled.
      i = j - 1;
    }
  }
  return std::nullopt;
}

int DifficultyTune::Run(const AppOptions& options, std::ostream& out) {
  const fs::path assets = App::AssetsDir(options);
  std::vector<BotVerify::ContentLevel> levels = BotVerify::Chosen(options);
  if (levels.empty()) return 1;
  std::erase_if(levels, [](const BotVerify::ContentLevel& l) { return l.difficulty.empty(); });
  if (levels.empty()) {
    Log::Error("verify --suggest: no level of the range has a difficulty (\"difficulty\": \"easy\", \"normal\" or \"hard\")");
    return 1;
  }
  const DifficultySettings bands = SceneSettings::Load(assets / SceneSettings::kFileName).difficulty;

  const fs::path copy = BotVerify::ScratchDir("tune") / "assets";
  if (!SpareCopy(assets, copy, levels)) return 1;
  AppOptions spare = options;
  spare.assets = copy.string();
  std::vector<int> numbers;
  // The loop over the results reads stats[i] for levels[i], so the numbers are handed over in the
  // order of levels.
  for (const BotVerify::ContentLevel& l : levels) numbers.push_back(l.level);
  std::vector<LevelStats> stats;
  const bool played = BotVerify::Play(spare, numbers, stats);
  std::error_code ec;
  // The scratch folder is removed before the result is looked at, so a failed run does not leave
  // it behind either.
  fs::remove_all(copy.parent_path(), ec);
  if (!played) return 1;

  // The new counts by group and step.
  std::map<int, std::map<int, std::pair<int, int>>> changes;
  for (size_t i = 0; i < levels.size(); ++i) {
    const BotVerify::ContentLevel& l = levels[i];
    const DifficultyBand& band = *bands.Find(l.difficulty);
    std::vector<int> needs;
    // Moves given minus moves left is what a win took: a level of 15 moves is played with 35, so a
    // win with 22 left needed 13. Spare must be the same function that filled the copy.
    for (int left : stats[i].movesLeft) needs.push_back(Spare(l.moves) - left);
    // Lost seeds have no entry in needs and count only through options.seeds: 8 needs out of 10
    // seeds can never exceed a win rate of 80 %.
    const Difficulty::Suggestion now = Difficulty::At(l.moves, needs, options.seeds, band);
    const Difficulty::Suggestion best = Difficulty::Suggest(needs, options.seeds, band);
    out << "level " << l.level << " (" << l.difficulty << "): now " << Figures(now, options.seeds) << ", "
        << Difficulty::Verdict(band, now.tally) << '\n';
    if (needs.empty()) {
      out << "  never won, at any number of moves\n";
      continue;
    }
    if (best.moves == l.moves) {
      out << "  keep it\n";
      continue;
    }
    out << "  suggested " << Figures(best, options.seeds) << ", "
        << Difficulty::Verdict(band, best.tally) << '\n';
    // The old count is kept beside the new one, to be compared with the source file before that is
    // edited.
    changes[l.group][l.step] = {l.moves, best.moves};
  }
  if (!options.write) {
    if (!changes.empty()) out << "verify --suggest: nothing written; --write puts the suggested counts in the group files\n";
    return 0;
  }

  // Every file is checked before any is written: all or nothing.
  const fs::path content = options.content;
  // A map that is missing or does not parse is no object, so the lookup below finds no row and the
  // run stops with an error.
  Json map = Json::parse(ReadText(content / "map.json").value_or("null"), nullptr, false);
  std::vector<std::pair<fs::path, std::string>> edits;
  for (const auto& [group, steps] : changes) {
    const Json* row = map.is_object() && map["groups"].is_array() && size_t(group) < map["groups"].size()
                          ? &map["groups"][size_t(group)]
                          : nullptr;
    if (!row || !(*row)["group"].is_string()) {
      Log::Error((content / "map.json").string() + ": has no group " + std::to_string(group) + "; is it the content of " +
                 assets.string() + "?");
      return 1;
    }
    const fs::path file = content / "groups" / ((*row)["group"].get<std::string>() + ".json");
    std::optional<std::string> text = ReadText(file);
    const Json before = Json::parse(text.value_or("null"), nullptr, false);
    for (const auto& [step, counts] : steps) {
      const Json* level = before.is_object() && before["levels"].is_array() && size_t(step) < before["levels"].size()
                              ? &before["levels"][size_t(step)]
                              : nullptr;
      // The played assets were built from these sources at some point; if the count here differs
      // from the one played, the suggestion may belong to another state of the level, so nothing
      // is edited.
      if (!text || !level || (*level)["moves"] != counts.first) {
        Log::Error(file.string() + ": levels[" + std::to_string(step) + "].moves is not " + std::to_string(counts.first) +
                   " as in " + assets.string() + ": build the content first");
        return 1;
      }
      // Each edit works on the result of the one before. A number of another length shifts the
      // text behind it, but the next step is found by its index, not by an offset.
      text = SetMoves(*text, size_t(step), counts.second);
      if (!text) {
        Log::Error(file.string() + ": levels[" + std::to_string(step) + "].moves cannot be edited");
        return 1;
      }
    }
    edits.emplace_back(file, *text);
  }
  for (const auto& [file, text] : edits) {
    if (!WriteText(file, text)) {
      Log::Error(file.string() + ": cannot be written");
      return 1;
    }
    out << "wrote " << file.string() << '\n';
  }
  return 0;
}

}  // namespace hl
