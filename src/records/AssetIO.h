#pragma once
// The built, loadable assets: where each one lives in an assets folder and how
// it is written and read. The content build writes them, the loader reads them.
//
// Layout of an assets folder (every path relative to it):
//
//   LevelDataL<g>/group.json      level group g ("LevelDataL" + g): _levelId,
//                                 _linear and every level (step) of the group,
//                                 inline, in play order
//   LevelDataL<g>/linear.png      the group's line art
//   LevelDataL<g>/step<s>/<k>.png part sprites of step s: "1", "2", ... and
//                                 the optional "White"
//   Level<n>.json                 level n ("Level" + n): {"group": g,
//                                 "step": s}, the group and the step that
//                                 is level number n (the last step of the run
//                                 of steps that share the number)
//   LevelMap.json                 the level map layout ("LevelMap")
//   BlackWhitePictures/pictures.json + <i>.png
//                                 the black-and-white group pictures
//                                 ("BlackWhitePictures"), in map row order
//   <name>.json + <name>.png      a pixel picture (LevelData), in the folder
//                                 the picture tool is given
//
// Every JSON file carries "format": 1. A sprite is {"name", "file", "pivot":
// [x, y], "pixelsPerUnit"} and its PNG holds exactly the sprite's rectangle.
// Levels keep their fields' own names; vectors are arrays ([x, y] grid pairs,
// [x, y, z] points, [r, g, b, a] colours); an absent water, glass or tutorial
// is null. A tutorial step names its kind in "type" and only the four known
// kinds are accepted. File names inside the JSON are relative and may not
// leave the assets folder.
//
// Every failure throws AssetError with a message that names the file and, for
// a level, the level and the field.
#include <filesystem>
#include <string>

#include "paint/BlackWhitePictureData.h"
#include "paint/LevelData.h"
#include "records/AssetError.h"
#include "records/HeadLevelDataP.h"
#include "records/HeadLevelNumerationDataP.h"

namespace hl {

class AssetIO {
 public:
  static constexpr const char* kHeadLevelDataPrefix = "LevelDataL";
  static constexpr const char* kLevelDataPrefix = "Level";
  static constexpr const char* kLevelMapId = "LevelMap";
  static constexpr const char* kBlackWhitePicturesId = "BlackWhitePictures";
  static constexpr int kFormat = 1;

  static std::string HeadLevelDataId(int groupId);  // "LevelDataL" + groupId
  static std::string LevelDataId(int levelNum);     // "Level" + levelNum

  // The group and step that a "Level" + n id names.
  struct LevelLink {
    int group = 0;
    int step = 0;
  };

  // Writers. A group is checked with LevelValidator before anything is
  // written; its levels' "Level" + n links are written with it.
  static void WriteHeadLevelData(const std::filesystem::path& root, const HeadLevelDataP& group);
  static void WriteLevelMap(const std::filesystem::path& root, const HeadLevelNumerationDataP& map);
  static void WriteBlackWhitePictures(const std::filesystem::path& root, const BlackWhitePictureData& pictures);

  // Readers, by asset id. A group is validated after reading.
  static std::shared_ptr<HeadLevelDataP> ReadHeadLevelData(const std::filesystem::path& root, const std::string& id);
  static LevelLink ReadLevelLink(const std::filesystem::path& root, const std::string& id);
  static std::shared_ptr<HeadLevelNumerationDataP> ReadLevelMap(const std::filesystem::path& root);
  static std::shared_ptr<BlackWhitePictureData> ReadBlackWhitePictures(const std::filesystem::path& root);

  // A pixel picture under a name of letters, digits, '_' and '-'.
  static void WritePixelPicture(const std::filesystem::path& folder, const std::string& name, const LevelData& picture);
  static std::shared_ptr<LevelData> ReadPixelPicture(const std::filesystem::path& folder, const std::string& name);
};

}  // namespace hl
