#include "ui/BoatGalleryItem.h"

#include "engine/Ease.h"
#include "engine/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/UiStyle.h"
#include "ui/map/MapArt.h"

namespace hl {
namespace {

constexpr Color kSand = UiStyle::Rgb(246, 226, 180);
constexpr Color kSea = UiStyle::Rgb(120, 190, 232);
constexpr Color kDeep = UiStyle::Rgb(92, 164, 218);
constexpr Vec2 kCorner{0, 0};
// The line of the first group runs 380 left of the middle.
constexpr float kPastLeft = 630 - 540;

}  // namespace

BoatGalleryItem& BoatGalleryItem::Create(Node& parent) {
  using UiStyle::Box;
  const MapArt& art = MapArt::Get();
  // The rectangle reaches past the screen's left edge, so that the pen's
  // place on it (250 from its left) is where the map's line begins.
  Node& node = UiStyle::Fill(parent, "Shore");
  ui::RectTransform& rt = ui::RectTransform::Of(node);
  rt.SetPivot(kCorner);
  rt.SetSizeDelta({kPastLeft, 0});
  rt.SetAnchoredPosition({-kPastLeft, 0});
  BoatGalleryItem& item = node.AddComponent<BoatGalleryItem>();
  // Map units of the item (1080 x 1040 on the screen) from the rectangle's
  // bottom-left corner, which lies kPastLeft beyond the screen.
  const float x = kPastLeft;
  // The shore stays clear of the item's top, where the line starts: the
  // first group's start mark lies there, drawn before this item.
  UiStyle::Card(Box(node, "Sand", kCorner, kCorner, {x - 60, 560}, {1200, 320}), kSand, 120);
  UiStyle::Card(Box(node, "Sea", kCorner, kCorner, {x - 60, -80}, {1200, 740}), kSea, 160);
  UiStyle::Card(Box(node, "Deep", kCorner, kCorner, {x - 60, -80}, {1200, 380}), kDeep, 160);
  const Vec2 waves[] = {{x + 150, 520}, {x + 420, 430}, {x + 930, 540}, {x + 240, 240}, {x + 640, 170}, {x + 960, 320}};
  for (Vec2 at : waves) UiStyle::Icon(Box(node, "Wave", kCorner, {0.5f, 0.5f}, at, {110, 110}), art.Wave, UiStyle::Rgb(255, 255, 255, 0.7f));
  Node& boat = Box(node, "Boat", kCorner, {0.5f, 0.2f}, {x + 740, 340}, {360, 360});
  UiStyle::Icon(boat, art.Boat);
  // The boat rocks gently on the waves.
  boat.SetLocalEuler({0, 0, -4});
  Tweens::Rotate(boat, {0, 0, 4}, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  return item;
}

}  // namespace hl
