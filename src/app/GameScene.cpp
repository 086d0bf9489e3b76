/*
 * Assembles the running game as one tree of nodes and connects its parts. Build loads the
 * settings, then makes the camera, the board, the screens, the services and at last the level
 * flow, each step using objects made before it. Small adapter components join the parts: the
 * picture and the screens call the flow through two of them, and the board and the picture reach
 * the screens through a third. CurrentView, Finale and Hud change nothing; they describe the
 * screens as short texts, starting from the global GUIIniter instance.
 */
#include "app/GameScene.h"

#include "app/SceneSettings.h"
#include "board/AdaptiveBoardScaler.h"
#include "board/Board.h"
#include "board/CellArt.h"
#include "board/PointsCalculator.h"
#include "engine/BakedArt.h"
#include "engine/Camera.h"
#include "engine/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "flow/CourotineManager.h"
#include "flow/GameEntryPoint.h"
#include "flow/Loader.h"
#include "flow/SaveComponent.h"
#include "paint/PaintComponent.h"
#include "paint/ScreenComponent.h"
#include "records/AssetIO.h"
#include "services/AdManager.h"
#include "services/AdNetworkIniter.h"
#include "services/AttributionIniter.h"
#include "services/EventManager.h"
#include "services/SocialSdkManager.h"
#include "ui/BoostFactoryUI.h"
#include "ui/CheatView.h"
#include "ui/ColorInfoComponent.h"
#include "ui/ColorInfoPanel.h"
#include "ui/FinaleView.h"
#include "ui/GUIIniter.h"
#include "ui/GalleryView.h"
#include "ui/LevelView.h"
#include "ui/LoseView.h"
#include "ui/PausePanel.h"
#include "ui/PlacementComponent.h"
#include "ui/PlayerSettings.h"
#include "ui/ScreenFlow.h"
#include "ui/SettingSwitch.h"
#include "ui/SettingsView.h"
#include "ui/SoundCues.h"
#include "ui/TaskView.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"
#include "ui/WinView.h"
#include "ui/map/LoadGroupController.h"

namespace hl {
namespace {

// The groups the content holds: one row of the level map each.
int ContentGroupCount(const std::filesystem::path& assets, int fallback) {
  // Unreadable content does not stop the start: the count from the settings is used instead, with
  // a warning.
  try {
    return int(AssetIO::ReadLevelMap(assets)->LevelNumsDatas.size());
  } catch (const AssetError& e) {
    Log::Warning(std::string(e.what()) + ": the game counts " + std::to_string(fallback) + " level groups");
    return fallback;
  }
}

void BuildServices(Node& root, bool analytics) {
  constexpr bool kAdsOff = true;  // the desktop build shows no ads: rewards come at once
  Node& services = root.CreateChild("Services");
  services.AddComponent<EventManager>(analytics);
  // The entry point is looked up at each call rather than captured, because Build makes the
  // services before it makes GameEntryPoint. Until then the level number is 0.
  services.AddComponent<AdManager>(kAdsOff, [] {
    return GameEntryPoint::Instance ? GameEntryPoint::Instance->GetHeadLevelDatas().CurrentLevelNum : 0;
  });
  services.AddComponent<AdNetworkIniter>();
  services.AddComponent<AttributionIniter>(AttributionIniter::TokenFromEnvironment());
  services.AddComponent<SocialSdkManager>();
}

// The level flow as the picture sees it.
struct PictureFlowOfGame : Component, PictureFlow {
  // Holds a reference to the flow and does not own it, so the GameEntryPoint has to outlive any
  // call made through here. Build puts both on the same node.
  explicit PictureFlowOfGame(GameEntryPoint& flow) : flow(flow) {}
  HeadLevelDataPPtr GetCurrentHeadLevelData() const override { return flow.GetCurrentHeadLevelData(); }
  int GetCurrentStepId() const override { return flow.GetCurrentStepId(); }
  bool WasLose() const override { return flow.WasLose(); }
  bool IsNormalStart() const override { return flow.GetStartType() == StartType::Normal; }
  void WinGame() override { flow.WinGame(); }
  void SkipLevelView() override { flow.SkipLevelView(); }
  void WinTutorStep() override { flow.WinTutorStep(); }
  void EndLevelPointCalculating(int remainingMoves, std::function<void()> endLevel) override {
    // The end-of-level count goes to the PointsCalculator instead of the flow. Its Instance is
    // used without a check, so it must exist before a level can end; Build creates it well before
    // this adapter.
    PointsCalculator::Instance->EndLevelPointCalculating(remainingMoves, std::move(endLevel));
  }
  void SkipEndLevelPoints() override { PointsCalculator::Instance->SkipEndLevel(); }
  GameEntryPoint& flow;
};

// The level flow as the screens see it.
struct ScreenFlowOfGame : Component, ScreenFlow {
  // Creating the component is enough to connect it: the constructor registers it as the screens'
  // flow, and the destructor takes it back.
  ScreenFlowOfGame(GameEntryPoint& flow, GUIIniter& gui) : flow(flow) { gui.SetFlow(this); }
  ~ScreenFlowOfGame() override {
    // Cleared only if this adapter is still the registered one, so that tearing down an old one
    // does not disconnect its successor. The Instance test covers a GUI that has gone first.
    if (GUIIniter::Instance && GUIIniter::Flow() == this) GUIIniter::Instance->SetFlow(nullptr);
  }
  const HeadLevelDatas& GetHeadLevelDatas() const override { return flow.GetHeadLevelDatas(); }
  const UIProgressData& GetUIProgressData() const override { return flow.GetUIProgressData(); }
  Position GetPlayPosition() const override { return flow.GetPlayPosition(); }
  bool IsContentFinished() const override { return flow.IsContentFinished(); }
  int GetId() const override { return flow.GetId(); }
  void SetStartType(StartType startType) override { flow.SetStartType(startType); }
  void LoadLevel(const std::string& assetId, int id, bool lose, int currentStepId) override {
    flow.LoadLevel(assetId, id, lose, currentStepId);
  }
  void LoadFromeButton(const std::string& assetId, int id, int currentStepId) override {
    flow.LoadFromeButton(assetId, id, currentStepId);
  }
  void LoadFromeCheat(const std::string& assetId, int id) override { flow.LoadFromeCheat(assetId, id); }
  void RewriteUIUpdateData() override { flow.RewriteUIUpdateData(); }
  void ClearGame() override { flow.ClearGame(); }
  void ContinueGame() override { flow.ContinueGame(); }
  void NextLevel() override { flow.NextLevel(); }
  GameEntryPoint& flow;
};

// The screens as the board and the picture see them.
struct PictureViewsOfGame : Component, PictureViews {
  // Each call asks the GUIIniter for the view it needs instead of keeping pointers to views, so
  // this adapter stores nothing but the reference.
  explicit PictureViewsOfGame(GUIIniter& gui) : gui(gui) {}
  void InitializationColorInfoPanel(int countColorInfoCopmonents, const std::vector<Color>& colors,
                                    const std::vector<int>& counts, const std::vector<ColorType>& colorTypes) override {
    gui.GetLevelView().InitializationColorInfoPanel(countColorInfoCopmonents, colors, counts, colorTypes);
  }
  void AddWaterColorPanel(Color color, int required, int filled) override {
    gui.GetLevelView().AddWaterColorPanel(color, required, filled);
  }
  void AddGlassColorPanel(Color color, int count) override { gui.GetLevelView().AddGlassColorPanel(color, count); }
  void ChangeColorInfo(const Color& color, int count) override { gui.GetLevelView().ChangeColorInfo(color, count); }
  void ChangeMOveInfo(int value) override { gui.GetLevelView().ChangeMOveInfo(value); }
  void ShakeMoveInfo() override { gui.GetLevelView().GetMoveInfoPanel().Shake(); }
  // Points and stars arrive together but are two separate settings of the win view.
  void SetWinPoints(int points, int stars) override {
    gui.GetWinView().SetPoints(points);
    gui.GetWinView().SetStarsCount(stars);
  }
  BoostButtons* GetBoostButtons() const override { return &gui.GetLevelView().GetBoostFactoryUI(); }
  void SetActiveSkipButton(bool value) override { gui.GetLevelView().SetActiveSkipButton(value); }
  void ShowLevelComplete(bool value) override { gui.GetLevelView().SetLevelComplete(value); }
  void OpenLevelView() override { gui.OpenLevelView(); }
  void SetPicture(const SpritePtr& levelPicture, bool screen) override { gui.GetTaskView().SetPicture(levelPicture, screen); }
  void SetAnnimSettings(Vec3 endPicturePos, Vec3 leftBoatAnchorPoint, Vec3 rightBoatAnchorPoint,
                        std::function<void()> completeCB) override {
    gui.GetTaskView().SetAnnimSettings(endPicturePos, leftBoatAnchorPoint, rightBoatAnchorPoint, std::move(completeCB));
  }
  GUIIniter& gui;
};

// The home screen: the gallery with the level map, and the testers' cheat
// panel behind the scaler's hidden button, which lies over every screen.
GalleryView& BuildHome(Node& canvas, GUIIniter& gui, AdaptiveBoardScaler& scaler, const std::filesystem::path& assets) {
  // Both start as empty objects, not null, because they are dereferenced below even when reading
  // fails. If only the pictures cannot be read, the map assigned before them is kept.
  std::shared_ptr<const HeadLevelNumerationDataP> map = std::make_shared<HeadLevelNumerationDataP>();
  std::shared_ptr<const BlackWhitePictureData> pictures = std::make_shared<BlackWhitePictureData>();
  try {
    map = AssetIO::ReadLevelMap(assets);
    pictures = AssetIO::ReadBlackWhitePictures(assets);
  } catch (const AssetError& e) {
    Log::Warning(std::string(e.what()) + ": the level map shows what it has");
  }
  GalleryView& gallery = GalleryView::Create(canvas, map, *pictures);
  // The callback keeps a reference to the gallery, so the gallery must live as long as the
  // GUIIniter may call it.
  gui.SetGalleryView(&gallery, [&gallery] { gallery.GetLoadGroupController().Init(); });
  gui.SetCheatView(&CheatView::Create(canvas, *map));
  FinaleView& finale = FinaleView::Create(canvas);
  finale.OnGalleryClick = [&gui] { gui.OpenGalleryView(); };
  gui.SetFinaleView(&finale);
  scaler.CreateCheatPanelButton(canvas);
  scaler.SetCheatViewOpener(CheatView::OpenFromGallery);
  return gallery;
}

// The pause panel's switches for sound and music, and the way to the rest.
void AddPauseSettings(PausePanel& pause, SettingsView& panel, Board& board) {
  // One enum value picks the row's name, its caption and the setting its switch controls, so the
  // three stay together. The row's name has just two cases: a further switch in this list would
  // also be called "Music" unless that choice is extended.
  for (auto s : {PlayerSettings::Switch::Effects, PlayerSettings::Switch::Music}) {
    Node& row = pause.AddRow(s == PlayerSettings::Switch::Effects ? "SoundEffects" : "Music");
    UiStyle::Label(UiStyle::Box(row, "Label", {0, 0.5f}, {0, 0.5f}, {10, 0}, {420, PausePanel::kRowHeight}),
                   SettingsView::Caption(s), UiStyle::kBody, UiStyle::kInk, TextAnchor::MiddleLeft);
    SettingSwitch::Create(row, {1, 0.5f}, {0, 0}, s, &board);
  }
  pause.AddButtonRow("Settings", "Settings", UiStyle::kInkSoft, UiArt::Get().Gear, [&panel] { panel.Open(); });
}

}  // namespace

// The board and its paint component each keep their own pointer to the views, so both must be set;
// setting one does not reach the other. The adapter is a component of the canvas, and both
// pointers refer to that single object.
void GameScene::ConnectLevelScreen(Node& canvas, Board& board, GUIIniter& gui) {
  PictureViewsOfGame& views = canvas.AddComponent<PictureViewsOfGame>(gui);
  board.SetViews(&views);
  board.GetPaintComponent().SetViews(&views);
}

// The order of the steps matters, since most of them take references to objects made earlier: the
// GUI needs the board, the points need a text of the level view, and the flow's adapters need the
// entry point. audio may be null; otherwise it receives the audio part of the loaded settings.
// resetProgress is handed on to the settings panel.
GameEntryPoint& GameScene::Build(Node& root, const std::filesystem::path& assets, bool analytics, AudioSettings* audio,
                                 std::function<void()> resetProgress) {
  // Before anything draws: the content's baked art, else everything is drawn here.
  if (std::string why; !BakedArt::Open(assets / BakedArt::kFileName, why)) HL_LOG(Info, why << ": the art is drawn");
  SceneSettings settings = SceneSettings::Load(assets / SceneSettings::kFileName);
  if (audio) *audio = settings.audio;
  // The number of groups found in the content replaces the configured one, which serves only as
  // the fallback. This has to happen before the entry point is made from these settings.
  settings.gameEntryPoint.levelCount = ContentGroupCount(assets, settings.gameEntryPoint.levelCount);

  Node& eye = root.CreateChild("Main Camera");
  eye.SetLocalPosition({0, 0, -10});
  Camera& camera = eye.AddComponent<Camera>();
  camera.SetOrthographicSize(kCameraSize);
  camera.SetBackgroundColor(kBackground);

  Node& canvas = root.CreateChild("Canvas");
  canvas.AddComponent<ui::Canvas>();
  AdaptiveBoardScaler& scaler = AdaptiveBoardScaler::Create(canvas);
  Node& gameView = root.CreateChild("Game");  // the play area, switched off between levels
  const auto art = CellArt::Make();
  // Only the board's part of the settings is moved from here, and later the GUI's part. The other
  // members are still read further down, so settings must not be moved as a whole.
  Board& board = Board::Create(gameView, art, scaler, std::move(settings.board));
  board.GetSoftTutorial().SetSettings(settings.softTutorial);
  GUIIniter& gui = GUIIniter::Create(canvas, gameView, &scaler, &board, std::move(settings.gui));
  // Placed after the GUI because it takes the points text of the level view; it also shares the
  // cell art with the board.
  PointsCalculator::Create(root, board, *art, gui.GetLevelView().GetPointsText());
  ConnectLevelScreen(canvas, board, gui);
  PaintComponent& paint = board.GetPaintComponent();
  // The paint component is captured by reference, so the button's handler relies on the board
  // staying alive while the level view can be clicked.
  gui.GetLevelView().OnSkipClick = [&paint] { paint.ScreenSkiplevel(); };
  // The board asks for this point through a function, so it is worked out anew from the label's
  // position and the main camera at the time of the call. A point stored once would be wrong after
  // the layout changes.
  board.SetMoveCounterWorldPoint([&gui, &board] {
    const Vec3 screen = gui.GetLevelView().GetMoveInfoPanel().GetMoveTextPos();
    const Camera& eye = *Camera::Main();
    const float plane = -board.GetCellsAnchor().GetWorldPosition().z;
    return eye.ScreenToWorldPoint({screen.x, screen.y, plane - eye.GetNode().GetWorldPosition().z});
  });
  GalleryView& gallery = BuildHome(canvas, gui, scaler, assets);
  PausePanel& pause = gui.GetPausePanel();
  // Over the pause panel too: made after it, beside it.
  SettingsView& panel = SettingsView::Create(*pause.GetNode().GetParent(), board, std::move(resetProgress));
  // The gallery and the pause panel open the same settings panel, so there is only one to keep up
  // to date. It is made before both of these connections because their handlers refer to it.
  gallery.GetSettingsButton().AddListener([&panel] { panel.Open(); });
  AddPauseSettings(pause, panel, board);
  PlayerSettings::ApplyAll(&board);
  root.CreateChild("Sounds").AddComponent<SoundCues>(board, gui, settings.soundCues);

  Node& flow = root.CreateChild("GameEntryPoint");
  flow.AddComponent<Loader>(assets);
  flow.AddComponent<SaveComponent>();
  BuildServices(root, analytics);
  flow.AddComponent<CourotineManager>();
  ScreenComponent::Create(root);
  // Made after the board, the GUI and the services. The callback given to AdManager finds it
  // through GameEntryPoint::Instance, while the two adapters below receive it directly.
  GameEntryPoint& entry = flow.AddComponent<GameEntryPoint>(board, settings.gameEntryPoint);
  // The paint component has to be told about its flow here, whereas ScreenFlowOfGame in the next
  // statement registers itself with the GUI in its constructor.
  paint.SetFlow(&flow.AddComponent<PictureFlowOfGame>(entry));
  flow.AddComponent<ScreenFlowOfGame>(entry, gui);
  return entry;
}

// Screens are recognised by comparing pointers with the current view. The gallery must also have
// the gallery placement; if the view is the gallery but the placement is another, the later tests
// decide and the answer is "none".
std::string GameScene::CurrentView() {
  const GUIIniter* gui = GUIIniter::Instance;
  if (!gui) return "none";
  const BaseView* view = gui->GetCurrentView();
  if (gui->GetPlacementComponent().GetPlacementType() == PlacementType::Gallery && view == gui->GetGalleryView())
    return "gallery";
  if (view == &gui->GetLevelView()) return "level";
  if (view == &gui->GetWinView()) return "win";
  if (view == &gui->GetLoseView()) return "lose";
  // The finale view may be null, so the current view is tested first; otherwise having no view at
  // all would equal a missing finale and be reported as "finale".
  if (view && view == gui->GetFinaleView()) return "finale";
  return "none";
}

std::string GameScene::Finale() {
  const GUIIniter* gui = GUIIniter::Instance;
  const FinaleView* finale = gui ? gui->GetFinaleView() : nullptr;
  // One dash stands for no GUI, no finale view and a finale that is closed, so a caller cannot
  // tell these apart.
  if (!finale || !finale->IsOpen()) return "-";
  return "pictures=" + std::to_string(finale->GetPictureCount()) + " shown=" + std::to_string(finale->GetShownCount());
}

std::string GameScene::Hud() {
  const GUIIniter* gui = GUIIniter::Instance;
  if (!gui) return "view=none";
  const LevelView& level = gui->GetLevelView();
  // A text counts only when its node and all its parents are active; a hidden one gives a dash, so
  // old contents are not reported as visible.
  auto shown = [](const ui::Text& text) { return text.GetNode().IsActiveInHierarchy() ? text.GetText() : std::string("-"); };
  std::string goals;
  // Every slot adds an entry, hidden ones included, which keeps the positions stable: three slots
  // with the middle one hidden give "3,-,5". With no slots at all the line shows a single dash.
  for (const ColorInfoComponent* slot : level.GetColorInfoPanel().GetColorInfoComponents())
    goals += (goals.empty() ? "" : ",") + shown(slot->GetCountText());
  const PausePanel& pause = gui->GetPausePanel();
  // The whole picture on the win view takes precedence over the level banner. The banner's own
  // flag is not enough: the level view must be active too, or a flag still set on a hidden view
  // would be reported.
  const std::string banner = gui->GetWinView().IsOpen() && gui->GetWinView().IsShowingWholePicture() ? "Picture complete!"
                             : level.IsLevelCompleteShown() && level.GetNode().IsActiveInHierarchy() ? "Level complete!"
                                                                                                      : "-";
  return "view=" + CurrentView() + " moves=" + shown(level.GetMoveInfoPanel().GetMoveValueText()) +
         " goals=" + (goals.empty() ? "-" : goals) + " label=\"" + shown(level.GetLevelNumText()) + "\" panel=" +
         (!pause.IsOpen() ? "-" : pause.IsAsking() ? "leave?" : "pause") + " banner=\"" + banner + '"';
}

}  // namespace hl
