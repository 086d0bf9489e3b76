// The gallery at every phone size: the map's rows fit the width, the play
// button has its own place below the map, and the corner pictures stay
// behind the map and out of the top right corner; its texts read well.
// With HUELOOP_SHOT_DIR set, each size is also written there as a PNG.
#include "MapFixture.h"
#include "TextContrast.h"

#include "engine/ui/Graphic.h"
#include "engine/ui/Text.h"

namespace hl::test {
namespace {

struct Size {
  int w, h;
  float notch = 0;
};

class GalleryLayout : public MapTest, public ::testing::WithParamInterface<Size> {};

// Where the first node of that name comes in drawing order, and the node.
std::pair<int, Node*> Drawn(Node& root, const std::string& name) {
  int i = 0;
  std::pair<int, Node*> found{-1, nullptr};
  root.Visit([&](Node& n) {
    if (!found.second && n.GetName() == name) found = {i, &n};
    ++i;
  });
  return found;
}

TEST_P(GalleryLayout, RowsFitAndThePlayButtonStaysClearOfTheMap) {
  const Size p = GetParam();
  EightGroups();
  StoredProgress(3, 1, 14);
  Launch({float(p.w), float(p.h)}, p.notch);
  JourneyDone();
  const float w = float(Screen::Width());
  const Rect safe = Screen::SafeArea();
  Node& playNode = Gallery().GetPlayButton().GetNode();
  const Rect play = ui::RectTransform::Of(playNode).GetScreenRect();
  EXPECT_GE(play.y, safe.y - 0.5f) << "the play button sits in the safe area";
  EXPECT_GE(std::min(play.w, play.h), 0.06f * float(Screen::Height())) << "a play button too small for a thumb";
  const ui::Text& label = *playNode.GetComponentInChildren<ui::Text>();
  EXPECT_LE(label.GetPreferredSize().x, ui::RectTransform::Of(label.GetNode()).GetSize().x + 1) << "the label fits its button";

  const Rect view = ui::RectTransform::Of(List().GetNode()).GetScreenRect();
  EXPECT_GE(view.y, play.y + play.h) << "the map scrolls above the play button, never under it";
  EXPECT_LE(view.y + view.h, float(Screen::Height()) + 0.5f);

  // The map's rows at several places of the journey.
  for (int step = 0; step < 5; ++step) {
    for (int i = List().GetFirstVisibleIndex(); i <= List().GetLastVisibleIndex(); ++i) {
      Node& item = *List().GetItem(i);
      if (item.GetComponent<LevelSelectionButton>()->IsBotItem()) continue;  // the shore runs past the edges on purpose
      item.Visit([&](Node& n) {
        if (!n.IsActiveInHierarchy() || !n.GetComponent<ui::Graphic>()) return;
        const Rect r = ui::RectTransform::Of(n).GetScreenRect();
        EXPECT_GE(r.x, -0.5f) << n.GetName() << " of item " << i << " is cut at the left edge";
        EXPECT_LE(r.x + r.w, w + 0.5f) << n.GetName() << " of item " << i << " is cut at the right edge";
      });
    }
    Drag({w / 2, view.y + view.h * 0.3f}, {w / 2, view.y + view.h * 0.7f}, 8, 10);
  }

  // The corner pictures are drawn before the map, so under its pictures and
  // levels; the top right corner is kept for the screen's own buttons.
  Node& gallery = Gallery().GetNode();
  for (const char* corner : {"Sun", "Balloon"}) EXPECT_LT(Drawn(gallery, corner).first, Drawn(gallery, "Map").first) << corner;
  const Rect balloon = ui::RectTransform::Of(*Drawn(gallery, "Balloon").second).GetScreenRect();
  const float corner = 0.2f * w;
  EXPECT_TRUE(balloon.y + balloon.h <= safe.y + safe.h - corner || balloon.x + balloon.w <= safe.x + safe.w - corner)
      << "the balloon takes the top right corner";
  const TexturePtr frame = Shot("gallery_" + std::to_string(p.w) + "x" + std::to_string(p.h) + (p.notch > 0 ? "_notch" : ""));
  ASSERT_TRUE(frame);
  ExpectReadable(gallery, *frame, "gallery");
}

INSTANTIATE_TEST_SUITE_P(PhoneSizes, GalleryLayout,
                         ::testing::Values(Size{1080, 1920}, Size{540, 960}, Size{1080, 1920, 120}, Size{1080, 2340}),
                         [](const auto& info) {
                           const Size& p = info.param;
                           return std::to_string(p.w) + "x" + std::to_string(p.h) + (p.notch > 0 ? "notch" : "");
                         });

}  // namespace
}  // namespace hl::test
