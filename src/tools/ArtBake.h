#pragma once
// Bakes the art the game draws by code (the board's cells, glass and water,
// the paint brushes, the tutorial's hand, the screens' icons, the level
// map's pictures) into one file of the built content, so a launch reads it
// instead of drawing it.
#include <filesystem>

namespace hl {

class ArtBake {
 public:
  // Throws ContentError when the file cannot be written.
  static void Write(const std::filesystem::path& file);
};

}  // namespace hl
