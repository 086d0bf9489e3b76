#include "ui/LevelView.h"

#include <algorithm>
#include <string_view>

#include "engine/Font.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/AdManager.h"
#include "services/AdPlacement.h"
#include "ui/BoostFactoryUI.h"
#include "ui/ColorInfoPanel.h"
#include "ui/SafeArea.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

constexpr float kPlayRowY = -240;  // the centre of the moves, goals and points, from the top
// The tutorial caption's card: in the play row's place, a little higher to
// clear the top of a tutorial's lifted picture; or standing on the seam of
// picture and board, over the picture's lower edge, where it covers no cell.
// Two lines fit it.
constexpr float kCaptionRowY = -222;
constexpr float kCaptionW = 980, kCaptionH = 112, kCaptionInset = 10, kCaption = 38;

// The width to wrap a caption at: all of `width` for one line, else just
// enough for the split into two even lines, so no word is left alone on the
// second (a little spare for the sizes text is drawn at).
float EvenWrapWidth(const std::string& text, float width) {
  auto w = [](std::string_view s) { return Font::Measure(s, int(kCaption)).x; };
  if (w(text) <= width) return width;
  float best = width;
  for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
    best = std::min(best, std::max(w(std::string_view(text).substr(0, i)), w(std::string_view(text).substr(i + 1))));
  return std::min(width, best * 1.04f + 4);
}

}  // namespace

LevelView& LevelView::Create(Node& parent, const MarkerLayout& markers, MoveInfoPanel::Settings moveSettings) {
  using namespace UiStyle;
  Node& root = Fill(parent, "LevelView");
  LevelView& view = root.AddComponent<LevelView>();
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  const UiArt& art = UiArt::Get();

  // The top bar: back on the left, the level in the middle, restart (and skip when offered) on the right.
  const Vec2 button{124, 124};
  view._backButton = &MakeButton(safe, "Back", {0, 1}, {86, -84}, button, kSky, art.Back);
  view._restartButton = &MakeButton(safe, "Restart", {1, 1}, {-86, -84}, button, kSky, art.Restart);
  view._skipButton = &MakeButton(safe, "Skip", {1, 1}, {-236, -84}, button, kCoral, art.Skip);
  view._skipButton->GetNode().SetActive(false);
  view._levelNum = &Label(Box(safe, "LevelNum", {0.5f, 1}, {0.5f, 0.5f}, {0, -80}, {520, 100}), "Level", kTitle, kInk);

  // The play row: moves, goals, points.
  view._moveInfoPanel = &MoveInfoPanel::Create(safe, {0, 1}, {135, kPlayRowY}, moveSettings);
  view._colorInfoPanel = &ColorInfoPanel::Create(safe, {0.5f, 1}, {0, kPlayRowY}, {570, 150});
  Node& points = Box(safe, "PointPanel", {1, 1}, {0.5f, 0.5f}, {-135, kPlayRowY}, {230, 150});
  Card(points, kCard);
  Icon(Box(points, "Icon", {0, 1}, {0, 1}, {22, -16}, {46, 46}), art.Points, kGold);
  Label(Box(points, "Caption", {0, 1}, {0, 1}, {76, -14}, {140, 50}), "Points", kSmall, kInkSoft, TextAnchor::MiddleLeft);
  view._pointsText = &Label(Box(points, "Value", {0.5f, 0}, {0.5f, 0.5f}, {0, 52}, {210, 80}), "0", 64, kInk);
  view._pointPanel = &points;

  view._boostFactoryUI = &BoostFactoryUI::Create(safe);

  // Tutorial captions: a card placed as it shows (PlaceTopTutor), and a line under the board.
  view._topTutorGO = &Box(safe, "TopTutor", {0.5f, 0.5f}, {0.5f, 0.5f}, {}, {kCaptionW, kCaptionH});
  Card(*view._topTutorGO, kCard.WithAlpha(0.94f));
  view._topTutorText = &Label(Fill(*view._topTutorGO, "Text", kCaptionInset), "", kCaption, kInk);
  view._topTutorText->SetWrap(true);
  view._topTutorGO->SetActive(false);
  view._seam = markers.middle;
  view._botTutorText = &Label(Box(safe, "BotTutor", {0.5f, 0}, {0.5f, 0}, {0, 40}, {980, 170}), "", kBody, kInk);
  view._botTutorText->SetWrap(true);

  view._restartButton->AddListener([&view] { view.Restart(); });
  view._backButton->AddListener([&view] { view.Back(); });
  view._skipButton->AddListener([&view] { view.Skip(); });
  root.SetActive(false);
  return view;
}

Color LevelView::GetLevelTextColor() const { return _levelNum->GetColor(); }

void LevelView::SetTopTutor(const std::string& descript) {
  _topTutorGO->SetActive(!descript.empty());
  if (descript.empty()) _topTutorScreenY.reset();  // the next caption starts in its own place
  if (!descript.empty()) {
    _topTutorText->SetText(descript);
    const float inner = kCaptionW - 2 * kCaptionInset;
    ui::RectTransform::Of(_topTutorText->GetNode()).SetSizeDelta({EvenWrapWidth(descript, inner) - kCaptionW, -2 * kCaptionInset});
  }
  PlaceTopTutor();
}

void LevelView::SetTopTutorScreenY(std::optional<float> screenY) {
  _topTutorScreenY = screenY;
  PlaceTopTutor();
}

float LevelView::GetTopTutorScreenHeight() const { return ui::RectTransform::Of(*_topTutorGO).GetScreenRect().h; }

void LevelView::PlaceTopTutor() {
  ui::RectTransform& rt = ui::RectTransform::Of(*_topTutorGO);
  if (_topTutorScreenY) {
    // Screen pixels into the safe area's units, from its bottom edge.
    const ui::RectTransform& safe = *rt.GetParentRect();
    const Rect screen = safe.GetScreenRect();
    const float units = safe.GetRect().h / std::max(screen.h, 1.0f);
    rt.SetAnchors({0.5f, 0}, {0.5f, 0});
    rt.SetAnchoredPosition({0, (*_topTutorScreenY - screen.y) * units});
  } else if (_playRowShown) {
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetAnchoredPosition({0, _seam + kCaptionH / 2});
  } else {
    rt.SetAnchors({0.5f, 1}, {0.5f, 1});
    rt.SetAnchoredPosition({0, kCaptionRowY});
  }
}

void LevelView::SetBotTutor(const std::string& descript) { _botTutorText->SetText(descript); }

void LevelView::SetActiveUIElemrnts(bool value) {
  _playRowShown = value;
  PlaceTopTutor();
  _restartButton->GetNode().SetActive(value);
  _colorInfoPanel->GetNode().SetActive(value);
  _moveInfoPanel->GetNode().SetActive(value);
  _levelNum->GetNode().SetActive(value);
  _pointPanel->SetActive(value);
  _boostFactoryUI->GetNode().SetActive(value);
}

void LevelView::SetActiveSkipButton(bool value) { _skipButton->GetNode().SetActive(value); }

void LevelView::InitializationColorInfoPanel(int countInfoPanels, const std::vector<Color>& colors,
                                             const std::vector<int>& counts, const std::vector<ColorType>& colorTypes) {
  _colorInfoPanel->Initialization(countInfoPanels, colors, counts, colorTypes);
}

void LevelView::AddWaterColorPanel(Color color, int colorCount, int used) {
  _colorInfoPanel->AddWaterInfoComponent(color, colorCount, used);
}

void LevelView::AddGlassColorPanel(Color color, int colorCount) { _colorInfoPanel->AddGlassInfoComponent(color, colorCount); }
void LevelView::ChangeColorInfo(Color color, int count) { _colorInfoPanel->ChangeColorInfo(color, count); }
void LevelView::ClearColorInfo() { _colorInfoPanel->Clear(); }
void LevelView::ChangeMOveInfo(int value) { _moveInfoPanel->ChangeMoveValue(value); }
void LevelView::ChangeLevelNum(int levelNum) { _levelNum->SetText("Level " + std::to_string(levelNum)); }

void LevelView::Restart() {
  if (AdManager::Instanse) AdManager::Instanse->ShowInterstitial(AdPlacement::kInterRestartLevel);
  if (OnRestartClick) OnRestartClick();
}

void LevelView::Back() {
  if (OnBackClick) OnBackClick();
}

void LevelView::Skip() {
  if (OnSkipClick) OnSkipClick();
}

}  // namespace hl
