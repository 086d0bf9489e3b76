/*
 * Builds a panel that starts a level from a typed number. Create works out the highest number
 * allowed from the level map, wires the field and buttons to the view and leaves it hidden;
 * OpenFromGallery later asks GUIIniter to show it. SelectLevel checks the text, then marks the
 * start type, swaps the panel for the loading view and hands a zero-based index to ScreenFlow.
 */
#include "ui/CheatView.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "engine/ui/Button.h"
#include "engine/ui/DigitsInputField.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GUIIniter.h"
#include "ui/PlacementComponent.h"
#include "ui/ScreenFlow.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// Dims the gallery under the panel.
constexpr Color kShade = UiStyle::Rgb(40, 44, 60, 0.6f);

}  // namespace

CheatView& CheatView::Create(Node& canvas, const HeadLevelNumerationDataP& map) {
  using UiStyle::Box;
  constexpr Vec2 mid{0.5f, 0.5f};
  Node& node = UiStyle::Fill(canvas, "CheatView");
  CheatView& view = node.AddComponent<CheatView>();
  UiStyle::Card(node, kShade, 1, true);
  // Takes the largest number in any row, not a count, so gaps and repeats in the map don't matter.
  // An empty map leaves 0, and SelectLevel then refuses every number.
  int levels = 0;
  for (const LevelNumsData& row : map.LevelNumsDatas)
    for (int n : row.LevelNums) levels = std::max(levels, n);
  // The smaller limit wins: a map reaching 120 gives 120, one reaching 300 gives kMaxLevel, 236.
  view._highestLevel = std::min(kMaxLevel, levels);

  Node& panel = Box(node, "Panel", mid, mid, {0, 200}, {820, 660});
  UiStyle::Card(panel, UiStyle::kCard, UiStyle::kRadius, true);
  UiStyle::Label(Box(panel, "Title", {0.5f, 1}, {0.5f, 1}, {0, -50}, {700, 100}), "Play any level", UiStyle::kTitle, UiStyle::kInk);
  UiStyle::Label(Box(panel, "Range", {0.5f, 1}, {0.5f, 1}, {0, -160}, {700, 70}),
                 "1 to " + std::to_string(view._highestLevel), UiStyle::kBody, UiStyle::kInkSoft);
  Node& field = Box(panel, "Number", mid, mid, {0, -20}, {520, 140});
  UiStyle::Card(field, UiStyle::kTrack, UiStyle::kRadius, true);
  UiStyle::Label(UiStyle::Fill(field, "Text"), "", 84, UiStyle::kInk);
  view._inputFieldTmp = &field.AddComponent<ui::DigitsInputField>();
  view._inputFieldTmp->SetPlaceholder("Level");
  view._selectInputLevel = &UiStyle::MakeButton(panel, "Select", {0.5f, 0}, {0, 110}, {460, 150}, UiStyle::kGreen, nullptr, "Play");
  view._backButton = &UiStyle::MakeButton(node, "Back", {0, 1}, {110, -110}, {150, 150}, UiStyle::kSky, UiArt::Get().Back);

  view._inputFieldTmp->OnValueChanged([&view](const std::string& s) { view.OnValueChanging(s); });
  view._selectInputLevel->AddListener([&view] { view.SelectLevel(); });
  view._backButton->AddListener([&view] { view.BackClick(); });
  node.SetActive(false);
  return view;
}

void CheatView::OpenFromGallery() {
  GUIIniter* gui = GUIIniter::Instance;
  // Checked on each call, because the view may have changed since the last one; anywhere but the
  // gallery the call does nothing.
  if (gui && gui->GetPlacementComponent().GetPlacementType() == PlacementType::Gallery) gui->OpenCheatView();
}

// The field keeps digits only, in the order typed.
void CheatView::OnValueChanging(const std::string& s) { _inputFieldTmp->SetText(s); }

void CheatView::SelectLevel() {
  const std::string& text = _inputFieldTmp->GetText();
  int32_t n = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), n);
  // The whole text must be one number. Empty text, a stray character after the digits, or a value
  // too large for int32_t is refused silently and the panel stays open.
  if (text.empty() || error != std::errc() || end != text.data() + text.size()) return;
  if (n < 1 || n > _highestLevel) return;
  ScreenFlow* flow = GUIIniter::Flow();
  if (!flow) return;
  // Set before the load begins, so the flow already knows the kind of start when LoadFromeCheat
  // runs. The views are swapped first too; without a GUIIniter the level still loads.
  flow->SetStartType(StartType::CheatsFrom);
  if (GUIIniter* gui = GUIIniter::Instance) {
    gui->CloseCheatView();
    gui->OpenLoadingView();
  }
  // Players count from 1 and the flow from 0: typing 1 loads index 0, and the highest level loads
  // _highestLevel - 1.
  flow->LoadFromeCheat(std::string(ScreenFlow::kLevelAssetId), n - 1);
}

void CheatView::BackClick() {
  if (GUIIniter* gui = GUIIniter::Instance) gui->OpenGalleryView();
}

}  // namespace hl
