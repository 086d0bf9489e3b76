// The level preview: the picture with every paint target marked in its
// part's colour, over the game's own screen of the level, from a content
// folder or built assets, for a level or a whole group.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <set>

#include "TinyContent.h"
#include "engine/Png.h"
#include "records/AssetIO.h"
#include "tools/LevelPreview.h"

using namespace hl;
using namespace hl::test;

namespace {

bool Near(Rgba8 p, Color c) {
  const Rgba8 q = Rgba8::From(c);
  return std::abs(p.r - q.r) <= 6 && std::abs(p.g - q.g) <= 6 && std::abs(p.b - q.b) <= 6;
}

int Author(const std::string& args, const fs::path& log) {
  const std::string cmd = "'" HUELOOP_AUTHOR_EXE "' " + args + " >'" + log.string() + "' 2>&1";
  const int status = std::system(cmd.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

}  // namespace

TEST(LevelPreview, ThePictureMarksEveryTargetInItsPartsColour) {
  TempDir tmp;
  WriteTinyContent(tmp.path / "content");
  const fs::path assets = LevelPreview::Assets(tmp.path / "content", tmp.path / "assets");
  EXPECT_EQ(assets, tmp.path / "assets") << "a content folder is built first";
  EXPECT_EQ(LevelPreview::Assets(assets, tmp.path / "other"), assets) << "built assets are taken as they are";
  EXPECT_FALSE(fs::exists(tmp.path / "other"));

  const auto group = AssetIO::ReadHeadLevelData(assets, AssetIO::HeadLevelDataId(0));
  const TexturePtr picture = LevelPreview::Picture(*group, 0, 540, 640);
  const LevelPreview::Frame frame = LevelPreview::PictureFrame(*group, 0, 540, 640);
  const std::vector<ColorModel>& colors = group->GetLevelDataPs()[0]->GetColorModel();
  ASSERT_EQ(colors.size(), 2u);
  for (const ColorModel& c : colors) {
    ASSERT_FALSE(c.Positions.empty());
    int shown = 0;
    for (const LevelPointData& t : c.Positions) {
      const Vec2 at = frame.ToPixel(t.AnchorPosition);
      shown += Near(picture->GetPixel(int(at.x), int(at.y)), c.Color);
    }
    // A count label may lie over one of them.
    EXPECT_GE(shown, int(c.Positions.size()) - 1) << "of " << c.Positions.size();
  }
  EXPECT_EQ(picture->GetPixel(2, 320), (Rgba8{255, 255, 255, 255})) << "white beside the picture";
}

TEST(LevelPreview, TheAuthorToolDrawsALevelOrAGroupOverTheGamesScreen) {
  TempDir tmp;
  WriteTinyContent(tmp.path / "content");
  const fs::path content = tmp.path / "content", log = tmp.path / "log.txt";
  ASSERT_EQ(Author("preview '" + content.string() + "' 0 '" + (tmp.path / "one.png").string() + "'", log), 0) << Slurp(log);
  const TexturePtr one = Png::Load((tmp.path / "one.png").string());
  ASSERT_TRUE(one);
  EXPECT_EQ(one->Width(), 540);
  ASSERT_GT(one->Height(), 960);
  // The lower 960 rows are the game's screen of the board: dots, cells and
  // panels in many colours, where a blank frame has a few.
  std::set<uint32_t> colours;
  for (int y = one->Height() - 960; y < one->Height(); y += 3)
    for (int x = 0; x < 540; x += 3) {
      const Rgba8 p = one->GetPixel(x, y);
      colours.insert(uint32_t(p.r) << 16 | uint32_t(p.g) << 8 | p.b);
    }
  EXPECT_GT(colours.size(), 100u);

  ASSERT_EQ(Author("preview --group --width 360 '" + content.string() + "' 0 '" + (tmp.path / "group.png").string() + "'", log), 0)
      << Slurp(log);
  const TexturePtr group = Png::Load((tmp.path / "group.png").string());
  ASSERT_TRUE(group);
  EXPECT_EQ(group->Width(), 360) << "the tiny group has one level";

  EXPECT_NE(Author("preview '" + content.string() + "' 4 '" + (tmp.path / "none.png").string() + "'", log), 0);
  EXPECT_NE(Slurp(log).find("has no level 4"), std::string::npos) << Slurp(log);
  EXPECT_FALSE(fs::exists(tmp.path / "none.png"));
}
