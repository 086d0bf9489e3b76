#pragma once
// Text in the world. Font size is in points of which 100 make a world unit
// (like sprite pixels); it is rasterised at the screen's resolution so it
// stays sharp, and again only when the text or its size on screen changes.
#include <string>

#include "engine/Font.h"
#include "engine/Renderer.h"

namespace hl {

class TextRenderer : public Renderer {
 public:
  TextRenderer() = default;
  explicit TextRenderer(std::string text) : text_(std::move(text)) {}

  const std::string& GetText() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float GetFontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  // Which point of the text sits on the node.
  TextAnchor GetAnchor() const { return anchor_; }
  void SetAnchor(TextAnchor a) { anchor_ = a; }

  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  std::string text_;
  float fontSize_ = 50;
  Color color_ = Color::White();
  TextAnchor anchor_ = TextAnchor::MiddleCenter;
  TexturePtr raster_;
  std::string rasterText_;
  int rasterSize_ = 0;
};

}  // namespace hl
