/*
 * Turns level groups, the level map, the black-and-white pictures and pixel pictures into JSON and
 * PNG files, and reads them back. A writer builds one Json tree in memory, saves each sprite's PNG
 * while making that sprite's entry, and writes the JSON naming those PNGs afterwards. A reader
 * goes through ReadText and ParseJson, wraps the root in a Field, and runs CheckFormat before it
 * reads another field. Field carries the path and the file label along, so a failed check deep
 * inside a level still names its place. No state is kept between calls.
 */
#include "records/AssetIO.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/Png.h"
#include "engine/Store.h"
#include "records/LevelValidator.h"

namespace hl {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

// Being noreturn, it lets a function with a result end in a failure without a dummy return, as the
// catch in ParseJson does.
[[noreturn]] void Fail(const std::string& message) { throw AssetError(message); }

// ---------------------------------------------------------------- ids

// "<prefix><n>" with n a plain decimal (no sign, no leading zeros): anything
// else is not an asset id, so an id can never name a path of its own.
bool ParseId(const std::string& id, std::string_view prefix, int& number) {
  // An id equal to the prefix alone is refused here, so digits is never empty and digits[0] below
  // can be read.
  if (id.size() <= prefix.size() || id.compare(0, prefix.size(), prefix) != 0) return false;
  std::string_view digits(id.data() + prefix.size(), id.size() - prefix.size());
  // Nine digits reach at most 999999999, which fits an int. Refusing a leading zero gives each
  // number one spelling: "Level7" parses, "Level07" does not, and "Level0" does.
  if (digits.size() > 9 || (digits.size() > 1 && digits[0] == '0')) return false;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
  // from_chars stops at the first character that is not a digit, so end must be the end of the
  // text: "7x" is refused. It also accepts a minus sign, hence the last test. With the prefix
  // "Level", the ids "LevelMap" and "LevelDataL3" fail here because letters follow the prefix.
  return ec == std::errc() && end == digits.data() + digits.size() && digits[0] != '-';
}

// Serves both an id that does not parse, with an empty detail, and a file that could not be read,
// with the reason in brackets after the id.
[[noreturn]] void FailMissing(const std::string& id, const std::string& detail) {
  Fail("no asset with id \"" + id + "\"" + (detail.empty() ? "" : " (" + detail + ")"));
}

// ---------------------------------------------------------------- files

// `label` is the file as the assets folder names it.
std::string ReadText(const fs::path& file, const std::string& id, const std::string& label) {
  std::string why;
  auto text = Store::ReadFile(file, Store::kMaxFileSize, why);
  // When ReadFile leaves no reason, the message says there is no such file; otherwise the reason
  // follows the label. Callers therefore never receive a missing text, and an empty file goes on
  // to ParseJson, which rejects it.
  if (!text) FailMissing(id, why.empty() ? "no file " + label : label + ": " + why);
  return std::move(*text);
}

void WriteText(const fs::path& file, const Json& json) {
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out << json.dump(1) << '\n';
  // Closing flushes the buffer, so a full disk may show up only now. The stream is tested after
  // the close for that reason; a test before it could miss the last write.
  out.close();
  if (!out) Fail(file.string() + ": cannot write");
}

Json ParseJson(const std::string& text, const std::string& label) {
  try {
    return Json::parse(text);
  } catch (const Json::parse_error& e) {
    // The parser's own exception becomes an AssetError, so callers catch one type for a bad file,
    // with the file's label in front.
    Fail(label + ": malformed JSON at byte " + std::to_string(e.byte) + ": " + e.what());
  }
}

// Names of sprites become file names: keep them to a plain set.
void CheckSpriteName(const std::string& name, const std::string& where) {
  // The name must have 1 to 64 characters. The ranges are spelled out instead of using isalnum,
  // whose answer depends on the locale. Dots and slashes fall outside them, so a name cannot add a
  // folder or an extension.
  bool ok = !name.empty() && name.size() <= 64 && std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-';
  });
  if (!ok) Fail(where + ": sprite name \"" + name + "\" may hold only letters, digits, '_' and '-'");
}

// ---------------------------------------------------------------- PNG

// The PNG holds exactly the sprite's rectangle.
void SavePng(const Sprite& sprite, const fs::path& file, const std::string& where) {
  if (!sprite.texture) Fail(where + ": sprite \"" + sprite.name + "\" has no texture");
  TexturePtr pixels = CopySpritePixels(sprite);
  // A rectangle that covers no pixels is refused here, where the message can still give the
  // sprite's name, before a file is saved.
  if (pixels->Width() == 0 || pixels->Height() == 0) Fail(where + ": sprite \"" + sprite.name + "\" is empty");
  if (!Png::Save(file.string(), *pixels)) Fail(file.string() + ": cannot write");
}

TexturePtr LoadPng(const fs::path& file, const std::string& where) {
  TexturePtr texture = Png::Load(file.string());
  if (!texture) Fail(where + ": cannot read " + file.filename().string() + " as a PNG");
  return texture;
}

// ---------------------------------------------------------------- reading JSON

// A JSON value with the path that led to it, so every complaint names its field.
class Field {
 public:
  // Only the path is copied. The Json value and the where string are held by reference, so both
  // must outlive the Field and every Field derived from it. Because where is a reference, a caller
  // that changes the string also changes the messages of Fields made earlier; ReadLevel relies on
  // this.
  Field(const Json& json, std::string path, const std::string& where) : json_(json), path_(std::move(path)), where_(where) {}

  [[noreturn]] void Bad(const std::string& what) const {
    // The root has an empty path, so its messages leave out the path and the colon that would
    // follow it.
    Fail(where_ + ": " + (path_.empty() ? "" : path_ + ": ") + what);
  }
  const std::string& Path() const { return path_; }
  const std::string& Where() const { return where_; }
  bool IsNull() const { return json_.is_null(); }
  // A key whose value is null counts as present. A value that is not an object gives false instead
  // of an error, so this suits optional fields only.
  bool Has(const char* key) const { return json_.is_object() && json_.contains(key); }

  Field operator[](const char* key) const {
    if (!json_.is_object()) Bad("expected an object");
    auto it = json_.find(key);
    // Calls Fail instead of Bad because the path to report is that of the missing child, not of
    // this object.
    if (it == json_.end()) Fail(where_ + ": " + Join(key) + ": missing");
    return Field(*it, Join(key), where_);
  }
  // Does no bounds check: i must be below a length already obtained from Size, which also proves
  // that the value is an array. Grid, Point, Rgba and List all call Size first.
  Field At(size_t i) const { return Field(json_[i], path_ + "[" + std::to_string(i) + "]", where_); }
  // The default SIZE_MAX means that any length will do. Any other value demands exactly that many
  // elements, so Size(2) refuses both [1] and [1, 2, 3].
  size_t Size(size_t exact = SIZE_MAX) const {
    if (!json_.is_array()) Bad("expected an array");
    if (exact != SIZE_MAX && json_.size() != exact) Bad("expected " + std::to_string(exact) + " values");
    return json_.size();
  }
  int Int() const {
    // A number written with a fraction or an exponent, such as 3.0, is not an integer to the
    // parser and is refused, even when its value is whole.
    if (!json_.is_number_integer()) Bad("expected an integer");
    auto v = json_.get<int64_t>();
    if (v < INT32_MIN || v > INT32_MAX) Bad("integer out of range");
    return int(v);
  }
  float Float() const {
    // Whole numbers pass too, so 1 and 1.0 read the same.
    if (!json_.is_number()) Bad("expected a number");
    double v = json_.get<double>();
    // The limit lies just under the largest float, about 3.4e38, so the narrowing below cannot
    // overflow: 1e39 is a valid double but is refused here.
    if (!std::isfinite(v) || std::fabs(v) > 3.0e38) Bad("number out of range");
    return float(v);
  }
  bool Bool() const {
    if (!json_.is_boolean()) Bad("expected true or false");
    return json_.get<bool>();
  }
  std::string String() const {
    if (!json_.is_string()) Bad("expected a string");
    return json_.get<std::string>();
  }
  GridPos Grid() const {
    Size(2);
    return {At(0).Int(), At(1).Int()};
  }
  Vec3 Point() const {
    Size(3);
    return {At(0).Float(), At(1).Float(), At(2).Float()};
  }
  Color Rgba() const {
    Size(4);
    return {At(0).Float(), At(1).Float(), At(2).Float(), At(3).Float()};
  }
  template <class Fn>
  auto List(Fn&& each) const {
    // The element type is whatever the callable returns for a Field, so one template serves
    // numbers, strings, structs and nested lists. Elements are read in array order and the first
    // bad one throws, which drops the partial result.
    std::vector<decltype(each(std::declval<const Field&>()))> out;
    size_t n = Size();
    out.reserve(n);
    for (size_t i = 0; i < n; ++i) out.push_back(each(At(i)));
    return out;
  }

 private:
  // Builds the path shown in messages. From the root, "_colorModel" stays as it is, At(2) makes it
  // "_colorModel[2]", and the key "Radius" then gives "_colorModel[2].Radius".
  std::string Join(const char* key) const { return path_.empty() ? key : path_ + "." + key; }
  const Json& json_;
  std::string path_;
  const std::string& where_;
};

// Has to run before the other fields are read, so that a file of another format is reported as
// such and not as a missing or mistyped field.
void CheckFormat(const Field& root) {
  if (root["format"].Int() != AssetIO::kFormat)
    root["format"].Bad("unknown format " + std::to_string(root["format"].Int()));
}

// A file name from an asset must stay inside the folder it is read from.
fs::path InsideFolder(const fs::path& folder, const Field& field) {
  fs::path rel(field.String());
  if (rel.empty() || rel.is_absolute()) field.Bad("expected a relative file name");
  // Compares whole path components, not text: "step0/../../x.png" is refused, while "a..b.png" is
  // an ordinary name and passes.
  for (const auto& part : rel)
    if (part == "..") field.Bad("file name may not leave the assets folder");
  return folder / rel;
}

SpritePtr ReadSprite(const Field& f, const fs::path& folder) {
  // A null entry is a valid way to say that there is no sprite. Callers get a null pointer and
  // decide for themselves whether that is allowed.
  if (f.IsNull()) return nullptr;
  auto sprite = std::make_shared<Sprite>();
  sprite->name = f["name"].String();
  Field pivot = f["pivot"];
  pivot.Size(2);
  sprite->pivot = {pivot.At(0).Float(), pivot.At(1).Float()};
  sprite->pixelsPerUnit = f["pixelsPerUnit"].Float();
  if (!(sprite->pixelsPerUnit > 0)) f["pixelsPerUnit"].Bad("must be above 0");
  sprite->texture = LoadPng(InsideFolder(folder, f["file"]), f.Where() + ": " + f.Path());
  // The writer saved only the sprite's own rectangle, so on reading the rectangle is the whole
  // picture, starting at 0, 0. A sprite cut from x = 64 of a larger texture does not get that
  // offset back.
  sprite->rect = {0, 0, float(sprite->texture->Width()), float(sprite->texture->Height())};
  return sprite;
}

// The same fields; the picture is read only when it is shown.
LazySprite ReadLazySprite(const Field& f, const fs::path& folder) {
  const std::string name = f["name"].String();
  Field pivot = f["pivot"];
  pivot.Size(2);
  const float pixelsPerUnit = f["pixelsPerUnit"].Float();
  if (!(pixelsPerUnit > 0)) f["pixelsPerUnit"].Bad("must be above 0");
  fs::path file = InsideFolder(folder, f["file"]);
  // With an error code, a file that cannot be examined counts as not being a regular file, and the
  // failure is an AssetError instead of a filesystem exception. Only the file's presence is
  // checked here; its contents are not decoded, so a damaged PNG goes unnoticed at this point.
  std::error_code ec;
  if (!fs::is_regular_file(file, ec)) Fail(f.Where() + ": " + f.Path() + ": cannot read " + file.filename().string() + " as a PNG");
  return LazySprite::FromFile(std::move(file), name, {pivot.At(0).Float(), pivot.At(1).Float()}, pixelsPerUnit);
}

// Has a side effect: it saves the PNG as well as returning the JSON entry. file is relative to
// folder and is stored unchanged, so InsideFolder can join it to the same folder on reading. The
// name is checked before the picture is saved.
Json SpriteJson(const Sprite& sprite, const fs::path& folder, const std::string& file, const std::string& where) {
  CheckSpriteName(sprite.name, where);
  SavePng(sprite, folder / file, where);
  return Json{{"name", sprite.name},
              {"file", file},
              {"pivot", {sprite.pivot.x, sprite.pivot.y}},
              {"pixelsPerUnit", sprite.pixelsPerUnit}};
}

// ---------------------------------------------------------------- levels

Json GridJson(GridPos p) { return Json::array({p.x, p.y}); }
Json PointJson(Vec3 p) { return Json::array({p.x, p.y, p.z}); }
Json GridListJson(const std::vector<GridPos>& list) {
  Json out = Json::array();
  for (GridPos p : list) out.push_back(GridJson(p));
  return out;
}

Json TutorialJson(const TutorialData& tutorial) {
  Json steps = Json::array();
  for (const TutorialStepData& step : tutorial._tutorialSteps) {
    // The branch is chosen at compile time for each alternative of the variant. The final else
    // takes whatever the tests above it leave, so a new kind of step needs its own branch ahead of
    // it, and a matching one in ReadTutorial.
    std::visit(
        [&](const auto& s) {
          using T = std::decay_t<decltype(s)>;
          Json j;
          if constexpr (std::is_same_v<T, LearningHardMoveStepData>) {
            j["type"] = "LearningHardMoveStep";
            Json paths = Json::array();
            for (const PathsData& path : s._pathsDatas) paths.push_back(GridListJson(path.GetPathsVector2Int()));
            j["_pathsDatas"] = paths;
            j["_description"] = s._description;
            j["_isSquare"] = s._isSquare;
            Json focus = Json::array();
            // An entry without a cell is written as null instead of being left out, so the entries
            // after it keep their index and still belong to the same chain.
            for (const std::optional<GridPos>& f : s._focus) focus.push_back(f ? GridJson(*f) : Json());
            j["_focus"] = focus;
            j["_hideGameUIElements"] = s._hideGameUIElements;
            j["_blockSpawn"] = s._blockSpawn;
          } else if constexpr (std::is_same_v<T, TutorialNextSpawnStepData>) {
            j["type"] = "TutorialNextSpawnStep";
            j["_notEmptyPos"] = GridListJson(s._notEmptyPos);
            j["_description"] = s._description;
          } else if constexpr (std::is_same_v<T, TutorialCompleteStepData>) {
            j["type"] = "TutorialCompleteStep";
            j["_removeAllBlock"] = s._removeAllBlock;
          } else if constexpr (std::is_same_v<T, TutorialBoostStepData>) {
            j["type"] = "TutorialBoostStep";
            j["_boostType"] = int(s._boostType);
            j["_cell"] = GridJson(s._cell);
            j["_description"] = s._description;
          } else {
            j["type"] = "TutorialMakeSquareStep";
          }
          steps.push_back(std::move(j));
        },
        step);
  }
  return Json{{"_tutorialSteps", steps}, {"_separateLevel", tutorial._separateLevel}};
}

std::shared_ptr<TutorialData> ReadTutorial(const Field& f) {
  if (f.IsNull()) return nullptr;
  auto tutorial = std::make_shared<TutorialData>();
  tutorial->_separateLevel = f["_separateLevel"].Bool();
  // Each step is built according to its "type" text. A type that matches none of the branches ends
  // in Bad, which does not return, so the lambda needs no value after it.
  tutorial->_tutorialSteps = f["_tutorialSteps"].List([](const Field& s) -> TutorialStepData {
    std::string type = s["type"].String();
    if (type == "LearningHardMoveStep") {
      LearningHardMoveStepData d;
      d._pathsDatas = s["_pathsDatas"].List([](const Field& path) {
        PathsData p;
        for (GridPos g : path.List([](const Field& g) { return g.Grid(); })) p.Paths.emplace_back(g.x, g.y);
        return p;
      });
      d._description = s["_description"].List([](const Field& t) { return t.String(); });
      // Copied one by one because List yields a vector<bool> here, and the flags are appended to
      // the step's own container.
      for (bool b : s["_isSquare"].List([](const Field& b) { return b.Bool(); })) d._isSquare.push_back(b);
      d._hideGameUIElements = s["_hideGameUIElements"].Bool();
      d._blockSpawn = s["_blockSpawn"].Bool();
      // Optional: a lesson without a cell to point at.
      if (s.Has("_focus"))
        d._focus = s["_focus"].List([](const Field& g) { return g.IsNull() ? std::nullopt : std::optional(g.Grid()); });
      if (d._focus.size() > d._pathsDatas.size()) s["_focus"].Bad("needs at most one entry per chain of _pathsDatas");
      // The three lists are matched by index, so 3 chains need exactly 3 descriptions and 3 square
      // flags. _focus is looser: it may be absent or shorter, for example 2 cells for 3 chains,
      // but not longer.
      if (d._description.size() != d._pathsDatas.size() || d._isSquare.size() != d._pathsDatas.size())
        s.Bad("_description and _isSquare need one entry per chain of _pathsDatas");
      return d;
    }
    if (type == "TutorialNextSpawnStep") {
      TutorialNextSpawnStepData d;
      d._notEmptyPos = s["_notEmptyPos"].List([](const Field& g) { return g.Grid(); });
      d._description = s["_description"].String();
      if (d._notEmptyPos.empty()) s["_notEmptyPos"].Bad("needs the position of the released dot");
      return d;
    }
    if (type == "TutorialCompleteStep") return TutorialCompleteStepData{s["_removeAllBlock"].Bool()};
    if (type == "TutorialMakeSquareStep") return TutorialMakeSquareStepData{};
    if (type == "TutorialBoostStep") {
      TutorialBoostStepData d;
      const int boost = s["_boostType"].Int();
      // The range is tested on the plain integer before the cast, so a number outside the two end
      // enumerators never becomes a BoostType.
      if (boost < int(BoostType::MixDots) || boost > int(BoostType::RemoveLRTBDots)) s["_boostType"].Bad("unknown boost");
      d._boostType = BoostType(boost);
      d._cell = s["_cell"].Grid();
      d._description = s["_description"].String();
      return d;
    }
    s["type"].Bad("unknown tutorial step \"" + type + "\"");
  });
  return tutorial;
}

// Builds the entry of one step in group.json and saves its part sprites under groupDir. step is
// the index within the group, not the level number; it picks the folder, so steps that share a
// level number keep their sprites apart.
Json LevelJson(const LevelDataP& level, size_t step, const fs::path& groupDir, const std::string& where) {
  Json map = Json::array();
  // The outer array runs over columns, so its length is the number of columns; ReadLevel hands the
  // same nesting to BoardMap::FromColumns.
  for (const BoardColumn& column : level.GetBoardMap().BoardColumns) map.push_back(column.ColorIdes);

  Json atlas = Json::array();
  if (const SpriteAtlasPtr& a = level.GetSpriteAtlas()) {
    std::string folder = "step" + std::to_string(step);
    // Made before the loop saves into it, and skipped for an atlas without sprites, so such a step
    // leaves no empty folder.
    if (a->GetSpriteCount()) fs::create_directories(groupDir / folder);
    for (const SpritePtr& s : a->GetSprites())
      atlas.push_back(SpriteJson(*s, groupDir, folder + "/" + s->name + ".png", where + ": _spriteAtlas"));
  }

  Json colors = Json::array();
  for (const ColorModel& c : level.GetColorModel()) {
    Json positions = Json::array();
    for (const LevelPointData& p : c.Positions) {
      Json children = Json::array();
      for (Vec3 v : p.ChildPositions) children.push_back(PointJson(v));
      positions.push_back(Json{{"AnchorPosition", PointJson(p.AnchorPosition)}, {"ChildPositions", children}});
    }
    colors.push_back(Json{{"Positions", positions},
                          {"Color", {c.Color.r, c.Color.g, c.Color.b, c.Color.a}},
                          {"Radius", c.Radius},
                          {"IsUse", c.IsUse},
                          {"IsAnchor", c.IsAnchor},
                          {"IsWater", c.IsWater},
                          {"IsGlass", c.IsGlass},
                          {"IsDestructibleBlock", c.IsDestructibleBlock},
                          {"ColorCount", c.ColorCount}});
  }

  Json bosses = Json::array();
  for (const BossCellData& b : level.GetBossCellsData().BossCellDatas)
    bosses.push_back(Json{{"BossCellPos", GridJson(b.BossCellPos)}, {"BossCellPower", b.BossCellPower}});

  Json teleports = Json::array();
  for (const NewTeleport& t : level.GetTeleports())
    teleports.push_back(Json{{"_inPos", GridJson(t._inPos)}, {"_outPos", GridJson(t._outPos)}});

  // Absent and empty stay distinct: no water data is written as null, while water data without
  // positions is written as []. ReadLevel turns the first into an empty optional and the second
  // into data with an empty list. Glass works the same way.
  const auto& water = level.GetWaterBoardData();
  const auto& glass = level.GetGlassBoardData();
  // Json is nlohmann's ordered_json, which keeps keys in the order of insertion, so fields appear
  // in the file in the order listed here.
  return Json{{"_headLevelDataId", level.GetHEadLevelDataId()},
              {"_levelNum", level.GetLevelNum()},
              {"_boardWidth", level.GetBoardWidth()},
              {"_boardHeight", level.GetBoardHeight()},
              {"_boardMap", map},
              {"_waterBoardData", water ? GridListJson(water->WaterPositionInBoard) : Json()},
              {"_glassBoardData", glass ? GridListJson(glass->GlassPositionInBoard) : Json()},
              {"_bossCellsData", bosses},
              {"_spriteAtlas", atlas},
              {"_colorModel", colors},
              {"_moves", level.GetMoves()},
              {"_proPicture", level.GetProPic()},
              {"_teleports", teleports},
              {"_tutorial", level.GetTutorial() ? TutorialJson(*level.GetTutorial()) : Json()},
              {"_difficulty", level.GetDifficulty()}};
}

std::shared_ptr<LevelDataP> ReadLevel(const Json& json, size_t step, const fs::path& groupDir, const std::string& file,
                                      std::string& where) {
  where = file + ": step " + std::to_string(step);
  Field f(json, "", where);
  // Read first so that later complaints can name the level. f refers to where, so the assignment
  // below changes its messages too: "LevelDataL3/group.json: step 2" becomes
  // "LevelDataL3/group.json: level 7 (step 2)".
  int levelNum = f["_levelNum"].Int();
  where = file + ": level " + std::to_string(levelNum) + " (step " + std::to_string(step) + ")";

  auto columns = f["_boardMap"].List([](const Field& column) { return column.List([](const Field& c) { return c.Int(); }); });
  auto atlas = std::make_shared<SpriteAtlas>();
  Field atlasField = f["_spriteAtlas"];
  // Sprites are added in file order, which is the order in which LevelJson took them from the
  // atlas.
  for (size_t i = 0, n = atlasField.Size(); i < n; ++i) atlas->Add(ReadSprite(atlasField.At(i), groupDir));

  auto colors = f["_colorModel"].List([](const Field& c) {
    ColorModel m;
    m.Positions = c["Positions"].List([](const Field& p) {
      return LevelPointData(p["AnchorPosition"].Point(), p["ChildPositions"].List([](const Field& v) { return v.Point(); }));
    });
    m.Color = c["Color"].Rgba();
    m.Radius = c["Radius"].Float();
    m.IsUse = c["IsUse"].Bool();
    m.IsAnchor = c["IsAnchor"].Bool();
    m.IsWater = c["IsWater"].Bool();
    m.IsGlass = c["IsGlass"].Bool();
    m.IsDestructibleBlock = c["IsDestructibleBlock"].Bool();
    m.ColorCount = c["ColorCount"].Int();
    return m;
  });

  auto gridList = [](const Field& g) { return g.Grid(); };
  std::optional<WaterBoardData> water;
  // Null leaves the optional unset; any other value has to be an array of grid pairs.
  if (Field w = f["_waterBoardData"]; !w.IsNull()) water = WaterBoardData{w.List(gridList)};
  std::optional<GlassBoardData> glass;
  if (Field g = f["_glassBoardData"]; !g.IsNull()) glass = GlassBoardData{g.List(gridList)};
  auto teleports = f["_teleports"].List([](const Field& t) { return NewTeleport(t["_inPos"].Grid(), t["_outPos"].Grid()); });

  auto level = std::make_shared<LevelDataP>();
  level->Init(f["_boardWidth"].Int(), f["_boardHeight"].Int(), BoardMap::FromColumns(std::move(columns)),
              std::move(colors), std::move(atlas), f["_moves"].Int(), levelNum, std::move(water), std::move(glass),
              f["_proPicture"].Bool(), std::move(teleports));
  level->SetHeadLevelDataId(f["_headLevelDataId"].Int());
  BossCellsData bosses;
  bosses.BossCellDatas = f["_bossCellsData"].List(
      [](const Field& b) { return BossCellData{b["BossCellPos"].Grid(), b["BossCellPower"].Int()}; });
  level->SetBossCellsData(std::move(bosses));
  level->SetTutorial(ReadTutorial(f["_tutorial"]));
  // The key may be absent, and the level then keeps the difficulty it was constructed with. When
  // present it must be a string, so null is refused.
  if (f.Has("_difficulty")) {
    Field d = f["_difficulty"];
    std::string difficulty = d.String();
    const auto& known = LevelDataP::kDifficulties;
    if (!difficulty.empty() && std::find(known.begin(), known.end(), difficulty) == known.end())
      d.Bad("\"" + difficulty + "\" is not easy, normal, hard or empty");
    level->SetDifficulty(std::move(difficulty));
  }
  return level;
}

fs::path GroupFolder(const fs::path& root, int groupId) { return root / AssetIO::HeadLevelDataId(groupId); }

}  // namespace

std::string AssetIO::HeadLevelDataId(int groupId) { return kHeadLevelDataPrefix + std::to_string(groupId); }
std::string AssetIO::LevelDataId(int levelNum) { return kLevelDataPrefix + std::to_string(levelNum); }

void AssetIO::WriteHeadLevelData(const fs::path& root, const HeadLevelDataP& group) {
  std::string file = HeadLevelDataId(group.GetLevelId()) + "/group.json";
  // A negative number would give an id such as "LevelDataL-1", which ParseId refuses, so the group
  // could not be read back.
  if (group.GetLevelId() < 0) Fail(file + ": _levelId: must not be negative");
  // Runs before the folder is removed, so a group that fails validation leaves the output of an
  // earlier build in place.
  LevelValidator::CheckHeadLevelData(group, file);

  fs::path dir = GroupFolder(root, group.GetLevelId());
  std::error_code ec;
  fs::remove_all(dir, ec);  // no stale step folder of an earlier build survives
  fs::create_directories(dir);

  Json levels = Json::array();
  std::map<int, size_t> lastStepOfLevel;
  for (size_t s = 0; s < group.GetLevelDataPs().size(); ++s) {
    const LevelDataP& level = *group.GetLevelDataPs()[s];
    std::string where = file + ": level " + std::to_string(level.GetLevelNum()) + " (step " + std::to_string(s) + ")";
    levels.push_back(LevelJson(level, s, dir, where));
    // Overwritten by each later step with the same number, so the last one stays. Steps numbered
    // 7, 8, 8, 9 give 7 to 0, 8 to 2 and 9 to 3, and Level8.json then names step 2.
    lastStepOfLevel[level.GetLevelNum()] = s;
  }
  const SpritePtr& linear = group.GetLinearSprite();
  // The argument is built before WriteText runs, so linear.png, like the part sprites above, is
  // saved before group.json exists. The links come last: if anything up to here throws, none of
  // this group's links is written.
  WriteText(dir / "group.json", Json{{"format", kFormat},
                                     {"_levelId", group.GetLevelId()},
                                     {"_linear", SpriteJson(*linear, dir, "linear.png", file + ": _linear")},
                                     {"_levels", levels}});
  for (auto [num, step] : lastStepOfLevel)
    WriteText(root / (LevelDataId(num) + ".json"),
              Json{{"format", kFormat}, {"group", group.GetLevelId()}, {"step", step}});
}

std::shared_ptr<HeadLevelDataP> AssetIO::ReadHeadLevelData(const fs::path& root, const std::string& id) {
  int groupId = 0;
  if (!ParseId(id, kHeadLevelDataPrefix, groupId)) FailMissing(id, "");
  std::string file = id + "/group.json";
  fs::path dir = GroupFolder(root, groupId);
  Json json = ParseJson(ReadText(dir / "group.json", id, file), file);

  Field f(json, "", file);
  CheckFormat(f);
  // Catches a group folder that was copied or renamed: the number inside the file must agree with
  // the one in the id.
  if (f["_levelId"].Int() != groupId) f["_levelId"].Bad("is " + std::to_string(f["_levelId"].Int()) + ", the id says " + std::to_string(groupId));
  SpritePtr linear = ReadSprite(f["_linear"], dir);
  std::vector<LevelDataPPtr> levels;
  Field list = f["_levels"];
  std::string where;
  // list.Size() has shown that "_levels" exists and is an array, so indexing the raw json is valid
  // here. The raw value is passed because ReadLevel makes its own Field, with a where that names
  // the step and the level.
  for (size_t s = 0, n = list.Size(); s < n; ++s) levels.push_back(ReadLevel(json["_levels"][s], s, dir, file, where));
  auto group = std::make_shared<HeadLevelDataP>(groupId, std::move(levels), std::move(linear));
  // Reading checks only types and the ranges of single fields; the rules for the group as a whole
  // are applied here, before the caller receives it.
  LevelValidator::CheckHeadLevelData(*group, file);
  return group;
}

AssetIO::LevelLink AssetIO::ReadLevelLink(const fs::path& root, const std::string& id) {
  int levelNum = 0;
  if (!ParseId(id, kLevelDataPrefix, levelNum)) FailMissing(id, "");
  std::string file = id + ".json";
  Json json = ParseJson(ReadText(root / file, id, file), file);
  Field f(json, "", file);
  CheckFormat(f);
  LevelLink link{f["group"].Int(), f["step"].Int()};
  // Only the sign is checked. Whether the group exists and has that many steps cannot be told from
  // this file, so a caller must test step against the loaded group before using it as an index.
  if (link.group < 0) f["group"].Bad("must not be negative");
  if (link.step < 0) f["step"].Bad("must not be negative");
  return link;
}

void AssetIO::WriteLevelMap(const fs::path& root, const HeadLevelNumerationDataP& map) {
  Json rows = Json::array();
  for (const LevelNumsData& row : map.LevelNumsDatas)
    rows.push_back(Json{{"LevelNums", row.LevelNums},
                        {"BgH", row.BgH},
                        {"BgW", row.BgW},
                        {"CellH", row.CellH},
                        {"CellDirect", int(row.CellDirect)},
                        {"ContentShift", row.ContentShift},
                        {"StepLocalPositions", row.StepLocalPositions}});
  // The map lies directly in the root, which may not exist yet when no group has been written.
  fs::create_directories(root);
  WriteText(root / (std::string(kLevelMapId) + ".json"), Json{{"format", kFormat}, {"LevelNumsDatas", rows}});
}

std::shared_ptr<HeadLevelNumerationDataP> AssetIO::ReadLevelMap(const fs::path& root) {
  std::string file = std::string(kLevelMapId) + ".json";
  Json json = ParseJson(ReadText(root / file, kLevelMapId, file), file);
  Field f(json, "", file);
  CheckFormat(f);
  auto ints = [](const Field& v) { return v.Int(); };
  auto map = std::make_shared<HeadLevelNumerationDataP>();
  map->LevelNumsDatas = f["LevelNumsDatas"].List([&](const Field& r) {
    LevelNumsData row;
    row.LevelNums = r["LevelNums"].List(ints);
    row.BgH = r["BgH"].Int();
    row.BgW = r["BgW"].Int();
    row.CellH = r["CellH"].Int();
    int direct = r["CellDirect"].Int();
    // Tested as a plain integer before the cast, so that row.CellDirect holds one of the two named
    // values.
    if (direct != int(CellDirect::Left) && direct != int(CellDirect::Right)) r["CellDirect"].Bad("expected 0 (Left) or 1 (Right)");
    row.CellDirect = CellDirect(direct);
    row.ContentShift = r["ContentShift"].Int();
    row.StepLocalPositions = r["StepLocalPositions"].List(ints);
    return row;
  });
  return map;
}

void AssetIO::WriteBlackWhitePictures(const fs::path& root, const BlackWhitePictureData& pictures) {
  fs::path dir = root / kBlackWhitePicturesId;
  std::string file = std::string(kBlackWhitePicturesId) + "/pictures.json";
  std::error_code ec;
  // Clears pictures left over from a longer list. This happens before the sprites are fetched
  // below, so a lazy sprite that is not loaded yet must not have its file in this folder.
  fs::remove_all(dir, ec);
  fs::create_directories(dir);
  Json sprites = Json::array();
  for (size_t i = 0; i < pictures.BlackWhiteSprites.size(); ++i) {
    std::string where = file + ": BlackWhiteSprites[" + std::to_string(i) + "]";
    // The local pointer keeps the picture alive while it is being saved.
    const SpritePtr sprite = pictures.BlackWhiteSprites[i].Get();
    if (!sprite) Fail(where + ": missing");
    // The file is named after the index, not the sprite, so two pictures may share a name. Three
    // pictures become 0.png, 1.png and 2.png, and the array order keeps the map row order.
    sprites.push_back(SpriteJson(*sprite, dir, std::to_string(i) + ".png", where));
  }
  WriteText(dir / "pictures.json", Json{{"format", kFormat}, {"BlackWhiteSprites", sprites}});
}

std::shared_ptr<BlackWhitePictureData> AssetIO::ReadBlackWhitePictures(const fs::path& root) {
  fs::path dir = root / kBlackWhitePicturesId;
  std::string file = std::string(kBlackWhitePicturesId) + "/pictures.json";
  Json json = ParseJson(ReadText(dir / "pictures.json", kBlackWhitePicturesId, file), file);
  Field f(json, "", file);
  CheckFormat(f);
  auto pictures = std::make_shared<BlackWhitePictureData>();
  pictures->BlackWhiteSprites = f["BlackWhiteSprites"].List([&](const Field& s) {
    // An entry cannot be null here, unlike the sprites of a level: a gap in the list is an error
    // on writing and on reading alike.
    if (s.IsNull()) s.Bad("missing");
    return ReadLazySprite(s, dir);
  });
  return pictures;
}

void AssetIO::WritePixelPicture(const fs::path& folder, const std::string& name, const LevelData& picture) {
  std::string file = name + ".json";
  // name becomes the stem of both the JSON and the PNG file, so it has to pass the sprite name
  // rule before a folder is made. The sprite's own name is checked separately in SpriteJson and
  // may differ.
  CheckSpriteName(name, file);
  fs::create_directories(folder);
  Json groups = Json::array();
  for (const ColorGroup& g : picture.GetColorDatas())
    groups.push_back(Json{{"Color", {g.Color.r, g.Color.g, g.Color.b, g.Color.a}}, {"Coordinates", GridListJson(g.Coordinates)}});
  WriteText(folder / file,
            Json{{"format", kFormat},
                 {"_boardWidth", picture.GetBoardWidth()},
                 {"_boardHeight", picture.GetBoardHeight()},
                 {"_picture", picture.GetPicture() ? SpriteJson(*picture.GetPicture(), folder, name + ".png", file + ": _picture") : Json()},
                 {"_pixelCount", picture.GetPixelCount()},
                 {"_colorDatas", groups}});
}

std::shared_ptr<LevelData> AssetIO::ReadPixelPicture(const fs::path& folder, const std::string& name) {
  std::string file = name + ".json";
  // The same rule as in WritePixelPicture, applied before name becomes part of a path.
  CheckSpriteName(name, file);
  Json json = ParseJson(ReadText(folder / file, name, file), file);
  Field f(json, "", file);
  CheckFormat(f);
  auto groups = f["_colorDatas"].List([](const Field& g) {
    ColorGroup group;
    group.Color = g["Color"].Rgba();
    group.Coordinates = g["Coordinates"].List([](const Field& p) { return p.Grid(); });
    return group;
  });
  // The pixel count is taken from the file as it stands; it is not compared with the number of
  // coordinates in the groups.
  auto picture = std::make_shared<LevelData>(f["_pixelCount"].Int(), std::move(groups));
  picture->SetSize(f["_boardHeight"].Int(), f["_boardWidth"].Int());
  // A picture written as null comes back as a null sprite, so callers must allow for a pixel
  // picture without one.
  picture->SetSprite(ReadSprite(f["_picture"], folder));
  return picture;
}

}  // namespace hl
