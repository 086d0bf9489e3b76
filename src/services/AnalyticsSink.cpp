#include "services/AnalyticsSink.h"

#include <fcntl.h>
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
  for (const auto& [key, value] : parametrs)
    std::visit([&](const auto& v) { params[key] = v; }, value);
  nlohmann::ordered_json line = {{"name", name}, {"parameters", std::move(params)}};
  // Replacing bad UTF-8 keeps one odd string from losing the whole report.
  _pending += line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
  _pending += '\n';
}

void AnalyticsSink::Flush() {
  if (_pending.empty()) return;
  std::filesystem::path path = Store::App().PathOf(_fileName);
  if (path.empty()) return;  // no data folder yet; the store has said why
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  // One append per flush: a line is never interleaved with another writer's.
  int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) {
    HL_LOG(Warning, "analytics: cannot open " << _fileName << ": " << std::strerror(errno));
    return;
  }
  size_t written = 0;
  while (written < _pending.size()) {
    ssize_t n = ::write(fd, _pending.data() + written, _pending.size() - written);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      HL_LOG(Warning, "analytics: cannot write " << _fileName << ": " << std::strerror(errno));
      break;
    }
    written += size_t(n);
  }
  ::close(fd);
  _pending.erase(0, written);
}

}  // namespace hl
