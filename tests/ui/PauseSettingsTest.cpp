// The settings reached from the pause over a level: the sound and music
// switches on the pause panel itself, and the whole settings panel over it,
// which Esc closes before the pause.
#include "GameFixture.h"

#include "engine/Audio.h"
#include "engine/Prefs.h"
#include "ui/PausePanel.h"
#include "ui/SettingSwitch.h"
#include "ui/SettingsView.h"

using namespace hl;
using namespace hl::test;

namespace {

class PauseSettings : public GameFixture {
 protected:
  void SetUp() override {
    Audio::Reset();
    GameFixture::SetUp();
  }
  void TearDown() override {
    GameFixture::TearDown();
    Audio::Reset();
  }
  PausePanel& Panel() const { return GUIIniter::Instance->GetPausePanel(); }
  // The pause panel's switch of that setting.
  SettingSwitch* PauseSwitch(PlayerSettings::Switch setting) const {
    SettingSwitch* found = nullptr;
    Panel().GetNode().Visit([&](Node& n) {
      if (auto* s = n.GetComponent<SettingSwitch>(); s && s->GetSetting() == setting) found = s;
    });
    return found;
  }
};

}  // namespace

TEST_F(PauseSettings, TheMusicSwitchOnThePauseIsTheSettingAndEscClosesTheSettingsFirst) {
  StartLevel(1);
  Key(KeyEscape);
  ASSERT_EQ(Hud()["panel"], "pause");
  SettingSwitch* music = PauseSwitch(PlayerSettings::Switch::Music);
  ASSERT_NE(music, nullptr);
  ASSERT_NE(PauseSwitch(PlayerSettings::Switch::Effects), nullptr);
  EXPECT_EQ(PauseSwitch(PlayerSettings::Switch::Symbols), nullptr) << "the symbols are in the settings panel only";

  Tap(music->GetButton());
  EXPECT_FALSE(Audio::IsMusicOn());
  EXPECT_EQ(Prefs::App().GetInt("Music", 1), 0) << "stored at once";
  EXPECT_EQ(Hud()["panel"], "pause") << "a switch keeps the pause";

  // The settings panel opens over the pause and shows the same choice.
  SettingsView& settings = *SettingsView::Instance;
  ui::Button* open = nullptr;
  Panel().GetNode().Visit([&](Node& n) {
    if (n.GetName() == "Settings") open = n.GetComponent<ui::Button>();
  });
  ASSERT_NE(open, nullptr);
  Tap(*open);
  ASSERT_TRUE(settings.IsOpen());
  Tap(settings.GetSwitch(PlayerSettings::Switch::Music));
  EXPECT_TRUE(Audio::IsMusicOn());
  Frames(1);
  Key(KeyEscape);
  EXPECT_FALSE(settings.IsOpen());
  EXPECT_EQ(Hud()["panel"], "pause") << "Esc closed the settings, not the pause";
  Frames(1);
  EXPECT_EQ(Prefs::App().GetInt("Music", 0), 1);
  Key(KeyEscape);
  EXPECT_EQ(Hud()["panel"], "-");
}
