/*
 * Builds the common pieces of the screens as nodes with a RectTransform and, where needed, an
 * image, text or button on them. Box and Fill place a node; Card, Icon and Label put content on a
 * node that already exists. MakeButton combines them into a base with a face above it and the
 * content inside the face, so what the face holds moves along with it.
 */
#include "ui/UiStyle.h"

#include <algorithm>

#include "engine/Shapes.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hl::UiStyle {
namespace {

// The face sinks onto its base while the finger holds the button.
class PressDepth : public Component {
 public:
  // Keeps plain pointers and owns neither. MakeButton puts this component on the button's own node
  // and passes that node's child as the face.
  PressDepth(ui::Button& button, Node& face) : button_(&button), face_(&face) {}
  bool WantsUpdate() const override { return true; }
  void Update() override {
    ui::RectTransform& rt = ui::RectTransform::Of(*face_);
    const float y = button_->IsPressed() ? -kButtonDepth * 0.7f : 0;
    // Update runs all the time, so the position is written only when it differs.
    if (rt.GetAnchoredPosition().y != y) rt.SetAnchoredPosition({0, y});
  }

 private:
  ui::Button* button_;
  Node* face_;
};

}  // namespace

Color Darker(Color c, float amount) {
  // An amount of 0.22 leaves 78% of red, green and blue; alpha is kept, so a see-through colour
  // stays as see-through.
  const float k = 1 - amount;
  return {c.r * k, c.g * k, c.b * k, c.a};
}

Node& Box(Node& parent, std::string name, Vec2 anchor, Vec2 pivot, Vec2 pos, Vec2 size) {
  Node& n = parent.CreateChild(std::move(name));
  ui::RectTransform& rt = ui::RectTransform::Of(n);
  // With both anchors at one point the node does not stretch, so the size delta is its full size.
  rt.SetAnchors(anchor, anchor);
  rt.SetPivot(pivot);
  rt.SetSizeDelta(size);
  rt.SetAnchoredPosition(pos);
  return n;
}

Node& Fill(Node& parent, std::string name, float inset) {
  Node& n = parent.CreateChild(std::move(name));
  ui::RectTransform& rt = ui::RectTransform::Of(n);
  rt.Stretch();
  // For a stretched node the delta is added to the parent's size, and the inset counts on two
  // sides: 22 in a frame of 800 x 520 leaves 756 x 476.
  rt.SetSizeDelta({-2 * inset, -2 * inset});
  return n;
}

void FitRow(Node& row) {
  const auto* group = row.GetComponent<ui::LayoutGroup>();
  const float content = group ? group->GetContentLength() : 0, width = ui::RectTransform::Of(row).GetWidth();
  // Content of 1000 in a width of 800 gives a scale of 0.8. A row without a layout group counts as
  // empty and gets a scale of 1.
  const float s = content > width ? width / content : 1;
  row.SetLocalScale({s, s, 1});
}

Vec3 ScreenPosition(Node& node) {
  // Called for its effect, not its result: it brings the layout up to date before the world
  // position is read.
  ui::RectTransform::Of(node).GetScreenRect();
  return node.GetWorldPosition();
}

ui::Image& Card(Node& node, Color color, int radius, bool blocksTaps) {
  ui::Image& img = node.AddComponent<ui::Image>(Shapes::RoundedRect(radius));
  img.SetType(ui::Image::Type::Sliced);
  img.SetColor(color);
  img.SetRaycastTarget(blocksTaps);
  return img;
}

ui::Image& Icon(Node& node, SpritePtr sprite, Color tint) {
  ui::Image& img = node.AddComponent<ui::Image>(std::move(sprite));
  img.SetPreserveAspect(true);
  img.SetColor(tint);
  img.SetRaycastTarget(false);
  return img;
}

ui::Text& Label(Node& node, std::string text, float size, Color color, TextAnchor align) {
  ui::Text& t = node.AddComponent<ui::Text>(std::move(text));
  t.SetFontSize(size);
  t.SetColor(color);
  t.SetAlignment(align);
  return t;
}

ui::Button& MakeButton(Node& parent, std::string name, Vec2 anchor, Vec2 pos, Vec2 size, Color face, SpritePtr icon,
                       std::string caption, float iconScale) {
  // Half the shorter side at most, so the corners never overlap: a 150 x 150 button gets the full
  // 36, one 50 high gets 25.
  const int radius = int(std::min({size.x, size.y, 2.0f * kRadius}) / 2);
  Node& root = Box(parent, std::move(name), anchor, {0.5f, 0.5f}, pos, size);
  // The base is the card that takes the taps; the face and the icon are left out of raycasts.
  Card(root, Darker(face, 0.22f), radius, true);
  Node& faceNode = root.CreateChild("Face");
  ui::RectTransform& rt = ui::RectTransform::Of(faceNode);
  rt.SetAnchors({0, 0}, {1, 1});
  rt.SetPivot({0.5f, 0.5f});
  rt.SetSizeDelta({0, -kButtonDepth});
  rt.SetAnchoredPosition({0, kButtonDepth / 2});
  ui::Image& faceImage = Card(faceNode, face, radius);
  Node& content = faceNode.CreateChild("Content");
  ui::RectTransform::Of(content).Stretch();
  if (icon && caption.empty()) {
    const float h = (size.y - kButtonDepth) * iconScale;
    Icon(Box(content, "Icon", {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {h, h}), std::move(icon));
  } else if (icon) {
    const float h = (size.y - kButtonDepth) * iconScale;
    // Icon at the left, caption moved right to make room. A 360 x 150 button with a scale of 0.5
    // gets an icon of 70 starting at 31.5, and a caption 248 wide centred 38.5 right of the
    // middle.
    Icon(Box(content, "Icon", {0, 0.5f}, {0, 0.5f}, {h * 0.45f, 0}, {h, h}), std::move(icon));
    Label(Box(content, "Caption", {0.5f, 0.5f}, {0.5f, 0.5f}, {h * 0.55f, 0}, {size.x - h * 1.6f, size.y}), std::move(caption),
          kBody, Color::White());
  } else if (!caption.empty()) {
    Label(Fill(content, "Caption"), std::move(caption), kBody, Color::White());
  }
  ui::Button& button = root.AddComponent<ui::Button>();
  button.SetTargetGraphic(&faceImage);
  root.AddComponent<PressDepth>(button, faceNode);
  return button;
}

}  // namespace hl::UiStyle
