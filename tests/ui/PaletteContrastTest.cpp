// The palette's pairs that carry text or icons hold their contrast: 4.5:1
// for text, 3:1 for large numbers and icons; the move counter's warning
// colours as the scene sets them too.
#include <gtest/gtest.h>

#include <string>

#include "TextContrast.h"
#include "app/SceneSettings.h"
#include "ui/UiStyle.h"

namespace hl::test {

TEST(PaletteContrast, TextsAndIconsStandOutFromWhatTheyAreDrawnOn) {
  using namespace UiStyle;
  const MoveInfoPanel::Settings moves =
      SceneSettings::Load(std::string(HUELOOP_ASSETS_DIR) + "/" + SceneSettings::kFileName).gui.moveInfoPanel;
  const struct {
    const char* what;
    Color ink, back;
    float least;
  } pairs[] = {
      {"grey captions on a card", kInkSoft, kCard, 4.5f},
      {"grey captions on paper", kInkSoft, kPaper, 4.5f},
      {"ink on paper", kInk, kPaper, 4.5f},
      {"white captions on a green button", Color::White(), kGreen, 4.5f},
      {"white captions on a blue button", Color::White(), kSky, 4.5f},
      {"white icons on a coral button", Color::White(), kCoral, 3},
      {"coral numbers on a card", kCoral, kCard, 3},
      {"finished goal counters on a card", kGreen, kCard, 4.5f},
      {"finished goal counters on paper", kGreen, kPaper, 4.5f},
      {"a boost's count on its badge", Color::White(), kDanger, 4.5f},
      {"a won level's number on its gold disc", kInk, kGold, 4.5f},
      {"the move counter as moves run low", moves.startColor, kCard, 3},
      {"the move counter at its last moves", moves.endColor, kCard, 3},
      {"the move counter otherwise", moves.normanColor, kCard, 4.5f},
  };
  for (const auto& p : pairs) EXPECT_GE(Contrast(p.ink, p.back), p.least) << p.what;
}

}  // namespace hl::test
