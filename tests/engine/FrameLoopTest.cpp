/*
 * Drives whole frames on a headless backend and checks the order of steps within a frame, when a
 * run ends and which pixels a screen read returns. The fixture builds a 90 x 160 backend and a
 * loop over a scene; the tests then hang callbacks on input sources, phases and the draw hook, and
 * let Step or Run call them. What happened is read back from a log, from Time and from captured
 * textures.
 */
#include <gtest/gtest.h>

#include "../EngineTest.h"

#include <SDL.h>

#include "engine/Backend.h"
#include "engine/Engine.h"
#include "engine/FrameLoop.h"
#include "engine/Input.h"
#include "engine/Scene.h"
#include "engine/Screen.h"
#include "engine/ScreenCapture.h"
#include "engine/Time.h"

using namespace hl;

namespace {

// Logs whether the press was already visible during the update, which shows that input is applied
// before components run.
struct Probe : Component {
  std::vector<std::string>* log;
  explicit Probe(std::vector<std::string>* l) : log(l) {}
  bool WantsUpdate() const override { return true; }
  void Update() override { log->push_back(Input::GetPointerDown() ? "update+down" : "update"); }
};

class FrameLoopTest : public hl::test::EngineTest {
 protected:
  void SetUp() override {
    std::string error;
    backend_ = Backend::Create({.headless = true, .width = 90, .height = 160}, error);
    ASSERT_TRUE(backend_) << error;
    loop_ = std::make_unique<FrameLoop>(*backend_, scene_);
  }
  Scene scene_;
  std::unique_ptr<Backend> backend_;
  // Declared after the scene and the backend it is built on, so it is destroyed before them.
  std::unique_ptr<FrameLoop> loop_;
  std::vector<std::string> log_;
};

}  // namespace

TEST_F(FrameLoopTest, RunsEachStepOfAFrameInOrder) {
  scene_.Root().AddComponent<Probe>(&log_);
  Node& doomed = scene_.Root().CreateChild("doomed");
  NodeRef doomedRef = doomed.Ref();
  loop_->AddInputSource([&](std::vector<InputEvent>& out) {
    log_.push_back("input");
    if (Time::FrameCount() == 1) out.push_back({InputEvent::Type::PointerDown, {10, 10}});
    return true;
  });
  TexturePtr shot;
  loop_->On(FramePhase::Update, [&] {
    log_.push_back("routines");
    if (Time::FrameCount() == 1) {
      // Both requests are made in mid-frame. The node must still be there at the end of the frame
      // and gone once Step returns, while the capture must arrive before the end-of-frame
      // callbacks.
      doomed.Destroy();
      ScreenCapture::Request(0, 0, 10, 10, [&](TexturePtr t) { shot = std::move(t); });
    }
  });
  loop_->On(FramePhase::Tweens, [&] { log_.push_back("tweens"); });
  loop_->SetDrawHook([&](SDL_Renderer*, int, int) { log_.push_back("draw"); });
  loop_->On(FramePhase::EndOfFrame, [&] {
    log_.push_back(std::string("end") + (shot ? "+shot" : "") + (doomedRef ? "+doomed" : ""));
  });

  EXPECT_TRUE(loop_->Step(0.5f));
  EXPECT_FALSE(doomedRef);
  EXPECT_EQ(Time::FrameCount(), 1u);
  EXPECT_EQ(Time::DeltaTime(), 0.5f);
  // Headless draws only on request.
  EXPECT_TRUE(loop_->Step(0.5f));
  // shot is not cleared between frames, so the second end still says +shot.
  EXPECT_EQ(log_, (std::vector<std::string>{"input", "update+down", "routines", "tweens", "draw", "end+shot+doomed",
                                           "input", "update", "routines", "tweens", "end+shot"}));
}

TEST_F(FrameLoopTest, RunStopsAtTheFrameCountOrWhenASourceEnds) {
  std::vector<float> steps;
  loop_->On(FramePhase::Update, [&] { steps.push_back(Time::DeltaTime()); });
  // The callback gets the frame number counted from 1, so the steps are 1, 2 and 3 times 0.25.
  loop_->Run({.frames = 3, .step = [](uint64_t frame) { return frame * 0.25f; }});
  EXPECT_EQ(steps, (std::vector<float>{0.25f, 0.5f, 0.75f}));
  EXPECT_EQ(loop_->GetLastFrame(), nullptr);

  // The count goes on from the 3 frames above. The source returns false in frame 5, and that frame
  // still counts.
  loop_->AddInputSource([](std::vector<InputEvent>&) { return Time::FrameCount() < 5; });
  loop_->Run({.step = [](uint64_t) { return 0.1f; }, .captureLastFrame = true});
  EXPECT_EQ(Time::FrameCount(), 5u);
  EXPECT_NE(loop_->GetLastFrame(), nullptr);
}

// Screen reads count rows from the bottom, the texture from the top.
TEST_F(FrameLoopTest, ScreenReadsGetTheDrawnPixels) {
  loop_->SetDrawHook([](SDL_Renderer* r, int w, int h) {
    EXPECT_EQ(w, 90);
    EXPECT_EQ(h, 160);
    SDL_SetRenderDrawColor(r, 0, 0, 255, 255);
    SDL_RenderClear(r);
    SDL_Rect top{0, 0, w, 10};
    SDL_SetRenderDrawColor(r, 255, 0, 0, 255);
    SDL_RenderFillRect(r, &top);
  });
  TexturePtr top;
  // Asks for rows 150 to 169 from the bottom. Only 150 to 159 exist, which are texture rows 9 to
  // 0, the red band.
  loop_->On(FramePhase::Update, [&] { ScreenCapture::Request(0, 150, 90, 20, [&](TexturePtr t) { top = t; }); });
  loop_->Run({.frames = 2, .step = [](uint64_t) { return 0.1f; }, .captureLastFrame = true});
  const TexturePtr& frame = loop_->GetLastFrame();
  ASSERT_TRUE(frame);
  ASSERT_EQ(frame->Width(), 90);
  ASSERT_EQ(frame->Height(), 160);
  EXPECT_EQ(frame->GetPixel(45, 5), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(frame->GetPixel(45, 150), (Rgba8{0, 0, 255, 255}));
  ASSERT_TRUE(top);  // cut to the screen: the top 10 rows
  ASSERT_EQ(top->Height(), 10);
  EXPECT_EQ(top->GetPixel(0, 0), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(top->GetPixel(89, 9), (Rgba8{255, 0, 0, 255}));
  EXPECT_EQ(Screen::Width(), 90);
  EXPECT_EQ(Screen::Height(), 160);
}
