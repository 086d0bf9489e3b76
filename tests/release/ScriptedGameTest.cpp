// A starter level played to its last move in the game's own scene and
// headless frame loop, by a player that draws short chains through the
// pointer, like a script would, and taps a lone dot every third move. It writes what it played as a script (and
// screenshots in the middle of a refill and after it), then the game itself
// plays that script headless to the same end. Screenshots and the script are
// kept in $HUELOOP_KEEP_SHOTS when it names a folder.
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <map>
#include <sstream>

#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Png.h"
#include "engine/Random.h"
#include "engine/SceneLoop.h"
#include "engine/Scene.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "engine/ui/Text.h"
#include "flow/GameEntryPoint.h"
#include "paint/PaintComponent.h"
#include "save/TempFolder.h"
#include "ui/GUIIniter.h"
#include "ui/LevelView.h"
#include "ui/LoseView.h"
#include "ui/TaskView.h"

using namespace hl;
using namespace hl::test;

namespace {

constexpr uint64_t kSeed = 2024;
constexpr int kLevel = 1;  // the first level without a tutorial, which could not be lost
constexpr float kStep = 1.0f / 60;

class ScriptedGame : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    Store::SetAppRoot(data / "data");
    // The order the game starts in, so a script of this run plays the same game.
    entry = &GameScene::Build(scene.Root(), HUELOOP_ASSETS_DIR, false);
    entry->Start();
    entry->SetStartType(StartType::CheatsFrom);
    entry->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), kLevel);
    Random::Seed(kSeed);
    std::string error;
    backend = Backend::Create({.headless = true, .width = 1080, .height = 1920}, error);
    ASSERT_TRUE(backend) << error;
    loop = std::make_unique<FrameLoop>(*backend, scene);
    SceneLoop::Wire(*loop, scene);
    loop->AddInputSource([this](std::vector<InputEvent>& out) {
      Play(out);
      return true;
    });
  }
  void TearDown() override { ResetEngineState(); }  // while the scene still stands

  std::filesystem::path Keep(const std::string& name) const {
    const char* keep = std::getenv("HUELOOP_KEEP_SHOTS");
    return ((keep && *keep) ? std::filesystem::path(keep) : data.Path()) / name;
  }

  Board& GetBoard() const { return entry->GetBoard(); }
  bool BoardReady() const {
    const Board& b = GetBoard();
    return b.GetBoardInputSystem().IsGameInputActive() && !b.RefilBoard && b.GameState == Board::GameStates::Gameplay &&
           GameScene::CurrentView() == "level";
  }
  Vec2 ScreenOf(GridPos p) const {
    const Vec3 s = Camera::Main()->WorldToScreenPoint(GetBoard().GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }

  // The player: two neighbouring dots of one colour, of the colour with the
  // fewest picture targets left (a poor strategy: it runs out of moves).
  std::vector<GridPos> PickChain() const {
    const Board& b = GetBoard();
    const auto& records = b.GetPaintComponent().GetPaintLevelDatas();
    auto left = [&](const Cell& c) {
      for (const PaintLevelData& r : records)
        if (r.Color.Same(c.GetColor())) return int(r.PositionsDatas.size());
      return 0;
    };
    std::vector<GridPos> best;
    int bestLeft = 1 << 30;
    for (int x = 0; x < b.GetBoardWidth(); ++x)
      for (int y = 0; y < b.GetBoardHeight(); ++y) {
        const Cell* c = b.GetCell(x, y);
        if (!c || c->GetCellStatus() != CellStatus::ReadyForUse) continue;
        for (GridPos side : {GridPos{1, 0}, GridPos{0, 1}}) {
          const Cell* n = b.GetCell(x + side.x, y + side.y);
          if (!n || n->GetCellStatus() != CellStatus::ReadyForUse || !n->GetColor().Same(c->GetColor())) continue;
          if (left(*c) < bestLeft) {
            bestLeft = left(*c);
            best = {{x, y}, {x + side.x, y + side.y}};
          }
        }
      }
    return best;
  }

  void Emit(std::vector<InputEvent>& out, InputEvent::Type type, Vec2 at, const char* verb) {
    out.push_back({type, at, KeyNone});
    // A millisecond early: the game plays it on this same frame.
    const double t = std::floor(Time::UnscaledTimeSinceStart() * 1000 - 1) / 1000;
    std::ostringstream stamp;
    stamp << std::fixed << std::setprecision(3) << t;
    script << stamp.str() << ' ' << verb << ' ' << std::lround(at.x) << ' ' << std::lround(at.y) << '\n';
  }

  // Once per frame, before the game's components: the player's hand. Its
  // events come a sixth of a second apart, so that a window playing the
  // script at its own frame rate still sees each in a frame of its own.
  void Play(std::vector<InputEvent>& out) {
    if (pause > 0) {
      --pause;
      return;
    }
    if (tapUp || !chain.empty()) {
      pause = kHandPace;
      if (tapUp) {
        Emit(out, InputEvent::Type::PointerUp, kTapAt, "up");
        tapUp = false;
      } else if (next < chain.size()) {
        Emit(out, InputEvent::Type::PointerMove, ScreenOf(chain[next++]), "move");
      } else {
        Emit(out, InputEvent::Type::PointerUp, ScreenOf(chain.back()), "up");
        chain.clear();
        liftFrame = Time::FrameCount();
        ++lifts;
      }
      return;
    }
    // The goal introduction waits for a tap anywhere.
    TaskView& intro = GUIIniter::Instance->GetTaskView();
    if (intro.GetNode().IsActiveInHierarchy() && intro.IsPermitToContinue()) {
      if (++introFrames < 30) return;
      Emit(out, InputEvent::Type::PointerDown, kTapAt, "down");
      introFrames = 0;
      tapUp = true;
      pause = kHandPace;
      return;
    }
    readyFrames = BoardReady() ? readyFrames + 1 : 0;
    if (readyFrames < 40) return;  // a moment to look at the board
    chain = PickChain();
    if (chain.empty()) return;
    if (lifts % 3 == 2) chain.resize(1);  // every third move only a tap: a move spent, nothing cleared
    movesBefore.push_back(GetBoard().GetPaintComponent().GetRemainingMoves());
    Emit(out, InputEvent::Type::PointerDown, ScreenOf(chain.front()), "down");
    next = 1;
    readyFrames = 0;
    pause = kHandPace;
  }

  TexturePtr Shot(const std::string& name) {
    TexturePtr shot;
    ScreenCapture::Request(0, 0, 1080, 1920, [&](TexturePtr t) { shot = std::move(t); });
    loop->Step(kStep);
    if (shot) Png::Save(Keep(name + ".png"), *shot);
    return shot;
  }

  TempFolder data;
  Scene scene;
  GameEntryPoint* entry = nullptr;
  std::unique_ptr<Backend> backend;
  std::unique_ptr<FrameLoop> loop;
  std::ostringstream script;
  std::vector<GridPos> chain;
  size_t next = 0;
  static constexpr int kHandPace = 10;
  static constexpr Vec2 kTapAt{540, 700};
  int readyFrames = 0, lifts = 0, introFrames = 0, pause = 0;
  bool tapUp = false;
  uint64_t liftFrame = 0;
  std::vector<int> movesBefore;
};

int CountDifferent(const Texture& a, const Texture& b) {
  int n = 0;
  for (int y = 0; y < a.Height(); y += 2)
    for (int x = 0; x < a.Width(); x += 2) {
      const Rgba8 p = a.GetPixel(x, y), q = b.GetPixel(x, y);
      n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 60;
    }
  return n;
}

}  // namespace

TEST_F(ScriptedGame, AStarterLevelPlaysToItsLastMoveAndIsLostOnMovesAlsoWhenTheGamePlaysTheScript) {
  script << "# level " << kLevel << " of the starter content, played to a loss on moves\nseed " << kSeed << "\ndt " << kStep << '\n';
  TexturePtr inFlight, duringRefill, afterRefill;
  for (int frame = 0; frame < 60 * 120 && GameScene::CurrentView() != "lose"; ++frame) {
    // The second move, from above: its dots in flight, half-way through its
    // refill, and once it has settled.
    if (lifts == 2 && !inFlight && Time::FrameCount() == liftFrame + 20) {
      inFlight = Shot("move2-flight");
    } else if (lifts == 2 && !duringRefill && Time::FrameCount() == liftFrame + 44) {
      EXPECT_TRUE(GetBoard().RefilBoard);
      duringRefill = Shot("move2-refill");
    } else if (lifts == 2 && !afterRefill && Time::FrameCount() == liftFrame + 64) {
      EXPECT_TRUE(BoardReady());
      afterRefill = Shot("move2-after");
    } else {
      loop->Step(kStep);
    }
  }
  ASSERT_EQ(GameScene::CurrentView(), "lose");
  ASSERT_FALSE(GetBoard().GetLevelDataP()->GetTutorial());
  const TexturePtr lost = Shot("lost");
  script << Time::UnscaledTimeSinceStart() << " end\n";
  std::ofstream(Keep("game-script.txt")) << script.str();

  // Every move cost one, down to none; the picture was not finished.
  const int moves = GetBoard().GetLevelDataP()->GetMoves();
  ASSERT_EQ(int(movesBefore.size()), moves);
  for (int i = 0; i < moves; ++i) EXPECT_EQ(movesBefore[size_t(i)], moves - i);
  EXPECT_EQ(GetBoard().GetPaintComponent().GetRemainingMoves(), 0);
  EXPECT_FALSE(GetBoard().GetPaintComponent().LevelComplete());
  EXPECT_EQ(GUIIniter::Instance->GetLoseView().GetDescriptionLoseText().GetText(), "Out of moves!");
  // Mid-refill the board is still on its way; afterwards it is full again.
  ASSERT_TRUE(inFlight && duringRefill && afterRefill && lost);
  EXPECT_GT(CountDifferent(*duringRefill, *afterRefill), 200);
  for (int x = 0; x < GetBoard().GetBoardWidth(); ++x)
    for (int y = 0; y < GetBoard().GetBoardHeight(); ++y) EXPECT_NE(GetBoard().GetCell(x, y), nullptr) << x << "," << y;

  // The game plays the script to the same end.
  const std::filesystem::path state = data / "state.txt", scriptFile = data / "script.txt";
  std::ofstream(scriptFile) << script.str();
  const std::string cmd = std::string("'") + HUELOOP_GAME_EXE + "' --headless --level " + std::to_string(kLevel) + " --no-analytics --data-dir '" +
                          (data / "game").string() + "' --script '" + scriptFile.string() + "' --state-out '" +
                          state.string() + "' 2>/dev/null";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  std::ifstream in(state);
  std::map<std::string, std::string> got;
  std::string name, value;
  while (in >> name >> value) got[name] = value;
  EXPECT_EQ(got["view"], "lose");
}
