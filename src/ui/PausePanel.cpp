/*
 * Builds the pause card with its button rows and the question shown before leaving, and stops the
 * game's time while the panel is open. Opened saves the time scale and sets it to 0, and Closed
 * puts the saved value back. Ask swaps the card and the question, so one of them shows at a time.
 * Restart and the confirmed leave close the panel first and then call the owner's callback.
 */
#include "ui/PausePanel.h"

#include <utility>

#include "engine/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/SafeArea.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

constexpr float kCardW = 800, kTitleH = 170, kGap = 28, kBottom = 60;
constexpr float kQuestionH = 520;

}  // namespace

PausePanel& PausePanel::Create(Node& parent) {
  using namespace UiStyle;
  Node& root = Fill(parent, "PausePanel");
  PausePanel& panel = root.AddComponent<PausePanel>();
  ui::Image& dim = root.AddComponent<ui::Image>();  // blocks taps to the level under it
  dim.SetColor(kInk.WithAlpha(0.55f));
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  const UiArt& art = UiArt::Get();

  Node& card = Box(safe, "Card", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardW, kTitleH + kBottom});
  Card(card, kCard, kRadius, true);
  panel._card = &card;
  Label(Box(card, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -kTitleH / 2}, {kCardW - 80, 100}), "Paused", kTitle, kInk);
  // AddRow uses both _card and _rows, so they are set before the first row is added.
  panel._rows = &Fill(card, "Rows");
  panel._resume = &panel.AddButtonRow("Resume", "Resume", kGreen, art.Next, [&panel] { panel.Close(); });
  panel._restart = &panel.AddButtonRow("Restart", "Restart", kSky, art.Restart, [&panel] {
    panel.Close();
    if (panel.OnRestart) panel.OnRestart();
  });
  // Leave only brings up the question; the panel stays open and time stays stopped until the
  // player confirms or resumes.
  panel._leave = &panel.AddButtonRow("Leave", "Leave level", kCoral, art.Home, [&panel] { panel.Ask(true); });

  Node& question = Box(safe, "Question", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {kCardW, kQuestionH});
  Card(question, kCard, kRadius, true);
  Label(Box(question, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -100}, {kCardW - 80, 100}), "Leave the level?", kTitle, kInk);
  Label(Box(question, "Body", {0.5f, 1}, {0.5f, 0.5f}, {0, -200}, {kCardW - 80, 80}), "Its moves and paint are lost.", kBody,
        kInkSoft);
  panel._confirmLeave = &MakeButton(question, "ConfirmLeave", {0.5f, 0}, {-170, 130}, {300, kRowHeight}, kCoral, nullptr, "Leave");
  panel._stay = &MakeButton(question, "Stay", {0.5f, 0}, {170, 130}, {300, kRowHeight}, kGreen, nullptr, "Stay");
  panel._confirmLeave->AddListener([&panel] {
    panel.Close();
    if (panel.OnLeave) panel.OnLeave();
  });
  panel._stay->AddListener([&panel] { panel.Ask(false); });
  panel._question = &question;
  question.SetActive(false);
  root.SetActive(false);
  return panel;
}

Node& PausePanel::AddRow(std::string name) {
  // Rows hang from the card's top, so the ones already there keep their distance to it as the card
  // grows: centres at -235, -393, -551 for the first three.
  const float y = -kTitleH - float(_rowCount) * (kRowHeight + kGap) - kRowHeight / 2;
  Node& row = UiStyle::Box(*_rows, std::move(name), {0.5f, 1}, {0.5f, 0.5f}, {0, y}, {kRowWidth, kRowHeight});
  ++_rowCount;
  // Uses the raised count and drops the gap after the last row: three rows give 170 + 3 * 158 - 28
  // + 60 = 676.
  const float h = kTitleH + float(_rowCount) * (kRowHeight + kGap) - kGap + kBottom;
  ui::RectTransform::Of(*_card).SetSize({kCardW, h});
  return row;
}

ui::Button& PausePanel::AddButtonRow(std::string name, std::string caption, Color face, SpritePtr icon,
                                     std::function<void()> onClick) {
  // The name is copied here and moved only afterwards, as row and button share it.
  Node& row = AddRow(name);
  ui::Button& button = UiStyle::MakeButton(row, std::move(name), {0.5f, 0.5f}, {0, 0}, {kRowWidth, kRowHeight}, face,
                                           std::move(icon), std::move(caption), 0.5f);
  button.AddListener(std::move(onClick));
  return button;
}

void PausePanel::Back() {
  if (IsAsking()) Ask(false);
  else Close();
}

bool PausePanel::IsAsking() const { return _question->IsActiveSelf(); }

void PausePanel::Ask(bool value) {
  _question->SetActive(value);
  _card->SetActive(!value);
}

void PausePanel::Opened() {
  // Saves the scale found, not 1, so a slowed game resumes slowed. Each opening needs its closing
  // before the next, or the saved value would be 0.
  _timeScale = Time::TimeScale();
  Time::SetTimeScale(0);
  // A panel reopened after a confirmed leave starts with the rows again, not the question.
  Ask(false);
}

void PausePanel::Closed() { Time::SetTimeScale(_timeScale); }

}  // namespace hl
