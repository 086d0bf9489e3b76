#include "engine/Store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/Log.h"

namespace hl {
namespace fs = std::filesystem;

namespace {

bool WriteAll(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0 && errno == EINTR) continue;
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

}  // namespace

Store::Store(fs::path root) : root_(std::move(root)) {}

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

std::optional<std::string> Store::Read(std::string_view name) {
  fs::path path = PathOf(name);
  if (path.empty()) return std::nullopt;
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) {
    if (errno == ENOENT) return std::nullopt;
    SetAside(name, std::strerror(errno));
    return std::nullopt;
  }
  struct stat st {};
  std::string bytes;
  const char* failure = nullptr;
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    failure = "not a readable file";
  } else if (size_t(st.st_size) > kMaxFileSize) {
    failure = "file too large";
  } else {
    bytes.resize(size_t(st.st_size));
    size_t got = 0;
    while (got < bytes.size()) {
      ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += size_t(n);
    }
    if (got != bytes.size()) failure = "read failed";
  }
  ::close(fd);
  if (failure) {
    SetAside(name, failure);
    return std::nullopt;
  }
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
  int fd = ::mkostemp(temp.data(), O_CLOEXEC);
  if (fd < 0) {
    HL_LOG(Error, "store: cannot create a file in " << root_.string() << ": " << std::strerror(errno));
    return false;
  }
  bool ok = WriteAll(fd, bytes) && ::fsync(fd) == 0;
  int err = errno;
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
  SyncFolder(root_);
  return true;
}

bool Store::Remove(std::string_view name) {
  fs::path path = PathOf(name);
  if (path.empty()) return false;
  if (::unlink(path.c_str()) == 0 || errno == ENOENT) return true;
  HL_LOG(Error, "store: cannot delete \"" << name << "\": " << std::strerror(errno));
  return false;
}

void Store::SetAside(std::string_view name, std::string_view why) {
  fs::path path = PathOf(name);
  if (path.empty()) return;
  fs::path aside = path;
  aside += ".bad";
  if (::rename(path.c_str(), aside.c_str()) == 0) {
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

void Store::SetAppRoot(fs::path root) { App() = Store(std::move(root)); }

}  // namespace hl
