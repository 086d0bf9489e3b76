// The game itself, run headless and in a window with a script, draws a chain
// of four, unwinds one and closes a 2 x 2 loop; its screenshots are checked
// where a player would look: the chain line, the rubber band, the backlight
// and the glow of the dots the loop would take.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "BoardFixture.h"
#include "LevelScreenPixels.h"
#include "engine/Png.h"
#include "records/AssetIO.h"

using namespace hl;
using namespace hl::test;
namespace fs = std::filesystem;

namespace {

// Reference pixels (1080 x 1920, origin bottom-left) of a cell's centre: a
// board this small is capped at one world unit a cell, centred on the board area.
constexpr int kW = 4, kH = 4;
Vec2 CellPx(float x, float y) { return SmallBoardCellPx(kW, kH, x, y); }

class BoardScreenshot : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hl_board_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
    // Red squares top-left and bottom-right: the first becomes the loop, the
    // second lights up when it closes.
    auto level = std::make_shared<LevelDataP>(*LevelFromText({"R R B G",
                                                              "R R G B",
                                                              "G B R R",
                                                              "B G R R"}));
    auto atlas = std::make_shared<SpriteAtlas>();
    for (size_t i = 1; i <= level->GetColorModel().size(); ++i) atlas->Add(Part(std::to_string(i)));
    level->Init(kW, kH, level->GetBoardMap(), ZeroGoals(level->GetColorModel()), atlas, 20, 0, std::nullopt, std::nullopt,
                false, {});
    AssetIO::WriteHeadLevelData(dir_ / "assets", HeadLevelDataP(0, {level}, Part("Linear")));
  }
  void TearDown() override { fs::remove_all(dir_); }

  static SpritePtr Part(std::string name) {
    auto texture = std::make_shared<Texture>(4, 4);
    texture->Fill({255, 255, 255, 255});
    auto s = std::make_shared<Sprite>();
    s->name = std::move(name);
    s->texture = texture;
    s->rect = {0, 0, 4, 4};
    return s;
  }
  static std::vector<ColorModel> ZeroGoals(std::vector<ColorModel> colors) {
    for (ColorModel& c : colors) c.ColorCount = 0;
    return colors;
  }

  // The script up to one of the three moments, run to its end. The shots are
  // kept in $HUELOOP_KEEP_SHOTS when it names a folder, to look at them.
  TexturePtr Shoot(int upTo, const std::string& wrapper = {}) {
    auto at = [](Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
    // A tap sends the level's goal introduction away; the board plays once it
    // has flown, a second after the tap (a window may run 300 frames a second).
    const int k = wrapper.empty() ? 100 : 400;
    auto f = [k](int frame) { return "f" + std::to_string(frame + k) + " "; };
    std::string s = "dt 0.016666667\nf4 down 540 960\nf5 up 540 960\n";
    s += f(5) + "down " + at(CellPx(0, 2)) + "\n";
    s += f(8) + "move " + at(CellPx(1, 2)) + "\n" + f(11) + "move " + at(CellPx(1, 3)) + "\n" + f(14) + "move " + at(CellPx(0, 3)) + "\n";
    s += f(17) + "move " + at(CellPx(-1.5f, 3)) + "\n";  // beside the board: the band stretches to the finger
    if (upTo >= 2) s += f(20) + "move " + at(CellPx(1, 3)) + "\n" + f(23) + "move " + at(CellPx(1, 2.7f)) + "\n";
    if (upTo >= 3) s += f(26) + "move " + at(CellPx(0, 3)) + "\n" + f(29) + "move " + at(CellPx(0, 2)) + "\n" + f(32) + "move " + at(CellPx(-1.2f, 2)) + "\n";
    s += f(17 + 9 * upTo) + "end\n";
    const std::string name = (wrapper.empty() ? "headless" : "window") + std::to_string(upTo);
    std::ofstream(dir_ / (name + ".txt")) << s;
    const fs::path shot = (getenv("HUELOOP_KEEP_SHOTS") ? fs::path(getenv("HUELOOP_KEEP_SHOTS")) : dir_) / (name + ".png");
    const std::string cmd = wrapper + " '" HUELOOP_GAME_EXE "' " + (wrapper.empty() ? "--headless " : "") + "--level 0 --assets '" + (dir_ / "assets").string() +
                            "' --data-dir '" + (dir_ / "data").string() + "' --script '" + (dir_ / (name + ".txt")).string() +
                            "' --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    return Png::Load(shot.string());
  }

  // The screenshot's pixel at reference pixels, whatever its size.
  static Rgba8 At(const Texture& t, Vec2 ref) {
    const float k = float(t.Width()) / 1080;
    return t.GetPixel(int(ref.x * k), int((1920 - ref.y) * k));
  }
  static ::testing::AssertionResult Near(Rgba8 a, Color c) {
    const Rgba8 b = Rgba8::From(c);
    if (std::abs(a.r - b.r) < 8 && std::abs(a.g - b.g) < 8 && std::abs(a.b - b.b) < 8) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(a.r) << "," << int(a.g) << "," << int(a.b) << " is not "
                                         << int(b.r) << "," << int(b.g) << "," << int(b.b);
  }
  static int Redness(Rgba8 p) { return int(p.r) - int(p.g); }

  fs::path dir_;
};

const Color kBackground{250 / 255.0f, 246 / 255.0f, 238 / 255.0f, 1};

}  // namespace

TEST_F(BoardScreenshot, ChainUnwindAndLoopShowTheirLinesGlowAndHighlights) {
  // Between two dots, where only a line can be.
  const Vec2 chainGap = CellPx(0.5f, 2), unwoundGap = CellPx(0.5f, 3), bandMiddle = CellPx(-0.75f, 3);
  const Vec2 openBoard = CellPx(2.5f, 0.5f);  // between the four lower-right dots
  const Vec2 belowRed = CellPx(2, -0.4f), belowGreen = CellPx(1, -0.4f);

  TexturePtr four = Shoot(1);
  ASSERT_TRUE(four);
  EXPECT_TRUE(Near(At(*four, chainGap), kRed)) << "chain line";
  EXPECT_TRUE(Near(At(*four, unwoundGap), kRed)) << "chain line to the fourth dot";
  EXPECT_TRUE(Near(At(*four, bandMiddle), kRed)) << "rubber band to the finger";
  EXPECT_TRUE(Near(At(*four, openBoard), kBackground)) << "no backlight while the chain is open";

  TexturePtr three = Shoot(2);
  ASSERT_TRUE(three);
  EXPECT_TRUE(Near(At(*three, chainGap), kRed));
  // Only the fading glow of the joined dots is left there.
  EXPECT_FALSE(Near(At(*three, unwoundGap), kRed)) << "the fourth dot left the chain";
  EXPECT_FALSE(Near(At(*three, bandMiddle), kRed)) << "the band follows the finger";

  TexturePtr loop = Shoot(3);
  ASSERT_TRUE(loop);
  EXPECT_TRUE(Near(At(*loop, unwoundGap), kRed)) << "the loop's line";
  EXPECT_TRUE(Near(At(*loop, CellPx(0, 2.5f)), kRed)) << "the closing segment";
  EXPECT_FALSE(Near(At(*loop, CellPx(-0.6f, 2)), kRed)) << "no band to the finger while the loop is closed";
  EXPECT_GT(Redness(At(*loop, openBoard)), Redness(At(*four, openBoard)) + 4) << "red backlight over the board";
  EXPECT_GT(Redness(At(*loop, belowRed)), Redness(At(*loop, belowGreen)) + 4) << "the far red dots glow";
}

TEST_F(BoardScreenshot, TheWindowDrawsTheClosedLoopToo) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  TexturePtr loop = Shoot(3, "xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER");
  ASSERT_TRUE(loop);
  EXPECT_EQ(loop->Width(), 540);
  EXPECT_TRUE(Near(At(*loop, CellPx(0.5f, 3)), kRed)) << "the loop's line";
  EXPECT_GT(Redness(At(*loop, CellPx(2.5f, 0.5f))), Redness(Rgba8::From(kBackground)) + 4) << "red backlight";
}
