#pragma once
// Where saves, preferences and screenshots live.
#include <filesystem>
#include <functional>
#include <string>

namespace hl {

class DataDir {
 public:
  using Env = std::function<const char*(const char*)>;
  // The flag, else HUELOOP_DATA_DIR, else $XDG_DATA_HOME/hueloop, else
  // $HOME/.local/share/hueloop. Empty when none of them gives a folder.
  static std::filesystem::path Resolve(const std::string& flag, const Env& env);
  static std::filesystem::path Resolve(const std::string& flag);
};

}  // namespace hl
