// The settings panel played through the game's own process and pointer:
// the choices survive a restart, and a progress reset asks first, then
// starts the game afresh with the choices kept.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/wait.h>

#include <map>
#include <sstream>

#include "app/GameScene.h"
#include "engine/Audio.h"
#include "engine/Screen.h"
#include "engine/Scene.h"
#include "engine/Store.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "save/TempFolder.h"
#include "ui/GUIIniter.h"
#include "ui/GalleryView.h"
#include "ui/SettingsView.h"

using namespace hl;
using namespace hl::test;

namespace {

using Switch = PlayerSettings::Switch;

// Where the buttons are on the 1080 x 1920 screen of a script, read off the
// game's own layout, so the script taps what a player would.
struct Places {
  Vec2 gear, effects, music, symbols, reset, keep, confirm, done;
};

Places Layout(const std::filesystem::path& scratch) {
  Store::SetAppRoot(scratch);
  Screen::SetSize(1080, 1920);
  Places p;
  {
    Scene scene;
    GameScene::Build(scene.Root(), HUELOOP_ASSETS_DIR, false, nullptr, [] {});
    scene.Root().Visit([](Node& n) {
      if (auto* canvas = n.GetComponent<ui::Canvas>()) canvas->Layout();
    });
    auto center = [](ui::Button& b) {
      Node& n = b.GetNode();
      const bool was = n.IsActiveSelf();
      const Rect r = ui::RectTransform::Of(n).GetScreenRect();
      n.SetActive(was);
      return Vec2{r.x + r.w / 2, r.y + r.h / 2};
    };
    const SettingsView& panel = *SettingsView::Instance;
    p = {center(static_cast<GalleryView*>(GUIIniter::Instance->GetGalleryView())->GetSettingsButton()),
         center(panel.GetSwitch(Switch::Effects)),
         center(panel.GetSwitch(Switch::Music)),
         center(panel.GetSwitch(Switch::Symbols)),
         center(panel.GetResetButton()),
         center(panel.GetCancelButton()),
         center(panel.GetConfirmButton()),
         center(panel.GetDoneButton())};
  }
  Tweens::KillAll(false);
  Store::SetAppRoot({});
  return p;
}

class Settings : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    places = Layout(dir / "layout");
    // A player who has won the first level: the game opens on the gallery.
    ASSERT_EQ(Game("--headless --autoplay --levels 1 --seed 5"), 0) << err;
  }

  int Game(const std::string& args) {
    const std::string cmd = std::string("'") + HUELOOP_GAME_EXE + "' --no-analytics --data-dir '" + (dir / "data").string() +
                            "' " + args + " 2>'" + (dir / "stderr").string() + "' >/dev/null";
    const int status = std::system(cmd.c_str());
    err = ReadFile(dir / "stderr");
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Taps at the places given, one every 20 frames from frame 40, then 40 frames more.
  std::string Script(const std::vector<Vec2>& taps) {
    std::ostringstream s;
    int f = 40;
    for (Vec2 t : taps) {
      s << 'f' << f << " down " << t.x << ' ' << t.y << "\nf" << f + 2 << " up " << t.x << ' ' << t.y << '\n';
      f += 20;
    }
    s << 'f' << f + 40 << " end\n";
    const std::filesystem::path file = dir / ("script" + std::to_string(++scripts) + ".txt");
    WriteFile(file, s.str());
    return file.string();
  }
  std::map<std::string, std::string> State(const std::string& args) {
    const std::filesystem::path out = dir / "state.txt";
    EXPECT_EQ(Game(args + " --state-out '" + out.string() + "'"), 0) << err;
    std::map<std::string, std::string> state;
    std::istringstream in(ReadFile(out));
    std::string name, value;
    while (in >> name >> value) state[name] = value;
    return state;
  }
  std::string Sounds(const std::string& args) {
    const std::filesystem::path log = dir / "sounds.log";
    EXPECT_EQ(Game(args + " --sound-log '" + log.string() + "'"), 0) << err;
    return ReadFile(log);
  }

  TempFolder dir;
  Places places;
  std::string err;
  int scripts = 0;
};

}  // namespace

TEST_F(Settings, ChoicesMadeOnThePanelSurviveARestart) {
  ASSERT_EQ(State("--headless --frames 5")["settings"], "on/on/on") << "every switch starts on";
  const auto chosen = State("--headless --script " + Script({places.gear, places.music, places.symbols, places.done}));
  EXPECT_EQ(chosen.at("view"), "gallery");
  EXPECT_EQ(chosen.at("settings"), "on/off/off");

  // The next launch starts with them: no music starts, effects still play.
  const std::string sounds = Sounds("--headless --script " + Script({places.gear}));
  EXPECT_EQ(sounds.find("music"), std::string::npos) << sounds;
  EXPECT_NE(sounds.find(" tap 0"), std::string::npos) << sounds;
  EXPECT_EQ(State("--headless --frames 5")["settings"], "on/off/off");

  // Effects off: a tap is silent; music back on: the gallery's loop starts.
  const std::string quiet = Sounds("--headless --script " + Script({places.gear, places.effects, places.music}));
  size_t taps = 0;
  for (size_t at = quiet.find(" tap "); at != std::string::npos; at = quiet.find(" tap ", at + 1)) ++taps;
  EXPECT_EQ(taps, 2u) << "the gear and the switch itself sound, the music switch no more: " << quiet;
  EXPECT_NE(quiet.find("music gallery"), std::string::npos) << quiet;
  EXPECT_EQ(State("--headless --frames 5")["settings"], "off/on/off");
}

TEST_F(Settings, AResetAsksFirstThenStartsAfreshKeepingTheChoices) {
  const auto before = State("--headless --frames 5");
  ASSERT_EQ(before.at("view"), "gallery");
  ASSERT_NE(before.at("progress"), "0/0/0");
  const std::string savesBefore = before.at("saves");

  // Kept: nothing changes.
  const auto kept = State("--headless --script " + Script({places.gear, places.music, places.reset, places.keep, places.done}));
  EXPECT_EQ(kept.at("view"), "gallery");
  EXPECT_EQ(kept.at("progress"), before.at("progress"));
  EXPECT_EQ(kept.at("saves"), savesBefore);

  // Confirmed: the saves and screenshots go, the first level starts, the choices stay.
  const auto reset = State("--headless --script " + Script({places.gear, places.reset, places.confirm}));
  EXPECT_EQ(reset.at("progress"), "0/0/0");
  EXPECT_EQ(reset.at("view"), "level");
  EXPECT_EQ(reset.at("level").substr(0, 2), "0/");
  EXPECT_EQ(reset.at("settings"), "on/off/on");
  for (const auto& entry : std::filesystem::directory_iterator(dir / "data"))
    EXPECT_FALSE(entry.path().filename().string().starts_with("LevelScreen")) << entry.path();
  // A fresh start of its own, on the next launch too.
  const auto next = State("--headless --frames 30");
  EXPECT_EQ(next.at("progress"), "0/0/0");
  EXPECT_EQ(next.at("view"), "level");
  EXPECT_EQ(next.at("settings"), "on/off/on");
}
