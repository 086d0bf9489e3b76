/*
 * Tries each source of a data folder in turn and takes the first that gives one; the one-argument
 * form runs the same search on the process environment.
 */
#include "app/DataDir.h"

#include <cstdlib>

namespace hl {

std::filesystem::path DataDir::Resolve(const std::string& flag, const Env& env) {
  if (!flag.empty()) return flag;
  auto get = [&](const char* name) -> std::string {
    const char* v = env(name);
    // An unset variable reads as an empty one, so both fall through.
    return v ? v : "";
  };
  if (auto dir = get("HUELOOP_DATA_DIR"); !dir.empty()) return dir;
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (std::filesystem::path xdg = get("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "hueloop";
  if (auto home = get("HOME"); !home.empty()) return std::filesystem::path(home) / ".local/share/hueloop";
  return {};
}

std::filesystem::path DataDir::Resolve(const std::string& flag) {
  return Resolve(flag, [](const char* name) { return std::getenv(name); });
}

}  // namespace hl
