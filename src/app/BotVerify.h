#pragma once
// `hueloop verify`: the content check. The bot plays every level of the
// content, each from a fresh data folder, at several seeds, and each level's
// win rate and moves left are printed (and with --report written as JSON).
// A level the bot wins at no seed, or a run that goes wrong, is an error.
#include <iosfwd>

#include "app/AppOptions.h"

namespace hl {

class BotVerify {
 public:
  // The exit code: 0 when every level was won at some seed, else 1.
  static int Run(const AppOptions& options, std::ostream& out);
};

}  // namespace hl
