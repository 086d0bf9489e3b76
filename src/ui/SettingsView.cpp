/*
 * Builds the settings panel once, hidden, with a second full-size layer over it for the reset
 * question. The buttons get their listeners at the end of Create, when the nodes they touch exist.
 * Keep and Back hide just the question, while Reset hides it, closes the panel and then runs the
 * callback given to Create. Opened hides the question too, so one left open does not greet the
 * player next time.
 */
#include "ui/SettingsView.h"

#include "board/Board.h"
#include "engine/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "ui/SafeArea.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

using namespace UiStyle;

constexpr Color kDim = Rgb(40, 44, 58, 0.55f);
constexpr float kRowPitch = 150, kFirstRow = -250;

}  // namespace

const char* SettingsView::Caption(PlayerSettings::Switch s) {
  switch (s) {
    case PlayerSettings::Switch::Effects: return "Sound effects";
    case PlayerSettings::Switch::Music: return "Music";
    case PlayerSettings::Switch::Symbols: return "Colour-blind symbols";
  }
  // Reached only by a value outside the three cases, so a new switch needs its own case above.
  return "";
}

SettingsView::~SettingsView() {
  // Create overwrites Instance, so an older view destroyed after a newer one was made must leave
  // the newer pointer alone.
  if (Instance == this) Instance = nullptr;
}

SettingsView& SettingsView::Create(Node& parent, Board& board, std::function<void()> resetProgress) {
  Node& root = Fill(parent, "SettingsView");
  SettingsView& view = root.AddComponent<SettingsView>();
  Instance = &view;
  view._resetProgress = std::move(resetProgress);
  root.AddComponent<ui::Image>().SetColor(kDim);  // blocks taps to the screen under it
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();

  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {920, 1240});
  Card(card, kCard, kRadius, true);
  Label(Box(card, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {800, 100}), "Settings", kTitle, kInk);

  // The index serves as the enum value and as the place in _switches that GetSwitch looks up, so
  // the enum has to run from 0 to 2 without gaps. The rows lie at y = -250, -400 and -550.
  for (int i = 0; i < 3; ++i) {
    const auto s = PlayerSettings::Switch(i);
    const float y = kFirstRow - kRowPitch * float(i);
    Label(Box(card, std::string("Label") + char('0' + i), {0, 1}, {0, 0.5f}, {70, y}, {560, 100}), Caption(s), kBody, kInk,
          TextAnchor::MiddleLeft);
    view._switches[i] = &SettingSwitch::Create(card, {1, 1}, {-70, y}, s, &board);
  }

  // One row pitch below the last switch and 40 more: -250 - 450 - 40 = -740.
  view._resetButton = &MakeButton(card, "Reset", {0.5f, 1}, {0, kFirstRow - kRowPitch * 3 - 40}, {620, 140}, kCoral, nullptr,
                                  "Reset progress");
  // Tests the stored callback, because the parameter was moved from above and can no longer tell
  // whether one was given.
  view._resetButton->GetNode().SetActive(bool(view._resetProgress));
  ui::Text& about = Label(Box(card, "About", {0.5f, 0}, {0.5f, 0}, {0, 225}, {820, 150}), AboutLine(), kSmall * 0.8f, kInkSoft);
  about.SetWrap(true);
  view._doneButton = &MakeButton(card, "Done", {0.5f, 0}, {0, 120}, {480, 140}, kGreen, nullptr, "Done");

  // The confirmation covers the panel until it is answered.
  view._confirm = &Fill(root, "Confirm");
  view._confirm->AddComponent<ui::Image>().SetColor(kDim);
  Node& ask = Box(*view._confirm, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {860, 700});
  Card(ask, kCard, kRadius, true);
  Label(Box(ask, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -110}, {760, 100}), "Reset progress?", kTitle, kInk);
  ui::Text& warning = Label(Box(ask, "Text", {0.5f, 1}, {0.5f, 1}, {0, -190}, {740, 230}),
                            "Every picture and level you have played is deleted, and the game starts afresh. "
                            "Your settings stay.",
                            kBody * 0.85f, kInkSoft);
  warning.SetWrap(true);
  view._cancelButton = &MakeButton(ask, "Cancel", {0.5f, 0}, {-190, 120}, {320, 140}, kSky, nullptr, "Keep");
  view._confirmButton = &MakeButton(ask, "Confirm", {0.5f, 0}, {190, 120}, {320, 140}, kDanger, nullptr, "Reset");
  view._confirm->SetActive(false);

  view._resetButton->AddListener([&view] { view._confirm->SetActive(true); });
  view._cancelButton->AddListener([&view] { view._confirm->SetActive(false); });
  view._confirmButton->AddListener([&view] {
    // The question and the panel are put away first, so the callback, which starts the game
    // afresh, runs after the panel was told to close.
    view._confirm->SetActive(false);
    view.Close();
    if (view._resetProgress) view._resetProgress();
  });
  view._doneButton->AddListener([&view] { view.Close(); });
  root.SetActive(false);
  return view;
}

std::string SettingsView::AboutLine() {
  const std::string& font = Font::Path();
  std::string licence = "no font found";
  // The font is recognised by a part of its path. A path that matches neither name is shown whole,
  // and an empty one leaves "no font found".
  if (font.find("Comfortaa") != std::string::npos) licence = "Font: Comfortaa by Johan Aakerlund\nSIL Open Font License 1.1";
  else if (font.find("DejaVu") != std::string::npos) licence = "Font: DejaVu Sans\nBitstream Vera and Arev font licences";
  else if (!font.empty()) licence = "Font: " + font;
  return std::string("Hueloop ") + HUELOOP_VERSION + "\n" + licence;
}

bool SettingsView::IsConfirmOpen() const { return _confirm->IsActiveSelf(); }

void SettingsView::Opened() { _confirm->SetActive(false); }

void SettingsView::Back() {
  // One press undoes one layer: with the question open the panel stays, and the next press closes
  // it.
  if (IsConfirmOpen()) _confirm->SetActive(false);
  else Close();
}

}  // namespace hl
