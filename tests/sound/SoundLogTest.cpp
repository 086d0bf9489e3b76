// The sounds of play, as the sound log shows them: a hand draws on a board
// of known dots through the pointer, in the game's own scene and headless
// frame loop, and the log must hold the notes a player would hear.
#include <gtest/gtest.h>

#include <deque>
#include <sstream>

#include "../data/LevelFixture.h"
#include "app/GameScene.h"
#include "board/Board.h"
#include "board/BoardInputSystem.h"
#include "engine/Audio.h"
#include "engine/Backend.h"
#include "engine/Camera.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/SceneLoop.h"
#include "engine/Scene.h"
#include "engine/ScreenCapture.h"
#include "engine/Store.h"
#include "engine/Time.h"
#include "engine/Tweens.h"
#include "flow/GameEntryPoint.h"
#include "save/TempFolder.h"
#include "ui/GUIIniter.h"
#include "ui/TaskView.h"

using namespace hl;
using namespace hl::test;

namespace {

// One line of the log: a sound's start, with the frame it fell in. The variant stays text because
// it holds a step number for a join ("0", "1") but a word for music ("play").
struct Sound {
  uint64_t frame;
  std::string name;
  std::string variant;
};

// Reads the log as triples parted by white space and stops at the first triple that does not parse
// whole. An empty log gives an empty list, which the switched-off test relies on.
std::vector<Sound> ReadLog(const std::filesystem::path& file) {
  std::vector<Sound> out;
  std::istringstream in(ReadFile(file));
  // One Sound is refilled for each line and copied into the list, so nothing may keep a reference
  // to it.
  Sound s;
  while (in >> s.frame >> s.name >> s.variant) out.push_back(s);
  return out;
}

class SoundLog : public ::testing::Test {
 protected:
  // The engine's state is static and outlives a test, so it is reset before anything is built. The
  // log opens before the scene is built, so that sounds started from then on are caught.
  void SetUp() override {
    Time::Reset();
    Input::Reset();
    Engine::Reset();
    ScreenCapture::Reset();
    Tweens::KillAll();
    Audio::Reset();
    // Bottom row: five dots of colour 0 for a chain; above it, on the left,
    // a square of colour 1 for a loop.
    //   1 1 2 2 2
    //   1 1 2 2 2
    //   0 0 0 0 0
    const std::filesystem::path assets = data / "assets";
    std::filesystem::create_directories(assets);
    // Each inner list is a column read from the bottom up: {0, 1, 1} is the left column, colour 0
    // on the bottom row and colour 1 in the two rows above it.
    auto level = Level(0, {{0, 1, 1}, {0, 1, 1}, {0, 2, 2}, {0, 2, 2}, {0, 2, 2}},
                       {Ordinary({0.9f, 0.3f, 0.3f, 1}, 20), Ordinary({0.3f, 0.5f, 0.9f, 1}, 20), Ordinary({0.3f, 0.8f, 0.4f, 1}, 20)});
    AssetIO::WriteHeadLevelData(assets, Group(0, {level}));
    HeadLevelNumerationDataP map;
    map.LevelNumsDatas.emplace_back();
    AssetIO::WriteLevelMap(assets, map);

    std::string error;
    ASSERT_TRUE(Audio::OpenLog(data / "sounds.log", error)) << error;
    Store::SetAppRoot(data / "data");
    entry = &GameScene::Build(scene.Root(), assets, false);
    entry->Start();
    entry->SetStartType(StartType::CheatsFrom);
    entry->LoadFromeCheat(std::string(GameEntryPoint::kLevelAssetId), 0);
    backend = Backend::Create({.headless = true, .width = 1080, .height = 1920}, error);
    ASSERT_TRUE(backend) << error;
    loop = std::make_unique<FrameLoop>(*backend, scene);
    SceneLoop::Wire(*loop, scene);
    // The hand acts from inside the frame loop, so its events take the same way into the game as
    // real pointer input. The lambda holds `this`, so the loop must not outlive the fixture.
    loop->AddInputSource([this](std::vector<InputEvent>& out) {
      Hand(out);
      return true;
    });
  }
  // The scene, backend and loop are members and still exist here. The static state is cleared
  // first, before they are destroyed with the fixture.
  void TearDown() override {
    Audio::Reset();
    ScreenCapture::Reset();
    Tweens::KillAll(false);
  }

  Board& GetBoard() const { return entry->GetBoard(); }
  // A stroke may begin only when all of these hold at once: input is on, no refill is running, the
  // board is in play and the level view is shown. PlayStrokes also uses this to tell that the last
  // stroke has been settled.
  bool BoardReady() const {
    const Board& b = GetBoard();
    return b.GetBoardInputSystem().IsGameInputActive() && !b.RefilBoard && b.GameState == Board::GameStates::Gameplay &&
           GameScene::CurrentView() == "level";
  }
  Vec2 ScreenOf(GridPos p) const {
    // The cell map is indexed row first, hence y before x. The place is worked out at the time of
    // each event, not when the stroke is queued.
    const Vec3 s = Camera::Main()->WorldToScreenPoint(GetBoard().GetCellsPositonsMap()(p.y, p.x));
    return {s.x, s.y};
  }

  // Once the board waits for the finger: down on the first place, across
  // the others a few frames apart, up on the last.
  void Draw(std::vector<GridPos> path) { strokes.push_back(std::move(path)); }
  // A small state machine that makes at most one move a call: wait out the pause, carry on the
  // stroke in hand, tap the intro away, or begin the next queued stroke. The order matters, since
  // a stroke under way must finish before anything else is looked at.
  void Hand(std::vector<InputEvent>& out) {
    // With a pause of 3, two calls return here (3 to 2, 2 to 1) and the third goes on (1 to 0), so
    // events come three calls apart.
    if (pause > 0 && --pause > 0) return;
    if (!stroke.empty()) {
      pause = kPace;
      if (next < stroke.size()) {
        out.push_back({InputEvent::Type::PointerMove, ScreenOf(stroke[next++]), KeyNone});
      } else {
        out.push_back({InputEvent::Type::PointerUp, ScreenOf(stroke.back()), KeyNone});
        // An empty stroke means that the finger is up. PlayStrokes and the next call both read it
        // so.
        stroke.clear();
      }
      return;
    }
    // The task view can stand before the board at a level's start. It is tapped away only once it
    // permits that, with down and up in the same call.
    TaskView& intro = GUIIniter::Instance->GetTaskView();
    if (intro.GetNode().IsActiveInHierarchy() && intro.IsPermitToContinue()) {
      out.push_back({InputEvent::Type::PointerDown, kTapAt, KeyNone});
      out.push_back({InputEvent::Type::PointerUp, kTapAt, KeyNone});
      pause = kPace;
      return;
    }
    if (strokes.empty() || !BoardReady()) return;
    stroke = strokes.front();
    strokes.pop_front();
    out.push_back({InputEvent::Type::PointerDown, ScreenOf(stroke.front()), KeyNone});
    // Place 0 was used for the press, so moves begin at place 1.
    next = 1;
    pause = kPace;
  }
  // Frames until every stroke was drawn and the board is back in hand.
  void PlayStrokes() {
    // The limit is 1800 steps of 1/60 s, or 30 seconds of game time, so a board that never comes
    // back fails the assertion below instead of hanging the test.
    for (int i = 0; i < 60 * 30 && (!strokes.empty() || !stroke.empty() || !BoardReady()); ++i) loop->Step(1.0f / 60);
    ASSERT_TRUE(strokes.empty() && stroke.empty() && BoardReady()) << "the strokes were not all drawn";
  }
  std::vector<Sound> Sounds() {
    // The log is closed before it is read. Later sounds go unlogged until a test opens another
    // log.
    Audio::CloseLog();
    return ReadLog(data / "sounds.log");
  }

  static constexpr int kPace = 3;
  static constexpr Vec2 kTapAt{540, 700};
  TempFolder data;
  Scene scene;
  GameEntryPoint* entry = nullptr;
  // Members are destroyed in reverse order, so the loop goes before the backend and scene it was
  // built on, and the temporary folder goes last.
  std::unique_ptr<Backend> backend;
  std::unique_ptr<FrameLoop> loop;
  std::deque<std::vector<GridPos>> strokes;
  std::vector<GridPos> stroke;
  size_t next = 0;
  int pause = 0;
};

// The lines of `name`, in order.
std::vector<Sound> Only(const std::vector<Sound>& all, const std::string& name) {
  std::vector<Sound> out;
  for (const Sound& s : all)
    if (s.name == name) out.push_back(s);
  return out;
}

}  // namespace

TEST_F(SoundLog, AChainOfFiveRisesNoteByNoteAndALoopClosesOnItsChord) {
  Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}});
  PlayStrokes();
  const size_t afterChain = Sounds().size();
  // Sounds() closed the first log, so the second stroke gets a file of its own. Assigning to the
  // temporary string yields an lvalue, which can bind to the error parameter and lives until the
  // statement ends.
  ASSERT_TRUE(Audio::OpenLog(data / "loop.log", std::string() = {}));
  // The bottom row is gone: the square has fallen a row.
  Draw({{0, 0}, {1, 0}, {1, 1}, {0, 1}, {0, 0}});
  PlayStrokes();
  Audio::CloseLog();

  const std::vector<Sound> chain = ReadLog(data / "sounds.log");
  ASSERT_GT(afterChain, 0u);
  const std::vector<Sound> joins = Only(chain, "join");
  ASSERT_EQ(joins.size(), 5u);
  for (size_t i = 0; i < joins.size(); ++i) {
    EXPECT_EQ(joins[i].variant, std::to_string(i)) << "the chain's notes rise a step a dot";
    if (i > 0) EXPECT_GT(joins[i].frame, joins[i - 1].frame);
  }
  EXPECT_EQ(Only(chain, "loop").size(), 0u) << "a straight chain closes no loop";
  ASSERT_EQ(Only(chain, "release").size(), 1u);
  EXPECT_GT(Only(chain, "release")[0].frame, joins.back().frame);
  ASSERT_FALSE(Only(chain, "land").empty()) << "released dots land in the picture";
  EXPECT_GT(Only(chain, "land")[0].frame, Only(chain, "release")[0].frame);
  EXPECT_EQ(Only(chain, "music").size(), 1u);
  EXPECT_EQ(Only(chain, "music")[0].variant, "play");

  const std::vector<Sound> square = ReadLog(data / "loop.log");

  const std::vector<Sound> loopJoins = Only(square, "join");
  ASSERT_EQ(loopJoins.size(), 4u) << "the closing dot is no fifth note";
  for (size_t i = 0; i < loopJoins.size(); ++i) EXPECT_EQ(loopJoins[i].variant, std::to_string(i));
  const std::vector<Sound> chord = Only(square, "loop");
  ASSERT_EQ(chord.size(), 1u);
  EXPECT_GT(chord[0].frame, loopJoins.back().frame);
  ASSERT_EQ(Only(square, "release").size(), 1u);
  EXPECT_GT(Only(square, "release")[0].frame, chord[0].frame);
}

TEST_F(SoundLog, TakingDotsBackFallsNoteByNote) {
  // Four dots join, then the finger goes back over two. Returning to x = 2 leaves three dots and
  // sounds variant 2; returning to x = 1 leaves two and sounds variant 1.
  Draw({{0, 0}, {1, 0}, {2, 0}, {3, 0}, {2, 0}, {1, 0}});
  PlayStrokes();
  const std::vector<Sound> all = Sounds();
  const std::vector<Sound> back = Only(all, "unjoin");
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0].variant, "2");  // three dots left: the third note
  EXPECT_EQ(back[1].variant, "1");
  EXPECT_EQ(Only(all, "join").size(), 4u);
}

TEST_F(SoundLog, SwitchedOffEffectsStartNothingAndMusicOffStartsNoLoop) {
  // The switches go off after the log is open but before the first loop step, so the log must lack
  // the music line as well as the notes.
  Audio::SetEffectsOn(false);
  Audio::SetMusicOn(false);
  Draw({{0, 0}, {1, 0}, {2, 0}});
  PlayStrokes();
  EXPECT_TRUE(Sounds().empty());
}
