// The game itself, run headless and in a window with a script, floods a row
// with water wave by wave and shows a pane of glass over its dot; the shots
// are checked where a player would look.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "../board/BoardFixture.h"
#include "LevelScreenPixels.h"
#include "engine/Png.h"
#include "records/AssetIO.h"

using namespace hl;
using namespace hl::test;
namespace fs = std::filesystem;

namespace {

// Reference pixels (origin bottom-left) of a place of the 4 x 4 board.
Vec2 PlacePx(float x, float y) { return SmallBoardCellPx(4, 4, x, y); }

const Color kWaterColor{0.29f, 0.64f, 0.87f, 1}, kGlassColor{0.55f, 0.8f, 0.95f, 1};
const Color kBackground{250 / 255.0f, 246 / 255.0f, 238 / 255.0f, 1};

class ObstacleScreenshot : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() / ("hl_obstacles_shot_" + std::to_string(getpid()) + "_" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
    // Water at the bottom-left, a red row beside it; glass over (1, 2).
    const LevelDataPPtr plain = LevelFromText({"G B G B", "B G B G", "G B G B", "B R R R"});
    std::vector<ColorModel> colors = plain->GetColorModel();
    for (ColorModel& c : colors) c.ColorCount = 0;  // the dots paint nothing: only water and glass
    for (auto [color, water] : {std::pair{kWaterColor, true}, std::pair{kGlassColor, false}}) {
      ColorModel m;
      m.Color = color;
      m.IsWater = water;
      m.IsGlass = !water;
      m.Radius = 0.05f;
      for (int i = 0; i < 3; ++i) m.Positions.emplace_back(Vec3{0.1f * float(i), 0, 0}, std::vector<Vec3>{{0.1f * float(i), 0, 0}});
      m.ColorCount = water ? 4 : 3;  // the start water counts as delivered
      colors.push_back(m);
    }
    auto atlas = std::make_shared<SpriteAtlas>();
    for (size_t i = 1; i <= colors.size(); ++i) atlas->Add(Part(std::to_string(i)));
    auto level = std::make_shared<LevelDataP>();
    level->Init(4, 4, plain->GetBoardMap(), colors, atlas, 20, 0, WaterBoardData{{{0, 0}}}, GlassBoardData{{{1, 2}}},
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

  // The game until `seconds`: a tap sends the goal introduction away, then
  // the red row is drawn from 1.5 s. The shots are kept in
  // $HUELOOP_KEEP_SHOTS when it names a folder.
  TexturePtr Shoot(float seconds, const std::string& wrapper = {}) {
    auto at = [](Vec2 p) { return std::to_string(int(p.x)) + " " + std::to_string(int(p.y)); };
    std::string s = "dt 0.016666667\n0.1 down 540 960\n0.12 up 540 960\n";
    // Events stand more than the longest frame (0.1 s) apart, so a loaded
    // machine's window never folds two of them into one frame.
    s += "1.5 down " + at(PlacePx(1, 0)) + "\n1.65 move " + at(PlacePx(2, 0)) + "\n1.8 move " + at(PlacePx(3, 0)) + "\n";
    s += "1.95 up " + at(PlacePx(3, 0)) + "\n" + std::to_string(seconds) + " end\n";
    const std::string name = (wrapper.empty() ? "headless" : "window") + std::to_string(int(seconds * 10));
    fs::create_directories(dir_);
    std::ofstream(dir_ / (name + ".txt")) << s;
    const fs::path shot = (getenv("HUELOOP_KEEP_SHOTS") ? fs::path(getenv("HUELOOP_KEEP_SHOTS")) : dir_) / (name + ".png");
    // The window steps by the script's own step too, so its moments are game
    // time and never the machine's speed.
    const std::string cmd = wrapper + " '" HUELOOP_GAME_EXE "' " + (wrapper.empty() ? "--headless " : "--dt 0.016666667 ") +
                            "--level 0 --seed 1 --assets '" + (dir_ / "assets").string() + "' --data-dir '" +
                            (dir_ / "data").string() + "' --script '" + (dir_ / (name + ".txt")).string() +
                            "' --screenshot '" + shot.string() + "' >/dev/null 2>&1";
    const int status = std::system(cmd.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << cmd;
    return Png::Load(shot.string());
  }

  static Rgba8 At(const Texture& t, Vec2 ref) {
    const float k = float(t.Width()) / 1080;
    return t.GetPixel(int(ref.x * k), int((1920 - ref.y) * k));
  }
  static ::testing::AssertionResult Near(Rgba8 a, Color c, int tolerance = 10) {
    const Rgba8 b = Rgba8::From(c);
    if (std::abs(a.r - b.r) < tolerance && std::abs(a.g - b.g) < tolerance && std::abs(a.b - b.b) < tolerance)
      return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "pixel " << int(a.r) << "," << int(a.g) << "," << int(a.b) << " is not "
                                         << int(b.r) << "," << int(b.g) << "," << int(b.b);
  }

  void CheckFloodAndGlass(const std::string& wrapper) {
    // The dots fly for half a second, the water marks its three waves in
    // the next 0.4 s, then each wave flows in for a second.
    TexturePtr flowing = Shoot(4.1f, wrapper);
    ASSERT_TRUE(flowing);
    EXPECT_TRUE(Near(At(*flowing, PlacePx(1, 0)), kWaterColor)) << "wave 1 has flowed in";
    EXPECT_FALSE(Near(At(*flowing, PlacePx(3, 0)), kWaterColor)) << "wave 3 is still to come";
    EXPECT_FALSE(Near(At(*flowing, PlacePx(3, 0)), kBackground)) << "but already marked";
    EXPECT_TRUE(Near(At(*flowing, PlacePx(1, 1.46f)), kBackground)) << "no water above the row";

    TexturePtr done = Shoot(7.5f, wrapper);
    ASSERT_TRUE(done);
    // Between the refilled dots, where only the water layer can be seen.
    for (float x : {0.5f, 1.5f, 2.5f}) EXPECT_TRUE(Near(At(*done, PlacePx(x, -0.4f)), kWaterColor)) << "under the row at " << x;
    EXPECT_TRUE(Near(At(*done, PlacePx(1.5f, 1.5f)), kBackground)) << "dry between dry places";
    // The pane's clear rim above its dot, tinted with the glass colour.
    const Rgba8 rim = At(*done, PlacePx(1, 2.44f));
    EXPECT_FALSE(Near(rim, kBackground)) << "the pane shows";
    EXPECT_GT(int(rim.b), int(rim.r)) << "in its bluish tint";
  }

  fs::path dir_;
};

TEST_F(ObstacleScreenshot, AReleasedRowFloodsWaveByWaveAndTheGlassShowsHeadless) { CheckFloodAndGlass(""); }

TEST_F(ObstacleScreenshot, AReleasedRowFloodsWaveByWaveAndTheGlassShowsInAWindow) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "no xvfb-run for a window";
  CheckFloodAndGlass("xvfb-run -a");
}

}  // namespace
