#pragma once
// The app's persistent data folder: saves, preferences and screenshots live
// here, each a file with one of the game's fixed names.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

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
  // For what may give way to progress (screenshots, analytics): a write, or
  // room for one, only while the folder keeps kReserve free after it, so a
  // nearly full disk still takes the saves.
  bool WriteSpare(std::string_view name, std::string_view bytes);
  bool HasRoomToSpare(size_t bytes) const;
  static constexpr size_t kReserve = 1 << 20;
  // True when the file is gone (also when it never existed).
  bool Remove(std::string_view name);
  // Renames a damaged file to name + ".bad" (replacing an older one) and logs
  // why, keeping it for a bug report while the game starts afresh.
  void SetAside(std::string_view name, std::string_view why);

  // A regular file's bytes, up to maxSize. Opened without blocking, so a pipe
  // or a device in its place is refused, never waited on; with followLinks
  // off a link is refused too. nullopt on failure, with why empty when the
  // file is simply missing and the reason otherwise.
  static std::optional<std::string> ReadFile(const std::filesystem::path& path, size_t maxSize, std::string& why,
                                             bool followLinks = true);

  // A name stays inside the folder: no separators, no "..", no NUL.
  static bool IsValidName(std::string_view name);
  // Larger files are not ours: reading them would only waste memory.
  static constexpr size_t kMaxFileSize = 16 << 20;

  // One game at a time on a folder. Claiming creates the folder, locks it for
  // as long as the lock lives (the system lets go however the process ends)
  // and clears the temporary files interrupted writes left there. nullopt,
  // with the reason, when the folder cannot be used or another game holds it.
  class Lock {
   public:
    explicit Lock(int fd) : fd_(fd) {}
    Lock(Lock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}
    Lock& operator=(Lock&& other) noexcept {
      std::swap(fd_, other.fd_);
      return *this;
    }
    Lock(const Lock&) = delete;
    Lock& operator=(const Lock&) = delete;
    ~Lock();

   private:
    int fd_;
  };
  static std::optional<Lock> Claim(const std::filesystem::path& root, std::string& why);

  // The app's folder, pointed at --data-dir, HUELOOP_DATA_DIR or the XDG data
  // folder at start-up. Before that it has no root and refuses every access.
  static Store& App();
  static void SetAppRoot(std::filesystem::path root);

 private:
  std::filesystem::path root_;
};

}  // namespace hl
