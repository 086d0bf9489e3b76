#pragma once
// The game's own scene over a temporary data folder and a copy of the
// starter content, run frame by frame on a 1080 x 1920 screen. A test may
// give the content another level map (rows of its own) and a stored
// progress before it launches the game.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "app/GameScene.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Log.h"
#include "engine/Png.h"
#include "engine/RenderSystem.h"
#include "engine/Routines.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RecyclingScrollList.h"
#include "flow/GameEntryPoint.h"
#include "records/AssetIO.h"
#include "records/Save.h"
#include "ui/CheatView.h"
#include "ui/GUIIniter.h"
#include "ui/GalleryView.h"
#include "ui/map/InitOnStart.h"
#include "ui/map/LevelSelectionButton.h"
#include "ui/map/LoadGroupController.h"
#include "ui/map/ProgressFiller.h"

namespace hl::test {

// A map row as the content build writes it.
inline LevelNumsData Row(std::vector<int> levelNums, CellDirect direct, int contentShift, int bgH = 698, int cellH = 790) {
  LevelNumsData d;
  d.LevelNums = levelNums;
  d.BgW = bgH ? 800 : 0;
  d.BgH = bgH;
  d.CellH = cellH;
  d.CellDirect = direct;
  d.ContentShift = contentShift;
  for (size_t k = 0; k < levelNums.size(); ++k) d.StepLocalPositions.push_back(10 + 200 * int(k));
  return d;
}

class MapTest : public hl::test::EngineTest {
 protected:
  static constexpr float kStep = 1.0f / 60;

  void SetUp() override {
    auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = std::string(info->test_suite_name()) + "_" + info->name();
    std::replace(name.begin(), name.end(), '/', '_');
    dir_ = std::filesystem::temp_directory_path() / ("hl_map_" + std::to_string(::getpid()) + "_" + name);
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "data");
    std::filesystem::copy(HUELOOP_ASSETS_DIR, dir_ / "assets", std::filesystem::copy_options::recursive);
    Store::SetAppRoot(dir_ / "data");
    Log::SetLevel(LogLevel::Debug);
    Log::CaptureInto(&log_);
  }
  void TearDown() override {
    scene_.reset();
    loop_.reset();
    backend_.reset();
    Tweens::KillAll(false);
    Log::CaptureInto(nullptr);
    Log::SetLevel(LogLevel::Warning);
    Store::SetAppRoot({});
    std::filesystem::remove_all(dir_);
  }

  // Replaces the content's level map; every row gets a black-and-white picture.
  void Layout(const std::vector<LevelNumsData>& rows) {
    HeadLevelNumerationDataP map;
    map.LevelNumsDatas = rows;
    AssetIO::WriteLevelMap(dir_ / "assets", map);
    BlackWhitePictureData pictures;
    for (size_t i = 0; i < rows.size(); ++i) {
      auto tex = std::make_shared<Texture>(8, 7, "bw" + std::to_string(i));
      tex->Fill({200, 200, 200, 255});
      pictures.BlackWhiteSprites.push_back(MakeSprite(tex));
    }
    AssetIO::WriteBlackWhitePictures(dir_ / "assets", pictures);
  }
  // Eight rows turning left and right, four levels each.
  void EightGroups() {
    std::vector<LevelNumsData> rows;
    for (int g = 0; g < 8; ++g)
      rows.push_back(Row({4 * g + 1, 4 * g + 2, 4 * g + 3, 4 * g + 4}, g % 2 ? CellDirect::Right : CellDirect::Left, g % 2 ? 430 : -430));
    Layout(rows);
  }

  // Where an earlier run left the player; stars[g][k] of the won levels.
  static void StoredProgress(int group, int level, int levelNum, const std::vector<std::vector<int>>& stars = {}) {
    HeadLevelDatas p;
    int first = 0;
    for (size_t g = 0; g < stars.size(); ++g) {
      HeadLevelData& record = p.GetHeadLevelData(int(g), int(stars[g].size()), first);
      for (size_t k = 0; k < stars[g].size(); ++k)
        if (stars[g][k] > 0) record.ChangeSimpleLevelData(first + int(k), stars[g][k], true);
      first += int(stars[g].size());
    }
    p.CurrentHeadLevel = group;
    p.CurrentSimpleLevel = level;
    p.CurrentLevelNum = levelNum;
    ASSERT_TRUE(Save<HeadLevelDatas>::SaveGame(p, GameEntryPoint::HEADLEVELDATA));
  }

  // A headless game of 540 x 960 pixels (or size), drawn only when a test
  // looks; notch: screen pixels a notch covers at the top (a home bar takes
  // half as much at the bottom).
  void Launch(Vec2 size = {540, 960}, float notch = 0) {
    ResetEngineState();  // a new process
    scene_.reset();
    loop_.reset();
    BackendSettings settings;
    settings.headless = true;
    settings.width = int(size.x);
    settings.height = int(size.y);
    std::string error;
    if (!backend_ || backend_->GetViewSize() != size) {
      backend_.reset();
      backend_ = Backend::Create(settings, error);
    }
    ASSERT_TRUE(backend_) << error;
    Screen::SetSize(settings.width, settings.height);
    if (notch > 0) Screen::SetSafeArea({0, notch / 2, size.x, size.y - notch * 1.5f});
    scene_ = std::make_unique<Scene>();
    loop_ = std::make_unique<FrameLoop>(*backend_, *scene_);
    loop_->On(FramePhase::Update, Routines::Update);
    loop_->On(FramePhase::Tweens, Tweens::Update);
    loop_->On(FramePhase::EndOfFrame, Routines::EndOfFrame);
    loop_->SetDrawHook([this](SDL_Renderer* r, int w, int h) { RenderSystem::Draw(r, *scene_, Camera::Main(), w, h); });
    loop_->AddInputSource([this](std::vector<InputEvent>& out) {
      out.insert(out.end(), pending_.begin(), pending_.end());
      pending_.clear();
      return true;
    });
    flow_ = &GameScene::Build(scene_->Root(), dir_ / "assets", false);
    flow_->Start();
    Frames(3);
  }

  void Frame() { loop_->Step(kStep); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
  }
  void Seconds(float s) { Frames(int(s / kStep + 0.5f)); }
  // Frames until the map's journey is over (at most a minute of game time).
  void JourneyDone() {
    for (int i = 0; i < 3600 && Map().GetProgressFiller().IsAnimating(); ++i) Frame();
    ASSERT_FALSE(Map().GetProgressFiller().IsAnimating()) << "the journey never ended";
  }
  // The next frame as drawn; also written to $HUELOOP_SHOT_DIR/name.png when set.
  TexturePtr Shot(const std::string& name = {}) {
    TexturePtr shot;
    ScreenCapture::Request(0, 0, Screen::Width(), Screen::Height(), [&shot](TexturePtr t) { shot = std::move(t); });
    Frame();
    if (const char* dir = std::getenv("HUELOOP_SHOT_DIR"); dir && shot && !name.empty()) {
      EXPECT_TRUE(Png::Save((std::filesystem::path(dir) / (name + ".png")).string(), *shot));
    }
    return shot;
  }

  // Through the real input path, in screen pixels from the bottom-left.
  void Press(InputEvent::Type type, Vec2 at) { pending_.push_back({type, at}); }
  void Tap(Vec2 at) {
    Press(InputEvent::Type::PointerDown, at);
    Frame();
    Press(InputEvent::Type::PointerUp, at);
    Frame();
  }
  void Key(int key) {
    pending_.push_back({InputEvent::Type::Key, {}, key});
    Frame();
  }
  // hold: frames the finger stays still before it lifts (it then throws nothing).
  void Drag(Vec2 from, Vec2 to, int steps = 12, int hold = 0) {
    Press(InputEvent::Type::PointerDown, from);
    Frame();
    for (int i = 1; i <= steps; ++i) {
      Press(InputEvent::Type::PointerMove, from + (to - from) * (float(i) / steps));
      Frame();
    }
    Frames(hold);
    Press(InputEvent::Type::PointerUp, to);
    Frame();
  }
  static Vec2 Centre(Node& node) {
    const Rect r = ui::RectTransform::Of(node).GetScreenRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }

  GUIIniter& Gui() const { return *GUIIniter::Instance; }
  GalleryView& Gallery() const { return *static_cast<GalleryView*>(Gui().GetGalleryView()); }
  InitOnStart& Map() const { return Gallery().GetInitOnStart(); }
  ui::RecyclingScrollList& List() const { return *Map().GetList(); }
  // The shown item of a group, nullptr when it is not on the list now.
  LevelSelectionButton* Item(int group) const {
    Node* n = List().GetItem(Map().ItemOfGroup(group));
    return n ? n->GetComponent<LevelSelectionButton>() : nullptr;
  }
  std::string View() const { return GameScene::CurrentView(); }
  bool Said(const std::string& text) const { return log_.find(text) != std::string::npos; }

  std::filesystem::path dir_;
  std::string log_;
  std::unique_ptr<Backend> backend_;
  std::unique_ptr<Scene> scene_;
  std::unique_ptr<FrameLoop> loop_;
  std::vector<InputEvent> pending_;
  GameEntryPoint* flow_ = nullptr;
};

}  // namespace hl::test
