/*
 * Fills a SceneSettings from a JSON file, starting from the structs' defaults and replacing only
 * values that pass their check. Load parses the text, wraps it in a File, opens a Section per
 * component and chains Read calls on it. Read picks the Parse, Text and Expected overloads by the
 * field's type: one checks and stores, one prints the default, one words the warning. File and
 * Section note the names asked for and warn about the rest in their destructors, so how long these
 * objects live is part of the logic.
 */
#include "app/SceneSettings.h"

#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>

#include "board/GlassArt.h"
#include "engine/HexColor.h"
#include "engine/Log.h"
#include "engine/Store.h"

namespace hl {
namespace {

using Json = nlohmann::json;

// A stream prints 0.4f as 0.4, where std::to_string would give 0.400000 in the log.
std::string Text(float v) {
  std::ostringstream s;
  s << v;
  return s.str();
}
std::string Text(int v) { return std::to_string(v); }
std::string Text(const std::string& v) { return Json(v).dump(); }
std::string Text(const Color& v) { return '"' + HexText(v) + '"'; }
// Keys (0, 0.5) and (1, 1) come out as [[0,0.5],[1,1]]: the loop joins the pairs, the return adds
// the outer brackets. No keys give [].
std::string Text(const ColorCurve& v) {
  std::string s;
  for (const Vec2& k : v.keys) s += (s.empty() ? "[" : ",[") + Text(k.x) + "," + Text(k.y) + "]";
  return "[" + s + "]";
}

// Durations, speeds and sizes: none is negative.
bool Parse(const Json& j, float& out) {
  if (!j.is_number()) return false;
  const double v = j.get<double>();
  // The negated test would refuse NaN as well as negatives. The upper bound comes before the cast
  // because a double beyond float's range has no defined float value.
  if (!(v >= 0) || v > std::numeric_limits<float>::max()) return false;
  out = float(v);
  return true;
}
// Counts and thresholds: none is negative.
bool Parse(const Json& j, int& out) {
  // A number written with a fraction or exponent, such as 3.0, is not an integer to the JSON
  // library and is refused.
  if (!j.is_number_integer()) return false;
  const int64_t v = j.get<int64_t>();  // what no int64 holds comes out negative
  if (v < 0 || v > std::numeric_limits<int>::max()) return false;
  out = int(v);
  return true;
}
bool Parse(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}
bool Parse(const Json& j, Color& out) {
  const std::optional<Color> c = j.is_string() ? HexColor(j.get<std::string>()) : std::nullopt;
  if (c) out = *c;
  return c.has_value();
}
bool Parse(const Json& j, ColorCurve& out) {
  if (!j.is_array()) return false;
  // Built aside and moved to out at the end, so a list that goes wrong at its third pair leaves
  // the default curve whole.
  ColorCurve curve;
  curve.keys.clear();
  for (const Json& key : j) {
    if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_number()) return false;
    const Vec2 k{key[0].get<float>(), key[1].get<float>()};
    // Only a step back in x is refused: x values 0, 0.5, 0.5, 1 pass, 0, 0.5, 0.4 do not.
    if (!std::isfinite(k.x) || !std::isfinite(k.y) || (!curve.keys.empty() && k.x < curve.keys.back().x)) return false;
    curve.keys.push_back(k);
  }
  out = std::move(curve);
  return true;
}

// {"winRate": [low, high], "movesLeft": [low, high]}, each low at most its high.
bool Parse(const Json& j, DifficultyBand& out) {
  // Exactly two members here, and both names found below, leave no room for an unknown key.
  // Section's report would not catch one, as it looks only at a section's own keys.
  if (!j.is_object() || j.size() != 2) return false;
  DifficultyBand band;
  for (auto [key, low, high, most] : {std::tuple{"winRate", &band.minWinRate, &band.maxWinRate, 1.0},
                                      std::tuple{"movesLeft", &band.minMovesLeft, &band.maxMovesLeft, 1000.0}}) {
    const auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 2 || !(*it)[0].is_number() || !(*it)[1].is_number()) return false;
    const double a = (*it)[0].get<double>(), b = (*it)[1].get<double>();
    // A winRate of [0.6, 0.8] passes; [0.8, 0.6] fails the middle test and [0.6, 1.2] the last
    // one.
    if (!(a >= 0) || !(a <= b) || !(b <= most)) return false;
    *low = float(a);
    *high = float(b);
  }
  out = band;
  return true;
}
// As the file's own JSON prints it: keys in order, no spaces.
std::string Text(const DifficultyBand& v) {
  return "{\"movesLeft\":[" + Text(v.minMovesLeft) + "," + Text(v.maxMovesLeft) + "],\"winRate\":[" + Text(v.minWinRate) +
         "," + Text(v.maxWinRate) + "]}";
}

// A float that must be above 0.
struct Positive {
  // Refers to the setting itself, so Read can take a temporary Positive and still write through to
  // the struct. The wrapper type is what selects the stricter overloads.
  float& value;
};
bool Parse(const Json& j, Positive& out) {
  float v = 0;
  // The plain float check runs first, into a local, so the setting changes only once both checks
  // have passed.
  if (!Parse(j, v) || v <= 0) return false;
  out.value = v;
  return true;
}
std::string Text(const Positive& v) { return Text(v.value); }

// The hits a glass pane takes.
struct HitCount {
  // A reference for the same reason as in Positive; an unwrapped int would accept 0.
  int& value;
};
bool Parse(const Json& j, HitCount& out) {
  int v = 0;
  if (!Parse(j, v) || v < 1 || v > GlassArt::kMaxHits) return false;
  out.value = v;
  return true;
}
std::string Text(const HitCount& v) { return Text(v.value); }

// The argument serves only to choose the overload. Each text has to read on after "is not" in
// Read's warning.
const char* Expected(float) { return "a number of 0 or more"; }
const char* Expected(const Positive&) { return "a number above 0"; }
// The 9 is spelled out here while Parse tests against GlassArt::kMaxHits, so the two have to
// change together.
const char* Expected(const HitCount&) { return "a whole number from 1 to 9"; }
const char* Expected(int) { return "a whole number of 0 or more"; }
const char* Expected(const std::string&) { return "a text"; }
const char* Expected(const Color&) { return "a colour like \"#a1b2c3\" or, with alpha, \"#a1b2c3ff\""; }
const char* Expected(const ColorCurve&) { return "a list of [x, value] pairs in order of x"; }
const char* Expected(const DifficultyBand&) {
  return "{\"winRate\": [low, high], \"movesLeft\": [low, high]} with win rates from 0 to 1 and low at most high";
}

// One component's section of the file. Keys it does not read are reported
// when it goes.
class Section {
 public:
  // json_ stays null when the section is missing or is no object; each Read then keeps its
  // default. Otherwise it points into the File's JSON, which must outlive the Section.
  Section(const Json& file, const std::string& name, const std::string& where) : name_(name), where_(where) {
    auto it = file.find(name);
    if (it == file.end()) return;
    if (it->is_object()) json_ = &*it;
    else Log::Warning(where_ + ": " + name_ + ": not an object of settings, its defaults stay");
  }
  // A copy would report the unknown keys a second time from its own destructor.
  Section(const Section&) = delete;
  Section& operator=(const Section&) = delete;
  // Runs at the end of the statement that opened the section, after its chained reads. With
  // {"Cell": {"_sped": 3}}, "_speed" was read and "_sped" was not, so Cell._sped is reported.
  ~Section() {
    if (!json_) return;
    for (const auto& [key, value] : json_->items())
      if (!read_.count(key)) Log::Warning(where_ + ": " + name_ + "." + key + ": no such setting, ignored");
  }

  template <class T>
  Section& Read(const char* key, T&& field) {
    // Noted before the value is checked, so a known key with a bad value gets one warning, not a
    // second one as unknown.
    read_.insert(key);
    const auto it = json_ ? json_->find(key) : Json::const_iterator{};
    if (!json_ || it == json_->end()) {
      HL_LOG(Debug, where_ << ": " << name_ << "." << key << " not set, the default " << Text(field) << " stays");
      return *this;
    }
    // A "_speedWater" of 0 is logged as "0 is not a number above 0". Parse has left the field
    // alone by then, so Text still prints the default.
    if (!Parse(*it, field))
      Log::Warning(where_ + ": " + name_ + "." + key + ": " + it->dump() + " is not " + Expected(field) + ", the default " +
                   Text(field) + " stays");
    return *this;
  }

 private:
  std::string name_, where_;
  const Json* json_ = nullptr;
  std::set<std::string> read_;
};

// The file's sections; those nobody opened are reported when it goes.
class File {
 public:
  // Keeps a reference to the JSON, which has to outlive the File and the sections it opens.
  File(const Json& json, std::string where) : json_(json), where_(std::move(where)) {}
  File(const File&) = delete;
  File& operator=(const File&) = delete;
  ~File() {
    for (const auto& [name, value] : json_.items())
      if (!opened_.count(name)) Log::Warning(where_ + ": " + name + ": no such section, ignored");
  }
  Section Open(const char* name) {
    // Noted whether or not the section turns out to be an object, so a malformed one is not also
    // called unknown.
    opened_.insert(name);
    return Section(json_, name, where_);
  }

 private:
  const Json& json_;
  std::string where_;
  std::set<std::string> opened_;
};

}  // namespace

SceneSettings SceneSettings::Load(const std::filesystem::path& file) {
  SceneSettings s;
  std::string why;
  const auto text = Store::ReadFile(file, Store::kMaxFileSize, why);
  if (!text) {
    // Without a reason from ReadFile the defaults are returned silently.
    if (!why.empty()) Log::Warning(file.string() + ": " + why + ", the defaults stay");
    return s;
  }
  Json json;
  try {
    json = Json::parse(*text);
  } catch (const Json::exception& e) {
    Log::Warning(file.string() + ": " + e.what() + ", the defaults stay");
    return s;
  }
  // A list is valid JSON too, and File would report its elements as unknown sections named 0, 1
  // and so on.
  if (!json.is_object()) {
    Log::Warning(file.string() + ": not an object of settings, the defaults stay");
    return s;
  }
  // Declared after json, so it is destroyed first, while the JSON its destructor walks still
  // exists.
  File f(json, file.string());
  // Read all keys of a section in one chain: a second Open of the same name starts with an empty
  // record, and each Section would report the keys only the other had read.
  f.Open("GameEntryPoint").Read("_openLevelCount", s.gameEntryPoint.openLevelCount);
  f.Open("Board").Read("_refreshCellSpeed", s.board.refreshCellSpeed);
  f.Open("Cell").Read("_speed", s.board.cell.speed);
  f.Open("WaterBoarder")
      .Read("_speedWater", Positive{s.board.water.speedWater})
      .Read("_speedWaterFly", s.board.water.speedWaterFly);
  f.Open("GlassBoard").Read("_speedFly", s.board.glass.speedFly).Read("_hitsToBreak", HitCount{s.board.glass.hitsToBreak});
  BoardUnionComponent::Settings& chain = s.board.boardUnionComponent;
  f.Open("BoardUnionComponent")
      .Read("_flyReliseCellSpeed", chain.flyReliseCellSpeed)
      .Read("_removeExtraCellSpeed", chain.removeExtraCellSpeed)
      .Read("_lineWidth", chain.lineWidth)
      .Read("_backlightMargin", chain.backlightMargin);
  f.Open("PaintComponent")
      .Read("_colorCurve", s.board.paintComponent.colorCurve)
      .Read("_maxAnchorCount", s.board.paintComponent.maxAnchorCount);
  MoveInfoPanel::Settings& moves = s.gui.moveInfoPanel;
  f.Open("MoveInfoPanel")
      .Read("_thresholdChangeColor", moves.thresholdChangeColor)
      .Read("_startColor", moves.startColor)
      .Read("_endColor", moves.endColor)
      .Read("_normanColor", moves.normanColor);
  TaskView::Settings& task = s.gui.taskView;
  // The key spellings must match the file letter for letter; a key renamed only here falls back to
  // its default, and the file's entry is reported as unknown.
  f.Open("TaskView")
      .Read("_commonDelay", task.commonDelay)
      .Read("_bgHideTime", task.bgHideTime)
      .Read("_pictureFlyTime", task.pictureFlyTime)
      .Read("_beforeCountTxt", task.beforeCountTxt)
      .Read("_afterCoutntTxt", task.afterCoutntTxt);
  f.Open("LoadingView").Read("_animationSpeed", s.gui.loadingView.animationSpeed);
  f.Open("LoseView").Read("_limitMovesDescr", s.gui.loseView.limitMovesDescr).Read("_noMoves", s.gui.loseView.noMoves);
  f.Open("SoftTutorial").Read("_invokeGap", Positive{s.softTutorial.invokeGap});
  f.Open("SoundCues").Read("_landGap", s.soundCues.landGap).Read("_warningMoves", s.soundCues.warningMoves);
  f.Open("Audio")
      .Read("_bufferSamples", s.audio.bufferSamples)
      .Read("_voicesPerEffect", s.audio.voicesPerEffect)
      .Read("_effectsVolume", s.audio.effectsVolume)
      .Read("_musicVolume", s.audio.musicVolume)
      .Read("_crossfadeSeconds", s.audio.crossfadeSeconds);
  // A band is taken or refused whole: a bad winRate in "easy" also keeps the default movesLeft of
  // that band, while "normal" and "hard" are still read.
  f.Open("Difficulty")
      .Read("easy", s.difficulty.easy)
      .Read("normal", s.difficulty.normal)
      .Read("hard", s.difficulty.hard);
  return s;
}

}  // namespace hl
