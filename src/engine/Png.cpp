/*
 * Converts textures to PNG bytes and back in memory through SDL_image, while Save and Load add the
 * file access through Store. Encode lends the texture's pixels to a surface and collects the
 * output in a vector. Decode checks the claimed size first, then lets the library decode, converts
 * the result to RGBA and copies it into a new texture.
 */
#include "engine/Png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <filesystem>

#include "engine/Log.h"
#include "engine/Store.h"

namespace hl {
namespace {

// An SDL stream that appends to a byte vector.
SDL_RWops* VectorWriter(std::vector<uint8_t>& out) {
  SDL_RWops* rw = SDL_AllocRW();
  if (!rw) return nullptr;
  // The stream keeps only this pointer, so the vector must outlive it; closing frees the stream
  // and leaves the vector alone.
  rw->hidden.unknown.data1 = &out;
  rw->write = [](SDL_RWops* ctx, const void* p, size_t size, size_t n) -> size_t {
    auto* v = static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1);
    const auto* b = static_cast<const uint8_t*>(p);
    v->insert(v->end(), b, b + size * n);
    return n;
  };
  rw->size = [](SDL_RWops* ctx) -> Sint64 { return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size()); };
  // Seeking moves nothing and reports the end, because the stream can only append.
  rw->seek = [](SDL_RWops* ctx, Sint64, int) -> Sint64 {
    return Sint64(static_cast<std::vector<uint8_t>*>(ctx->hidden.unknown.data1)->size());
  };
  rw->read = [](SDL_RWops*, void*, size_t, size_t) -> size_t { return 0; };
  rw->close = [](SDL_RWops* ctx) -> int {
    SDL_FreeRW(ctx);
    return 0;
  };
  return rw;
}

// Before any thread decodes: the library sets itself up on first use.
[[maybe_unused]] const int kPngReady = IMG_Init(IMG_INIT_PNG);

}  // namespace

std::vector<uint8_t> Png::Encode(const Texture& texture) {
  std::vector<uint8_t> out;
  if (texture.Width() == 0 || texture.Height() == 0) return out;
  // The surface borrows the pixels, so freeing it leaves the texture intact. The cast is there
  // because SDL takes a non-const pointer; saving only reads.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Rgba8*>(texture.Pixels()), texture.Width(),
                                                      texture.Height(), 32, texture.Width() * 4, SDL_PIXELFORMAT_RGBA32);
  if (!s) return out;
  SDL_RWops* rw = VectorWriter(out);
  // The final 1 hands the stream over to be closed by the call, so it must not be closed again
  // here.
  const bool ok = rw && IMG_SavePNG_RW(s, rw, 1) == 0;
  SDL_FreeSurface(s);
  if (!ok) {
    HL_LOG(Warning, "PNG encoding failed: " << IMG_GetError());
    // A failed write may have left part of a file in the vector, and callers recognise failure by
    // emptiness.
    out.clear();
  }
  return out;
}

TexturePtr Png::Decode(std::span<const uint8_t> bytes, std::string name) {
  // The size the header claims decides the memory the decoder takes: refuse
  // what the game never writes or ships before it gets that far.
  if (bytes.size() < 24 || std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return nullptr;
  // PNG stores numbers with the high byte first: 00 00 02 00 reads as 512. Width sits at byte 16
  // and height at 20, which is why at least 24 bytes are required above.
  auto be32 = [&](size_t at) {
    return uint32_t(bytes[at]) << 24 | uint32_t(bytes[at + 1]) << 16 | uint32_t(bytes[at + 2]) << 8 | bytes[at + 3];
  };
  const uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > kMaxSide || h > kMaxSide) {
    HL_LOG(Warning, "PNG " << name << ": " << w << " x " << h << " pixels is beyond the " << kMaxSide << " a side we read");
    return nullptr;
  }
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
  if (!rw) return nullptr;
  if (!IMG_isPNG(rw)) {
    SDL_RWclose(rw);
    return nullptr;
  }
  SDL_Surface* s = IMG_LoadPNG_RW(rw);
  // The loader leaves the stream open, and the surface owns its pixels, so the stream can go
  // before the result is checked.
  SDL_RWclose(rw);
  if (!s) return nullptr;
  // A PNG may hold palette, grey or RGB pixels; after this every pixel is four bytes.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(s);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h, std::move(name));
  // Rows are copied one at a time because the surface's pitch may be wider than its pixels, while
  // the texture's rows are packed.
  for (int y = 0; y < rgba->h; ++y)
    SDL_memcpy(tex->Pixels() + size_t(y) * rgba->w, static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
               size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  tex->MarkDirty();
  return tex;
}

bool Png::Save(const std::string& path, const Texture& texture) {
  const std::vector<uint8_t> bytes = Encode(texture);
  if (bytes.empty()) return false;
  const std::filesystem::path p(path);
  // A bare file name has no parent path, so it goes to the current directory.
  Store folder(p.has_parent_path() ? p.parent_path() : std::filesystem::path("."));
  return folder.Write(p.filename().string(), {reinterpret_cast<const char*>(bytes.data()), bytes.size()});
}

TexturePtr Png::Load(const std::string& path) {
  std::string why;
  const auto bytes = Store::ReadFile(path, Store::kMaxFileSize, why);
  if (!bytes) {
    if (!why.empty()) HL_LOG(Warning, path << ": " << why);
    return nullptr;
  }
  return Decode({reinterpret_cast<const uint8_t*>(bytes->data()), bytes->size()},
                std::filesystem::path(path).stem().string());
}

}  // namespace hl
