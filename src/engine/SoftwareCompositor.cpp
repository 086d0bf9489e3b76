#include "engine/SoftwareCompositor.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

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

// One row, texel for pixel, from `from` on: straight-alpha texels tinted,
// then blended with a single rounding per channel.
void CopyRow(uint32_t* dst, const uint32_t* src, int from, int n, Rgba8 t) {
  for (int i = from; i < n; ++i) {
    const uint32_t s = src[i], d = dst[i];
    const uint32_t a = Scale255(s >> 24, t.a), ia = 255 - a;
    const uint32_t br = Scale255((s >> 16) & 0xFFu, t.b) | Scale255(s & 0xFFu, t.r) << 16;
    const uint32_t g1 = Scale255((s >> 8) & 0xFFu, t.g) | 0x00FF0000u;  // alpha comes out a + target alpha x (1 - a)
    dst[i] = Div255(br * a + (d & kLanes) * ia) | Div255(g1 * a + ((d >> 8) & kLanes) * ia) << 8;
  }
}

#if defined(__x86_64__)
const bool kHasAvx2 = __builtin_cpu_supports("avx2");

// v x k / 255 rounded, on sixteen 16-bit channels: (v k + 128) x 257 / 65536.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Scale255x16(__m256i v, __m256i k) {
  return _mm256_mulhi_epu16(_mm256_add_epi16(_mm256_mullo_epi16(v, k), _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// p x (256 - f) + q x f, over 256, rounded, on 16-bit channels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Lerp16(__m256i p, __m256i q, __m256i f) {
  const __m256i g = _mm256_sub_epi16(_mm256_set1_epi16(256), f);
  return _mm256_srli_epi16(
      _mm256_add_epi16(_mm256_add_epi16(_mm256_mullo_epi16(p, g), _mm256_mullo_epi16(q, f)), _mm256_set1_epi16(128)), 8);
}

// Each pixel's alpha (its fourth channel) in all four of its 16-bit channels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Alpha16(__m256i v) {
  return _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(v, 0xFF), 0xFF);
}

// Straight texels (16-bit, target order) premultiplied, alpha kept.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Premultiply16(__m256i v) {
  return _mm256_blend_epi16(Scale255x16(v, Alpha16(v)), v, 0x88);
}

// Texels (red lowest) in the target's order (blue lowest).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i ToTargetOrder(__m256i v) {
  return _mm256_shuffle_epi8(v, _mm256_setr_epi8(2, 1, 0, 3, 6, 5, 4, 7, 10, 9, 8, 11, 14, 13, 12, 15, 2, 1, 0, 3, 6, 5,
                                                 4, 7, 10, 9, 8, 11, 14, 13, 12, 15));
}

// Eight words, or only the first `lanes` of them (the rest read as 0, never
// written), so a row's tail takes the same path as its runs of eight.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Lanes(int lanes) {
  return _mm256_cmpgt_epi32(_mm256_set1_epi32(lanes), _mm256_setr_epi32(0, 1, 2, 3, 4, 5, 6, 7));
}
template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Load8(const void* p, __m256i lanes) {
  if constexpr (kTail) return _mm256_maskload_epi32(static_cast<const int*>(p), lanes);
  return _mm256_loadu_si256(static_cast<const __m256i*>(p));
}
template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline void Store8(void* p, __m256i v, __m256i lanes) {
  if constexpr (kTail) _mm256_maskstore_epi32(static_cast<int*>(p), lanes, v);
  else _mm256_storeu_si256(static_cast<__m256i*>(p), v);
}
template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Gather8(const uint32_t* base, __m256i at, __m256i lanes) {
  if constexpr (kTail)
    return _mm256_mask_i32gather_epi32(_mm256_setzero_si256(), reinterpret_cast<const int*>(base), at, lanes, 4);
  return _mm256_i32gather_epi32(reinterpret_cast<const int*>(base), at, 4);
}

// Two pixels a 128-bit half, as 16-bit channels: target = premultiplied c + target x (1 - c's alpha).
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Over16(__m256i c, __m256i d) {
  return _mm256_add_epi16(c, Scale255x16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), Alpha16(c))));
}

// The same for straight texels, tinted first, with a single rounding.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Blend16(__m256i s, __m256i d, __m256i tint, bool tinted) {
  if (tinted) s = Scale255x16(s, tint);
  const __m256i a = Alpha16(s);
  const __m256i c = _mm256_blend_epi16(s, _mm256_set1_epi16(255), 0x88);  // its colour, and 255 for alpha
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(c, a),
                                     _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), a)));
  return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// Eight pixels of a row (fewer at its tail). Clear runs are skipped, opaque
// ones untinted are copied.
template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline void CopyBlock(uint32_t* dst, const uint32_t* src, __m256i tint,
                                                                  bool tinted, __m256i lanes) {
  const __m256i alphas = _mm256_set1_epi32(int(0xFF000000u)), zero = _mm256_setzero_si256();
  const __m256i s = Load8<kTail>(src, lanes);
  const __m256i a = _mm256_and_si256(s, alphas);
  if (_mm256_testz_si256(a, a)) return;
  const __m256i sw = ToTargetOrder(s);
  if (!kTail && !tinted && _mm256_movemask_epi8(_mm256_cmpeq_epi32(a, alphas)) == -1) {
    _mm256_storeu_si256(reinterpret_cast<__m256i*>(dst), sw);
    return;
  }
  const __m256i d = Load8<kTail>(dst, lanes);
  const __m256i lo = Blend16(_mm256_unpacklo_epi8(sw, zero), _mm256_unpacklo_epi8(d, zero), tint, tinted);
  const __m256i hi = Blend16(_mm256_unpackhi_epi8(sw, zero), _mm256_unpackhi_epi8(d, zero), tint, tinted);
  Store8<kTail>(dst, _mm256_packus_epi16(lo, hi), lanes);
}

// The whole row with AVX2; returns how many pixels it did (all of them).
[[gnu::target("avx2")]] int CopyRowAvx2(uint32_t* dst, const uint32_t* src, int n, Rgba8 t) {
  const bool tinted = t != Rgba8{255, 255, 255, 255};
  const __m256i tint = _mm256_setr_epi16(t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a, t.b, t.g, t.r, t.a);
  const __m256i all = _mm256_set1_epi32(-1);
  int i = 0;
  for (; i + 8 <= n; i += 8) CopyBlock<false>(dst + i, src + i, tint, tinted, all);
  if (i < n) CopyBlock<true>(dst + i, src + i, tint, tinted, Lanes(n - i));
  return n;
}
#endif

void Copy(uint32_t* dst, const uint32_t* src, int n, Rgba8 tint) {
  int done = 0;
#if defined(__x86_64__)
  if (kHasAvx2) done = CopyRowAvx2(dst, src, n, tint);
#endif
  CopyRow(dst, src, done, n, tint);
}

// Premultiplied source rows blended down into one row of texels, from `from` on.
void LerpRows(uint32_t* out, const uint32_t* top, const uint32_t* bottom, uint32_t f, int from, int n) {
  for (int i = from; i < n; ++i) out[i] = Lerp(Premultiply(top[i]), Premultiply(bottom[i]), f);
}

// Target pixels from that row, each between two of its texels, tinted and blended.
void SampleRow(uint32_t* dst, const uint32_t* row, const int* i0, const int* i1, const uint32_t* f, int from, int n,
               Tint t) {
  for (int i = from; i < n; ++i) {
    uint32_t p = Lerp(row[i0[i]], row[i1[i]], f[i]);
    if (!t.white)
      p = Scale255(p & 0xFFu, t.b) | Scale255((p >> 8) & 0xFFu, t.g) << 8 | Scale255((p >> 16) & 0xFFu, t.r) << 16 |
          Scale255(p >> 24, t.a) << 24;
    dst[i] = Over(p, dst[i]);
  }
}

#if defined(__x86_64__)
template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline void LerpBlock(uint32_t* out, const uint32_t* top,
                                                                  const uint32_t* bottom, __m256i w, __m256i lanes) {
  const __m256i zero = _mm256_setzero_si256();
  const __m256i t = ToTargetOrder(Load8<kTail>(top, lanes)), b = ToTargetOrder(Load8<kTail>(bottom, lanes));
  const __m256i lo = Lerp16(Premultiply16(_mm256_unpacklo_epi8(t, zero)), Premultiply16(_mm256_unpacklo_epi8(b, zero)), w);
  const __m256i hi = Lerp16(Premultiply16(_mm256_unpackhi_epi8(t, zero)), Premultiply16(_mm256_unpackhi_epi8(b, zero)), w);
  Store8<kTail>(out, _mm256_packus_epi16(lo, hi), lanes);
}

[[gnu::target("avx2")]] int LerpRowsAvx2(uint32_t* out, const uint32_t* top, const uint32_t* bottom, uint32_t f, int n) {
  const __m256i w = _mm256_set1_epi16(int16_t(f)), all = _mm256_set1_epi32(-1);
  int i = 0;
  for (; i + 8 <= n; i += 8) LerpBlock<false>(out + i, top + i, bottom + i, w, all);
  if (i < n) LerpBlock<true>(out + i, top + i, bottom + i, w, Lanes(n - i));
  return n;
}

template <bool kTail>
[[gnu::target("avx2"), gnu::always_inline]] inline void SampleBlock(uint32_t* dst, const uint32_t* row, const int* i0,
                                                                    const int* i1, const uint32_t* f, __m256i tint,
                                                                    bool tinted, __m256i lanes) {
  const __m256i zero = _mm256_setzero_si256();
  // A pixel's weight (the low half of its word) into its four channels, for the unpacked halves.
  const __m256i spreadLo = _mm256_setr_epi8(0, 1, 0, 1, 0, 1, 0, 1, 4, 5, 4, 5, 4, 5, 4, 5, 0, 1, 0, 1, 0, 1, 0, 1, 4, 5,
                                            4, 5, 4, 5, 4, 5);
  const __m256i spreadHi = _mm256_setr_epi8(8, 9, 8, 9, 8, 9, 8, 9, 12, 13, 12, 13, 12, 13, 12, 13, 8, 9, 8, 9, 8, 9, 8,
                                            9, 12, 13, 12, 13, 12, 13, 12, 13);
  const __m256i p = Gather8<kTail>(row, Load8<kTail>(i0, lanes), lanes);
  const __m256i q = Gather8<kTail>(row, Load8<kTail>(i1, lanes), lanes);
  const __m256i w = Load8<kTail>(f, lanes), d = Load8<kTail>(dst, lanes);
  __m256i lo = Lerp16(_mm256_unpacklo_epi8(p, zero), _mm256_unpacklo_epi8(q, zero), _mm256_shuffle_epi8(w, spreadLo));
  __m256i hi = Lerp16(_mm256_unpackhi_epi8(p, zero), _mm256_unpackhi_epi8(q, zero), _mm256_shuffle_epi8(w, spreadHi));
  if (tinted) lo = Scale255x16(lo, tint), hi = Scale255x16(hi, tint);
  lo = Over16(lo, _mm256_unpacklo_epi8(d, zero));
  hi = Over16(hi, _mm256_unpackhi_epi8(d, zero));
  Store8<kTail>(dst, _mm256_packus_epi16(lo, hi), lanes);
}

[[gnu::target("avx2")]] int SampleRowAvx2(uint32_t* dst, const uint32_t* row, const int* i0, const int* i1,
                                          const uint32_t* f, int n, Tint t) {
  const __m256i tint = _mm256_setr_epi16(int16_t(t.b), int16_t(t.g), int16_t(t.r), int16_t(t.a), int16_t(t.b),
                                         int16_t(t.g), int16_t(t.r), int16_t(t.a), int16_t(t.b), int16_t(t.g),
                                         int16_t(t.r), int16_t(t.a), int16_t(t.b), int16_t(t.g), int16_t(t.r),
                                         int16_t(t.a));
  const __m256i all = _mm256_set1_epi32(-1);
  int i = 0;
  for (; i + 8 <= n; i += 8) SampleBlock<false>(dst + i, row, i0 + i, i1 + i, f + i, tint, !t.white, all);
  if (i < n) SampleBlock<true>(dst + i, row, i0 + i, i1 + i, f + i, tint, !t.white, Lanes(n - i));
  return n;
}
#endif

void SolidRow(uint32_t* dst, uint32_t p, int n) {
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
    uint32_t w = uint32_t((t - fl) * 256 + 0.5f);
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
  if (target.height <= 0) return;
  std::fill_n(target.pixels, target.width, v);
  // The other rows copy the first: memcpy moves them at full width.
  for (int y = 1; y < target.height; ++y)
    std::memcpy(target.pixels + size_t(y) * target.stride, target.pixels, size_t(target.width) * 4);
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
      Copy(dst, src, x1 - x0, color);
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
    const uint32_t* top = texels + size_t(row0[k]) * texW + first;
    const uint32_t* bottom = texels + size_t(row1[k]) * texW + first;
    uint32_t* dst = target.pixels + size_t(y) * target.stride + x0;
    int lerped = 0, sampled = 0;
#if defined(__x86_64__)
    if (kHasAvx2) lerped = LerpRowsAvx2(line.data(), top, bottom, rowW[k], int(line.size()));
#endif
    LerpRows(line.data(), top, bottom, rowW[k], lerped, int(line.size()));
#if defined(__x86_64__)
    if (kHasAvx2) sampled = SampleRowAvx2(dst, line.data(), col0.data(), col1.data(), colW.data(), x1 - x0, tint);
#endif
    SampleRow(dst, line.data(), col0.data(), col1.data(), colW.data(), sampled, x1 - x0, tint);
  }
  return true;
}

}  // namespace hl
