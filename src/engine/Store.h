#pragma once
// The app's persistent data folder: saves, preferences and screenshots live
// here, each a file with one of the game's fixed names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace hl {

class Store {
 public:
  explicit Store(std::filesystem::path root);

  const std::filesystem::path& Root() const { return root_; }
  // Where a file of that name lives (empty for a name that is refused).
  std::filesystem::path PathOf(std::string_view name) const;

  bool Exists(std::string_view name) const;
  // The whole file; nullopt when it is missing. A file that exists but cannot
  // be read is set aside, so the game treats it as missing.
  std::optional<std::string> Read(std::string_view name);
  // Atomic: the file holds either its old bytes or all of the new ones, even
  // if the process or the machine dies mid-write. Creates the folder.
  bool Write(std::string_view name, std::string_view bytes);
  // True when the file is gone (also when it never existed).
  bool Remove(std::string_view name);
  // Renames a damaged file to name + ".bad" (replacing an older one) and logs
  // why, keeping it for a bug report while the game starts afresh.
  void SetAside(std::string_view name, std::string_view why);

  // A name stays inside the folder: no separators, no "..", no NUL.
  static bool IsValidName(std::string_view name);
  // Larger files are not ours: reading them would only waste memory.
  static constexpr size_t kMaxFileSize = 16 << 20;

  // The app's folder, pointed at --data-dir, HUELOOP_DATA_DIR or the XDG data
  // folder at start-up. Before that it has no root and refuses every access.
  static Store& App();
  static void SetAppRoot(std::filesystem::path root);

 private:
  std::filesystem::path root_;
};

}  // namespace hl
