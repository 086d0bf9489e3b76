/*
 * Shows a closing screen with a wall of finished pictures that pop in one after another. Create
 * builds the fixed parts; Opened lays out a hidden tile for each entry in _pictures, which must be
 * filled by then, and starts the PopIn routine. PopIn and ShowAll both show tiles through Reveal,
 * the first with a delay and a tween, the second at once when the wall is tapped. Closed stops the
 * routine and empties the wall, so the next opening starts afresh.
 */
#include "ui/FinaleView.h"

#include <algorithm>
#include <cmath>

#include "engine/Ease.h"
#include "engine/Routines.h"
#include "engine/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "ui/SafeArea.h"
#include "ui/UiArt.h"
#include "ui/UiStyle.h"

namespace hl {
namespace {

// The wall's room between the caption and the button.
constexpr Vec2 kWallSize{1000, 1180};
constexpr float kTileGap = 14, kTileInset = 8;

// The column count that gives n square tiles the largest side in room.
int BestColumns(int n, Vec2 room) {
  int best = 1;
  float bestSide = 0;
  for (int cols = 1; cols <= n; ++cols) {
    // Rounds up, so a part-filled last row still gets its height. For 6 tiles in 1000 by 1180, 2
    // columns give 3 rows and a side of about 393, while 3 columns give only 333, so 2 wins.
    const int rows = (n + cols - 1) / cols;
    const float side = std::min(room.x / float(cols), room.y / float(rows));
    // Strictly greater, so on a tie the smaller column count stays.
    if (side > bestSide) best = cols, bestSide = side;
  }
  return best;
}

}  // namespace

FinaleView& FinaleView::Create(Node& parent) {
  using namespace UiStyle;
  Node& root = Fill(parent, "FinaleView");
  FinaleView& view = root.AddComponent<FinaleView>();
  root.AddComponent<ui::Image>().SetColor(kPaper);  // blocks taps to what lies under it
  Node& safe = Fill(root, "SafeArea");
  safe.AddComponent<SafeArea>();
  Label(Box(safe, "Title", {0.5f, 1}, {0.5f, 0.5f}, {0, -150}, {1000, 110}), "Every picture is painted!", kTitle, kInk);
  Label(Box(safe, "Thanks", {0.5f, 1}, {0.5f, 0.5f}, {0, -245}, {1000, 70}), "Thank you for playing!", kBody, kInkSoft);
  // The whole wall is one button: a tap shows every picture at once.
  Node& wall = Box(safe, "Wall", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, kWallSize);
  // Invisible, but it gives the button an area that takes taps, gaps between tiles included.
  wall.AddComponent<ui::Image>().SetColor(Color{0, 0, 0, 0});
  view._wall = &wall.AddComponent<ui::Button>();
  view._wall->AddListener([&view] { view.ShowAll(); });
  view._galleryButton = &MakeButton(safe, "Gallery", {0.5f, 0}, {0, 170}, {480, 150}, kGreen, UiArt::Get().Home, "Gallery", 0.5f);
  view._galleryButton->AddListener([&view] {
    if (view.OnGalleryClick) view.OnGalleryClick();
  });
  root.SetActive(false);
  return view;
}

void FinaleView::Opened() {
  BuildWall();
  _routines.Start(PopIn());
}

void FinaleView::Closed() {
  // The routine goes first, because it walks _tiles and would otherwise resume after the tiles
  // were destroyed.
  _routines.StopAll();
  _wall->GetNode().DestroyChildren();
  _tiles.clear();
  _pictures.clear();
  _shown = 0;
}

void FinaleView::BuildWall() {
  using namespace UiStyle;
  const int n = int(_pictures.size());
  if (n == 0) return;
  const int cols = BestColumns(n, kWallSize);
  const int rows = (n + cols - 1) / cols;
  const float side = std::min(kWallSize.x / float(cols), kWallSize.y / float(rows));
  const float top = (kWallSize.y - side * float(rows)) / 2;
  for (int i = 0; i < n; ++i) {
    const int row = i / cols, col = i % cols;
    // The last row, if short, is centred under the others.
    const int inRow = std::min(cols, n - row * cols);
    // Five tiles make 2 columns with a side of about 393. The last row holds one, so left is about
    // 303 and the tile's centre lands at x = 0, the middle of the wall.
    const float left = (kWallSize.x - side * float(inRow)) / 2;
    // Tiles are anchored to the wall's top centre: x is measured from the middle, and y is
    // negative going down.
    const Vec2 at{left + (float(col) + 0.5f) * side - kWallSize.x / 2, -(top + (float(row) + 0.5f) * side)};
    Node& tile = Box(_wall->GetNode(), "Picture", {0.5f, 1}, {0.5f, 0.5f}, at, {side - kTileGap, side - kTileGap});
    Card(tile, kCard, 16);
    Icon(Fill(tile, "Image", kTileInset), _pictures[size_t(i)]);
    tile.SetActive(false);
    _tiles.push_back(&tile);
  }
}

void FinaleView::Reveal(int index, bool animate) {
  Node& tile = *_tiles[size_t(index)];
  // A tile already showing is left alone, so revealing it twice never restarts its pop.
  if (tile.IsActiveSelf()) return;
  tile.SetActive(true);
  if (animate) {
    tile.SetLocalScale({0, 0, 1});
    Tweens::Scale(tile, 1.0f, kPopTime).SetEase(Ease::OutBack);
  }
  _shown = std::max(_shown, index + 1);
}

Routine FinaleView::PopIn() {
  for (int i = 0; i < int(_tiles.size()); ++i) {
    Reveal(i, true);
    co_await WaitForSeconds{kPopGap};
  }
}

void FinaleView::ShowAll() {
  // Stopped before the loop, so PopIn does not go on revealing tiles that are already out.
  _routines.StopAll();
  for (int i = 0; i < int(_tiles.size()); ++i) {
    Node& tile = *_tiles[size_t(i)];
    // A tile caught in mid-pop has a running tween that would overwrite the full scale set next.
    // Reveal returns early for such a tile, so its scale must be put right here.
    Tweens::Kill(tile);
    tile.SetLocalScale({1, 1, 1});
    Reveal(i, false);
  }
}

}  // namespace hl
