#include "engine/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask.h"

namespace hl {
namespace {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// One flag per live renderer: uploads made on a renderer that is gone must
// not be destroyed again (SDL destroyed them with it).
std::map<SDL_Renderer*, std::shared_ptr<bool>>& Renderers() {
  static std::map<SDL_Renderer*, std::shared_ptr<bool>> renderers;
  return renderers;
}

struct GpuTexture {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  uint64_t version = 0;
  std::shared_ptr<bool> alive;
  // Tinted copies for the software renderer, by colour (see TintedCopy).
  std::map<uint32_t, SDL_Texture*> tinted;
  void DropTinted() {
    if (*alive)
      for (auto& [c, t] : tinted) SDL_DestroyTexture(t);
    tinted.clear();
  }
  ~GpuTexture() {
    DropTinted();
    if (texture && *alive) SDL_DestroyTexture(texture);
  }
};

// Clear pixels carry no colour (black): filtered scaling mixes that black into
// a shape's edge as a dark fringe. The upload gives the clear pixels within
// two of a coloured one that colour (they stay clear), so edges blend cleanly
// down to half size.
const void* BleedEdges(const Texture& t) {
  static std::vector<Rgba8> copy;
  static std::vector<uint8_t> coloured;
  const int w = t.Width(), h = t.Height();
  copy.assign(t.Pixels(), t.Pixels() + size_t(w) * h);
  coloured.resize(copy.size());
  for (size_t i = 0; i < copy.size(); ++i) coloured[i] = copy[i].a != 0;
  for (int pass = 1; pass <= 2; ++pass) {
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const size_t i = size_t(y) * w + x;
        if (coloured[i]) continue;
        // A neighbour coloured before this pass (1: its own colour, n + 1: filled by pass n).
        auto from = [&](size_t j) { return coloured[j] != 0 && coloured[j] <= pass; };
        size_t j = i;
        if (x > 0 && from(i - 1)) j = i - 1;
        else if (x + 1 < w && from(i + 1)) j = i + 1;
        else if (y > 0 && from(i - w)) j = i - w;
        else if (y + 1 < h && from(i + w)) j = i + w;
        if (j == i) continue;
        copy[i] = {copy[j].r, copy[j].g, copy[j].b, 0};
        coloured[i] = uint8_t(pass + 1);
      }
  }
  return copy.data();
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& t) {
  if (t.Width() == 0 || t.Height() == 0) return nullptr;
  auto gpu = std::static_pointer_cast<GpuTexture>(t.gpu);
  if (!gpu || gpu->renderer != renderer || !*gpu->alive) {
    auto& alive = Renderers()[renderer];
    if (!alive) alive = std::make_shared<bool>(true);
    gpu = std::make_shared<GpuTexture>();
    gpu->renderer = renderer;
    gpu->alive = alive;
    gpu->texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
    if (!gpu->texture) {
      HL_LOG(Warning, "texture " << t.GetName() << " " << t.Width() << "x" << t.Height() << ": " << SDL_GetError());
      return nullptr;
    }
    SDL_SetTextureBlendMode(gpu->texture, SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(gpu->texture, SDL_ScaleModeLinear);
    t.gpu = gpu;
  }
  if (gpu->version != t.Version()) {
    gpu->DropTinted();
    SDL_UpdateTexture(gpu->texture, nullptr, BleedEdges(t), t.Width() * 4);
    gpu->version = t.Version();
    t.ClearDirty();
  }
  return gpu->texture;
}

// The software renderer blends a tinted copy about three times slower than a
// plain one, so small textures (dots, icons) keep ready-tinted copies for the
// few colours they are drawn in. Fading colours would churn the cache: it is
// dropped when full and rebuilt from the colours in use.
constexpr int kTintMaxPixels = 128 * 128;
constexpr size_t kTintMaxCopies = 16;

SDL_Texture* TintedCopy(SDL_Renderer* renderer, const Texture& t, Rgba8 c) {
  auto gpu = std::static_pointer_cast<GpuTexture>(t.gpu);
  const uint32_t key = uint32_t(c.r) | uint32_t(c.g) << 8 | uint32_t(c.b) << 16 | uint32_t(c.a) << 24;
  if (auto it = gpu->tinted.find(key); it != gpu->tinted.end()) return it->second;
  if (gpu->tinted.size() >= kTintMaxCopies) gpu->DropTinted();
  SDL_Texture* copy = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, t.Width(), t.Height());
  if (!copy) return nullptr;
  std::vector<Rgba8> px(t.Pixels(), t.Pixels() + size_t(t.Width()) * t.Height());
  for (Rgba8& p : px)
    p = {uint8_t(p.r * c.r / 255), uint8_t(p.g * c.g / 255), uint8_t(p.b * c.b / 255), uint8_t(p.a * c.a / 255)};
  SDL_UpdateTexture(copy, nullptr, px.data(), t.Width() * 4);
  SDL_SetTextureBlendMode(copy, SDL_BLENDMODE_BLEND);
  gpu->tinted[key] = copy;
  return copy;
}

void CollectWorld(Node& node, std::vector<Renderer*>& world, std::vector<ui::Canvas*>& canvases) {
  if (!node.IsActiveSelf()) return;
  for (auto& c : node.GetComponents()) {
    if (auto* canvas = dynamic_cast<ui::Canvas*>(c.get())) {
      canvases.push_back(canvas);
      return;  // its tree is drawn by the UI pass
    }
  }
  for (auto& c : node.GetComponents())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsEnabled()) world.push_back(r);
  for (auto& child : node.GetChildren()) CollectWorld(*child, world, canvases);
}

void SubmitUi(Node& node, DrawList& out, const ViewTransform& view, int height) {
  if (!node.IsActiveSelf()) return;
  const bool clip = node.GetComponent<ui::RectMask>() != nullptr;
  if (clip) {
    const Rect r = ui::RectTransform::Of(node).GetScreenRect();
    const int x0 = int(std::floor(r.x)), y0 = int(std::floor(height - (r.y + r.h)));
    out.PushClip({x0, y0, int(std::ceil(r.x + r.w)) - x0, int(std::ceil(height - r.y)) - y0});
  }
  for (auto& c : node.GetComponents())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsEnabled()) r->Submit(out, view);
  for (auto& child : node.GetChildren()) SubmitUi(*child, out, view, height);
  if (clip) out.PopClip();
}

}  // namespace

ViewTransform RenderSystem::WorldView(const Camera& camera, int width, int height) {
  const Vec3 eye = camera.GetNode().GetWorldPosition();
  const float size = camera.GetOrthographicSize();
  const float ppuY = height / (2 * size);
  const float ppuX = width / (2 * size * camera.GetAspect());
  return {ppuX, width * 0.5f - eye.x * ppuX, -ppuY, height * 0.5f + eye.y * ppuY};
}

void RenderSystem::Collect(Node& root, const Camera* camera, int width, int height, DrawList& out) {
  out.Clear();
  std::vector<Renderer*> world;
  std::vector<ui::Canvas*> canvases;
  CollectWorld(root, world, canvases);
  if (camera) {
    struct Item {
      Renderer* r;
      int queue, order;
      float z;
    };
    std::vector<Item> items;
    items.reserve(world.size());
    for (Renderer* r : world)
      if (r->GetNode().IsActiveInHierarchy())
        items.push_back({r, r->GetRenderQueue(), r->GetSortingOrder(), r->GetNode().GetWorldPosition().z});
    // Scene order breaks ties, so equal sprites keep a stable order.
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.order != b.order) return a.order < b.order;
      return a.z > b.z;
    });
    const ViewTransform view = WorldView(*camera, width, height);
    for (const Item& it : items) it.r->Submit(out, view);
  }
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](ui::Canvas* a, ui::Canvas* b) { return a->GetSortingOrder() < b->GetSortingOrder(); });
  const ViewTransform screen{1, 0, -1, float(height)};
  for (ui::Canvas* canvas : canvases) {
    if (!canvas->GetNode().IsActiveInHierarchy()) continue;
    canvas->Layout();
    SubmitUi(canvas->GetNode(), out, screen, height);
  }
}

void RenderSystem::Play(SDL_Renderer* renderer, const DrawList& list) {
  const auto& verts = list.Vertices();
  const auto& idx = list.Indices();
  int clip = -2;
  SDL_RendererInfo info{};
  const bool software = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
  for (const DrawBatch& b : list.Batches()) {
    if (b.clip >= 0 && (list.Clips()[size_t(b.clip)].w <= 0 || list.Clips()[size_t(b.clip)].h <= 0)) continue;
    if (b.clip != clip) {
      clip = b.clip;
      if (clip < 0) {
        SDL_RenderSetClipRect(renderer, nullptr);
      } else {
        const PixelRect& c = list.Clips()[size_t(clip)];
        SDL_Rect r{c.x, c.y, c.w, c.h};
        SDL_RenderSetClipRect(renderer, &r);
      }
    }
    SDL_Texture* tex = b.texture ? Upload(renderer, *b.texture) : nullptr;
    if (b.texture && !tex) continue;
    const auto* v = reinterpret_cast<const SDL_Vertex*>(verts.data() + b.firstVertex);
    if (software && b.quads && b.texture->Width() * b.texture->Height() <= kTintMaxPixels) {
      // Quad by quad, each from its colour's tinted copy drawn untinted.
      for (int q = 0; q < b.vertexCount; q += 4) {
        const SDL_Color c = v[q].color;
        SDL_Vertex white[4] = {v[q], v[q + 1], v[q + 2], v[q + 3]};
        SDL_Texture* use = tex;
        if (c.r != 255 || c.g != 255 || c.b != 255 || c.a != 255) {
          if (SDL_Texture* tinted = TintedCopy(renderer, *b.texture, {c.r, c.g, c.b, c.a})) {
            use = tinted;
            for (SDL_Vertex& w : white) w.color = {255, 255, 255, 255};
          }
        }
        SDL_RenderGeometry(renderer, use, white, 4, DrawList::kQuadIndices, 6);
      }
      continue;
    }
    SDL_RenderGeometry(renderer, tex, v, b.vertexCount, idx.data() + b.firstIndex, b.indexCount);
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

void RenderSystem::ForgetRenderer(SDL_Renderer* renderer) {
  auto& all = Renderers();
  if (auto it = all.find(renderer); it != all.end()) {
    *it->second = false;
    all.erase(it);
  }
}

void RenderSystem::Draw(SDL_Renderer* renderer, Scene& scene, const Camera* camera, int width, int height) {
  if (Screen::Width() != width || Screen::Height() != height) Screen::SetSize(width, height);
  static DrawList list;  // reused: its buffers keep their capacity between frames
  Collect(scene.Root(), camera, width, height, list);
  const Rgba8 bg = Rgba8::From(camera ? camera->GetBackgroundColor() : Color::Black());
  SDL_RenderSetClipRect(renderer, nullptr);
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
  SDL_RenderClear(renderer);
  Play(renderer, list);
}

}  // namespace hl
