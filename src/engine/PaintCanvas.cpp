#include "engine/PaintCanvas.h"

#include <algorithm>
#include <cmath>

#include "engine/Material.h"

namespace hl {
namespace {

// t / 255 rounded, exact for 0 <= t <= 255 * 255.
inline uint32_t Div255(uint32_t t) {
  t += 128;
  return (t + (t >> 8)) >> 8;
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
  // Which brush column each canvas column samples (nearest), once per stamp.
  std::vector<int> column(size_t(x1 - x0));
  for (int x = x0; x < x1; ++x) {
    const float u = (x + 0.5f - left) / sw;
    column[size_t(x - x0)] = mask ? std::clamp(int(u * bw), 0, bw - 1) : 0;
  }
  std::vector<uint8_t> coverage(size_t(x1 - x0));
  Rgba8* pixels = target_->Pixels();
  for (int y = y0; y < y1; ++y) {
    const float v = (y + 0.5f - top) / sh;
    if (mask) {
      const Rgba8* row = mask->Pixels() + size_t(std::clamp(int(v * bh), 0, bh - 1)) * bw;
      for (size_t i = 0; i < coverage.size(); ++i) coverage[i] = uint8_t(Div255(uint32_t(row[column[i]].a) * col.a));
    } else {  // no brush texture: a hard disc
      const float dy = v * 2 - 1;
      for (size_t i = 0; i < coverage.size(); ++i) {
        const float dx = (x0 + int(i) + 0.5f - left) / sw * 2 - 1;
        coverage[i] = dx * dx + dy * dy <= 1 ? col.a : 0;
      }
    }
    Rgba8* dst = pixels + size_t(y) * w + x0;
    const uint8_t* clip = clip_.data() + size_t(y) * w + x0;
    for (size_t i = 0; i < coverage.size(); ++i) {
      const uint32_t k = clip[i] ? coverage[i] : 0;
      if (k == 0) continue;
      Rgba8& d = dst[i];
      const uint32_t ik = 255 - k;
      d.r = uint8_t(Div255(col.r * k + d.r * ik));
      d.g = uint8_t(Div255(col.g * k + d.g * ik));
      d.b = uint8_t(Div255(col.b * k + d.b * ik));
      if (!keepAlpha_) d.a = uint8_t(d.a + Div255((255 - d.a) * k));
    }
  }
  target_->MarkDirty();
}

}  // namespace hl
