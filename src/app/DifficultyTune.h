#pragma once
// `hueloop verify --suggest`: the move count that puts each level with a
// difficulty in its band. The bot's play does not depend on the moves it
// has, so one run with moves to spare tells what any count would give: the
// seeds it wins are those that took no more moves than that. With --write
// the counts go into the content's group files, each edited where it
// stands, the rest of the file as it was.
#include <iosfwd>
#include <optional>
#include <string>

#include "app/AppOptions.h"

namespace hl {

class DifficultyTune {
 public:
  // The exit code: 0, or 1 with the reason logged.
  static int Run(const AppOptions& options, std::ostream& out);

  // The group file's text with levels[step].moves set to moves and every
  // other byte kept; nullopt when the file has no such number.
  static std::optional<std::string> SetMoves(const std::string& text, size_t step, int moves);
};

}  // namespace hl
