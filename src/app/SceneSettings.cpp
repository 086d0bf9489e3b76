#include "app/SceneSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/Log.h"

namespace hl {
namespace {

using Json = nlohmann::json;

// Sets `field` from `section[name]` when the file has it; a value of the
// wrong kind is reported and the default kept.
void Read(const Json& section, const char* name, int& field, const std::filesystem::path& file) {
  auto it = section.find(name);
  if (it == section.end()) return;
  if (it->is_number_integer()) field = it->get<int>();
  else Log::Warning(file.string() + ": " + name + ": not an integer, the default " + std::to_string(field) + " stays");
}

void Read(const Json& section, const char* name, float& field, const std::filesystem::path& file) {
  auto it = section.find(name);
  if (it == section.end()) return;
  if (it->is_number() && it->get<double>() > 0) field = it->get<float>();
  else Log::Warning(file.string() + ": " + name + ": not a positive number, the default " + std::to_string(field) + " stays");
}

}  // namespace

SceneSettings SceneSettings::Load(const std::filesystem::path& file) {
  SceneSettings s;
  std::ifstream in(file, std::ios::binary);
  if (!in) return s;
  const Json json = Json::parse(in, nullptr, false);
  if (!json.is_object()) {
    Log::Warning(file.string() + ": not a JSON object of settings, the defaults stay");
    return s;
  }
  if (auto it = json.find("GameEntryPoint"); it != json.end() && it->is_object()) {
    Read(*it, "_openLevelCount", s.gameEntryPoint.openLevelCount, file);
  }
  if (auto it = json.find("SoftTutorial"); it != json.end() && it->is_object()) {
    Read(*it, "_invokeGap", s.softTutorial.invokeGap, file);
  }
  return s;
}

}  // namespace hl
