// Every screen at the two phone sizes, and on a phone with a notch and a
// home bar: its buttons lie inside the safe area, apart from each other, and
// large enough for a thumb; its texts fit their boxes and stand out from
// what they are drawn on.
// With HUELOOP_SHOTS set, each screen is also written there as a PNG.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/Font.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"
#include "ScreensFixture.h"
#include "TextContrast.h"
#include "ui/BoostFactoryUI.h"
#include "tutorial/LessonFocus.h"
#include "ui/LoseView.h"

namespace hl::test {
namespace {

struct Size {
  int w, h;
  float notch = 0;
};

class ScreenLayout : public ScreensFixture, public ::testing::WithParamInterface<Size> {
 protected:
  void SetUp() override {
    const Size& p = GetParam();
    Build(p.w, p.h, p.notch);
  }

  std::string Name(const std::string& screen) const {
    const Size& p = GetParam();
    return screen + "_" + std::to_string(p.w) + "x" + std::to_string(p.h) + (p.notch > 0 ? "_notch" : "");
  }

  // Buttons and texts that are on the screen now, checked as a player sees
  // them; the texts of front, the view on top, also for their contrast.
  void CheckLayout(const std::string& screen, Node& front) {
    std::vector<std::pair<std::string, Rect>> buttons;
    // About 7 mm on a phone: a share of the height of a 9:16 screen as wide.
    const float thumb = 0.06f * std::min(float(Screen::Height()), float(Screen::Width()) * 16 / 9);
    scene.Root().Visit([&](Node& n) {
      if (!n.IsActiveInHierarchy()) return;
      if (n.GetComponent<ui::Button>() && n.GetName() != "TaskView") {
        const Rect r = ui::RectTransform::Of(n).GetScreenRect(), safe = Screen::SafeArea();
        EXPECT_GE(r.x, safe.x - 0.5f) << screen << ": " << n.GetName() << " leaves the safe area";
        EXPECT_GE(r.y, safe.y - 0.5f) << screen << ": " << n.GetName() << " leaves the safe area";
        EXPECT_LE(r.x + r.w, safe.x + safe.w + 0.5f) << screen << ": " << n.GetName() << " leaves the safe area";
        EXPECT_LE(r.y + r.h, safe.y + safe.h + 0.5f) << screen << ": " << n.GetName() << " leaves the safe area";
        EXPECT_GE(std::min(r.w, r.h), thumb) << screen << ": " << n.GetName() << " is too small to tap";
        for (const auto& [other, o] : buttons)
          EXPECT_FALSE(r.x < o.x + o.w && o.x < r.x + r.w && r.y < o.y + o.h && o.y < r.y + r.h)
              << screen << ": " << n.GetName() << " overlaps " << other;
        buttons.emplace_back(n.GetName(), r);
      }
      if (auto* t = n.GetComponent<ui::Text>(); t && !t->GetText().empty() && !t->GetWrap()) {
        const Vec2 box = ui::RectTransform::Of(n).GetSize();
        const Vec2 ink = t->GetPreferredSize();
        EXPECT_LE(ink.x, box.x + 1) << screen << ": \"" << t->GetText() << "\" is wider than its box";
        EXPECT_GE(t->GetFontSize() * ui::RectTransform::Of(n).GetNode().GetLossyScale().y, 16)
            << screen << ": \"" << t->GetText() << "\" is too small to read";
      }
    });
    EXPECT_FALSE(buttons.empty()) << screen << ": nothing to tap";
    const TexturePtr frame = Shot(Name(screen));
    ASSERT_TRUE(frame) << screen << ": no frame drawn";
    ExpectReadable(front, *frame, screen);
  }

  // The picture starts under everything of the play row and the board
  // area ends over everything of the boost row, badges included; each area
  // keeps a fair share of the screen, and a first level's cells are big
  // enough for a thumb.
  // The lowest or highest screen edge of what root shows.
  static float Extent(Node& root, bool lowest) {
    float edge = lowest ? 1e9f : -1e9f;
    root.Visit([&](Node& n) {
      if (!n.IsActiveInHierarchy() || !n.GetComponent<ui::Graphic>()) return;
      const Rect r = ui::RectTransform::Of(n).GetScreenRect();
      edge = lowest ? std::min(edge, r.y) : std::max(edge, r.y + r.h);
    });
    return edge;
  }

  void CheckPlayAreas() {
    const auto extent = &ScreenLayout::Extent;
    float playRow = 1e9f;
    for (Node* n : {&Level().GetMoveInfoPanel().GetNode(), &Goals().GetNode(), Level().GetPointsText().GetNode().GetParent()})
      playRow = std::min(playRow, extent(*n, true));
    const float boosts = extent(Level().GetBoostFactoryUI().GetNode(), false);
    // At its tallest, and lifted as in a level with a tutorial.
    const Vec3 c = scaler->GetPictureCenter();
    const float top = c.y + PaintComponent::kTutorialLift + PaintComponent::kPictureFit * scaler->GetPictureH() / 2;
    const float pictureTop = camera->WorldToScreenPoint({c.x, top, 0}).y;
    const Vec3 b = scaler->GetBoardCenter();
    const float boardBottom = camera->WorldToScreenPoint({b.x, b.y - scaler->GetBoardH() / 2, 0}).y;
    EXPECT_LE(pictureTop, playRow) << "the picture reaches under the play row";
    EXPECT_GE(boardBottom, boosts) << "the board reaches under the boost buttons";
    const float h = float(Screen::Height());
    EXPECT_GT(scaler->GetPictureH() / camera->UnitsPerPixel(), 0.28f * h) << "a small picture";
    EXPECT_GT(scaler->GetBoardH() / camera->UnitsPerPixel(), 0.32f * h) << "a small board";
    EXPECT_GE(board->GetOffset() * 2 / camera->UnitsPerPixel(), 0.06f * h) << "cells too small to touch";
  }

  // A lesson's caption stands among the board's rows: it covers no cell the
  // lesson lights, nor the lifted picture at its tallest, nor the boost row.
  // Outside a lesson it covers no cell of the board nor, while the play row
  // is hidden, the lifted picture; shown, the row stays clear.
  void CheckTopCaption() {
    const Rect card = ui::RectTransform::Of(*Level().GetTopTutorText().GetNode().GetParent()).GetScreenRect();
    if (const LessonFocus& lesson = LessonFocus::Of(*board); lesson.IsShown()) {
      const Vec3 c = scaler->GetPictureCenter();
      const float low = c.y + PaintComponent::kTutorialLift - PaintComponent::kPictureFit * scaler->GetPictureH() / 2;
      EXPECT_LE(card.y + card.h, camera->WorldToScreenPoint({c.x, low, 0}).y + 0.5f) << "the caption covers the picture";
      EXPECT_GE(card.y, Extent(Level().GetBoostFactoryUI().GetNode(), false) - 0.5f) << "the caption covers the boost row";
      for (int y = 0; y < board->GetBoardHeight(); ++y)
        for (int x = 0; x < board->GetBoardWidth(); ++x) {
          if (lesson.IsDimmed({x, y})) continue;
          const Vec3 p = board->GetCellsPositonsMap()(y, x);
          const float lo = camera->WorldToScreenPoint({p.x, p.y - board->GetOffset(), 0}).y;
          const float hi = camera->WorldToScreenPoint({p.x, p.y + board->GetOffset(), 0}).y;
          EXPECT_FALSE(card.y < hi && lo < card.y + card.h) << "the caption covers the lesson's cell " << x << "," << y;
        }
      return;
    }
    const Vec3 topRow = board->GetCellsPositonsMap()(board->GetBoardHeight() - 1, 0);
    const float cellsTop = camera->WorldToScreenPoint({topRow.x, topRow.y + board->GetOffset(), 0}).y;
    EXPECT_GE(card.y, cellsTop) << "the caption covers the board's top row";
    if (Goals().GetNode().IsActiveSelf()) {
      const Rect goals = ui::RectTransform::Of(Goals().GetNode()).GetScreenRect();
      EXPECT_LE(card.y + card.h, goals.y) << "the caption covers the goals";
    } else {
      const Vec3 c = scaler->GetPictureCenter();
      const float top = c.y + PaintComponent::kTutorialLift + PaintComponent::kPictureFit * scaler->GetPictureH() / 2;
      EXPECT_GE(card.y, camera->WorldToScreenPoint({c.x, top, 0}).y) << "the caption covers the picture";
    }
  }
};

TEST_P(ScreenLayout, EveryScreenOfALevelsLife) {
  ASSERT_FALSE(Font::Path().empty()) << "no font on this machine";
  const HeadLevelDataPPtr group = Group(0);
  const LevelDataPPtr level = group->GetLevelDataPs().front();
  StartLevel(*group, level);
  Frames(2);
  CheckLayout("intro", Intro().GetNode());

  Tap(Intro().GetContinueButton());
  Seconds(1.5f);
  ASSERT_FALSE(Intro().IsOpen());
  Level().ChangeColorInfo(level->GetColorModel().front().Color, 0);
  Level().ChangeMOveInfo(4);
  Level().SetActiveSkipButton(true);
  Seconds(0.6f);
  CheckLayout("level", Level().GetNode());
  CheckPlayAreas();

  Level().SetTopTutor("Join three dots of one colour");
  Level().SetBotTutor("Lift your finger to let them fly");
  Level().SetActiveUIElemrnts(false);
  Frames(1);
  CheckLayout("tutorial", Level().GetNode());
  CheckTopCaption();
  Level().SetActiveUIElemrnts(true);
  Frames(1);
  CheckTopCaption();

  Win().SetPoints(1400);
  Win().SetStarsCount(2);
  gui->OpenWinView();
  Seconds(2.5f);
  CheckLayout("win", Win().GetNode());

  for (LoseType why : {LoseType::LimitMoves, LoseType::NoMoves}) {
    gui->OpenLoseView(why);
    Frames(2);
    CheckLayout(why == LoseType::LimitMoves ? "lose_limit" : "lose_nomoves", gui->GetLoseView().GetNode());
  }

  gui->OpenLoadingView();
  Seconds(0.4f);
  EXPECT_TRUE(Shot(Name("loading")));
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, ScreenLayout, ::testing::Values(Size{1080, 1920}, Size{540, 960}, Size{1080, 1920, 120}, Size{1080, 2340}),
                         [](const auto& info) {
                           const Size& p = info.param;
                           return std::to_string(p.w) + "x" + std::to_string(p.h) + (p.notch > 0 ? "notch" : "");
                         });

}  // namespace
}  // namespace hl::test
