/*
 * Writes lines to stderr from a chosen level up and, while a sink is set, appends every line to it
 * whatever its level.
 */
#include "engine/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace hl {
namespace {
// The image loader's worker writes lines too.
std::atomic<LogLevel> g_level = LogLevel::Warning;
std::atomic<std::string*> g_sink = nullptr;
std::mutex g_sinkLock;
const char* Name(LogLevel l) {
  switch (l) {
    case LogLevel::Debug: return "debug";
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
    default: return "off";
  }
}
}  // namespace

void Log::SetLevel(LogLevel level) { g_level = level; }
// A sink makes every level count as enabled, so HL_LOG also builds the lines that stderr would
// skip.
LogLevel Log::GetLevel() { return g_sink ? LogLevel::Debug : g_level.load(); }

bool Log::ParseLevel(std::string_view text, LogLevel& out) {
  for (LogLevel l : {LogLevel::Debug, LogLevel::Info, LogLevel::Warning, LogLevel::Error, LogLevel::Off}) {
    if (text == Name(l)) { out = l; return true; }
  }
  return false;
}

void Log::Write(LogLevel level, std::string_view text) {
  if (g_sink) {
    std::lock_guard guard(g_sinkLock);
    // Read again under the lock, as the sink may have changed since the first test. Once
    // CaptureInto returns, no thread still appends to the old string.
    if (std::string* sink = g_sink) {
      sink->append(text);
      sink->push_back('\n');
    }
  }
  // Compares with g_level, not GetLevel, so capturing does not make stderr louder.
  if (level < g_level) return;
  std::fprintf(stderr, "[%s] %.*s\n", Name(level), int(text.size()), text.data());
}

void Log::CaptureInto(std::string* sink) {
  std::lock_guard guard(g_sinkLock);
  g_sink = sink;
}

}  // namespace hl
