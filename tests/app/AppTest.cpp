/*
 * Runs the game in two ways and checks what it leaves behind. Some tests build an App inside the
 * test process, where they can hang nodes, routines and a pointer probe into its scene before Run.
 * The others start the game's executable through the shell and judge it by exit code, stderr,
 * state file and screenshot. Both ways work in a temporary folder made for the test, and State
 * turns the game's state text into a map to compare. The last test needs no game: it resolves the
 * data folder against a made-up environment.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "app/App.h"
#include "app/CommandLine.h"
#include "app/DataDir.h"
#include "LevelScreenPixels.h"
#include "engine/Input.h"
#include "engine/Png.h"
#include "engine/RoutineRunner.h"
#include "engine/ScreenCapture.h"
#include "engine/Texture.h"
#include "engine/Time.h"
#include "engine/Tweens.h"

using namespace hl;
namespace fs = std::filesystem;

namespace {

// The folder's name joins process id and test name, so tests running side by side in several
// processes do not delete each other's files.
class AppTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    dir_ = fs::temp_directory_path() /
           ("hl_app_" + std::to_string(getpid()) + "_" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Process ids come round again, so a run that died before TearDown may have left a folder of
    // this name; removing one that is not there is no error.
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override { fs::remove_all(dir_); }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }
  // The stream is a temporary, so it is flushed and closed at the end of its statement, before a
  // game process is given the path to read.
  std::string Write(const std::string& name, const std::string& text) const {
    std::ofstream(Path(name), std::ios::binary) << text;
    return Path(name);
  }
  // A file that cannot be opened reads as empty text. State then gives an empty map, and the
  // comparison fails on a blank value instead of crashing.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Runs the game as its own process; stderr lands in err_.
  int Game(const std::string& args, const std::string& wrapper = {}) {
    // Every run of one test gets the same data folder, so a later run finds the saves of an
    // earlier one unless the test removes them. The wrapper stands before the executable, and its
    // stderr is caught as well.
    std::string cmd = wrapper + " '" HUELOOP_GAME_EXE "' --data-dir '" + Path("data") + "' " + args + " 2>'" +
                      Path("stderr") + "' >/dev/null";
    int status = std::system(cmd.c_str());
    err_ = Read(Path("stderr"));
    // An exit code lies between 0 and 255, so -1 for a run that did not exit normally can never
    // match an expected code.
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  }
  // Splits at the first blank only, so a value may hold blanks itself: "hud view=level moves=9"
  // gives key "hud" and value "view=level moves=9". The last line wins if a key comes twice.
  static std::map<std::string, std::string> State(const std::string& text) {
    std::map<std::string, std::string> state;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
      const size_t blank = line.find(' ');
      state[line.substr(0, blank)] = blank == std::string::npos ? "" : line.substr(blank + 1);
    }
    return state;
  }

  fs::path dir_;
  std::string err_;
};

// What the game saw of the pointer, frame by frame.
struct PointerProbe : Component {
  struct Seen {
    uint64_t frame;
    bool down, held, up;
    Vec2 at;
    friend bool operator==(const Seen&, const Seen&) = default;
  };
  // Owned by the test, which must keep the vector alive for as long as the loop updates this
  // component.
  std::vector<Seen>* seen;
  explicit PointerProbe(std::vector<Seen>* s) : seen(s) {}
  bool WantsUpdate() const override { return true; }
  // Frames without press, hold or release leave no entry, so the list can be compared whole. The
  // release needs its own check because the pointer no longer counts as held in that frame.
  void Update() override {
    if (Input::GetPointer() || Input::GetPointerDown() || Input::GetPointerUp())
      seen->push_back({Time::FrameCount(), Input::GetPointerDown(), Input::GetPointer(), Input::GetPointerUp(),
                       Input::GetPointerPosition()});
  }
};

// Stamps come in seconds or, with an f, in frames. The seconds fall on other frames when the time
// step changes; the f stamps stay where they are.
const char* kDrag =
    "# press, drag three dots to the right, release\n"
    "0.1 down 200 700\n"
    "f10 move 320 700\n"
    "f11 move 440 700\n"
    "f12 up 440 700\n"
    "0.5 key escape\n";

}  // namespace

TEST_F(AppTest, HeadlessRunOfNFramesInProcess) {
  AppOptions o;
  o.headless = true;
  o.frames = 45;
  o.seed = 9;
  o.dataDir = Path("data");
  App app(o);
  EXPECT_EQ(app.GetDataDir(), dir_ / "data");
  ASSERT_EQ(app.Run(), 0);
  auto state = State(app.GetState());
  EXPECT_EQ(state["frames"], "45");
  EXPECT_EQ(state["seed"], "9");
  // 45 frames at the default step of 1/60 s make 0.75 s; the value has been through text and
  // floating point, hence the tolerance.
  EXPECT_NEAR(std::stod(state["time"]), 45.0 / 60.0, 1e-5);
}

// Routines and tweens run in the game's loop, and a routine waiting for the
// end of the frame sees it drawn, also headless.
TEST_F(AppTest, TheHudLineSaysWhatTheLevelScreenShows) {
  ASSERT_EQ(Game("--headless --level 1 --frames 40 --state-out '" + Path("state.txt") + "'"), 0) << err_;
  auto state = State(Read(Path("state.txt")));
  // The picture's own count: targets handed out / of all / moves left / targets left per colour.
  std::istringstream picture(state["picture"]);
  // The first two fields are read only to step past them; the last getline has no separator and
  // takes the rest, commas included.
  std::string handed, all, moves, left;
  std::getline(picture, handed, '/');
  std::getline(picture, all, '/');
  std::getline(picture, moves, '/');
  std::getline(picture, left);
  // No move is made in these 40 frames, so each colour's count left is also its whole goal: "12,8"
  // becomes "0/12,0/8".
  std::string goals;
  std::istringstream colours(left);
  for (std::string n; std::getline(colours, n, ',');) goals += (goals.empty() ? "0/" : ",0/") + n;
  // The flag counts levels from 0 and the label from 1, so --level 1 shows "Level 2".
  EXPECT_EQ(state["hud"], "view=level moves=" + moves + " goals=" + goals + " label=\"Level 2\" panel=- banner=\"-\"");
  EXPECT_EQ(state["view"], "level");  // the lines before it read as they did
}

// The water stage's first lesson: the four dots of its chain lit of the 5 x 5
// board, no focus, the caption in the band of rows under the hand.
TEST_F(AppTest, TheLessonLineSaysWhatALessonLightsAndWhereItsCaptionStands) {
  ASSERT_EQ(Game("--headless --level 10 --frames 200 --size 540x960 --state-out '" + Path("lesson.txt") + "'"), 0) << err_;
  auto state = State(Read(Path("lesson.txt")));
  // rfind from position 0 can match only at the start, which makes it a prefix test. It has to
  // stop the test on failure, since the substr(7) below skips exactly these seven characters and
  // would throw on a shorter text.
  ASSERT_EQ(state["lesson"].rfind("4/25/-/", 0), 0u) << state["lesson"];
  const std::string rows = state["lesson"].substr(7);
  // stoi stops at the dash: "150-260" gives bottom 150, and the text after the dash gives top 260.
  const int bottom = std::stoi(rows), top = std::stoi(rows.substr(rows.find('-') + 1));
  EXPECT_GT(top - bottom, 40) << "a caption card";
  EXPECT_LT(top, 480) << "in the lower half, among the board's rows";
  ASSERT_EQ(Game("--headless --level 1 --frames 40 --state-out '" + Path("plain.txt") + "'"), 0) << err_;
  EXPECT_EQ(State(Read(Path("plain.txt")))["lesson"], "-");
}

TEST_F(AppTest, RoutinesAndTweensRunInTheLoop) {
  AppOptions o;
  o.headless = true;
  o.frames = 60;
  o.dataDir = Path("data");
  App app(o);
  Node& box = app.GetScene().Root().CreateChild("box");
  RoutineRunner runner;
  uint64_t waitedUntil = 0, tweenDoneAt = 0;
  TexturePtr seen;
  // The lambda captures nothing and takes references as parameters: the closure is gone after this
  // statement, while the routine resumes later, inside Run. The references lead to locals of the
  // test, which are still there then.
  runner.Start([](uint64_t& at, TexturePtr& shot) -> Routine {
    co_await WaitForSeconds{0.5f};
    at = Time::FrameCount();
    ScreenCapture::Request(0, 0, 4, 4, [&shot](TexturePtr t) { shot = std::move(t); });
    co_await EndOfFrame{};
  }(waitedUntil, seen));
  Tweens::Move(box, {3, 0, 0}, 0.25f).OnComplete([&] { tweenDoneAt = Time::FrameCount(); });
  ASSERT_EQ(app.Run(), 0);
  EXPECT_EQ(waitedUntil, 30u);  // 0.5 s at 1/60 s a frame
  // 0.25 s at 1/60 s a frame is 15 frames.
  EXPECT_EQ(tweenDoneAt, 15u);
  EXPECT_EQ(box.GetWorldPosition(), (Vec3{3, 0, 0}));
  ASSERT_TRUE(seen);
  EXPECT_EQ(seen->GetPixel(0, 0), (Rgba8{250, 246, 238, 255}));
}

TEST_F(AppTest, ScriptedDragReachesInputWithItsEdges) {
  AppOptions o;
  o.headless = true;
  // No frame count is set, so the script's last line decides the length: 0.5 s at 1/60 s a frame
  // is frame 30, well after the release in frame 12.
  o.script = Write("drag.txt", kDrag);
  o.dataDir = Path("data");
  App app(o);
  std::vector<PointerProbe::Seen> seen;
  app.GetScene().Root().AddComponent<PointerProbe>(&seen);
  ASSERT_EQ(app.Run(), 0);
  // Headless is 1080 x 1920, the script's own screen: positions carry over as written.
  const std::vector<PointerProbe::Seen> expected = {
      {6, true, true, false, {200, 700}},  // 0.1 s at 1/60 s a frame
      {7, false, true, false, {200, 700}},  {8, false, true, false, {200, 700}},
      {9, false, true, false, {200, 700}},  {10, false, true, false, {320, 700}},
      {11, false, true, false, {440, 700}}, {12, false, false, true, {440, 700}},
  };
  // Comparing the whole list also proves that the press shows in one frame only and that nothing
  // is seen of the pointer before it or after the release.
  EXPECT_EQ(seen, expected);
  // Without --frames the run ends with its script.
  EXPECT_EQ(State(app.GetState())["frames"], "30");
}

TEST_F(AppTest, ARecordedRunReplaysToTheSameStateInAFreshProcess) {
  const std::string script = Write("drag.txt", kDrag);
  ASSERT_EQ(Game("--headless --frames 90 --seed 77 --dt 0.01 --script '" + script + "' --record '" + Path("run.txt") +
                 "' --state-out '" + Path("recorded.txt") + "'"),
            0)
      << err_;
  fs::remove_all(Path("data"));  // the replay starts from the saves the run started from: none
  // Seed, time step and frame count are not passed again, so the recording itself has to supply
  // them for the two state files to match byte for byte.
  ASSERT_EQ(Game("--replay '" + Path("run.txt") + "' --state-out '" + Path("replayed.txt") + "'"), 0) << err_;
  const std::string recorded = Read(Path("recorded.txt"));
  EXPECT_EQ(Read(Path("replayed.txt")), recorded);
  auto state = State(recorded);
  EXPECT_EQ(state["frames"], "90");
  EXPECT_EQ(state["seed"], "77");

  // The input hash tells runs apart: no input, or the same input a frame later.
  ASSERT_EQ(Game("--headless --frames 90 --seed 77 --dt 0.01 --state-out '" + Path("idle.txt") + "'"), 0) << err_;
  std::string late = Read(script);
  // Only the frame of the release changes, not its position. The text searched for must stay in
  // kDrag, as replace throws when find comes back empty-handed.
  late.replace(late.find("f12 up"), 6, "f13 up");
  ASSERT_EQ(Game("--headless --frames 90 --seed 77 --dt 0.01 --script '" + Write("late.txt", late) +
                 "' --state-out '" + Path("late-state.txt") + "'"),
            0)
      << err_;
  EXPECT_NE(State(Read(Path("idle.txt")))["input"], state["input"]);
  EXPECT_NE(State(Read(Path("late-state.txt")))["input"], state["input"]);
}

// A first launch plays the first level at once; a tap sends its goal
// introduction away.
const char* kTapThroughGoals = "f4 down 540 960\nf5 up 540 960\n";

// A pixel of the first level's 5 x 5 top-left dot, up and left of its centre
// beside its mark, in a frame `width` pixels wide.
std::pair<int, int> FirstDotPixel(int width) {
  // Board rows count upwards, so row 4 is the top one of five.
  const Vec2 centre = test::SmallBoardCellPx(5, 5, 0, 4), beside{-20, 20};
  const float k = width / 1080.0f;
  // Turns the bottom-left origin into the picture's top-left one: a centre 1200 up, with 20 more
  // for the offset, is row 1920 - 1200 - 20 = 700, or 350 in a frame 540 wide. One factor serves
  // both axes, so the frame must have the 9:16 shape of the reference screen.
  return {int((centre.x + beside.x) * k), int((1920 - centre.y - beside.y) * k)};
}

TEST_F(AppTest, HeadlessScreenshotShowsTheScene) {
  ASSERT_EQ(Game("--headless --frames 120 --script '" + Write("tap.txt", kTapThroughGoals) + "' --screenshot '" +
                 Path("shot.png") + "'"),
            0)
      << err_;
  TexturePtr shot = Png::Load(Path("shot.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 1080);
  EXPECT_EQ(shot->Height(), 1920);
  EXPECT_EQ(shot->GetPixel(10, 10), (Rgba8{250, 246, 238, 255}));   // background
  const auto [x, y] = FirstDotPixel(1080);
  const Rgba8 dot = shot->GetPixel(x, y);
  // The background has blue 238 below red 250, so it cannot pass; the sum is made in int and does
  // not wrap at 255.
  EXPECT_GT(dot.b, dot.r + 20);  // light blue, not the background
}

// The wrapper gives the game a virtual display, with -a choosing a free number, and unsets
// SDL_VIDEODRIVER so that a driver set for the test run does not replace the real window. The
// screen's 1024 rows leave room for a window 960 high.
TEST_F(AppTest, WindowOpensRunsAndClosesUnderXvfb) {
  if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0) GTEST_SKIP() << "xvfb-run is not installed";
  // 400 frames: a second or more, also at 300 frames a second.
  ASSERT_EQ(Game("--frames 400 --script '" + Write("tap.txt", kTapThroughGoals) + "' --screenshot '" + Path("window.png") + "'",
                 "xvfb-run -a -s '-screen 0 1280x1024x24' env -u SDL_VIDEODRIVER"),
            0)
      << err_;
  TexturePtr shot = Png::Load(Path("window.png"));
  ASSERT_TRUE(shot);
  EXPECT_EQ(shot->Width(), 540);
  EXPECT_EQ(shot->Height(), 960);
  EXPECT_EQ(shot->GetPixel(5, 5), (Rgba8{250, 246, 238, 255}));
  const auto [x, y] = FirstDotPixel(540);
  const Rgba8 dot = shot->GetPixel(x, y);
  EXPECT_GT(dot.b, dot.r + 20);
}

TEST_F(AppTest, WrongCommandLinesFailWithTheReason) {
  // Code 2 stands for a command line refused as such, 1 for options that are each valid but give a
  // run that cannot go ahead, such as a headless one with no end.
  const struct {
    const char* args;
    int code;
    const char* says;
  } cases[] = {
      {"--headless --frames 120", 0, ""},
      {"--bogus", 2, "--bogus"},
      {"--headless --frames 0", 2, "--frames"},
      {"--headless --frames 10 --dt 0", 2, "--dt"},
      {"--headless --frames 10 --log loud", 2, "--log"},
      {"--headless --frames 10 --script /nonexistent.txt", 2, "--script"},
      {"--headless", 1, "--frames N"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Game(c.args), c.code) << c.args;
    EXPECT_NE(err_.find(c.says), std::string::npos) << c.args << " said: " << err_;
  }
}

TEST_F(AppTest, BadScriptsAndReplaysStopTheRun) {
  // The first line is valid, so the message has to count lines to name the second.
  const std::string bad = Write("bad.txt", "0 down 1 2\n0.5 wiggle\n");
  EXPECT_EQ(Game("--headless --script '" + bad + "'"), 1);
  EXPECT_NE(err_.find("bad.txt: line 2: unknown command \"wiggle\""), std::string::npos) << err_;
  // A script is not a recording: a replay must carry its seed.
  const std::string noSeed = Write("noseed.txt", "f1 down 1 2\n");
  EXPECT_EQ(Game("--replay '" + noSeed + "'"), 1);
  EXPECT_NE(err_.find("no seed"), std::string::npos) << err_;
  // The same file now fails with 2 instead of 1: a seed beside a replay is already refused as a
  // command line.
  EXPECT_EQ(Game("--replay '" + noSeed + "' --seed 4"), 2);
  EXPECT_NE(err_.find("--seed"), std::string::npos) << err_;
}

TEST(DataDir, FlagThenEnvironmentThenXdgThenHome) {
  using Env = std::map<std::string, std::string>;
  // The flag and HUELOOP_DATA_DIR are taken as they stand, while the XDG and home folders get a
  // "hueloop" folder below them. A relative XDG_DATA_HOME is passed over in favour of HOME.
  const struct {
    std::string flag;
    Env env;
    fs::path expected;
  } cases[] = {
      {"/flag", {{"HUELOOP_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/flag"},
      {"", {{"HUELOOP_DATA_DIR", "/env"}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/env"},
      {"", {{"HUELOOP_DATA_DIR", ""}, {"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/p"}}, "/xdg/hueloop"},
      {"", {{"XDG_DATA_HOME", "relative"}, {"HOME", "/home/p"}}, "/home/p/.local/share/hueloop"},
      {"", {{"HOME", "/home/p"}}, "/home/p/.local/share/hueloop"},
      {"", {}, ""},
  };
  for (const auto& c : cases) {
    // Answers as getenv does, with null for a name that is not set, so the cases do not depend on
    // the real environment. The pointers lead into the case's own map, which outlives the call.
    auto env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(DataDir::Resolve(c.flag, env), c.expected) << c.expected;
  }
}
