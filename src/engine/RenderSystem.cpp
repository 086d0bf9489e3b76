#include "engine/RenderSystem.h"

#include <SDL.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <map>
#include <memory>
#include <vector>

#include "engine/Log.h"
#include "engine/Renderer.h"
#include "engine/SoftwareCompositor.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/WorldClip.h"
#include "engine/ui/RectMask.h"

namespace hl {
namespace {

static_assert(sizeof(DrawVertex) == sizeof(SDL_Vertex));
static_assert(offsetof(DrawVertex, color) == offsetof(SDL_Vertex, color));
static_assert(offsetof(DrawVertex, uv) == offsetof(SDL_Vertex, tex_coord));

// Every renderer we have seen. Uploads made on a renderer that is gone must
// not be destroyed again (SDL destroyed them with it); software renderers
// made on a surface remember it, so quads can be drawn straight into it.
struct RendererRecord {
  std::shared_ptr<bool> alive = std::make_shared<bool>(true);
  SDL_Surface* surface = nullptr;
};

std::map<SDL_Renderer*, RendererRecord>& Renderers() {
  static std::map<SDL_Renderer*, RendererRecord> renderers;
  return renderers;
}

struct GpuTexture {
  SDL_Renderer* renderer = nullptr;
  SDL_Texture* texture = nullptr;
  uint64_t version = 0;
  std::shared_ptr<bool> alive;
  ~GpuTexture() {
    if (texture && *alive) SDL_DestroyTexture(texture);
  }
};

// Clear pixels carry no colour (black): filtered scaling mixes that black into
// a shape's edge as a dark fringe. The upload gives the clear pixels within
// two of a coloured one that colour (they stay clear), so edges blend cleanly
// down to half size. A pixel's result depends only on the pixels within two
// of it, so an area is worked out from a window two pixels larger. Returns
// the area's first pixel; rows are `pitch` bytes apart.
const void* BleedEdges(const Texture& t, const PixelRect& area, int& pitch) {
  static std::vector<Rgba8> copy;
  static std::vector<uint8_t> coloured;
  const int x0 = std::max(area.x - 2, 0), y0 = std::max(area.y - 2, 0);
  const int w = std::min(area.x + area.w + 2, t.Width()) - x0, h = std::min(area.y + area.h + 2, t.Height()) - y0;
  copy.resize(size_t(w) * h);
  for (int y = 0; y < h; ++y) std::copy_n(t.Pixels() + size_t(y0 + y) * t.Width() + x0, w, copy.data() + size_t(y) * w);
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
  pitch = w * 4;
  return copy.data() + size_t(area.y - y0) * w + (area.x - x0);
}

SDL_Texture* Upload(SDL_Renderer* renderer, const Texture& t) {
  if (t.Width() == 0 || t.Height() == 0) return nullptr;
  auto gpu = std::static_pointer_cast<GpuTexture>(t.gpu);
  if (!gpu || gpu->renderer != renderer || !*gpu->alive) {
    gpu = std::make_shared<GpuTexture>();
    gpu->renderer = renderer;
    gpu->alive = Renderers()[renderer].alive;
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
    // Only what changed, and the two pixels around it that its colours bleed into.
    const PixelRect c = t.ChangedSince(gpu->version);
    if (!c.Empty()) {
      const PixelRect area = PixelRect{c.x - 2, c.y - 2, c.w + 4, c.h + 4}.Intersect({0, 0, t.Width(), t.Height()});
      int pitch = 0;
      const void* pixels = BleedEdges(t, area, pitch);
      const SDL_Rect r{area.x, area.y, area.w, area.h};
      SDL_UpdateTexture(gpu->texture, &r, pixels, pitch);
    }
    gpu->version = t.Version();
    t.ClearDirty();
  }
  return gpu->texture;
}

// The pixels of a software renderer's viewport, when we can reach them: on
// the surface it was made for, or on its window's.
bool SoftwarePixels(SDL_Renderer* renderer, PixelBuffer& out) {
  if constexpr (std::endian::native != std::endian::little) return false;  // texels are read as words
  SDL_Surface* surface = nullptr;
  if (auto it = Renderers().find(renderer); it != Renderers().end()) surface = it->second.surface;
  if (!surface) {
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_SOFTWARE)) return false;
    SDL_Window* window = SDL_RenderGetWindow(renderer);
    surface = window ? SDL_GetWindowSurface(window) : nullptr;
  }
  if (!surface || SDL_MUSTLOCK(surface) || surface->format->BytesPerPixel != 4 ||
      (surface->format->format != SDL_PIXELFORMAT_ARGB8888 && surface->format->format != SDL_PIXELFORMAT_RGB888))
    return false;
  float sx = 1, sy = 1;
  SDL_RenderGetScale(renderer, &sx, &sy);
  if (sx != 1 || sy != 1) return false;
  SDL_Rect v;
  SDL_RenderGetViewport(renderer, &v);
  SDL_Rect all{0, 0, surface->w, surface->h};
  if (!SDL_IntersectRect(&v, &all, &v)) v = {0, 0, 0, 0};
  out.stride = surface->pitch / 4;
  out.pixels = static_cast<uint32_t*>(surface->pixels) + size_t(v.y) * out.stride + v.x;
  out.width = v.w;
  out.height = v.h;
  return true;
}

struct WorldRenderer {
  Renderer* r;
  const WorldClip* clip;  // the nearest one above it, if any
};

void CollectWorld(Node& node, std::vector<WorldRenderer>& world, std::vector<ui::Canvas*>& canvases, const WorldClip* clip) {
  if (!node.IsActiveSelf()) return;
  for (auto& c : node.GetComponents()) {
    if (auto* canvas = dynamic_cast<ui::Canvas*>(c.get())) {
      canvases.push_back(canvas);
      return;  // its tree is drawn by the UI pass
    }
    if (auto* own = dynamic_cast<const WorldClip*>(c.get())) clip = own;
  }
  for (auto& c : node.GetComponents())
    if (auto* r = dynamic_cast<Renderer*>(c.get()); r && r->IsEnabled()) world.push_back({r, clip});
  for (auto& child : node.GetChildren()) CollectWorld(*child, world, canvases, clip);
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
  // Kept from frame to frame, so a frame allocates nothing once they have grown.
  struct Item {
    Renderer* r;
    const WorldClip* clip;
    int queue, order;
    float z;
    size_t seen;  // scene order breaks ties, so equal sprites keep a stable order
  };
  static std::vector<WorldRenderer> world;
  static std::vector<ui::Canvas*> canvases;
  static std::vector<Item> items;
  world.clear();
  canvases.clear();
  items.clear();
  CollectWorld(root, world, canvases, nullptr);
  if (camera) {
    for (const WorldRenderer& w : world)
      if (w.r->GetNode().IsActiveInHierarchy()) {
        const float z = w.r->GetNode().GetWorldPosition().z;
        items.push_back({w.r, w.clip, w.r->GetRenderQueue(), w.r->GetSortingOrder(), std::isnan(z) ? 0 : z,
                         items.size()});  // NaN would break the sort
      }
    std::sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.queue != b.queue) return a.queue < b.queue;
      if (a.order != b.order) return a.order < b.order;
      if (a.z != b.z) return a.z > b.z;
      return a.seen < b.seen;
    });
    const ViewTransform view = WorldView(*camera, width, height);
    // Neighbours under one clip share it, so their draws still batch.
    const WorldClip* clip = nullptr;
    for (const Item& it : items) {
      if (it.clip != clip) {
        if (clip) out.PopClip();
        clip = it.clip;
        if (clip) {
          const int top = std::clamp(int(std::floor(view.Apply({0, clip->GetTop(), 0}).y)), 0, height);
          out.PushClip({0, top, width, height - top});
        }
      }
      it.r->Submit(out, view);
    }
    if (clip) out.PopClip();
  }
  // Stable: canvases of one sorting order draw in scene order.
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
  PixelBuffer pixels;
  const bool direct = SoftwarePixels(renderer, pixels);
  // SDL queues its draws: they must land before we touch the pixels, and ours
  // before it draws again.
  if (direct) SDL_RenderFlush(renderer);
  bool queued = false;
  int clip = -2;
  auto draw = [&](const DrawBatch& b, const SDL_Vertex* v, int count, const int* indices, int indexCount) {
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
    if (b.texture && !tex) return;
    SDL_RenderGeometry(renderer, tex, v, count, indices, indexCount);
    queued = true;
  };
  for (const DrawBatch& b : list.Batches()) {
    if (b.clip >= 0 && (list.Clips()[size_t(b.clip)].w <= 0 || list.Clips()[size_t(b.clip)].h <= 0)) continue;
    const auto* v = reinterpret_cast<const SDL_Vertex*>(verts.data() + b.firstVertex);
    // A mesh made from a sprite is a quad too.
    const bool quads = b.quads || (b.vertexCount == 4 && b.indexCount == 6 &&
                                   std::equal(idx.begin() + b.firstIndex, idx.begin() + b.firstIndex + 6,
                                              std::begin(DrawList::kQuadIndices)));
    if (!direct || !quads) {
      draw(b, v, b.vertexCount, idx.data() + b.firstIndex, b.indexCount);
      continue;
    }
    const PixelRect area = b.clip < 0 ? PixelRect{0, 0, pixels.width, pixels.height} : list.Clips()[size_t(b.clip)];
    for (int q = 0; q < b.vertexCount; q += 4) {
      if (queued) SDL_RenderFlush(renderer), queued = false;
      if (!SoftwareCompositor::DrawQuad(pixels, area, b.texture, verts.data() + b.firstVertex + q))
        draw(b, v + q, 4, DrawList::kQuadIndices, 6);  // turned: SDL fills its triangles
    }
  }
  SDL_RenderSetClipRect(renderer, nullptr);
}

SDL_Renderer* RenderSystem::CreateSoftwareRenderer(SDL_Surface* surface) {
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(surface);
  if (renderer) Renderers()[renderer].surface = surface;
  return renderer;
}

void RenderSystem::ForgetRenderer(SDL_Renderer* renderer) {
  auto& all = Renderers();
  if (auto it = all.find(renderer); it != all.end()) {
    *it->second.alive = false;
    all.erase(it);
  }
}

void RenderSystem::Draw(SDL_Renderer* renderer, Scene& scene, const Camera* camera, int width, int height) {
  if (Screen::Width() != width || Screen::Height() != height) Screen::SetSize(width, height);
  static DrawList list;  // reused: its buffers keep their capacity between frames
  Collect(scene.Root(), camera, width, height, list);
  const Rgba8 bg = Rgba8::From(camera ? camera->GetBackgroundColor() : Color::Black());
  PixelBuffer pixels;
  if (SoftwarePixels(renderer, pixels)) {
    SDL_RenderFlush(renderer);
    SoftwareCompositor::Fill(pixels, bg);
  } else {
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, bg.r, bg.g, bg.b, bg.a);
    SDL_RenderClear(renderer);
  }
  Play(renderer, list);
}

}  // namespace hl
