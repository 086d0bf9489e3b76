/*
 * Keeps named files in one folder and replaces them whole. Names go through PathOf, whose empty
 * path for a refused name makes its callers stop. Write fills a temporary file, syncs it, renames
 * it over the target and then syncs the folder; Read moves aside what it finds but cannot read.
 * Claim deletes leftover temporary files, so it must not run while a Write on the same folder is
 * under way.
 */
#include "engine/Store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

namespace hl {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
    // A short write is normal: the loop drops the bytes taken and sends the rest. A result of 0
    // counts as failure, so the loop cannot spin.
    if (n <= 0) return false;
    bytes.remove_prefix(size_t(n));
  }
  return true;
}

// Makes a finished rename survive a power cut, not only a crash.
void SyncFolder(const fs::path& folder) {
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

// After every change to the folder. In a browser the folder lives in memory
// and the page writes it back to the browser's storage when asked.
void Persist(const fs::path& folder) {
  SyncFolder(folder);
#ifdef __EMSCRIPTEN__
  EM_ASM({
    if (Module.hueloopPersist) Module.hueloopPersist();
  });
#endif
}

// New files get the mode any program's would (0666 less the umask): built
// assets must load for every user of the machine. The game itself always
// reads and writes them back, whatever the mask (a browser's file system
// starts with one that leaves nothing).
mode_t FileMode() {
  // umask can only be read by setting it, so it is set and put back at once. The static does this
  // a single time, since the mask belongs to the whole process and files made by other threads
  // would feel the change.
  static const mode_t mode = [] {
    const mode_t mask = ::umask(022);
    ::umask(mask);
    // Mask 077 gives 0600; mask 0777 would give 0, and the two owner bits bring that back to 0600.
    return mode_t((0666 & ~mask) | S_IRUSR | S_IWUSR);
  }();
  return mode;
}

// NAME.tmp.XXXXXX: what Write leaves when it dies before its rename.
bool IsLeftover(const std::string& name) {
  const size_t at = name.rfind(".tmp.");
  // 5 is the length of ".tmp." and 6 that of the random part: "save.tmp.a1B2c3" has 4 + 5 + 6 = 15
  // characters.
  return at != std::string::npos && at > 0 && name.size() == at + 5 + 6;
}

}  // namespace

// Closing the descriptor releases the lock; a moved-from Lock holds -1 and closes nothing.
Store::Lock::~Lock() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<Store::Lock> Store::Claim(const fs::path& root, std::string& why) {
  std::error_code ec;
  fs::create_directories(root, ec);
  if (!fs::is_directory(root, ec)) {
    why = "the data folder " + root.string() + " cannot be made: " +
          (ec ? ec.message() : std::string("a file of that name is in the way"));
    return std::nullopt;
  }
  const fs::path lockFile = root / ".lock";
  // O_CLOEXEC matters for the lock: a program started from here would otherwise inherit the
  // descriptor and could hold the folder after the game ended.
  int fd = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    why = "the data folder " + root.string() + " cannot be locked: " + std::strerror(errno);
    return std::nullopt;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int err = errno;
    ::close(fd);
    why = err == EWOULDBLOCK ? "another Hueloop is playing on " + root.string() + "; close it first, or give this one "
                                   "another --data-dir"
                             : "the data folder " + root.string() + " cannot be locked: " + std::strerror(err);
    return std::nullopt;
  }
  // Nobody else writes here now: what an interrupted write left is garbage.
  for (const auto& entry : fs::directory_iterator(root, ec)) {
    const std::string name = entry.path().filename().string();
    if (IsLeftover(name) && entry.is_regular_file(ec)) {
      fs::remove(entry.path(), ec);
      HL_LOG(Info, "store: removed " << name << ", left by an interrupted write");
    }
  }
  return Lock(fd);
}

Store::Store(fs::path root) : root_(std::move(root)) {}

// The limit of 200 leaves room for the suffixes of Write (11 characters) and SetAside (4) where a
// file system allows 255. The explicit length 3 is needed because the set of refused characters
// ends in a NUL.
bool Store::IsValidName(std::string_view name) {
  return !name.empty() && name.size() <= 200 && name != "." &&
         name.find_first_of(std::string_view("/\\\0", 3)) == std::string_view::npos &&
         name.find("..") == std::string_view::npos;
}

fs::path Store::PathOf(std::string_view name) const {
  if (root_.empty()) {
    HL_LOG(Error, "store: no data folder set, refusing \"" << name << "\"");
    return {};
  }
  if (!IsValidName(name)) {
    HL_LOG(Error, "store: refusing file name \"" << name << "\"");
    return {};
  }
  return root_ / fs::path(std::string(name));
}

bool Store::Exists(std::string_view name) const {
  fs::path path = PathOf(name);
  std::error_code ec;
  return !path.empty() && fs::exists(path, ec);
}

std::optional<std::string> Store::ReadFile(const fs::path& path, size_t maxSize, std::string& why, bool followLinks) {
  why.clear();
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | (followLinks ? 0 : O_NOFOLLOW));
  if (fd < 0) {
    if (errno != ENOENT) why = errno == ELOOP ? "a link, not a file" : std::strerror(errno);
    return std::nullopt;
  }
  struct stat st {};
  std::string bytes;
  // Checked on the open descriptor, not the path, so the file examined is the one read even if its
  // name is replaced meanwhile.
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    why = "not a regular file";
  } else if (size_t(st.st_size) > maxSize) {
    why = "file too large";
  } else {
    bytes.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += size_t(n);
    }
    if (got != bytes.size()) why = "read failed";
  }
  ::close(fd);
  if (!why.empty()) return std::nullopt;
  return bytes;
}

std::optional<std::string> Store::Read(std::string_view name) {
  fs::path path = PathOf(name);
  if (path.empty()) return std::nullopt;
  std::string why;
  auto bytes = ReadFile(path, kMaxFileSize, why, false);
  // An empty why means the file is missing, and there is nothing to move. An empty file is a
  // success and comes back as an empty string.
  if (!bytes && !why.empty()) SetAside(name, why);
  return bytes;
}

bool Store::Write(std::string_view name, std::string_view bytes) {
  fs::path path = PathOf(name);
  if (path.empty()) return false;
  std::error_code ec;
  fs::create_directories(root_, ec);
  // The temporary file sits beside the target so the rename never crosses
  // file systems; a unique name keeps two writers from sharing one.
  std::string temp = path.string() + ".tmp.XXXXXX";
  // mkostemp fills in the X's in place, so temp then holds the real name that rename and unlink
  // need.
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    HL_LOG(Error, "store: cannot create a file in " << root_.string() << ": " << std::strerror(errno));
    return false;
  }
  // The sync must come before the rename: otherwise the new name could reach the disk before the
  // bytes, and a power cut would leave a broken file. fchmod is needed because mkostemp creates
  // files as 0600.
  bool ok = ::fchmod(fd, FileMode()) == 0 && WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
  // close stands first so that it runs even when an earlier step failed.
  ok = (::close(fd) == 0) && ok;
  if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
    ok = false;
    err = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    HL_LOG(Error, "store: writing \"" << name << "\" failed: " << std::strerror(err));
    return false;
  }
  Persist(root_);
  return true;
}

bool Store::HasRoomToSpare(size_t bytes) const {
  struct statvfs fs {};
  if (root_.empty() || ::statvfs(root_.c_str(), &fs) != 0) return true;  // let the write itself tell
  const unsigned long long free = (unsigned long long)fs.f_bavail * fs.f_frsize;
  // Writing 500 bytes needs 1048576 + 500 = 1049076 bytes free.
  return free >= (unsigned long long)bytes + kReserve;
}

bool Store::WriteSpare(std::string_view name, std::string_view bytes) {
  if (!HasRoomToSpare(bytes.size())) {
    HL_LOG(Warning, "store: the disk is nearly full, \"" << name << "\" is not written so the saves keep their room");
    return false;
  }
  return Write(name, bytes);
}

bool Store::Remove(std::string_view name) {
  fs::path path = PathOf(name);
  if (path.empty()) return false;
  if (::unlink(path.c_str()) == 0) {
    Persist(root_);
    return true;
  }
  if (errno == ENOENT) return true;
  HL_LOG(Error, "store: cannot delete \"" << name << "\": " << std::strerror(errno));
  return false;
}

void Store::SetAside(std::string_view name, std::string_view why) {
  fs::path path = PathOf(name);
  if (path.empty()) return;
  fs::path aside = path;
  aside += ".bad";
  if (::rename(path.c_str(), aside.c_str()) == 0) {
    Persist(root_);
    HL_LOG(Warning, "store: \"" << name << "\" is damaged (" << why << "), kept as " << aside.filename().string()
                                << ", starting afresh");
  } else {
    HL_LOG(Error, "store: \"" << name << "\" is damaged (" << why << ") and cannot be moved aside: "
                              << std::strerror(errno));
  }
}

Store& Store::App() {
  static Store app{fs::path()};
  return app;
}

// Assigns into the existing object, so references already taken from App() stay valid and see the
// new root.
void Store::SetAppRoot(fs::path root) { App() = Store(std::move(root)); }

}  // namespace hl
