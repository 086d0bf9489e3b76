/*
 * Follows input from window events to the queries a game makes. Synthetic SDL events go through a
 * windowed backend, which turns them into InputEvents in view coordinates; Input folds such events
 * into per-frame state, with BeginFrame opening each frame and Apply called once per event; Script
 * makes the same kind of events from text, stamped by time or by frame. The tests that read
 * Input's shared state reset it first, so that a press left by another test cannot leak in.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <SDL.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/Backend.h"
#include "engine/Input.h"
#include "engine/Script.h"

using namespace hl;
using T = InputEvent::Type;

TEST(Input, EdgesLastOneFrameAndHeldSpansTheDrag) {
  Input::Reset();
  struct Frame {
    std::vector<InputEvent> events;
    bool down, held, up;
  };
  // Down and up last only for the frame of their event, while held stays true from the press
  // through frames without events until the release.
  const std::vector<Frame> frames = {
      {{{T::PointerDown, {10, 20}}}, true, true, false},
      {{{T::PointerMove, {30, 20}}}, false, true, false},
      {{}, false, true, false},
      {{{T::PointerUp, {40, 25}}}, false, false, true},
      {{}, false, false, false},
      // A tap inside one frame shows both edges and is not left held.
      {{{T::PointerDown, {5, 5}}, {T::PointerUp, {5, 5}}}, true, false, true},
      // A release with nothing held is no release.
      {{{T::PointerUp, {1, 1}}}, false, false, false},
  };
  for (size_t i = 0; i < frames.size(); ++i) {
    Input::BeginFrame();
    for (auto& e : frames[i].events) Input::Apply(e);
    EXPECT_EQ(Input::GetPointerDown(), frames[i].down) << "frame " << i;
    EXPECT_EQ(Input::GetPointer(), frames[i].held) << "frame " << i;
    EXPECT_EQ(Input::GetPointerUp(), frames[i].up) << "frame " << i;
    // back() needs a non-empty list. The position follows the last event of the frame, a release
    // included.
    if (!frames[i].events.empty()) {
      EXPECT_EQ(Input::GetPointerPosition(), frames[i].events.back().position);
    }
  }
  // The secondary button holds across frames and is never a primary press.
  Input::BeginFrame();
  Input::Apply({T::SecondaryDown, {7, 9}});
  EXPECT_TRUE(Input::GetSecondaryPointer());
  EXPECT_FALSE(Input::GetPointerDown() || Input::GetPointer());
  EXPECT_EQ(Input::GetPointerPosition(), (Vec2{7, 9}));
  Input::BeginFrame();
  Input::Apply({T::PointerMove, {8, 9}});
  EXPECT_TRUE(Input::GetSecondaryPointer());
  Input::Apply({T::SecondaryUp, {8, 10}});
  EXPECT_FALSE(Input::GetSecondaryPointer());
  EXPECT_FALSE(Input::GetPointerUp());
  Input::BeginFrame();
  Input::Apply({T::Key, {}, 'n'});
  // Scrolls within one frame add up, here 1 + 2 = 3, and the next BeginFrame clears the sum
  // together with the key presses.
  Input::Apply({T::Scroll, {0, 1}});
  Input::Apply({T::Scroll, {0, 2}});
  EXPECT_TRUE(Input::GetKeyDown('n'));
  EXPECT_FALSE(Input::GetKeyDown(KeyEscape));
  EXPECT_EQ(Input::GetScroll(), (Vec2{0, 3}));
  Input::BeginFrame();
  EXPECT_FALSE(Input::GetKeyDown('n'));
  EXPECT_EQ(Input::GetScroll(), Vec2{});
}

TEST(Input, KeyNamesReadBack) {
  for (int key : {int(KeyEscape), int(KeyReturn), int(KeySpace), int(KeyTab), int(KeyBackspace), int(KeyLeft),
                  int(KeyRight), int(KeyUp), int(KeyDown), int('n'), int('7'), int('/')}) {
    // Starts as KeyNone, so a parse that returned true without setting the key would fail the
    // comparison below.
    int back = KeyNone;
    ASSERT_TRUE(Input::ParseKey(Input::KeyName(key), back)) << key;
    EXPECT_EQ(back, key);
  }
  int key;
  EXPECT_FALSE(Input::ParseKey("N", key));  // printable keys are lower case
  EXPECT_FALSE(Input::ParseKey("enter", key));
  EXPECT_FALSE(Input::ParseKey("", key));
  EXPECT_EQ(Input::KeyName('#'), "");  // a script comment
}

TEST(Script, ReadsEveryCommand) {
  std::string error;
  // The text mixes in a CRLF ending, a blank line, extra spaces and a trailing comment, none of
  // which may disturb the parsing.
  auto s = Script::Parse(
      "# a comment\r\n"
      "seed 42\n"
      "dt 0.02\n"
      "\n"
      "0.5 down 540 960\n"
      "  f40   move 100.25 -3\n"
      "f41 dt 0.01\n"
      "1 up 0 0\n"
      "1 key escape\n"
      "1 key / # a slash\n"
      "1.5 scroll 0 -2\n"
      "1.5 down2 10 20\n"
      "1.5 up2 11 21\n"
      "2 end\n",
      error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->GetSeed(), 42u);
  EXPECT_EQ(s->GetStep(), 0.02f);
  const auto& c = s->GetCommands();
  // The seed, the dt and the step change at f41 are kept apart from the commands, which leaves
  // nine of the lines.
  ASSERT_EQ(c.size(), 9u);
  EXPECT_EQ(c[0].time, 0.5);
  EXPECT_EQ(c[0].event, (InputEvent{T::PointerDown, {540, 960}}));
  // A time of -1 marks a command stamped by frame instead of by seconds; its stamp is then in
  // frame.
  EXPECT_EQ(c[1].time, -1);
  EXPECT_EQ(c[1].frame, 40u);
  EXPECT_EQ(c[1].event, (InputEvent{T::PointerMove, {100.25f, -3}}));
  EXPECT_EQ(c[2].event.type, T::PointerUp);
  EXPECT_EQ(c[3].event, (InputEvent{T::Key, {}, KeyEscape}));
  EXPECT_EQ(c[4].event.key, '/');
  EXPECT_EQ(c[5].event, (InputEvent{T::Scroll, {0, -2}}));
  EXPECT_EQ(c[6].event, (InputEvent{T::SecondaryDown, {10, 20}}));
  EXPECT_EQ(c[7].event, (InputEvent{T::SecondaryUp, {11, 21}}));
  EXPECT_TRUE(c[8].end);
  // The change at f41 holds from frame 41 onwards, with no end. Frame 40 still gives 0.02, which
  // is both the script's dt and the value passed in.
  EXPECT_EQ(s->StepAt(40, 0.02f), 0.02f);
  EXPECT_EQ(s->StepAt(41, 0.02f), 0.01f);
  EXPECT_EQ(s->StepAt(1000, 0.02f), 0.01f);
}

TEST(Script, TheReadmeExampleIsAScript) {
  std::ifstream in(HUELOOP_SOURCE_DIR "/README.md");
  std::stringstream readme;
  readme << in.rdbuf();
  const std::string text = readme.str();
  size_t section = text.find("### Script and replay files");
  ASSERT_NE(section, std::string::npos);
  // The 4 skips three backticks and the newline, so the text starts at the first script line and
  // ends before the closing fence.
  size_t start = text.find("```\n", section) + 4;
  size_t end = text.find("```", start);
  std::string error;
  auto s = Script::Parse(text.substr(start, end - start), error);
  ASSERT_TRUE(s) << error;
  EXPECT_EQ(s->GetSeed(), 42u);
  EXPECT_EQ(s->GetCommands().size(), 7u);
}

TEST(Script, NamesTheLineThatIsWrong) {
  const struct {
    const char* text;
    const char* error;
  } cases[] = {
      {"0 down 1", "line 1: down takes two numbers"},
      {"\n\n0 down 1 2 3", "line 3: down takes two numbers"},
      {"0 down x 2", "line 1: down takes two numbers"},
      {"0 down nan 2", "line 1: down takes two numbers"},
      {"0 drag 1 2", "line 1: unknown command \"drag\""},
      {"jump 1 2", "line 1: unknown command \"jump\""},
      {"f9 kill now", "line 1: kill takes nothing"},
      {"-1 up 1 2", "line 1: unknown command \"-1\""},
      {"f0 up 1 2", "line 1: frame stamp must be f1, f2, ..."},
      {"fx up 1 2", "line 1: frame stamp must be f1, f2, ..."},
      {"1.5", "line 1: a stamp needs a command after it"},
      {"0 key shout", "line 1: key takes one key"},
      {"0 key #", "line 1: key takes one key"},
      {"0 end now", "line 1: end takes nothing"},
      {"seed -3", "line 1: seed must be a whole number"},
      {"seed 1 2", "line 1: seed takes one number"},
      {"dt 0", "line 1: dt must be a number of seconds from 0.0001 to 1"},
      {"1.0 dt 0.1", "line 1: a step change needs a frame stamp"},
      {"f5 dt 0.1\nf5 dt 0.2", "line 2: step changes must go forward in frames"},
  };
  for (const auto& c : cases) {
    std::string error;
    EXPECT_FALSE(Script::Parse(c.text, error)) << c.text;
    // rfind from position 0 is a prefix test, so a message may go on after the text listed here.
    EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.text << " gave " << error;
  }
}

TEST(Script, PlaysEachCommandOnceWhenItsStampIsReached) {
  std::string error;
  // The last command has the same stamp as end but stands after it, so it must not be played.
  auto s = Script::Parse("0 down 1080 1920\n0.5 move 540 960\nf31 up 0 0\nf31 key a\n1 end\n1 key b\n", error);
  ASSERT_TRUE(s) << error;
  const float dt = 1.0f / 60.0f;
  const Vec2 screen{540, 960};  // half the script's screen
  double time = 0;
  std::vector<std::pair<uint64_t, InputEvent>> seen;
  // Frames count from 1, which leaves 0 free to mean that the script is still running.
  uint64_t endedAt = 0;
  for (uint64_t frame = 1; frame <= 120 && !endedAt; ++frame) {
    // As a float, 1/60 is slightly above the exact value, so the sum passes 0.5 at step 30 and 1
    // at step 60 instead of falling just short.
    time += dt;
    std::vector<InputEvent> out;
    if (!s->Feed(frame, time, screen, out)) endedAt = frame;
    for (auto& e : out) seen.emplace_back(frame, e);
  }
  const std::vector<std::pair<uint64_t, InputEvent>> expected = {
      {1, {T::PointerDown, {540, 960}}},
      {30, {T::PointerMove, {270, 480}}},  // 30 steps of 1/60 s reach 0.5 s
      {31, {T::PointerUp, {0, 0}}},
      {31, {T::Key, {}, 'a'}},
  };
  EXPECT_EQ(seen, expected);
  EXPECT_EQ(endedAt, 60u);
  EXPECT_TRUE(s->Done());
}

TEST(Backend, LetterboxIsTheLargestCentredPortrait) {
  // For 400 x 300 the height is the limit: 300 * 9 / 16 = 168.75 is cut to 168, and (400 - 168) /
  // 2 = 116 centres it. A 1 x 1 window still gets a view one pixel wide, although 9/16 of 1 would
  // cut to 0.
  const struct {
    int w, h;
    Rect view;
  } cases[] = {
      {540, 960, {0, 0, 540, 960}},
      {1080, 960, {270, 0, 540, 960}},
      {540, 1200, {0, 120, 540, 960}},
      {400, 300, {116, 0, 168, 300}},
      {1, 1, {0, 0, 1, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(FitPortrait(c.w, c.h), c.view) << c.w << "x" << c.h;
}

// A real window on SDL's display-less video driver, fed synthetic OS events.
class WindowInput : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    // Has to come before the backend is created, because SDL reads the variable when its video
    // starts. The 1 replaces a value already set.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    Input::Reset();
    std::string error;
    // 400 x 300: the 9:16 view is 168 x 300 at x = 116.
    backend_ = Backend::Create({.headless = false, .width = 400, .height = 300}, error);
    ASSERT_TRUE(backend_) << error;
    ASSERT_EQ(backend_->GetViewSize(), (Vec2{168, 300}));
  }
  // Takes window pixels with y down. SDL_Event is a union, so the type decides whether the motion
  // or the button fields are filled.
  void Mouse(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
      e.motion.x = x;
      e.motion.y = y;
    } else {
      e.button.button = button;
      e.button.x = x;
      e.button.y = y;
    }
    SDL_PushEvent(&e);
  }
  // Takes window pixels too and divides by the 400 x 300 window, since SDL reports touches from 0
  // to 1.
  void Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x / 400.0f;
    e.tfinger.y = y / 300.0f;
    SDL_PushEvent(&e);
  }
  // Finger positions come normalised to the window, so they are compared to a hair.
  void ExpectPoll(const std::vector<InputEvent>& expected, const std::string& what = {}) {
    std::vector<InputEvent> out;
    EXPECT_TRUE(backend_->PollEvents(out));
    // Returns from the helper on a wrong count, before the loop could index past the end of
    // expected.
    ASSERT_EQ(out.size(), expected.size()) << what;
    for (size_t i = 0; i < out.size(); ++i) {
      EXPECT_EQ(out[i].type, expected[i].type) << what << " event " << i;
      EXPECT_EQ(out[i].key, expected[i].key) << what << " event " << i;
      EXPECT_NEAR(out[i].position.x, expected[i].position.x, 1e-3) << what << " event " << i;
      EXPECT_NEAR(out[i].position.y, expected[i].position.y, 1e-3) << what << " event " << i;
    }
  }
  std::unique_ptr<Backend> backend_;
};

TEST_F(WindowInput, MouseMapsIntoTheViewWithYUp) {
  Mouse(SDL_MOUSEMOTION, 200, 100);  // hover: a finger has none
  Mouse(SDL_MOUSEBUTTONDOWN, 116, 300);
  Mouse(SDL_MOUSEMOTION, 200, 0);
  Mouse(SDL_MOUSEBUTTONUP, 284, 150);
  // A view position is x - 116 and 300 - y: (116, 300) becomes (0, 0), and (200, 0) becomes (84,
  // 300).
  ExpectPoll({{T::PointerDown, {0, 0}}, {T::PointerMove, {84, 300}}, {T::PointerUp, {168, 150}}});
}

TEST_F(WindowInput, TheRightButtonIsTheSecondaryPointerAndDragsToo) {
  Mouse(SDL_MOUSEBUTTONDOWN, 116, 300, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, 200, 0);
  Mouse(SDL_MOUSEBUTTONUP, 284, 150, SDL_BUTTON_RIGHT);
  Mouse(SDL_MOUSEMOTION, 200, 100);  // no button held: no hover
  // No button-up follows this press, so the focus loss has to supply the release, at the last
  // known position.
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 150, SDL_BUTTON_RIGHT);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;  // must not leave it stuck down
  SDL_PushEvent(&focus);
  ExpectPoll({{T::SecondaryDown, {0, 0}}, {T::PointerMove, {84, 300}}, {T::SecondaryUp, {168, 150}},
              {T::SecondaryDown, {84, 150}}, {T::SecondaryUp, {84, 150}}});
}

TEST_F(WindowInput, KeysMapToTheGamesNames) {
  // The back key gives the same key as escape, and keypad 7 the same as 7. F1 has no counterpart
  // and is dropped.
  for (SDL_Keycode k : {SDLK_ESCAPE, SDLK_AC_BACK, SDLK_KP_7, SDLK_q, SDLK_LEFT, SDLK_F1}) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = k;
    SDL_PushEvent(&e);
  }
  SDL_Event repeat{};
  repeat.type = SDL_KEYDOWN;
  repeat.key.keysym.sym = SDLK_q;
  // A repeat from a key held down is no new press, so q appears only once in the result.
  repeat.key.repeat = 1;
  SDL_PushEvent(&repeat);
  ExpectPoll({{T::Key, {}, KeyEscape}, {T::Key, {}, KeyEscape}, {T::Key, {}, '7'}, {T::Key, {}, 'q'},
              {T::Key, {}, KeyLeft}});
}

TEST_F(WindowInput, SecondFingerTakesOverOnlyWithMultiTouch) {
  // Both passes use the same backend, so each must lift both fingers before it ends.
  for (bool multi : {false, true}) {
    Input::SetMultiTouchEnabled(multi);
    Finger(SDL_FINGERDOWN, 1, 116, 300);
    Finger(SDL_FINGERDOWN, 2, 200, 150);
    Finger(SDL_FINGERMOTION, 2, 200, 100);  // not the pointer: unseen
    Finger(SDL_FINGERUP, 1, 120, 300);
    Finger(SDL_FINGERUP, 2, 200, 100);
    std::vector<InputEvent> expected = {{T::PointerDown, {0, 0}}, {T::PointerUp, {4, 0}}};
    // Once finger 1 has lifted, finger 2 becomes the pointer with a press of its own. That press
    // is at the place it has moved to, (200 - 116, 300 - 100) = (84, 200), not where it first
    // touched.
    if (multi) expected.insert(expected.end(), {{T::PointerDown, {84, 200}}, {T::PointerUp, {84, 200}}});
    ExpectPoll(expected, multi ? "multi-touch on" : "multi-touch off");
  }
}

TEST_F(WindowInput, LosingFocusReleasesThePointerAndClosingEndsTheRun) {
  Mouse(SDL_MOUSEBUTTONDOWN, 200, 150);
  SDL_Event focus{};
  focus.type = SDL_WINDOWEVENT;
  focus.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focus);
  Mouse(SDL_MOUSEBUTTONUP, 200, 150);  // already released
  ExpectPoll({{T::PointerDown, {84, 150}}, {T::PointerUp, {84, 150}}});
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
  std::vector<InputEvent> out;
  // Called directly because ExpectPoll demands true, while closing the window makes PollEvents
  // return false.
  EXPECT_FALSE(backend_->PollEvents(out));
}
