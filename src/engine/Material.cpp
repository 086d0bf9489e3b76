/*
 * Looks up shaders and holds a material's textures and colour. For the dissolve shader it mixes
 * colour and main texture on the CPU into a composite, which is kept between calls and repainted
 * only where its sources changed. GetDrawTexture and GetVertexTint belong together: the colour is
 * already in the composite, so the tint is then white.
 */
#include "engine/Material.h"

#include <array>

namespace hl {

const Shader* Shader::Find(std::string_view name) {
  // Built once and kept until the program exits, so materials can hold plain pointers to the
  // entries.
  static const std::array<Shader, 2> shaders{Shader(kTextured, Kind::Textured), Shader(kDissolve, Kind::Dissolve)};
  for (const Shader& s : shaders)
    if (s.GetName() == name) return &s;
  return nullptr;
}

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Find(Shader::kTextured)) {}

// The copy gets its own composite; textures stay shared until replaced.
Material::Material(const Material& o)
    : shader_(o.shader_), textures_(o.textures_), color_(o.color_), renderQueue_(o.renderQueue_) {}

TexturePtr Material::GetTexture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

void Material::SetTexture(const std::string& property, TexturePtr texture) {
  // Setting null removes the entry, so the map never stores a null texture.
  if (texture) textures_[property] = std::move(texture);
  else textures_.erase(property);
}

Color Material::GetVertexTint() const {
  return shader_->GetKind() == Shader::Kind::Dissolve ? Color::White() : color_;
}

const Texture* Material::GetDrawTexture() {
  TexturePtr main = GetMainTexture();
  if (shader_->GetKind() == Shader::Kind::Textured || !main) return main.get();
  TexturePtr guide = GetTexture(Shader::kDissolveGuide);
  if (!guide || guide->Width() == 0 || guide->Height() == 0) return main.get();
  const int w = main->Width(), h = main->Height(), gw = guide->Width(), gh = guide->Height();
  // Only what changed since the last build: a few stamps repaint a corner of a part.
  PixelRect area{0, 0, w, h};
  // Another texture, colour or size makes the whole composite stale, and area then stays the full
  // picture.
  const bool same = composite_ && compositeMain_ == main.get() && compositeGuide_ == guide.get() &&
                    compositeColor_ == color_ && composite_->Width() == w && composite_->Height() == h;
  if (same) {
    const PixelRect g = guide->ChangedSince(guideVersion_);
    // The guide's changed rectangle is in guide pixels and fits the main texture only when both
    // sizes match. With other sizes, a change to the guide repaints everything.
    area = main->ChangedSince(mainVersion_).Union((gw == w && gh == h) || g.Empty() ? g : PixelRect{0, 0, w, h});
    if (area.Empty()) {
      mainVersion_ = main->Version();
      guideVersion_ = guide->Version();
      return composite_.get();
    }
  } else if (!composite_ || composite_->Width() != w || composite_->Height() != h) {
    composite_ = std::make_shared<Texture>(w, h, main->GetName());
  }
  const Rgba8 c = Rgba8::From(color_);
  const Rgba8* m = main->Pixels();
  const Rgba8* g = guide->Pixels();
  Rgba8* out = composite_->Pixels();
  for (int y = area.y; y < area.y + area.h; ++y) {
    // A guide of another size is sampled at the nearest lower row and column: with 128 guide rows
    // for 256 main rows, y = 100 reads row 50.
    const Rgba8* grow = g + size_t(gh == h ? y : y * gh / h) * gw;
    for (int x = area.x; x < area.x + area.w; ++x) {
      const Rgba8 p = m[size_t(y) * w + x];
      const int k = grow[gw == w ? x : x * gw / w].a;  // 0 unrevealed .. 255 revealed
      // Blends from a to b by k / 255, and the 127 rounds to nearest: a = 200, b = 100, k = 51
      // gives 46027 / 255 = 180.
      auto mix = [k](int a, int b) { return uint8_t((a * (255 - k) + b * k + 127) / 255); };
      // The main texture's alpha scales the result, so pixels outside its shape stay transparent.
      // Where k is 255 the pixel keeps its own alpha; where k is 0 that is multiplied by the
      // colour's.
      const int alpha = (p.a * mix(c.a, 255) + 127) / 255;
      out[size_t(y) * w + x] = {mix(c.r, p.r), mix(c.g, p.g), mix(c.b, p.b), uint8_t(alpha)};
    }
  }
  composite_->MarkDirty(area);
  guide->ClearDirty();  // this composite is the guide's only reader: its next changes count from here
  // These two pointers are only compared, never followed.
  compositeMain_ = main.get();
  compositeGuide_ = guide.get();
  mainVersion_ = main->Version();
  guideVersion_ = guide->Version();
  compositeColor_ = color_;
  return composite_.get();
}

}  // namespace hl
