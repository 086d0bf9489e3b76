// A starter level's picture in the game's headless frame loop, painted by
// dots released the way a move releases them, shot while it paints and when
// it is done. The shots are kept in $HUELOOP_KEEP_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <cstdlib>
#include <filesystem>

#include "PaintFixture.h"
#include "board/BoardInputSystem.h"
#include "engine/Backend.h"
#include "engine/FrameLoop.h"
#include "engine/MeshRenderer.h"
#include "engine/Png.h"
#include "engine/Prefs.h"
#include "engine/RenderSystem.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "paint/ScreenComponent.h"
#include "records/AssetIO.h"
#include "save/TempFolder.h"

using namespace hl;
using namespace hl::test;

namespace {

// The win count takes its time: the finished picture stays until it ends.
struct HoldingFlow : RecordingFlow {
  std::function<void()> endLevel;
  void EndLevelPointCalculating(int, std::function<void()> done) override { endLevel = std::move(done); }
};

class PictureScenario : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    Random::Seed(7);
    Store::SetAppRoot(data.Path());
    std::string error;
    backend = Backend::Create({.headless = true, .width = 1080, .height = 1920}, error);
    ASSERT_TRUE(backend) << error;
    loop = std::make_unique<FrameLoop>(*backend, scene);
    loop->On(FramePhase::Update, Routines::Update);
    loop->On(FramePhase::Tweens, Tweens::Update);
    loop->On(FramePhase::EndOfFrame, Routines::EndOfFrame);
    loop->SetDrawHook([this](SDL_Renderer* r, int w, int h) { RenderSystem::Draw(r, scene, Camera::Main(), w, h); });

    Node& eye = scene.Root().CreateChild("Main Camera");
    eye.SetLocalPosition({0, 0, -10});
    camera = &eye.AddComponent<Camera>();
    camera->SetOrthographicSize(9.6f);
    camera->SetBackgroundColor({250 / 255.0f, 246 / 255.0f, 238 / 255.0f, 1});
    Node& ui = scene.Root().CreateChild("Canvas");
    ui.AddComponent<ui::Canvas>();
    board = &Board::Create(scene.Root(), CellArt::Make(), AdaptiveBoardScaler::Create(ui));
    paint = &board->GetPaintComponent();
    paint->SetFlow(&flow);
    ScreenComponent::Create(scene.Root());
  }
  void TearDown() override { ResetEngineState(); }  // while the scene still stands

  void Step() { loop->Step(1.0f / 60); }

  // The whole screen as drawn this frame, also written out to look at.
  TexturePtr Shot(const std::string& name) {
    TexturePtr shot;
    ScreenCapture::Request(0, 0, 1080, 1920, [&](TexturePtr t) { shot = std::move(t); });
    Step();
    const char* keep = std::getenv("HUELOOP_KEEP_SHOTS");
    if (shot) Png::Save(((keep && *keep) ? std::filesystem::path(keep) : data.Path()) / (name + ".png"), *shot);
    return shot;
  }

  Vec2 ScreenOf(Vec3 world) const {
    const Vec3 s = camera->WorldToScreenPoint(world);
    return {s.x, 1920 - s.y};  // texture rows count from the top
  }
  static Rgba8 At(const Texture& t, Vec2 p) {
    return t.GetPixel(std::clamp(int(p.x), 0, t.Width() - 1), std::clamp(int(p.y), 0, t.Height() - 1));
  }
  static int Diff(Rgba8 a, Rgba8 b) { return std::max({std::abs(a.r - b.r), std::abs(a.g - b.g), std::abs(a.b - b.b)}); }

  // Whether a screen pixel shows an opaque pixel of one of the level's own parts.
  bool OnAPart(Vec2 screen) const {
    const Vec3 world = camera->ScreenToWorldPoint({screen.x + 0.5f, 1920 - screen.y - 0.5f, 10});
    for (const PaintLevelData& r : paint->GetPaintLevelDatas()) {
      const PaintCanvas* canvas = r.GetPaintCanvas();
      Vec2 px;
      if (!canvas || !canvas->WorldToPixel(world, px)) continue;
      const Vec3 local = r.paintObject->GetWorldMatrix().Inverse().MultiplyPoint(world);
      if (!r.paintObject->GetComponent<MeshRenderer>()->GetMesh()->Bounds().Contains(local.XY())) continue;
      const Texture& t = *r.paintObject->GetComponent<MeshRenderer>()->GetMaterial().GetMainTexture();
      // A pixel of slack for the edges the renderer smooths.
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const int x = int(px.x) + dx, y = int(px.y) + dy;
          if (x >= 0 && y >= 0 && x < t.Width() && y < t.Height() && t.GetPixel(x, y).a > 0) return true;
        }
    }
    return false;
  }

  // Whether the line art has ink within a few pixels of a world point.
  bool InkNear(Vec3 world) const {
    const Sprite& linear = *paint->GetLinear().GetSprite();
    const Vec3 l = paint->GetLinear().GetNode().GetWorldMatrix().Inverse().MultiplyPoint(world);
    const int cx = int(l.x * 100 + linear.rect.w * linear.pivot.x), cy = int(linear.rect.h * (1 - linear.pivot.y) - l.y * 100);
    for (int dy = -4; dy <= 4; ++dy)
      for (int dx = -4; dx <= 4; ++dx) {
        const int x = cx + dx, y = cy + dy;
        if (x >= 0 && y >= 0 && x < int(linear.rect.w) && y < int(linear.rect.h) && linear.texture->GetPixel(x, y).a > 0) return true;
      }
    return false;
  }

  TempFolder data;
  Scene scene;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<FrameLoop> loop;
  Camera* camera = nullptr;
  Board* board = nullptr;
  PaintComponent* paint = nullptr;
  HoldingFlow flow;
};

}  // namespace

TEST_F(PictureScenario, ReleasedDotsPaintTheLevelsPartsAndTheFinishedPictureIsShot) {
  constexpr int kStep = 1;  // the second level of the lighthouse: the first is finished, the last two are white
  const auto group = AssetIO::ReadHeadLevelData(HUELOOP_ASSETS_DIR, AssetIO::HeadLevelDataId(0));
  ASSERT_GT(group->GetCountLevels(), kStep);
  flow.group = group;
  flow.step = kStep;
  board->Initialization(nullptr, group->GetLevelDataPs()[kStep]);
  // Nobody touches the board here: its idle hint would draw over it.
  board->GetBoardInputSystem().ActiveGameInputSystem(false);
  const TexturePtr before = Shot("picture0-start");
  ASSERT_TRUE(before);

  // Moves of four dots of one colour, 0.6 s apart; each dot lands 0.35 s
  // after its release and paints its target.
  struct Arrival {
    int frame;
    std::vector<Vec3> points;
    Color color;
    bool last;
  };
  std::vector<Arrival> arrivals;
  std::vector<Vec3> anchors;
  std::vector<Color> anchorColors;
  const std::vector<PaintLevelData>& records = paint->GetPaintLevelDatas();
  int frame = 0, colour = 0, moves = 0;
  std::vector<TexturePtr> during;
  while (paint->GetFlyingCount() < paint->GetFullFlyingCount()) {
    if (!paint->LevelComplete() && frame % 36 == 0) {
      while (records[size_t(colour)].PositionsDatas.empty()) colour = (colour + 1) % int(records.size());
      const Color c = records[size_t(colour)].Color;
      for (int d = 0; d < 4; ++d) {
        bool complete = false;
        std::vector<std::vector<Vec3>> paintPos;
        const std::vector<Vec3> to = paint->GetPositionForCurrentColor(c, 1, complete, paintPos, true);
        if (to.empty()) break;
        anchors.push_back(to[0]);
        anchorColors.push_back(c);
        arrivals.push_back({frame + 21, paintPos[0], c, false});
      }
      arrivals.back().last = true;
      paint->DecremMoves(true);
      colour = (colour + 1) % int(records.size());
      ++moves;
    }
    for (auto it = arrivals.begin(); it != arrivals.end();)
      if (it->frame == frame) {
        paint->PaintPoints(it->points, it->color, it->last);
        it = arrivals.erase(it);
      } else {
        ++it;
      }
    if (frame == 60 || frame == 150) during.push_back(Shot("picture" + std::to_string(during.size() + 1) + "-painting"));
    else Step();
    ++frame;
    ASSERT_LT(frame, 60 * 30) << "the picture never finished";
  }
  // The last point has grown: the picture is finished, the win sequence starts.
  const TexturePtr done = Shot("picture3-done");
  for (int i = 0; i < 30 && !flow.endLevel; ++i) Step();
  ASSERT_TRUE(flow.endLevel) << "the win count was never started";
  Shot("picture4-confetti");
  ASSERT_EQ(during.size(), 2u);
  ASSERT_TRUE(during[0] && during[1] && done);

  // Colour lands on the level's own parts only, and grows from shot to shot.
  int painted[3] = {};
  const TexturePtr shots[3] = {during[0], during[1], done};
  for (int s = 0; s < 3; ++s) {
    int stray = 0;
    for (int y = 0; y < 1920; y += 2)
      for (int x = 0; x < 1080; x += 2)
        if (Diff(shots[s]->GetPixel(x, y), before->GetPixel(x, y)) > 40) {
          ++painted[s];
          if (!OnAPart({float(x), float(y)})) ++stray;
        }
    EXPECT_EQ(stray, 0) << "shot " << s << ": colour outside the parts of the level";
  }
  EXPECT_GT(painted[0], 500);
  EXPECT_GT(painted[1], painted[0] * 11 / 10);
  EXPECT_GT(painted[2], painted[1] * 11 / 10);

  // Every target shows its colour, and the line art stays on top.
  int checked = 0;
  for (size_t i = 0; i < anchors.size(); ++i) {
    if (InkNear(anchors[i])) continue;
    ++checked;
    const Rgba8 got = At(*done, ScreenOf(anchors[i]));
    const Rgba8 want = Rgba8::From(anchorColors[i]);
    EXPECT_LE(Diff(got, want), 12) << "target " << i;
  }
  EXPECT_GT(checked, int(anchors.size()) / 2);
  const Sprite& linear = *group->GetLinearSprite();
  const Node& art = paint->GetLinear().GetNode();
  int inked = 0, covered = 0;
  for (int y = 0; y < int(linear.rect.h); y += 3)
    for (int x = 0; x < int(linear.rect.w); x += 3) {
      if (linear.texture->GetPixel(x, y).a < 250) continue;
      const Vec3 local{(x + 0.5f - linear.rect.w * linear.pivot.x) / 100, (linear.rect.h * (1 - linear.pivot.y) - y - 0.5f) / 100, 0};
      const Vec2 at = ScreenOf(art.GetWorldMatrix().MultiplyPoint(local));
      const Rgba8 was = At(*before, at), now = At(*done, at);
      if (was.r + was.g + was.b > 3 * 100) continue;  // a stroke's edge, smoothed by the scale
      ++inked;
      covered += now.r + now.g + now.b > 3 * 120;
    }
  EXPECT_GT(inked, 300);
  EXPECT_LT(covered, inked / 50) << "line art painted over";

  // The win sequence took the group's shot; the next start finds it.
  EXPECT_EQ(board->GameState, Board::GameStates::PlayFinishAnimation);
  EXPECT_TRUE(Store::App().Exists("LevelScreen0.png"));
  for (const char* key : {"XlevelLevelScreen0", "YlevelLevelScreen0", "WlevelLevelScreen0", "HlevelLevelScreen0"})
    EXPECT_TRUE(Prefs::App().HasKey(key)) << key;
  const Vec3 lb = camera->WorldToScreenPoint(paint->GetLeftBotAnchor().GetWorldPosition());
  const Vec3 rt = camera->WorldToScreenPoint(paint->GetRightTopAnchor().GetWorldPosition());
  EXPECT_EQ(Prefs::App().GetInt("WlevelLevelScreen0"), (int(rt.x) - int(lb.x)) / 2);
  flow.endLevel();
  EXPECT_EQ(flow.wins, 1);
  EXPECT_FALSE(paint->GetLinear().IsEnabled()) << "the picture makes way for the win view";

  ScreenComponent::Instance->GetNode().DestroyImmediate();
  SpritePtr cached = ScreenComponent::Create(scene.Root()).GetScreenBuffer().GetSprite(0);
  ASSERT_TRUE(cached);
  EXPECT_EQ(cached->texture->Width(), Prefs::App().GetInt("WlevelLevelScreen0"));
  EXPECT_LE(moves, group->GetLevelDataPs()[kStep]->GetMoves()) << "the level is winnable in its moves";
}
