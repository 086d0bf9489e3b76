#pragma once
// `hueloop-author preview`: a level judged without playing it. One column a
// level: above, the picture with the level's parts in their colours, every
// paint target marked in its part's colour and the count beside the part,
// and a line for each colour; below, the game's own screen of the level as
// the player first sees the board.
#include <filesystem>
#include <string>

#include "engine/Texture.h"
#include "records/HeadLevelDataP.h"

namespace hl {

class LevelPreview {
 public:
  // The built assets to preview: a content folder (one with a map.json and
  // groups) is built into `scratch` first. Throws what the build throws.
  static std::filesystem::path Assets(const std::filesystem::path& contentOrAssets, const std::filesystem::path& scratch);

  // One level's column, `width` pixels wide; nullptr with the reason in error.
  static TexturePtr Level(const std::filesystem::path& assets, int level, int width, std::string& error);
  // The columns of every level of a group side by side.
  static TexturePtr Group(const std::filesystem::path& assets, int group, int width, std::string& error);

  // The picture part of a column, for a step of a group.
  static TexturePtr Picture(const HeadLevelDataP& group, int step, int width, int height);
  // Where the picture puts a point of the parts' own space.
  struct Frame {
    float minX = 0, maxY = 0, scale = 1, left = 0, top = 0;
    Vec2 ToPixel(Vec3 p) const { return {left + (p.x - minX) * scale, top + (maxY - p.y) * scale}; }
  };
  static Frame PictureFrame(const HeadLevelDataP& group, int step, int width, int height);
};

}  // namespace hl
