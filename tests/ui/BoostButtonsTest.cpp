// The boost buttons as the player meets them: an armed boost turns gold in
// a glow, its name and what it does show the first time it is armed, and a
// long press on any button tells the same without arming it.
#include "GameFixture.h"
#include "TextContrast.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/BoostBaseUI.h"
#include "ui/BoostFactoryUI.h"
#include "ui/LevelView.h"
#include "ui/UiStyle.h"

using namespace hl;
using namespace hl::test;

namespace {

class BoostButtons : public GameFixture {
 protected:
  BoostFactoryUI& Row() const { return GUIIniter::Instance->GetLevelView().GetBoostFactoryUI(); }
  BoostBaseUI& Button(BoostType type) const { return *Row().GetBoosUI(type); }
  std::string TipName() const { return Row().GetTip().Find("Name")->GetComponent<ui::Text>()->GetText(); }
  void Hold(ui::Button& button, float seconds) {
    const Rect r = ui::RectTransform::Of(button.GetNode()).GetScreenRect();
    const Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
    Event(InputEvent::Type::PointerDown, at);
    Frames(int(seconds / kStep) + 1);
    Event(InputEvent::Type::PointerUp, at);
    Frames(2);
  }
};

TEST_F(BoostButtons, ArmingGlowsInThePaletteAndTellsWhatTheBoostDoesOnce) {
  StartLevel(4);
  BoostBaseUI& hammer = Button(BoostType::RemoveOneDot);
  Tap(hammer.GetButton());
  ASSERT_TRUE(hammer.IsArmedShown()) << "armed, the button glows";
  const Color face = hammer.GetBoostImage().GetColor();
  EXPECT_FALSE(face.Same({0, 1, 0, 1})) << "no raw green";
  EXPECT_GE(Contrast(UiStyle::kInk, face), 4.5f) << "the icon reads on the armed face";
  ASSERT_TRUE(Row().IsTipShown()) << "the first time, the boost says what it does";
  EXPECT_EQ(TipName(), BoostFactoryUI::TipOf(BoostType::RemoveOneDot).name);
  Shot("boost-armed");
  for (const char* part : {"Name", "Line"})
    EXPECT_FALSE(Row().GetTip().Find(part)->GetComponent<ui::Text>()->IsRaycastTarget()) << "the tip takes no tap from the dots under it";
  Frames(int(BoostFactoryUI::kTipTime / kStep) + 2);
  EXPECT_FALSE(Row().IsTipShown()) << "and goes away by itself";

  Tap(hammer.GetButton());
  EXPECT_FALSE(hammer.IsArmedShown()) << "a second tap puts it away";
  EXPECT_TRUE(hammer.GetBoostImage().GetColor().Same(UiStyle::kCard));
  Tap(hammer.GetButton());
  EXPECT_TRUE(hammer.IsArmedShown());
  EXPECT_FALSE(Row().IsTipShown()) << "told once is enough";
  Tap(hammer.GetButton());

  // Held, a button names its boost and arms nothing.
  BoostBaseUI& cross = Button(BoostType::RemoveLRTBDots);
  Hold(cross.GetButton(), BoostBaseUI::kLongPress + 0.1f);
  EXPECT_TRUE(Row().IsTipShown());
  EXPECT_EQ(TipName(), BoostFactoryUI::TipOf(BoostType::RemoveLRTBDots).name);
  EXPECT_FALSE(cross.IsArmedShown());
  Shot("boost-tip");
}

}  // namespace
