#pragma once
// The content build: authored pictures, level groups, the level map and the
// scene settings in, loadable assets out.
//
//   content/map.json          {"groups": [{"group": NAME, "bgWidth", "bgHeight",
//                             "cellHeight", "direction": "Left"|"Right",
//                             "contentShift", "stepPositions": [...]}, ...]}
//                             one row per group, in play order
//   content/groups/NAME.json  {"picture": FILE.svg, "minPointCount"?, "levels":
//                             [{"moves", "colors": [{"key", "part", "count",
//                             "color"?} or {"kind": "water"|"glass", "part",
//                             "color"?}], "board": [ROW, ...], "water"?: [[x, y],
//                             ...], "glass"?: [[x, y], ...], "stage"?,
//                             "tutorial"?}, ...]}; a stage shares its level
//                             number with the level after it; water and glass
//                             take their goals from the board
//   content/pictures/*.svg    see SvgPicture
//   content/scene.json        scene settings, copied as they stand
#include <filesystem>

namespace hl {

class ContentBuild {
 public:
  // Throws ContentError (or AssetError from the writer) naming the file and
  // field; OUT_DIR is replaced whole or left as it was.
  static void Build(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);
};

}  // namespace hl
