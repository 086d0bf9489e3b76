#pragma once
// Diagnostic lines of the game. Quiet unless asked for (--log debug).
#include <sstream>
#include <string>
#include <string_view>

namespace hl {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3, Off = 4 };

class Log {
 public:
  static void SetLevel(LogLevel level);
  static LogLevel GetLevel();
  static bool Enabled(LogLevel level) { return level >= GetLevel(); }
  // Parses "debug", "info", "warning", "error", "off"; false when unknown.
  static bool ParseLevel(std::string_view text, LogLevel& out);

  static void Write(LogLevel level, std::string_view text);
  static void Debug(std::string_view text) { Write(LogLevel::Debug, text); }
  static void Info(std::string_view text) { Write(LogLevel::Info, text); }
  static void Warning(std::string_view text) { Write(LogLevel::Warning, text); }
  static void Error(std::string_view text) { Write(LogLevel::Error, text); }

  // Tests read what was written without scraping stderr.
  static void CaptureInto(std::string* sink);
};

// Builds a line only when the level is on: HL_LOG(Debug, "water " << n).
#define HL_LOG(level, expr)                                               \
  do {                                                                    \
    if (::hl::Log::Enabled(::hl::LogLevel::level)) {                      \
      std::ostringstream hl_log_stream_;                                  \
      hl_log_stream_ << expr;                                             \
      ::hl::Log::Write(::hl::LogLevel::level, hl_log_stream_.str());      \
    }                                                                     \
  } while (0)

}  // namespace hl
