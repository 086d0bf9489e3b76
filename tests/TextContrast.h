#pragma once
// How well the texts of a drawn frame read: the WCAG contrast between a
// text's own colour and what it stands on in the frame, at least 4.5:1, or
// 3:1 for a large text (big numbers, titles).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>

#include "engine/Node.h"
#include "engine/Screen.h"
#include "engine/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace hl::test {

// Pixels of a 1920 pixels tall screen from which a text counts as large.
inline constexpr float kLargeText = 64;

inline float Luminance(Color c) {
  auto ch = [](float v) { return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return 0.2126f * ch(c.r) + 0.7152f * ch(c.g) + 0.0722f * ch(c.b);
}

inline float Contrast(Color a, Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

// c drawn with its alpha over an opaque backdrop.
inline Color Over(Color c, Color backdrop) {
  return {c.r * c.a + backdrop.r * (1 - c.a), c.g * c.a + backdrop.g * (1 - c.a), c.b * c.a + backdrop.b * (1 - c.a), 1};
}

// The colour most of the middle of a screen rectangle shows (near shades
// count as one): behind a text, what it stands on, not the edge of the
// button or card its box may reach.
inline Color Backdrop(const Texture& frame, Rect r) {
  r = {r.x + 0.2f * r.w, r.y + 0.2f * r.h, 0.6f * r.w, 0.6f * r.h};
  const int x0 = std::max(0, int(r.x)), x1 = std::min(frame.Width(), int(r.x + r.w));
  const int top = frame.Height() - int(r.y + r.h), bottom = frame.Height() - int(r.y);
  std::map<int, std::pair<int, Color>> shades;
  for (int y = std::max(0, top); y < std::min(frame.Height(), bottom); ++y)
    for (int x = x0; x < x1; ++x) {
      const Rgba8 p = frame.Pixels()[size_t(y) * size_t(frame.Width()) + size_t(x)];
      auto& [n, sum] = shades[(p.r >> 4) << 8 | (p.g >> 4) << 4 | (p.b >> 4)];
      ++n;
      const Color c = p.ToColor();
      sum = {sum.r + c.r, sum.g + c.g, sum.b + c.b, 1};
    }
  std::pair<int, Color> best{0, Color::White()};
  for (const auto& [key, entry] : shades)
    if (entry.first > best.first) best = entry;
  return best.first ? Color{best.second.r / best.first, best.second.g / best.first, best.second.b / best.first, 1} : Color::White();
}

// Every text shown under root, against the frame drawn of it.
inline void ExpectReadable(Node& root, const Texture& frame, const std::string& screen) {
  root.Visit([&](Node& n) {
    if (!n.IsActiveInHierarchy()) return;
    const auto* t = n.GetComponent<ui::Text>();
    if (!t || t->GetText().empty()) return;
    const Color own = t->GetColor(), tint = t->GetTint();
    const Color ink{own.r * tint.r, own.g * tint.g, own.b * tint.b, own.a * tint.a};
    if (ink.a < 0.05f) return;  // not shown yet
    const Rect r = ui::RectTransform::Of(n).GetScreenRect();
    const Color back = Backdrop(frame, r);
    const bool large = t->GetFontSize() * n.GetLossyScale().y >= kLargeText * float(Screen::Height()) / 1920;
    EXPECT_GE(Contrast(Over(ink, back), back), large ? 3.0f : 4.5f)
        << screen << ": \"" << t->GetText() << "\" reads poorly on what it stands on";
  });
}

}  // namespace hl::test
