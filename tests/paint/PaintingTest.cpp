// Painting what arrives: growing stamps, fills, both modes, the end of the
// picture, the skip and the tear-down.
#include "PaintFixture.h"

using namespace hl;
using namespace hl::test;

namespace {

// These tests put a level on the board, release dots as a move would and run frames, then read
// pixels of the parts together with the board state and the flow's signals. A release takes a
// target and hands its points over for painting; the frames grow the stamps, a stamp that has
// finished growing is counted, and the fill and the end of the level come after that. The lengths
// passed to RunFor therefore depend on the growth times.
class Painting : public PaintFixture {
 protected:
  bool Painted(const PaintLevelData& r, Vec3 placed) { return !Near(PixelAt(r, placed), Color::White()); }
  const PaintLevelData& Red() const { return paint->GetPaintLevelDatas().at(0); }
};

// Texture coordinates of the part's top-right corner, far from every target.
constexpr float kFarU = 0.9f, kFarV = 0.1f;

}  // namespace

// Stamps start near 0, 0.17 and 0.33 s and finish near 1, 1.17 and 1.33 s; the steps below fall
// between these times. The second target is left unreleased, which keeps the part from being
// filled and its bare pixels readable.
TEST_F(Painting, ADotsPointsStartASixthApartAndGrowForASecond) {
  LevelSpec spec;
  // On pixel centres, so the first tiny stamps already show.
  spec.colors = {Entry(kRed, {{{-0.145f, 0.005f, 0}, {0.005f, 0.005f, 0}, {0.155f, 0.005f, 0}}, {{0, -0.15f, 0}}}, 0.06f)};
  Play(MakeLevel(spec));
  const std::vector<Vec3> points = Release(kRed);
  ASSERT_EQ(points.size(), 3u);

  const struct {
    float at;
    bool painted[3];
    int finished;
  } steps[] = {
      {0.12f, {true, false, false}, 0}, {0.30f, {true, true, false}, 0}, {0.45f, {true, true, true}, 0},
      {0.95f, {true, true, true}, 0},   {1.10f, {true, true, true}, 1},  {1.25f, {true, true, true}, 2},
      {1.45f, {true, true, true}, 3},
  };
  float now = 0;
  for (const auto& s : steps) {
    RunFor(s.at - now);
    now = s.at;
    for (int i = 0; i < 3; ++i) EXPECT_EQ(Painted(Red(), points[size_t(i)]), s.painted[i]) << "point " << i << " at " << now << " s";
    EXPECT_EQ(paint->GetFlyingCount(), s.finished) << "at " << now << " s";
  }
  // Grown to the target's radius, 6 pixels of the part, and no further.
  const float px = paint->PictureScaler / 100;
  EXPECT_TRUE(Painted(Red(), points[0] + Vec3{4.5f * px, 0, 0}));
  // 8 pixels lies outside this stamp's 6 and also short of the next point's stamp, which is
  // centred 15 pixels away and reaches back to 9.
  EXPECT_FALSE(Painted(Red(), points[0] + Vec3{8 * px, 0, 0}));
  EXPECT_TRUE(Near(PixelAt(Red(), points[1]), kRed)) << "full colour at the centre";
  EXPECT_TRUE(Near(PixelOf(Red(), kFarU, kFarV), Color::White())) << "the colour still has targets: no fill";
}

TEST_F(Painting, APartFillsOnlyAfterTheLastTargetOfItsColour) {
  // The fill needs both conditions: no target of the colour left, and a dot flagged as the last of
  // its release. The final release of the second case meets just the first of them, that of the
  // third case just the second.
  const struct {
    const char* name;
    std::vector<bool> releases;  // the last flag of each release
    bool filled;
  } cases[] = {
      {"last target, last dot", {true, true}, true},
      {"last target, not the last dot", {true, false}, false},
      {"targets left", {true}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    LevelSpec spec;
    spec.colors = {Entry(kRed, {{{-0.15f, -0.15f, 0}}, {{-0.1f, -0.15f, 0}}}, 0.03f)};
    Play(MakeLevel(spec));
    for (size_t i = 0; i < c.releases.size(); ++i) {
      if (i > 0) RunFor(1.2f);  // one move after the other
      Release(kRed, c.releases[i]);
    }
    // 0.9 s is short of the second a stamp grows and 1.2 s is past it, so the two checks stand on
    // either side of the fill.
    RunFor(0.9f);
    EXPECT_TRUE(Near(PixelOf(Red(), kFarU, kFarV), Color::White())) << "not before the last stamp has grown";
    RunFor(0.3f);
    EXPECT_EQ(Near(PixelOf(Red(), kFarU, kFarV), kRed), c.filled);
    board->ClearBoard();
  }
}

// What the renderer draws of a pro part is the dissolve composite: white
// where the guide is bare, the part in its colour where it is painted.
TEST_F(Painting, ProModeRevealsThePartInItsColourAsTheGuideSpreads) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, {{{0, 0, 0}}}, 0.05f)};
  spec.pro = true;
  Play(MakeLevel(spec));
  const PaintCanvas* canvas = Red().GetPaintCanvas();
  ASSERT_TRUE(canvas);
  EXPECT_EQ(canvas->GetProperty(), Shader::kDissolveGuide);
  Material& material = Red().paintObject->GetComponent<MeshRenderer>()->GetMaterial();
  // Reads by share of width and height because the composite need not have the guide's size, and
  // asks the material for its texture on each call since painting changes the guide in between.
  auto shown = [&](float u, float v) {
    const Texture& t = *material.GetDrawTexture();
    return t.GetPixel(int(u * float(t.Width() - 1)), int(v * float(t.Height() - 1)));
  };
  EXPECT_TRUE(Near(shown(0.5f, 0.5f), Color::White())) << "white before any dot";

  const std::vector<Vec3> points = Release(kRed);
  RunFor(0.5f);
  const Rgba8 guide = PixelAt(Red(), points[0]);
  // The guide's colour stays black and its alpha tells how far the part is revealed; comparing
  // with its own alpha leaves just the colour to this check.
  EXPECT_EQ(guide, (Rgba8{0, 0, 0, guide.a}));
  EXPECT_GT(guide.a, 200);
  Vec2 at;
  ASSERT_TRUE(canvas->WorldToPixel(points[0], at));
  const Texture& guideTexture = *canvas->GetTexture();
  EXPECT_TRUE(Near(shown(at.x / float(guideTexture.Width() - 1), at.y / float(guideTexture.Height() - 1)), kRed))
      << "the part's colour where the dot landed";
  EXPECT_TRUE(Near(shown(kFarU, kFarV), Color::White())) << "white where no dot has been";
  RunFor(0.8f);
  EXPECT_EQ(PixelOf(Red(), kFarU, kFarV), (Rgba8{0, 0, 0, 255})) << "the fill spreads the guide over the whole part";
  EXPECT_TRUE(Near(shown(kFarU, kFarV), kRed)) << "and the whole part shows its colour";
}

TEST_F(Painting, EarlierLevelsOfTheGroupShowFinishedAndLaterOnesWhite) {
  std::vector<LevelDataPPtr> levels;
  for (Color c : {kGreen, kBlue, kRed}) {
    LevelSpec spec;
    spec.colors = {Entry(c, 1)};
    levels.push_back(MakeLevel(spec));
  }
  Play(levels[1], levels, 1);
  const std::vector<NodeRef>& parts = paint->GetPicturesGO();
  ASSERT_EQ(parts.size(), 3u) << "this level's part, then one of each other level";
  // The entry's one target sits near a corner, about 15 pixels from the centre each way with a
  // radius of 5, so a green centre means the whole part is filled and not just stamped.
  auto centre = [](const NodeRef& part) { return part->GetComponent<PaintCanvas>()->GetTexture()->GetPixel(kSide / 2, kSide / 2); };
  EXPECT_TRUE(Near(centre(parts[0]), Color::White())) << "this level's part waits for its dots";
  EXPECT_TRUE(Near(centre(parts[1]), kGreen)) << "the level before, finished";
  EXPECT_TRUE(Near(centre(parts[2]), Color::White())) << "the level after";
  auto queue = [](const NodeRef& part) { return part->GetComponent<MeshRenderer>()->GetRenderQueue(); };
  EXPECT_GT(queue(parts[0]), queue(parts[1]));
  EXPECT_LT(queue(parts[0]), paint->GetLinear().GetRenderQueue()) << "under the line art";
}

// A pro picture shows the other levels as an ordinary one does.
TEST_F(Painting, APictureInProModeShowsEarlierLevelsFinishedAndLaterOnesWhite) {
  std::vector<LevelDataPPtr> levels;
  for (Color c : {kGreen, kBlue, kRed}) {
    LevelSpec spec;
    spec.colors = {Entry(c, 1)};
    spec.pro = true;
    levels.push_back(MakeLevel(spec));
  }
  Play(levels[1], levels, 1);
  const std::vector<NodeRef>& parts = paint->GetPicturesGO();
  ASSERT_EQ(parts.size(), 3u);
  auto shown = [](const NodeRef& part) {
    return part->GetComponent<MeshRenderer>()->GetMaterial().GetDrawTexture()->GetPixel(kSide / 2, kSide / 2);
  };
  EXPECT_TRUE(Near(shown(parts[0]), Color::White())) << "this level's part waits for its dots";
  EXPECT_TRUE(Near(shown(parts[1]), kGreen)) << "the level before, finished";
  EXPECT_TRUE(Near(shown(parts[2]), Color::White())) << "the level after";
}

TEST_F(Painting, TheLastPaintPointEndsTheLevelOnceOrTellsTheTutorial) {
  for (bool withoutWinView : {false, true}) {
    SCOPED_TRACE(withoutWinView ? "tutorial" : "win sequence");
    int told = 0;
    flow.wins = 0;
    LevelSpec spec;
    spec.colors = {Entry(kRed, {{{-0.1f, 0, 0}, {0.1f, 0, 0}}})};
    Play(MakeLevel(spec));
    // As a tutorial sets it, once its level has started.
    paint->SetCompleteWithoutWinView(withoutWinView);
    paint->OnCompleteAllPaint = [&] { ++told; };
    Release(kRed);
    RunFor(1.2f);
    EXPECT_EQ(board->GameState, Board::GameStates::Gameplay) << "the second point is still growing";
    RunFor(0.4f);
    EXPECT_EQ(told, withoutWinView ? 1 : 0);
    EXPECT_EQ(flow.wins, withoutWinView ? 0 : 1);
    if (!withoutWinView) {
      EXPECT_EQ(board->GameState, Board::GameStates::FinishLevel) << "the win count ended the level";
      EXPECT_FALSE(paint->GetLinear().IsEnabled());
      const Node& effects = *paint->GetNode().Find("WinEffects");
      EXPECT_TRUE(effects.IsActiveSelf());
      EXPECT_EQ(effects.GetChildCount(), 2u) << "confetti at both lower corners";
    } else {
      EXPECT_EQ(board->GameState, Board::GameStates::Gameplay);
    }
    // The extra second gives a repeated signal time to arrive; the sum also fails if both the win
    // and the callback come.
    RunFor(1);
    EXPECT_EQ(flow.wins + told, 1) << "signalled exactly once";
    board->ClearBoard();
  }
}

TEST_F(Painting, SkippingFillsWhatIsLeftAndTheDeveloperKeyWins) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, 2), Entry(kBlue, 1)};
  Play(MakeLevel(spec));
  const PaintLevelData& blue = paint->GetPaintLevelDatas().at(1);

  Input::FeedKey('n');
  // The key is fed before the frame because Frame starts the next input frame as its last step.
  Frame();
  EXPECT_EQ(board->GameState, Board::GameStates::PlayFinishAnimation);
  paint->ScreenSkiplevel();
  EXPECT_TRUE(Near(PixelOf(blue, 0.5f, 0.5f), Color::White())) << "no skip during the win sequence";
  // Longer than the 0.3 s in which the skip further down goes through, so a skip that had been
  // taken would show up here.
  RunFor(0.5f);
  EXPECT_EQ(flow.skips, 0);
  board->ClearBoard();
  flow.wins = 0;

  Play(MakeLevel(spec));
  Release(kRed);
  paint->ScreenSkiplevel();
  // No frame has run since the skip, so the fill is immediate. The record is looked up again
  // because blue refers to the first level's records.
  EXPECT_TRUE(Near(PixelOf(paint->GetPaintLevelDatas().at(1), 0.5f, 0.5f), kBlue));
  EXPECT_TRUE(Near(PixelOf(Red(), kFarU, kFarV), kRed)) << "red still had a target";
  RunFor(0.3f);
  EXPECT_EQ(flow.skips, 1);
  EXPECT_EQ(board->GameState, Board::GameStates::FinishLevel);
  EXPECT_EQ(flow.wins, 0);
}

TEST_F(Painting, ATornDownPictureStopsPaintingAndLateDotsPaintNothing) {
  LevelSpec spec;
  spec.colors = {Entry(kRed, 2)};
  Play(MakeLevel(spec));
  const std::vector<Vec3> points = Release(kRed);
  RunFor(0.3f);
  board->ClearBoard();
  paint->PaintPoints(points, kRed, true);  // a flight that ends after the tear-down
  Play(MakeLevel(spec));
  // 1.5 s is longer than a stamp needs to grow, so one left over from the old level would have
  // been counted and painted. The same spec places the picture alike, so points[0] marks the same
  // spot in the new level.
  RunFor(1.5f);
  EXPECT_EQ(paint->GetFlyingCount(), 0) << "nothing of the old level counts in the new one";
  EXPECT_FALSE(Painted(Red(), points[0]));
}

TEST_F(Painting, BrushVariantsFollowTheTextureShape) {
  const auto variants = PaintComponent::Settings::Defaults().brushVariables;
  auto variant = [&](int h, int w) -> TexturePtr {
    for (const BrushVariable& v : variants)
      if (v.H == h && v.W == w) return v.BrushTexture;
    return nullptr;
  };
  const struct {
    int w, h;
    // H goes with the texture's width and W with its height: 256 x 512 takes H 1 and W 2. The
    // scale is 512 over the longer side, so 1024 gives 0.5, and it is still set at 10 to 1, where
    // no variant fits.
    int variantH, variantW;  // 0: none fits
    float scale;
  } cases[] = {
      {256, 512, 1, 2, 1}, {512, 512, 1, 1, 1}, {1024, 512, 2, 1, 0.5f}, {300, 100, 3, 1, 512 / 300.0f}, {1000, 100, 0, 0, 0.512f},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    const Brushinfo info = paint->CalculateBrushInfo(Texture(c.w, c.h));
    EXPECT_FLOAT_EQ(info.Scale, c.scale);
    // Compares pointers, so the defaults must hand out the very textures the component uses.
    EXPECT_EQ(info.BrushTexture, c.variantH ? variant(c.variantH, c.variantW) : nullptr);
    // Guards against a lookup that finds nothing: null would equal null above.
    EXPECT_EQ(bool(info.BrushTexture), c.variantH != 0);
  }
}
