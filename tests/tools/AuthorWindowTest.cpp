// hueloop-author's verbs that change a built level or open a window, run as
// an author runs them, on the tiny group (a back and a ball over it).
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/wait.h>

#include <cstdlib>
#include <set>

#include "TinyContent.h"
#include "engine/Png.h"
#include "records/AssetIO.h"
#include "tools/ContentBuild.h"

using namespace hl;
using namespace hl::test;

namespace {

// Gives each test its own freshly built copy of the tiny content, since a verb may rewrite the
// assets. The tool runs as a separate process, so what it did is judged by its exit code, its
// output and the files it leaves.
class AuthorVerbs : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    WriteTinyContent(tmp.path / "content");
    ContentBuild::Build(tmp.path / "content", assets);
  }

  // The verb's exit code; what it printed goes to out_ and err_.
  int Author(const std::string& args, const std::string& wrapper = {}) {
    // The wrapper stands before the quoted program, so it can be a command that runs the tool
    // inside something else. Both streams go to files that the next call overwrites.
    const std::string cmd = wrapper + " '" HUELOOP_AUTHOR_EXE "' " + args + " >'" + (tmp.path / "out.txt").string() +
                            "' 2>'" + (tmp.path / "err.txt").string() + "'";
    const int status = std::system(cmd.c_str());
    out_ = Slurp(tmp.path / "out.txt");
    err_ = Slurp(tmp.path / "err.txt");
    // A process that did not exit normally gives -1, which cannot be mistaken for success.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }

  TempDir tmp;
  // Initialised from tmp, so it must stay declared after it.
  fs::path assets = tmp.path / "assets";
  std::string out_, err_;
};

TEST_F(AuthorVerbs, GridLevelWritesGridTargetsThatLieOnTheirPartsAndLoad) {
  // Read before the verb runs, because the verb rewrites this group in place.
  const auto before = AssetIO::ReadHeadLevelData(assets, "LevelDataL0");
  ASSERT_EQ(Author("grid-level '" + assets.string() + "' 0 --density 20"), 0) << err_;
  const auto after = AssetIO::ReadHeadLevelData(assets, "LevelDataL0");  // validated as it loads
  const LevelDataP& level = *after->GetLevelDataPs()[0];
  const auto& colors = level.GetColorModel();
  ASSERT_EQ(colors.size(), 2u);
  for (size_t k = 0; k < colors.size(); ++k) {
    const ColorModel& old = before->GetLevelDataPs()[0]->GetColorModel()[k];
    EXPECT_EQ(colors[k].Positions.size(), old.Positions.size()) << "part " << k + 1;
    // Sprites in the atlas are named from 1, so colour 0 belongs to part "1".
    SpritePtr part = level.GetSpriteAtlas()->GetSprite(std::to_string(k + 1));
    // Half the column spacing of 20 grid lines a unit (whole columns only).
    EXPECT_NEAR(colors[k].Radius, 1 / 40.0f, 0.003f) << "part " << k + 1;
    EXPECT_NE(colors[k].Radius, old.Radius) << "part " << k + 1;
    // A fresh set for each colour: two targets of one part may not share a grid point, while
    // different parts are not compared with each other.
    std::set<std::pair<float, float>> painted;
    for (const LevelPointData& t : colors[k].Positions) {
      EXPECT_GT(AlphaAt(*part, t.AnchorPosition), 0);
      for (Vec3 c : t.ChildPositions) {
        EXPECT_GT(AlphaAt(*part, c), 0) << "part " << k + 1 << " at " << c.x << "," << c.y;
        EXPECT_TRUE(painted.insert({c.x, c.y}).second) << "painted twice";
      }
    }
  }
  EXPECT_EQ(level.GetLevelNum(), 0);
  EXPECT_EQ(level.GetMoves(), before->GetLevelDataPs()[0]->GetMoves());
  for (const auto& e : fs::directory_iterator(assets))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path() << " was left behind";
}

TEST_F(AuthorVerbs, GridLevelThatCannotHoldTheTargetsSaysSoAndWritesNothing) {
  // The file's whole text is kept, so even a rewrite with other formatting would show as a change.
  const std::string group = Slurp(assets / "LevelDataL0/group.json");
  EXPECT_NE(Author("grid-level '" + assets.string() + "' 0 --density 2"), 0);
  EXPECT_NE(err_.find("part 1"), std::string::npos) << err_;
  EXPECT_NE(err_.find("--density"), std::string::npos) << err_;
  EXPECT_EQ(Slurp(assets / "LevelDataL0/group.json"), group);
  // The tiny group holds one level, so level 7 is not found and the message must name it.
  EXPECT_NE(Author("grid-level '" + assets.string() + "' 7"), 0);
  EXPECT_NE(err_.find("Level7"), std::string::npos) << err_;
}

// Units of the tiny picture (centred on the origin, 1 x 1) as script pixels:
// the bench frames the picture, 1.05 times its width across a 9:16 view.
std::string At(float x, float y) {
  // Comes to 1080 / 1.05, about 1028.57 pixels a unit. At(-0.45, 0) is 540 - 462.86, rounded to
  // 77, and so gives "77 960".
  const float pixelsPerUnit = 1920 / (2 * 1.05f * 0.5f / (9.0f / 16.0f));
  return std::to_string(int(std::lround(540 + x * pixelsPerUnit))) + " " +
         std::to_string(int(std::lround(960 + y * pixelsPerUnit)));
}

class PaintBench : public AuthorVerbs {
 protected:
  // The primary button strokes across the middle, the secondary one down it:
  // each paints only its own parts, the back (first) or the ball (second).
  TexturePtr Stroke(const std::string& name, const std::string& wrapper = {}, const std::string& args = {}) {
    std::string s = "dt 0.0166667\n";
    int frame = 2;
    // Each command takes the next frame, starting at f2, so no two events of the script share a
    // frame.
    auto line = [&](const std::string& command) { s += "f" + std::to_string(frame++) + " " + command + "\n"; };
    line("down " + At(-0.45f, 0));
    // Eighteen moves from -0.4 to 0.45 in steps of 0.05, about 51 pixels each.
    for (int i = -8; i <= 9; ++i) line("move " + At(0.05f * float(i), 0));
    line("up " + At(0.45f, 0));
    line("down2 " + At(0, -0.45f));
    for (int i = -8; i <= 9; ++i) line("move " + At(0, 0.05f * float(i)));
    line("up2 " + At(0, 0.45f));
    line("end");
    Spit(tmp.path / "stroke.txt", s);
    // When the variable is set, it names a folder where the screenshots outlive the test. The name
    // passed in keeps the shots of different tests apart.
    const char* keep = std::getenv("HUELOOP_KEEP_SHOTS");
    const fs::path shot = (keep ? fs::path(keep) : tmp.path) / ("paint-bench-" + name + ".png");
    // Without a wrapper the bench runs headless; with one it must open a real window, so the flag
    // is left out.
    const int code = Author("paint-bench '" + assets.string() + "' 0 --brush-scale 0.02 " + args + " --script '" +
                                (tmp.path / "stroke.txt").string() + "' --screenshot '" + shot.string() + "'" +
                                (wrapper.empty() ? " --headless" : ""),
                            wrapper);
    EXPECT_EQ(code, 0) << err_;
    return Png::Load(shot.string());
  }

  // Red minus green at a picture position: the paint is #d94033, the parts white.
  static int Paint(const Texture& shot, float x, float y) {
    // Script places are given for a screen 1080 wide. A window shot 540 wide gives 0.5, so the
    // same picture positions can be read from either size.
    const float k = float(shot.Width()) / 1080;
    std::istringstream px(At(x, y));
    float sx, sy;
    px >> sx >> sy;
    // Script y grows upwards with the picture while the rows of the shot are counted from the top,
    // so y is flipped. At picture y 0.2 the script y is 1166 and the row is 754 in a full-size
    // shot.
    const Rgba8 p = shot.GetPixel(int(sx * k), int((1920 - sy) * k));
    return int(p.r) - int(p.g);
  }

  // Full paint scores 217 - 64 = 153 and white scores 0, so the limits of 80 and 10 leave room for
  // blended edges. The strokes cross on the ball, so each button is also checked where it passes
  // over the other's part.
  static void ExpectEvenAndOddParts(const Texture& shot) {
    EXPECT_GT(Paint(shot, -0.4f, 0), 80) << "the primary stroke on the back";
    EXPECT_GT(Paint(shot, 0, 0.2f), 80) << "the secondary stroke on the ball";
    EXPECT_LT(Paint(shot, 0.2f, 0), 10) << "the primary stroke leaves the ball white";
    EXPECT_LT(Paint(shot, 0, -0.4f), 10) << "the secondary stroke leaves the back white";
    EXPECT_LT(Paint(shot, -0.4f, -0.4f), 10) << "no paint off the strokes";
  }
};

TEST_F(PaintBench, HeadlessStrokesPaintEvenPartsWithThePrimaryButtonAndOddWithTheSecondary) {
  TexturePtr shot = Stroke("headless");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 1080);
  ExpectEvenAndOddParts(*shot);
}

TEST_F(PaintBench, TheWindowPaintsTheSame) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // The variable is unset for the tool so that a video driver chosen for the test run does not
  // keep SDL from using the virtual display.
  TexturePtr shot = Stroke("window", "xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER");
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 540);
  ExpectEvenAndOddParts(*shot);
}

// Here the primary button paints whichever part lies under it. The ball at (0.2, 0), which stays
// white in the other runs, must therefore be painted, while the secondary stroke leaves no mark.
TEST_F(PaintBench, GeneratedPartsPaintWhereThePrimaryButtonHoldsThem) {
  TexturePtr shot = Stroke("generator", {}, "--generator");
  ASSERT_TRUE(shot);
  EXPECT_GT(Paint(*shot, -0.4f, 0), 80) << "the back under the stroke";
  EXPECT_GT(Paint(*shot, 0.2f, 0), 80) << "the ball under the stroke";
  EXPECT_LT(Paint(*shot, 0, 0.22f), 10) << "the secondary button paints nothing";
  EXPECT_LT(Paint(*shot, 0, -0.4f), 10) << "the secondary button paints nothing";
}

// Each case breaks one thing: a missing group, a headless run without a frame count, a colour that
// does not parse, and a part number beyond the two that exist. The message must name the culprit.
TEST_F(PaintBench, RunsThatCannotStartSayWhy) {
  const struct {
    std::string args;
    const char* says;
  } cases[] = {
      {"paint-bench '" + assets.string() + "' 3 --headless --frames 2", "LevelDataL3"},
      {"paint-bench '" + assets.string() + "' 0 --headless", "--frames"},
      {"paint-bench '" + assets.string() + "' 0 --headless --frames 2 --color red", "--color"},
      {"point-move '" + assets.string() + "' 0 5 --headless --frames 2", "part 5"},
  };
  for (const auto& c : cases) {
    EXPECT_NE(Author(c.args), 0) << c.args;
    EXPECT_NE(err_.find(c.says), std::string::npos) << c.args << " said: " << err_;
  }
}

}  // namespace
