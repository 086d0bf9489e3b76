#include "engine/PaintCanvas.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "engine/Material.h"

namespace hl {
namespace {

#if defined(__x86_64__)
const bool kHasAvx2 = __builtin_cpu_supports("avx2");
#endif

// A brush's alpha times the colour's, sampled at a stamp's pixel size
// (only its part on the canvas), with each row's extent. Stamps of one size
// (a growing dot's points repaint in step) sample it once.
struct StampMask {
  std::weak_ptr<Texture> brush;  // no match once the brush is gone
  const Texture* brushKey = nullptr;
  uint64_t version = 0;
  int w = 0, h = 0;          // the whole stamp
  int x0 = 0, y0 = 0;        // where the part kept starts in it
  int cols = 0, rows = 0;    // the part kept
  uint8_t alpha = 0;
  // Rows are padded with weight 0, so the blend may run whole blocks past their end.
  static constexpr int kPad = 7;
  int Stride() const { return cols + kPad; }
  std::vector<uint8_t> weights;
  std::vector<std::pair<int, int>> extent;  // [first, last) on each row

  bool Is(const Brush& b, int sw, int sh, int kx, int ky, int kw, int kh, uint8_t a) const {
    return brushKey == b.texture.get() && (!brushKey || (brush.lock() == b.texture && version == b.texture->Version())) &&
           w == sw && h == sh && x0 == kx && y0 == ky && cols == kw && rows == kh && alpha == a;
  }
};

// One row of a mask from one brush row (alpha in each texel's top byte),
// from the column on; the alpha of colour multiplies, rounded.
void SampleRow(uint8_t* out, const uint32_t* brushRow, const int* column, uint32_t alpha, int from, int n) {
  for (int x = from; x < n; ++x) {
    const uint32_t t = (brushRow[column[x]] >> 24) * alpha + 128;
    out[x] = uint8_t((t + (t >> 8)) >> 8);
  }
}

#if defined(__x86_64__)
// The same eight texels at a time with AVX2 gathers; returns how many it did.
[[gnu::target("avx2")]] int SampleRowAvx2(uint8_t* out, const uint32_t* brushRow, const int* column, uint32_t alpha,
                                          int n) {
  const __m256i a = _mm256_set1_epi32(int(alpha)), half = _mm256_set1_epi32(128);
  // Byte 0 of each word, four per 128-bit half.
  const __m256i pick = _mm256_setr_epi8(0, 4, 8, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 0, 4, 8, 12, -1, -1,
                                        -1, -1, -1, -1, -1, -1, -1, -1, -1, -1);
  int x = 0;
  for (; x + 8 <= n; x += 8) {
    const __m256i at = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(column + x));
    __m256i t = _mm256_srli_epi32(_mm256_i32gather_epi32(reinterpret_cast<const int*>(brushRow), at, 4), 24);
    t = _mm256_add_epi32(_mm256_mullo_epi32(t, a), half);
    t = _mm256_shuffle_epi8(_mm256_srli_epi32(_mm256_add_epi32(t, _mm256_srli_epi32(t, 8)), 8), pick);
    const __m128i bytes = _mm_unpacklo_epi32(_mm256_castsi256_si128(t), _mm256_extracti128_si256(t, 1));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + x), bytes);
  }
  return x;
}
#endif

void Sample(StampMask& m) {
  const std::shared_ptr<Texture> brush = m.brush.lock();
  const int bw = brush ? brush->Width() : 0, bh = brush ? brush->Height() : 0;
  m.weights.assign(size_t(m.Stride()) * m.rows, 0);
  m.extent.resize(size_t(m.rows));
  static std::vector<int> column;  // the brush column each stamp column samples (nearest)
  column.resize(size_t(m.cols));
  for (int x = 0; x < m.cols; ++x) column[size_t(x)] = std::clamp(int((m.x0 + x + 0.5f) / m.w * bw), 0, std::max(bw - 1, 0));
  int brushRow = -1;
  for (int y = 0; y < m.rows; ++y) {
    const float v = (m.y0 + y + 0.5f) / m.h;
    uint8_t* out = m.weights.data() + size_t(y) * m.Stride();
    if (brush) {
      const int from = std::clamp(int(v * bh), 0, bh - 1);
      if (y > 0 && from == brushRow) {  // a stamp larger than its brush repeats rows
        std::memcpy(out, out - m.Stride(), size_t(m.cols));
        m.extent[size_t(y)] = m.extent[size_t(y - 1)];
        continue;
      }
      brushRow = from;
      static_assert(sizeof(Rgba8) == 4);
      const auto* texels = reinterpret_cast<const uint32_t*>(brush->Pixels()) + size_t(from) * bw;
      int done = 0;
#if defined(__x86_64__)
      if (kHasAvx2) done = SampleRowAvx2(out, texels, column.data(), m.alpha, m.cols);
#endif
      SampleRow(out, texels, column.data(), m.alpha, done, m.cols);
    } else {  // no brush texture: a hard disc
      const float dy = v * 2 - 1;
      for (int x = 0; x < m.cols; ++x) {
        const float dx = (m.x0 + x + 0.5f) / m.w * 2 - 1;
        out[x] = dx * dx + dy * dy <= 1 ? m.alpha : 0;
      }
    }
    int first = 0, last = m.cols;
    while (first < last && out[first] == 0) ++first;
    while (last > first && out[last - 1] == 0) --last;
    m.extent[size_t(y)] = {first, last};
  }
}

const StampMask& MaskFor(const Brush& b, int sw, int sh, int kx, int ky, int kw, int kh, uint8_t alpha) {
  static std::vector<StampMask> kept(8);  // the most recently used last
  auto it = std::find_if(kept.begin(), kept.end(), [&](const StampMask& m) { return m.Is(b, sw, sh, kx, ky, kw, kh, alpha); });
  const bool found = it != kept.end();
  if (!found) it = kept.begin();  // the oldest makes room, keeping its buffers
  std::rotate(it, it + 1, kept.end());
  StampMask& m = kept.back();
  if (!found) {
    m.brush = b.texture;
    m.brushKey = b.texture.get();
    m.version = b.texture ? b.texture->Version() : 0;
    m.w = sw, m.h = sh, m.x0 = kx, m.y0 = ky, m.cols = kw, m.rows = kh, m.alpha = alpha;
    Sample(m);
  }
  return m;
}

// A pixel's paint is the strongest stamp it ever took, blended from what
// lay under the paint: cover = max(cover, weight x clip), then
// dst = (colour x cover + base x (255 - cover)) / 255, rounded (exact at 0
// and 255). So the painted pixels do not depend on how often or in what
// order stamps came, only on the largest of each. Alpha stays unless asked.
void BlendPixels(uint8_t* dst, const uint8_t* base, uint8_t* cover, Rgba8 colour, const uint8_t* weights,
                 const uint8_t* clip, bool keepAlpha, int from, int n) {
  const uint8_t col[4] = {colour.r, colour.g, colour.b, colour.a};
  const int channels = keepAlpha ? 3 : 4;
  for (int i = from; i < n; ++i) {
    const uint32_t k = weights[i] & clip[i];
    if (k <= cover[i]) continue;
    cover[i] = uint8_t(k);
    for (int c = 0; c < channels; ++c) {
      const size_t at = size_t(i) * 4 + c;
      dst[at] = uint8_t(((col[c] * k + base[at] * (255 - k) + 128) * 257) >> 16);
    }
  }
}

#if defined(__x86_64__)
// (colour x k + d x (255 - k) + 128) x 257 / 65536 on sixteen 16-bit channels.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i Mix(__m256i colour, __m256i k, __m256i d) {
  const __m256i t = _mm256_add_epi16(_mm256_mullo_epi16(colour, k),
                                     _mm256_mullo_epi16(d, _mm256_sub_epi16(_mm256_set1_epi16(255), k)));
  return _mm256_mulhi_epu16(_mm256_add_epi16(t, _mm256_set1_epi16(128)), _mm256_set1_epi16(257));
}

// The same eight pixels at a time, on machines that have AVX2; returns how
// many pixels it did. Blocks whose cover does not grow are skipped; a pixel
// whose cover stays blends to what it already holds.
[[gnu::target("avx2")]] int BlendPixelsAvx2(uint8_t* dst, const uint8_t* base, uint8_t* cover, Rgba8 colour,
                                            const uint8_t* weights, const uint8_t* clip, bool keepAlpha, int n) {
  uint32_t packed;
  std::memcpy(&packed, &colour, 4);
  const __m256i zero = _mm256_setzero_si256();
  const __m256i col = _mm256_set1_epi32(int(packed)), col16 = _mm256_unpacklo_epi8(col, zero);
  const __m256i keep = _mm256_set1_epi32(keepAlpha ? 0x00FFFFFF : -1);
  // Each pixel's weight into its four bytes: pixels 0-3 in the low half, 4-7 in the high one.
  const __m256i spread = _mm256_setr_epi8(0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6,
                                          6, 6, 7, 7, 7, 7);
  int i = 0;
  for (; i + 8 <= n; i += 8) {
    uint64_t w, c, was;
    std::memcpy(&w, weights + i, 8);
    std::memcpy(&c, clip + i, 8);
    std::memcpy(&was, cover + i, 8);
    const __m128i old = _mm_cvtsi64_si128(int64_t(was));
    const __m128i grown = _mm_max_epu8(_mm_cvtsi64_si128(int64_t(w & c)), old);
    if ((_mm_movemask_epi8(_mm_cmpeq_epi8(grown, old)) & 0xFF) == 0xFF) continue;
    const uint64_t k8 = uint64_t(_mm_cvtsi128_si64(grown));
    std::memcpy(cover + i, &k8, 8);
    auto* p = reinterpret_cast<__m256i*>(dst + size_t(i) * 4);
    const __m256i d = _mm256_loadu_si256(p);
    if (k8 == ~uint64_t(0)) {
      _mm256_storeu_si256(p, _mm256_blendv_epi8(d, col, keep));
      continue;
    }
    const __m256i b = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(base + size_t(i) * 4));
    // Kept alpha: weight 0 on it blends the base's, which is what the pixel holds.
    const __m256i k = _mm256_and_si256(_mm256_shuffle_epi8(_mm256_set1_epi64x(int64_t(k8)), spread), keep);
    const __m256i lo = Mix(col16, _mm256_unpacklo_epi8(k, zero), _mm256_unpacklo_epi8(b, zero));
    const __m256i hi = Mix(col16, _mm256_unpackhi_epi8(k, zero), _mm256_unpackhi_epi8(b, zero));
    _mm256_storeu_si256(p, _mm256_packus_epi16(lo, hi));
  }
  return i;
}

#endif

void Blend(uint8_t* dst, const uint8_t* base, uint8_t* cover, Rgba8 colour, const uint8_t* weights, const uint8_t* clip,
           bool keepAlpha, int n) {
  int done = 0;
#if defined(__x86_64__)
  if (kHasAvx2) done = BlendPixelsAvx2(dst, base, cover, colour, weights, clip, keepAlpha, n);
#endif
  BlendPixels(dst, base, cover, colour, weights, clip, keepAlpha, done, n);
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
    base_ = current;
  } else {
    target_ = std::make_shared<Texture>(main->Width(), main->Height(), property);
    base_ = std::make_shared<Texture>(*target_);
  }
  cover_.clear();
  painted_ = false;
  target_->gpu.reset();  // the copy uploads on its own
  target_->MarkDirty();
  property_ = property;
  keepAlpha_ = property == Material::kMainTexture;
  // The part's shape, sampled at the canvas's size.
  const int w = target_->Width(), h = target_->Height();
  clip_.assign(size_t(w) * h, 0);
  clipRows_.assign(size_t(h), {0, 0});
  for (int y = 0; y < h; ++y) {
    auto& [first, last] = clipRows_[size_t(y)];
    first = w;
    for (int x = 0; x < w; ++x)
      if (main->GetPixel(x * main->Width() / w, y * main->Height() / h).a > 0) {
        clip_[size_t(y) * w + x] = 255;
        first = std::min(first, x);
        last = x + 1;
      }
  }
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

namespace {

// The stamp's side in whole pixels, centred on c (in half pixels): its
// parity follows the centre's, so every size of a stamp shares that centre
// and a larger one covers each pixel of a smaller one at least as strongly.
int SnappedSide(float side, long centre2) {
  const int parity = int(centre2 & 1);
  const int n = 2 * int(std::lround((side - float(parity)) * 0.5f)) + parity;
  return std::max(n, parity ? 1 : 2);
}

}  // namespace

void PaintCanvas::StampAt(const Brush& brush, Vec2 centre) {
  if (!target_ || brush.scale <= 0) return;
  const int w = target_->Width(), h = target_->Height();
  const Rgba8 col = Rgba8::From(brush.color);
  if (col.a == 0 || (brush.texture && (brush.texture->Width() == 0 || brush.texture->Height() == 0))) return;
  // The stamp on whole pixels, and the part of it on the canvas.
  const float fw = brush.scale * w, fh = brush.scale * h, fx = centre.x - fw * 0.5f, fy = centre.y - fh * 0.5f;
  if (!(fx < w && fy < h && fx + fw > 0 && fy + fh > 0)) return;  // off the canvas (or not a number)
  const float limit = 4.0f * float(std::max(w, h));  // keeps huge stamps in int range; they cover it all anyway
  const long cx2 = std::lround(std::clamp(centre.x, -limit, limit) * 2), cy2 = std::lround(std::clamp(centre.y, -limit, limit) * 2);
  const int sw = SnappedSide(std::min(fw, 2 * limit), cx2), sh = SnappedSide(std::min(fh, 2 * limit), cy2);
  const int left = int((cx2 - sw) / 2), top = int((cy2 - sh) / 2);
  const int x0 = std::max(0, left), x1 = std::min(w, left + sw);
  const int y0 = std::max(0, top), y1 = std::min(h, top + sh);
  if (x0 >= x1 || y0 >= y1) return;
  // Paint of another colour lies under the new one from now on.
  if (painted_ && !(col.r == colour_.r && col.g == colour_.g && col.b == colour_.b && col.a == colour_.a)) {
    base_ = std::make_shared<Texture>(*target_);
    std::fill(cover_.begin(), cover_.end(), uint8_t(0));
  }
  if (cover_.empty()) cover_.assign(size_t(w) * h, 0);
  painted_ = true;
  colour_ = col;
  const StampMask& mask = MaskFor(brush, sw, sh, x0 - left, y0 - top, x1 - x0, y1 - y0, col.a);
  uint8_t* pixels = reinterpret_cast<uint8_t*>(target_->Pixels());
  const uint8_t* under = reinterpret_cast<const uint8_t*>(base_->Pixels());
  static_assert(sizeof(Rgba8) == 4);
  for (int y = y0; y < y1; ++y) {
    // Only where both the stamp and the part have something on this row.
    const auto [mf, ml] = mask.extent[size_t(y - y0)];
    const auto [cf, cl] = clipRows_[size_t(y)];
    const int a = std::max(x0 + mf, cf), b = std::min(x0 + ml, cl);
    if (a >= b) continue;
    const size_t at = size_t(y) * w + a;
    // Whole blocks of eight where the canvas has room: past the row's extent
    // the weights are 0, and a weight of 0 changes nothing.
    const int n = std::min(w - a, (b - a + 7) & ~7);
    Blend(pixels + at * 4, under + at * 4, cover_.data() + at, col,
          mask.weights.data() + size_t(y - y0) * mask.Stride() + (a - x0), clip_.data() + at, keepAlpha_, n);
  }
  target_->MarkDirty({x0, y0, x1 - x0, y1 - y0});
}

}  // namespace hl
