#pragma GCC optimize("O3")  // the stamping loops below are written for the vectoriser
#include "engine/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/Material.h"

namespace hl {
namespace {

// The two stamping loops are plain enough for the compiler to vectorise; on
// machines that have it they also run in a wider instruction set.

// Per pixel of a row: the stamp's weight (brush alpha x colour alpha, 0
// outside the part) for the colour channels, and for alpha unless masked off.
// The brush row is read as whole pixels, alpha in the top byte.
[[gnu::target_clones("avx2", "default")]] void Weights(uint32_t* __restrict out, const uint32_t* __restrict brushRow,
                                                      const int* __restrict column, const uint8_t* __restrict clip,
                                                      uint32_t colourAlpha, uint32_t alphaMask, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t t = (brushRow[column[i]] >> 24) * colourAlpha + 128;
    const uint32_t k = ((t + (t >> 8)) >> 8) * clip[i];
    out[i] = (k * 0x01010101u) & alphaMask;
  }
}

// dst = (src * k + dst * (255 - k)) / 255, rounded, byte by byte; exact at
// k = 255, so an opaque stamp over itself changes nothing.
[[gnu::target_clones("avx2", "default")]] void BlendBytes(uint8_t* __restrict dst, const uint8_t* __restrict src,
                                                         const uint8_t* __restrict k, int n) {
  for (int i = 0; i < n; ++i) {
    const uint16_t w = k[i];
    const uint16_t t = uint16_t(src[i] * w + dst[i] * (255 - w) + 128);
    dst[i] = uint8_t((uint32_t(t) * 257) >> 16);  // = (t + (t >> 8)) >> 8, one multiply-high
  }
}

// Barycentric weights of p in triangle abc; false when the triangle is flat.
bool Barycentric(Vec2 p, Vec2 a, Vec2 b, Vec2 c, float& wa, float& wb, float& wc) {
  const Vec2 v0 = b - a, v1 = c - a, v2 = p - a;
  const float d = v0.x * v1.y - v1.x * v0.y;
  if (std::fabs(d) < 1e-12f) return false;
  wb = (v2.x * v1.y - v1.x * v2.y) / d;
  wc = (v0.x * v2.y - v2.x * v0.y) / d;
  wa = 1 - wb - wc;
  return true;
}

Vec2 ClosestOnSegment(Vec2 p, Vec2 a, Vec2 b) {
  const Vec2 ab = b - a;
  const float len2 = ab.Dot(ab);
  const float t = len2 > 0 ? std::clamp((p - a).Dot(ab) / len2, 0.0f, 1.0f) : 0;
  return a + ab * t;
}

}  // namespace

bool PaintCanvas::InitOnMainTexture() { return Setup(Material::kMainTexture); }

bool PaintCanvas::Init(const std::string& property) { return Setup(property); }

bool PaintCanvas::Setup(const std::string& property) {
  target_.reset();
  auto* renderer = GetNode().GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetMesh() || !renderer->GetSharedMaterial()) return false;
  Material& material = renderer->GetMaterial();  // this part's own copy: other parts keep theirs
  TexturePtr main = material.GetMainTexture();
  if (!main || main->Width() == 0 || main->Height() == 0) return false;
  TexturePtr current = material.GetTexture(property);
  if (current) {
    target_ = std::make_shared<Texture>(*current);
  } else {
    target_ = std::make_shared<Texture>(main->Width(), main->Height(), property);
  }
  target_->gpu.reset();  // the copy uploads on its own
  target_->MarkDirty();
  property_ = property;
  keepAlpha_ = property == Material::kMainTexture;
  // The part's shape, sampled at the canvas's size.
  const int w = target_->Width(), h = target_->Height();
  clip_.assign(size_t(w) * h, 0);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      clip_[size_t(y) * w + x] = main->GetPixel(x * main->Width() / w, y * main->Height() / h).a > 0;
  material.SetTexture(property, target_);
  return true;
}

bool PaintCanvas::WorldToPixel(Vec3 worldPosition, Vec2& pixel) const {
  if (!target_) return false;
  auto* renderer = GetNode().GetComponent<MeshRenderer>();
  if (!renderer || !renderer->GetMesh()) return false;
  const Mesh& mesh = *renderer->GetMesh();
  if (mesh.uv.size() != mesh.vertices.size()) return false;
  const Vec3 l = GetNode().GetWorldMatrix().Inverse().MultiplyPoint(worldPosition);
  const Vec2 p{l.x, l.y};
  // The triangle holding the point, else the nearest point of any triangle.
  float bestDist = INFINITY;
  Vec2 bestUv;
  for (size_t t = 0; t + 2 < mesh.triangles.size(); t += 3) {
    const int ia = mesh.triangles[t], ib = mesh.triangles[t + 1], ic = mesh.triangles[t + 2];
    const int n = int(mesh.vertices.size());
    if (ia < 0 || ib < 0 || ic < 0 || ia >= n || ib >= n || ic >= n) continue;
    const Vec2 a = mesh.vertices[size_t(ia)].XY(), b = mesh.vertices[size_t(ib)].XY(), c = mesh.vertices[size_t(ic)].XY();
    float wa, wb, wc;
    if (!Barycentric(p, a, b, c, wa, wb, wc)) continue;
    Vec2 q = p;
    float dist = 0;
    if (wa < 0 || wb < 0 || wc < 0) {
      const Vec2 cands[3] = {ClosestOnSegment(p, a, b), ClosestOnSegment(p, b, c), ClosestOnSegment(p, c, a)};
      dist = INFINITY;
      for (Vec2 cand : cands)
        if (float d = (cand - p).Length(); d < dist) { dist = d; q = cand; }
      Barycentric(q, a, b, c, wa, wb, wc);
    }
    if (dist < bestDist) {
      bestDist = dist;
      const Vec2 ua = mesh.uv[size_t(ia)], ub = mesh.uv[size_t(ib)], uc = mesh.uv[size_t(ic)];
      bestUv = ua * wa + ub * wb + uc * wc;
      if (dist == 0) break;
    }
  }
  if (bestDist == INFINITY) return false;
  pixel = {bestUv.x * target_->Width(), (1 - bestUv.y) * target_->Height()};
  return true;
}

bool PaintCanvas::Paint(const Brush& brush, Vec3 worldPosition) {
  Vec2 pixel;
  if (brush.scale <= 0 || !WorldToPixel(worldPosition, pixel)) return false;
  StampAt(brush, pixel);
  return true;
}

void PaintCanvas::StampAt(const Brush& brush, Vec2 centre) {
  if (!target_ || brush.scale <= 0) return;
  const int w = target_->Width(), h = target_->Height();
  const float sw = brush.scale * w, sh = brush.scale * h;  // the stamp's size in canvas pixels
  const float left = centre.x - sw * 0.5f, top = centre.y - sh * 0.5f;
  const int x0 = std::max(0, int(std::floor(left))), x1 = std::min(w, int(std::ceil(left + sw)));
  const int y0 = std::max(0, int(std::floor(top))), y1 = std::min(h, int(std::ceil(top + sh)));
  if (x0 >= x1 || y0 >= y1) return;
  const Rgba8 col = Rgba8::From(brush.color);
  if (col.a == 0) return;
  const Texture* mask = brush.texture.get();
  const int bw = mask ? mask->Width() : 0, bh = mask ? mask->Height() : 0;
  if (mask && (bw == 0 || bh == 0)) return;
  const int n = x1 - x0;
  // Per stamp: which brush column each canvas column samples (nearest), and
  // the colour repeated along a row. Alpha blends towards opaque, or stays.
  column_.resize(size_t(n));
  for (int x = x0; x < x1; ++x) column_[size_t(x - x0)] = mask ? std::clamp(int((x + 0.5f - left) / sw * bw), 0, bw - 1) : 0;
  colour_.resize(size_t(n) * 4);
  for (int i = 0; i < n; ++i) std::memcpy(&colour_[size_t(i) * 4], &col, 4);
  const uint32_t alphaMask = keepAlpha_ ? 0x00FFFFFFu : 0xFFFFFFFFu;
  weights_.resize(size_t(n));
  static_assert(sizeof(Rgba8) == 4);
  uint8_t* pixels = reinterpret_cast<uint8_t*>(target_->Pixels());
  for (int y = y0; y < y1; ++y) {
    const float v = (y + 0.5f - top) / sh;
    const size_t at = size_t(y) * w + x0;
    if (mask) {
      const auto* row = reinterpret_cast<const uint32_t*>(mask->Pixels() + size_t(std::clamp(int(v * bh), 0, bh - 1)) * bw);
      Weights(weights_.data(), row, column_.data(), clip_.data() + at, col.a, alphaMask, n);
    } else {  // no brush texture: a hard disc
      const float dy = v * 2 - 1;
      for (int i = 0; i < n; ++i) {
        const float dx = (x0 + i + 0.5f - left) / sw * 2 - 1;
        weights_[size_t(i)] = dx * dx + dy * dy <= 1 && clip_[at + i] ? col.a * 0x01010101u & alphaMask : 0;
      }
    }
    // Only the span the brush covers on this row.
    int a = 0, b = n;
    while (a < b && weights_[size_t(a)] == 0) ++a;
    while (b > a && weights_[size_t(b - 1)] == 0) --b;
    if (a < b)
      BlendBytes(pixels + (at + a) * 4, colour_.data(), reinterpret_cast<const uint8_t*>(weights_.data() + a), (b - a) * 4);
  }
  target_->MarkDirty();
}

}  // namespace hl
