#pragma once
// The flags of `hueloop`.
#include <optional>

#include "app/AppOptions.h"

namespace hl {

class CommandLine {
 public:
  // Fills options from argv. Returns the exit code when the process should
  // stop here (--help: 0; a wrong or unknown flag: 2, with the reason on stderr).
  static std::optional<int> Parse(int argc, const char* const* argv, AppOptions& options);
};

}  // namespace hl
