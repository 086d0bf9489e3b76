// The game installed as a player's desktop gets it: staged in a scratch
// DESTDIR, started from elsewhere, checked by the desktop's own validators,
// and removed again.
#include <gtest/gtest.h>

#include "../EngineTest.h"
#include <nlohmann/json.hpp>

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>

#include "engine/Png.h"
#include "save/TempFolder.h"

using namespace hl::test;
namespace fs = std::filesystem;

namespace {

// Each test works on its own staged install, made in SetUp and kept under the scratch folder. The
// tests drive it through shell commands, and every Run replaces out_, so output must be checked
// before the next Run.
class Install : public hl::test::EngineTest {
 protected:
  // DESTDIR is put in front of the /usr prefix, so files land in stage/usr, where Usr() looks. If
  // the install fails, the fatal assertion keeps the test body from running.
  void SetUp() override {
    ASSERT_EQ(Run("DESTDIR='" + stage.string() + "' cmake --install '" HUELOOP_BUILD_DIR "' --prefix /usr"), 0) << out_;
  }
  // Exit code of a shell command run from a folder of its own; its output in out_.
  int Run(const std::string& cmd) {
    // Running from an unrelated folder means content cannot be found merely through a path
    // relative to the working directory.
    fs::create_directories(tmp / "elsewhere");
    const int status = std::system(("cd '" + (tmp / "elsewhere").string() + "' && " + cmd + " >'" +
                                    (tmp / "out").string() + "' 2>&1").c_str());
    out_ = ReadFile(tmp / "out");
    // system() returns a wait status, not the exit code: on Linux an exit code of 1 arrives as
    // 256. A shell that did not exit normally gives -1, which no check for 0 accepts.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  std::string Usr(const std::string& rel) const { return (stage / "usr" / rel).string(); }
  // One level played by the bot; the level it played, counted from 0.
  int BotLevel(const std::string& exe, const std::string& env) {
    const std::string report = (tmp / "report.json").string();
    // -1 is no level index, so a failed run also fails the caller's comparison.
    if (Run(env + " '" + exe + "' --headless --autoplay --levels 1 --seed 7 --report '" + report + "'") != 0) return -1;
    const auto levels = nlohmann::json::parse(ReadFile(report))["levels"];
    EXPECT_EQ(levels.at(0)["result"], "won") << levels.dump(1);
    return levels.at(0)["level"].get<int>();
  }

  // Must stay declared before stage, whose initialiser uses it.
  TempFolder tmp;
  fs::path stage = tmp / "stage";
  std::string out_;
};

TEST_F(Install, TheInstalledGameFindsItsContentAndSharesSavesWithTheBuildFolder) {
  // Both runs get the same data folder, so the second continues from the first: level 0, then
  // level 1. HOME is moved too, away from the user's own.
  const std::string xdg = "XDG_DATA_HOME='" + (tmp / "xdg").string() + "' HOME='" + tmp.Path().string() + "'";
  EXPECT_EQ(BotLevel(HUELOOP_GAME_EXE, xdg), 0) << out_;
  // The installed game goes on where the build folder's left off.
  EXPECT_EQ(BotLevel(Usr("bin/hueloop"), xdg), 1) << out_;
  EXPECT_TRUE(fs::exists(tmp / "xdg" / "hueloop" / "HEADLEVELDATA.dat"));
  EXPECT_EQ(Run("'" + Usr("bin/hueloop") + "' --version"), 0);
  EXPECT_NE(out_.find("hueloop "), std::string::npos) << out_;
}

TEST_F(Install, TheLauncherEntryIconsMetadataAndManPagesAreThereAndValid) {
  EXPECT_EQ(Run("desktop-file-validate '" + Usr("share/applications/org.hueloop.Hueloop.desktop") + "'"), 0) << out_;
  // The validator can print warnings and still exit with 0, so silence is required as well.
  EXPECT_EQ(out_, "");
  EXPECT_EQ(Run("appstreamcli validate --no-net '" + Usr("share/metainfo/org.hueloop.Hueloop.metainfo.xml") + "'"), 0)
      << out_;
  EXPECT_TRUE(fs::exists(Usr("share/icons/hicolor/scalable/apps/hueloop.svg")));
  for (int size : {16, 24, 32, 48, 64, 128, 256, 512}) {
    const std::string dim = std::to_string(size) + "x" + std::to_string(size);
    auto icon = hl::Png::Load(Usr("share/icons/hicolor/" + dim + "/apps/hueloop.png"));
    ASSERT_TRUE(icon) << dim;
    EXPECT_EQ(icon->Width(), size);
    EXPECT_EQ(icon->Height(), size);
    // A blank image of the right size would pass the checks above; for size 16 this reads pixel
    // (8, 8).
    EXPECT_GT(icon->GetPixel(size / 2, size / 2).a, 200) << dim << ": the icon's middle is drawn";
  }
  auto shot = hl::Png::Load(Usr("share/doc/hueloop/screenshot.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 540);
  // The pages tell what --help tells.
  EXPECT_EQ(Run("zcat '" + Usr("share/man/man6/hueloop.6.gz") + "'"), 0);
  EXPECT_NE(out_.find("headless"), std::string::npos);
  EXPECT_EQ(Run("zcat '" + Usr("share/man/man1/hueloop-author.1.gz") + "'"), 0);
  EXPECT_NE(out_.find("build"), std::string::npos);
}

TEST_F(Install, UninstallLeavesNothingOfTheGameBehind) {
  fs::create_directories(stage / "usr/share/applications");
  // Stands for another application's file in a shared folder, which uninstalling must keep.
  WriteFile(stage / "usr/share/applications/other.desktop", "[Desktop Entry]\n");
  ASSERT_EQ(Run("DESTDIR='" + stage.string() + "' '" HUELOOP_SOURCE_DIR "/scripts/uninstall.sh' '" HUELOOP_BUILD_DIR
                "' /usr"), 0) << out_;
  std::vector<std::string> left;
  // Directories are not counted, so emptied shared ones may remain; the game's own data folder is
  // checked separately below.
  for (const auto& e : fs::recursive_directory_iterator(stage))
    if (!e.is_directory()) left.push_back(fs::relative(e.path(), stage).string());
  EXPECT_EQ(left, std::vector<std::string>{"usr/share/applications/other.desktop"});
  EXPECT_FALSE(fs::exists(stage / "usr/share/hueloop"));
}

}  // namespace
