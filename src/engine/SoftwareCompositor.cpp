#pragma GCC optimize("O3")  // the row loops below are written for the vectoriser
#include "engine/SoftwareCompositor.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace hl {
namespace {

constexpr float kEps = 0.01f;  // target or texture pixels closer than this are the same

// Pixels are worked on as two 16-bit lanes of a word (blue and red, or green
// and alpha), so one multiply serves two channels.
constexpr uint32_t kLanes = 0x00FF00FFu;

// Each lane divided by 255, rounded; exact for lanes up to 255 x 255.
inline uint32_t Div255(uint32_t x) {
  x += 0x00800080u;
  return ((x + ((x >> 8) & kLanes)) >> 8) & kLanes;
}

// p x (256 - f) + q x f, over 256, rounded, for all four channels.
inline uint32_t Lerp(uint32_t p, uint32_t q, uint32_t f) {
  const uint32_t g = 256 - f;
  const uint32_t lo = (((p & kLanes) * g + (q & kLanes) * f + 0x00800080u) >> 8) & kLanes;
  const uint32_t hi = (((p >> 8) & kLanes) * g + ((q >> 8) & kLanes) * f + 0x00800080u) & ~kLanes;
  return lo | hi;
}

// A texel (red lowest) premultiplied by its alpha, in the target's order (blue lowest).
inline uint32_t Premultiply(uint32_t s) {
  const uint32_t a = s >> 24;
  const uint32_t br = Div255((((s >> 16) & 0xFFu) | (s & 0xFFu) << 16) * a);
  const uint32_t ga = Div255(((s >> 8) & 0xFFu) * a) | a << 16;
  return br | ga << 8;
}

// v x k / 255, rounded, for one channel.
inline uint32_t Scale255(uint32_t v, uint32_t k) {
  const uint32_t x = v * k + 128;
  return (x + (x >> 8)) >> 8;
}

// A vertex colour as factors on premultiplied channels.
struct Tint {
  uint32_t b, g, r, a;
  bool white;
  explicit Tint(Rgba8 c)
      : b(Scale255(c.b, c.a)), g(Scale255(c.g, c.a)), r(Scale255(c.r, c.a)), a(c.a),
        white(c == Rgba8{255, 255, 255, 255}) {}
};

// Target = premultiplied source + target x (1 - source alpha).
inline uint32_t Over(uint32_t p, uint32_t d) {
  const uint32_t ia = 255 - (p >> 24);
  return ((p & kLanes) + Div255((d & kLanes) * ia)) | (((p >> 8) & kLanes) + Div255(((d >> 8) & kLanes) * ia)) << 8;
}

// One row, texel for pixel, straight-alpha texels: a single rounding per channel.
[[gnu::target_clones("avx2", "default")]] void CopyRow(uint32_t* __restrict dst, const uint32_t* __restrict src, int n) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t a = s >> 24, ia = 255 - a;
    const uint32_t br = ((s >> 16) & 0xFFu) | (s & 0xFFu) << 16;
    const uint32_t g1 = ((s >> 8) & 0xFFu) | 0x00FF0000u;  // alpha comes out a + target alpha x (1 - a)
    dst[i] = Div255(br * a + (d & kLanes) * ia) | Div255(g1 * a + ((d >> 8) & kLanes) * ia) << 8;
  }
}

[[gnu::target_clones("avx2", "default")]] void CopyRowTinted(uint32_t* __restrict dst, const uint32_t* __restrict src,
                                                            int n, Rgba8 t) {
  for (int i = 0; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t a = Scale255(s >> 24, t.a), ia = 255 - a;
    const uint32_t br = Scale255((s >> 16) & 0xFFu, t.b) | Scale255(s & 0xFFu, t.r) << 16;
    const uint32_t g1 = Scale255((s >> 8) & 0xFFu, t.g) | 0x00FF0000u;
    dst[i] = Div255(br * a + (d & kLanes) * ia) | Div255(g1 * a + ((d >> 8) & kLanes) * ia) << 8;
  }
}

// Premultiplied source rows blended down into one row of texels.
[[gnu::target_clones("avx2", "default")]] void LerpRows(uint32_t* __restrict out, const uint32_t* __restrict top,
                                                       const uint32_t* __restrict bottom, uint32_t f, int n) {
  for (int i = 0; i < n; ++i) out[i] = Lerp(Premultiply(top[i]), Premultiply(bottom[i]), f);
}

[[gnu::target_clones("avx2", "default")]] void SampleRow(uint32_t* __restrict dst, const uint32_t* __restrict row,
                                                        const int* __restrict i0, const int* __restrict i1,
                                                        const uint32_t* __restrict f, int n, Tint t) {
  if (t.white) {
    for (int i = 0; i < n; ++i) dst[i] = Over(Lerp(row[i0[i]], row[i1[i]], f[i]), dst[i]);
    return;
  }
  for (int i = 0; i < n; ++i) {
    const uint32_t p = Lerp(row[i0[i]], row[i1[i]], f[i]);
    const uint32_t q = Scale255(p & 0xFFu, t.b) | Scale255((p >> 8) & 0xFFu, t.g) << 8 |
                       Scale255((p >> 16) & 0xFFu, t.r) << 16 | Scale255(p >> 24, t.a) << 24;
    dst[i] = Over(q, dst[i]);
  }
}

[[gnu::target_clones("avx2", "default")]] void SolidRow(uint32_t* __restrict dst, uint32_t p, int n) {
  for (int i = 0; i < n; ++i) dst[i] = Over(p, dst[i]);
}

// Where each target pixel of a span samples a source axis: the two texels
// around its centre and the weight of the second, clamped to the source's
// texels [lo, hi].
void Samples(int from, int to, float pixel0, float texel0, float texelsPerPixel, int lo, int hi, std::vector<int>& i0,
             std::vector<int>& i1, std::vector<uint32_t>& f) {
  const size_t n = size_t(std::max(to - from, 0));
  i0.resize(n), i1.resize(n), f.resize(n);
  for (int p = from; p < to; ++p) {
    const float t = texel0 + (float(p) + 0.5f - pixel0) * texelsPerPixel - 0.5f;
    const float fl = std::floor(t);
    int a = int(fl);
    uint32_t w = uint32_t(std::lround((t - fl) * 256));
    if (a < lo) a = lo, w = 0;
    if (a >= hi) a = hi, w = 0;
    const size_t k = size_t(p - from);
    i0[k] = a;
    i1[k] = std::min(a + 1, hi);
    f[k] = w;
  }
}

bool Near(float a, float b, float eps = kEps) { return std::fabs(a - b) < eps; }

int Round(float v) { return int(std::floor(v + 0.5f)); }

}  // namespace

void SoftwareCompositor::Fill(const PixelBuffer& target, Rgba8 c) {
  const uint32_t v = uint32_t(c.b) | uint32_t(c.g) << 8 | uint32_t(c.r) << 16 | uint32_t(c.a) << 24;
  for (int y = 0; y < target.height; ++y) std::fill_n(target.pixels + size_t(y) * target.stride, target.width, v);
}

bool SoftwareCompositor::DrawQuad(const PixelBuffer& target, const PixelRect& clip, const Texture* texture,
                                  const DrawVertex c[4]) {
  const float tw = texture ? float(texture->Width()) : 1, th = texture ? float(texture->Height()) : 1;
  const float uvEps = kEps / std::max(tw, th);
  if (!Near(c[0].position.y, c[1].position.y) || !Near(c[2].position.y, c[3].position.y) ||
      !Near(c[0].position.x, c[3].position.x) || !Near(c[1].position.x, c[2].position.x) ||
      !Near(c[0].uv.y, c[1].uv.y, uvEps) || !Near(c[2].uv.y, c[3].uv.y, uvEps) || !Near(c[0].uv.x, c[3].uv.x, uvEps) ||
      !Near(c[1].uv.x, c[2].uv.x, uvEps) || c[0].color != c[1].color || c[0].color != c[2].color ||
      c[0].color != c[3].color)
    return false;
  // The rectangle left to right and top to bottom, with the texels (maybe flipped) at its edges.
  float xa = c[0].position.x, xb = c[1].position.x, ua = c[0].uv.x * tw, ub = c[1].uv.x * tw;
  float ya = c[3].position.y, yb = c[0].position.y, va = c[3].uv.y * th, vb = c[0].uv.y * th;
  if (xa > xb) std::swap(xa, xb), std::swap(ua, ub);
  if (ya > yb) std::swap(ya, yb), std::swap(va, vb);
  const Rgba8 color = c[0].color;
  if (color.a == 0 || xb - xa < kEps || yb - ya < kEps) return true;
  const int cx0 = std::max({clip.x, 0}), cx1 = std::min(clip.x + clip.w, target.width);
  const int cy0 = std::max({clip.y, 0}), cy1 = std::min(clip.y + clip.h, target.height);

  if (!texture) {
    const int x0 = std::max(cx0, Round(xa)), x1 = std::min(cx1, Round(xb));
    const int y0 = std::max(cy0, Round(ya)), y1 = std::min(cy1, Round(yb));
    const uint32_t p = Premultiply(uint32_t(color.r) | uint32_t(color.g) << 8 | uint32_t(color.b) << 16 |
                                   uint32_t(color.a) << 24);
    for (int y = y0; y < y1; ++y) SolidRow(target.pixels + size_t(y) * target.stride + x0, p, x1 - x0);
    return true;
  }
  if (texture->Width() == 0 || texture->Height() == 0) return true;
  const auto* texels = reinterpret_cast<const uint32_t*>(texture->Pixels());
  const int texW = texture->Width();

  // Texel for pixel: whole pixels on whole texels, unflipped, inside the texture.
  const int su = Round(ua), sv = Round(va), w = Round(ub - ua), h = Round(vb - va);
  if (Near(xb - xa, ub - ua) && Near(yb - ya, vb - va) && Near(ua, float(su)) && Near(va, float(sv)) && su >= 0 &&
      sv >= 0 && su + w <= texW && sv + h <= texture->Height()) {
    const int px = Round(xa), py = Round(ya);
    const int x0 = std::max(cx0, px), x1 = std::min(cx1, px + w);
    const int y0 = std::max(cy0, py), y1 = std::min(cy1, py + h);
    for (int y = y0; y < y1; ++y) {
      uint32_t* dst = target.pixels + size_t(y) * target.stride + x0;
      const uint32_t* src = texels + size_t(sv + y - py) * texW + su + (x0 - px);
      if (color == Rgba8{255, 255, 255, 255}) CopyRow(dst, src, x1 - x0);
      else CopyRowTinted(dst, src, x1 - x0, color);
    }
    return true;
  }

  // Scaled or flipped: bilinear, from the texels of the source rectangle only.
  const int x0 = std::max(cx0, Round(xa)), x1 = std::min(cx1, Round(xb));
  const int y0 = std::max(cy0, Round(ya)), y1 = std::min(cy1, Round(yb));
  if (x0 >= x1 || y0 >= y1) return true;
  auto texelRange = [](float a, float b, int size, int& lo, int& hi) {
    lo = std::clamp(int(std::floor(std::min(a, b) + kEps)), 0, size - 1);
    hi = std::clamp(int(std::ceil(std::max(a, b) - kEps)) - 1, lo, size - 1);
  };
  int ulo, uhi, vlo, vhi;
  texelRange(ua, ub, texW, ulo, uhi);
  texelRange(va, vb, texture->Height(), vlo, vhi);
  static std::vector<int> col0, col1, row0, row1;
  static std::vector<uint32_t> colW, rowW, line;
  Samples(x0, x1, xa, ua, (ub - ua) / (xb - xa), ulo, uhi, col0, col1, colW);
  Samples(y0, y1, ya, va, (vb - va) / (yb - ya), vlo, vhi, row0, row1, rowW);
  // Each row filters the source columns its pixels use, then samples them.
  const int first = std::min(col0.front(), col0.back()), last = std::max(col1.front(), col1.back());
  for (int& i : col0) i -= first;
  for (int& i : col1) i -= first;
  line.resize(size_t(last - first + 1));
  const Tint tint(color);
  for (int y = y0; y < y1; ++y) {
    const size_t k = size_t(y - y0);
    LerpRows(line.data(), texels + size_t(row0[k]) * texW + first, texels + size_t(row1[k]) * texW + first, rowW[k],
             int(line.size()));
    SampleRow(target.pixels + size_t(y) * target.stride + x0, line.data(), col0.data(), col1.data(), colW.data(),
              x1 - x0, tint);
  }
  return true;
}

}  // namespace hl
