#pragma once
// UI text: font size in reference pixels, aligned in its rectangle, wrapped
// to its width when asked. Rasterised at the screen's resolution, again only
// when the text, the size or the screen scale changes; the colour is a tint.
#include <string>

#include "engine/Font.h"
#include "engine/ui/Graphic.h"

namespace hl::ui {

class Text : public Graphic {
 public:
  Text() { SetRaycastTarget(false); }
  explicit Text(std::string text) : Text() { text_ = std::move(text); }

  const std::string& GetText() const { return text_; }
  void SetText(std::string t) { text_ = std::move(t); }
  float GetFontSize() const { return fontSize_; }
  void SetFontSize(float s) { fontSize_ = s; }
  TextAnchor GetAlignment() const { return alignment_; }
  void SetAlignment(TextAnchor a) { alignment_ = a; }
  bool GetWrap() const { return wrap_; }
  void SetWrap(bool w) { wrap_ = w; }
  // Width and height of the text on one line, in reference pixels.
  Vec2 GetPreferredSize() const;

  void Submit(DrawList& out, const ViewTransform& view) override;

 private:
  std::string text_;
  float fontSize_ = 48;
  TextAnchor alignment_ = TextAnchor::MiddleCenter;
  bool wrap_ = false;
  TexturePtr raster_;
  std::string rasterText_;
  int rasterSize_ = 0, rasterWrap_ = 0;
  TextAnchor rasterAlign_ = TextAnchor::MiddleCenter;
};

}  // namespace hl::ui
