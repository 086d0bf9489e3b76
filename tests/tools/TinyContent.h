/*
 * Gives the tool tests a small content folder on disk, helpers to read and write files, and a
 * temporary folder that cleans up after itself. A test creates a TempDir, has WriteTinyContent
 * fill a folder under it and runs the tool on that.
 */
#pragma once
// A tiny authored picture group and the file helpers the tool tests share.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/Texture.h"

namespace hl::test {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
inline std::string Slurp(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

inline void Spit(const fs::path& p, const std::string& text) {
  fs::create_directories(p.parent_path());
  std::ofstream(p, std::ios::binary) << text;
}

// The alpha of a sprite's pixel under a picture-frame position.
inline int AlphaAt(const Sprite& s, Vec3 p) {
  // Positions are measured from the pivot with y up, while texture rows count down, so y is
  // flipped. For a 100 x 100 sprite at 100 pixels per unit with a central pivot, y = 0.2 gives row
  // 100 - (20 + 50) = 30.
  const float px = p.x * s.pixelsPerUnit + s.pivot.x * s.rect.w;
  const float py = s.rect.h - (p.y * s.pixelsPerUnit + s.pivot.y * s.rect.h);
  const int x = int(px), y = int(py);
  if (x < 0 || y < 0 || x >= int(s.rect.w) || y >= int(s.rect.h)) return 0;
  return s.texture->GetPixel(int(s.rect.x) + x, int(s.rect.y) + y).a;
}

struct TempDir {
  fs::path path;
  TempDir() {
    // The name comes from the running test, so a TempDir can only be made inside one.
    path = fs::temp_directory_path() / ("hueloop-tools-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
                                        "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(path);
    fs::create_directories(path);
  }
  ~TempDir() { fs::remove_all(path); }
};

// Two parts in one level on a 100 x 100 canvas.
inline const char* kSvg = R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">
  <g id="level-1">
    <rect id="back" x="0" y="0" width="100" height="100" fill="#336699"/>
    <circle id="ball" cx="50" cy="50" r="30" fill="#ff9900"/>
  </g>
</svg>)";
// The part names must match the ids in kSvg, the board letters the colour keys, and the picture
// the file name WriteTinyContent uses.
inline const char* kGroup = R"({"picture": "tiny.svg", "levels": [{"moves": 5,
  "colors": [{"key": "B", "part": "back", "count": 6}, {"key": "O", "part": "ball", "count": 4}],
  "board": ["B O B O B", "O B O B O", "B O # O B", "O B O B O", "B O B O B"]}]})";
inline const char* kMap = R"({"groups": [{"group": "tiny", "bgWidth": 0, "bgHeight": 0, "cellHeight": 600,
  "direction": "Left", "contentShift": 0, "stepPositions": [100]}]})";

inline void WriteTinyContent(const fs::path& dir) {
  Spit(dir / "pictures/tiny.svg", kSvg);
  Spit(dir / "groups/tiny.json", kGroup);
  Spit(dir / "map.json", kMap);
  Spit(dir / "scene.json", "{}");
}

}  // namespace hl::test
