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

}  // namespace

BoatGalleryItem& BoatGalleryItem::Create(Node& parent) {
  using UiStyle::Box;
  const MapArt& art = MapArt::Get();
  Node& node = UiStyle::Fill(parent, "Shore");
  ui::RectTransform::Of(node).SetPivot(kCorner);
  ui::RectTransform::Of(node).SetAnchoredPosition({});
  BoatGalleryItem& item = node.AddComponent<BoatGalleryItem>();
  // Sizes in map units of the 1080 x 1040 item, from its bottom-left corner.
  UiStyle::Card(Box(node, "Sand", kCorner, kCorner, {-60, 700}, {1200, 420}), kSand, 120);
  UiStyle::Card(Box(node, "Sea", kCorner, kCorner, {-60, -80}, {1200, 860}), kSea, 160);
  UiStyle::Card(Box(node, "Deep", kCorner, kCorner, {-60, -80}, {1200, 420}), kDeep, 160);
  const Vec2 waves[] = {{150, 640}, {420, 540}, {930, 660}, {240, 300}, {640, 230}, {960, 380}};
  for (Vec2 at : waves) UiStyle::Icon(Box(node, "Wave", kCorner, {0.5f, 0.5f}, at, {110, 110}), art.Wave, UiStyle::Rgb(255, 255, 255, 0.7f));
  Node& boat = Box(node, "Boat", kCorner, {0.5f, 0.2f}, {740, 420}, {360, 360});
  UiStyle::Icon(boat, art.Boat);
  // The boat rocks gently on the waves.
  boat.SetLocalEuler({0, 0, -4});
  Tweens::Rotate(boat, {0, 0, 4}, 1.6f).SetEase(Ease::InOutSine).SetLoops(-1, LoopType::Yoyo);
  return item;
}

}  // namespace hl
