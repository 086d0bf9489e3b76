#include "services/AnalyticsSink.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <nlohmann/json.hpp>

#include "engine/Log.h"
#include "engine/Store.h"

namespace hl {

void AnalyticsSink::Report(std::string_view name, const EventParametrs& parametrs) {
  if (!_enabled) return;
  nlohmann::ordered_json params = nlohmann::ordered_json::object();
  for (const auto& entry : parametrs)
    std::visit([&](const auto& v) { params[entry.first] = v; }, entry.second);
  nlohmann::ordered_json line = {{"name", name}, {"parameters", std::move(params)}};
  // Replacing bad UTF-8 keeps one odd string from losing the whole report.
  _pending += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  _pending += '\n';
}

void AnalyticsSink::Flush() {
  if (_pending.empty()) return;
  Store& store = Store::App();
  std::filesystem::path path = store.PathOf(_fileName);
  if (path.empty()) return;  // no data folder yet; the store has said why
  const std::string lines = std::move(_pending);
  _pending.clear();
  // Analytics give way to progress on a nearly full disk.
  if (!store.HasRoomToSpare(lines.size())) {
    HL_LOG(Warning, "analytics: the disk is nearly full, " << _fileName << " is not written");
    return;
  }
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // Never through a link or into a pipe; one append per flush, so a line is
  // never interleaved with another writer's.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) {
    HL_LOG(Warning, "analytics: cannot open " << _fileName << ": " << std::strerror(errno));
    return;
  }
  struct stat st {};
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    HL_LOG(Warning, "analytics: " << _fileName << " is not a regular file, nothing written");
    ::close(fd);
    return;
  }
  size_t written = 0;
  while (written < lines.size()) {
    ssize_t n = ::write(fd, lines.data() + written, lines.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      HL_LOG(Warning, "analytics: cannot write " << _fileName << ": " << std::strerror(errno));
      // Whole lines or none: a torn tail would spoil the line after it.
      if (::ftruncate(fd, st.st_size) != 0) HL_LOG(Warning, "analytics: " << _fileName << " keeps a torn line");
      break;
    }
    written += size_t(n);
  }
  ::close(fd);
}

}  // namespace hl
