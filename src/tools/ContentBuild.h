#pragma once
// The content build: authored pictures, level groups, the level map and the
// scene settings in, loadable assets out.
//
//   content/map.json          {"groups": [{"group": NAME, "bgWidth", "bgHeight",
//                             "cellHeight", "direction": "Left"|"Right",
//                             "contentShift", "stepPositions": [...]}, ...]}
//                             one row per group, in play order
//   content/groups/NAME.json  {"picture": FILE.svg, "minPointCount"?, "pro"?,
//                             "levels": [{"moves", "colors": [{"key", "part",
//                             "count", "color"?, "anchor"?} or {"kind":
//                             "water"|"glass", "part", "color"?}], "board":
//                             [ROW, ...], "water"?: [[x, y], ...], "glass"?:
//                             [[x, y], ...], "teleports"?: [{"mouth": [x, y],
//                             "exit": [x, y]}, ...], "blockColor"?, "pro"?,
//                             "stage"?, "tutorial"?}, ...]}; a stage shares its
//                             level number with the level after it; water and
//                             glass take their goals from the board
//   content/pictures/*.svg    see SvgPicture
//   content/scene.json        scene settings, copied as they stand
#include <filesystem>
#include <string>
#include <vector>

namespace hl {

class ContentBuild {
 public:
  // Throws ContentError (or AssetError from the writer) naming the file and
  // field; OUT_DIR is replaced whole or left as it was. Returns the warnings
  // ("FILE: FIELD: what"), for what builds but can never play as written.
  static std::vector<std::string> Build(const std::filesystem::path& contentDir, const std::filesystem::path& outDir);
  // What each sign of a board row means.
  static std::string BoardLegend();
};

}  // namespace hl
