#pragma once
// Where the game's analytics end up on this platform: each report becomes one
// JSON line, {"name": ..., "parameters": {...}}, appended to a file of the
// data folder. A sink made switched off drops everything.
#include <string>
#include <string_view>

#include "services/EventModel.h"

namespace hl {

class AnalyticsSink {
 public:
  AnalyticsSink(std::string fileName, bool enabled) : _fileName(std::move(fileName)), _enabled(enabled) {}

  // Buffers the report; nothing reaches the file before Flush.
  void Report(std::string_view name, const EventParametrs& parametrs);
  // Appends what is buffered and hands it to the system at once. What cannot
  // be written is dropped whole: analytics never outgrow the disk or memory.
  void Flush();


 private:
  std::string _fileName;
  bool _enabled;
  std::string _pending;
};

}  // namespace hl
