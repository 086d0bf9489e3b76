/*
 * Turns text into textures with a font file found on the system or set by the caller. Render and
 * Measure both strip the colour tags first and take their font from one shared cache, which looks
 * for the file on first use and opens it once per pixel size. Render then tints the tagged
 * columns, placing them with Measure.
 */
#include "engine/Font.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/HexColor.h"
#include "engine/Log.h"

namespace hl {
namespace fs = std::filesystem;

float AnchorX(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::MiddleLeft: case TextAnchor::LowerLeft: return 0;
    case TextAnchor::UpperRight: case TextAnchor::MiddleRight: case TextAnchor::LowerRight: return 1;
    default: return 0.5f;
  }
}

float AnchorY(TextAnchor a) {
  switch (a) {
    case TextAnchor::UpperLeft: case TextAnchor::UpperCenter: case TextAnchor::UpperRight: return 1;
    case TextAnchor::LowerLeft: case TextAnchor::LowerCenter: case TextAnchor::LowerRight: return 0;
    default: return 0.5f;
  }
}

namespace {

// The font folders a font search looks in, user folders first.
std::vector<fs::path> FontDirs() {
  std::vector<fs::path> dirs;
  const char* home = std::getenv("HOME");
  // An XDG_DATA_HOME that is set and not empty replaces ~/.local/share instead of adding to it.
  if (const char* x = std::getenv("XDG_DATA_HOME"); x && *x) dirs.emplace_back(fs::path(x) / "fonts");
  else if (home) dirs.emplace_back(fs::path(home) / ".local/share/fonts");
  if (home) dirs.emplace_back(fs::path(home) / ".fonts");
  std::string data = std::getenv("XDG_DATA_DIRS") ? std::getenv("XDG_DATA_DIRS") : "";
  if (data.empty()) data = "/usr/local/share:/usr/share";
  // Splits at the colons. Empty entries, as in "a::b", are skipped, and start passes the end of
  // the string after the last piece.
  for (size_t start = 0; start <= data.size();) {
    size_t end = data.find(':', start);
    if (end == std::string::npos) end = data.size();
    if (end > start) dirs.emplace_back(fs::path(data.substr(start, end - start)) / "fonts");
    start = end + 1;
  }
  return dirs;
}

std::string FindFont() {
  // Round and friendly first; DejaVu is on nearly every machine.
  static const char* wanted[] = {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf", "DejaVuSans-Bold.ttf", "DejaVuSans.ttf"};
  // All folders are walked before choosing, since the order of wanted counts more than that of the
  // folders: a Comfortaa in /usr/share beats a DejaVu in the home folder. For the same name the
  // first folder wins.
  std::map<std::string, fs::path> found;
  for (const fs::path& dir : FontDirs()) {
    // With an error code, an unreadable or missing folder is passed over instead of throwing.
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, fs::directory_options::skip_permission_denied, ec);
         it != fs::recursive_directory_iterator(); it.increment(ec)) {
      if (ec) break;
      const std::string name = it->path().filename().string();
      for (const char* w : wanted)
        if (name == w && !found.count(name)) found[name] = it->path();
    }
  }
  for (const char* w : wanted)
    if (auto it = found.find(w); it != found.end()) return it->second.string();
  return {};
}

// Owns the open fonts of the current path. A pointer from Get holds only until the next Close,
// which Get itself may call when asked for a size it has not cached.
struct Fonts {
  std::string path;
  bool searched = false;
  std::map<int, TTF_Font*> bySize;

  ~Fonts() { Close(); }
  void Close() {
    for (auto& [size, f] : bySize) TTF_CloseFont(f);
    bySize.clear();
  }
  TTF_Font* Get(int size) {
    if (!searched) {
      // Set before the search, so that a search that finds nothing is not repeated for every text.
      searched = true;
      if (path.empty()) path = FindFont();
      if (path.empty()) Log::Warning("no font found: texts stay empty");
      else HL_LOG(Debug, "font " << path);
    }
    // Stands after the search, so a size of 0 still settles the path; Font::Path relies on that.
    if (path.empty() || size <= 0) return nullptr;
    if (auto it = bySize.find(size); it != bySize.end()) return it->second;
    if (!TTF_WasInit() && TTF_Init() != 0) return nullptr;
    // Up to 25 sizes stay open; the next new one closes them all and starts over.
    if (bySize.size() > 24) Close();  // sizes come and go with tweens; keep the cache small
    TTF_Font* f = TTF_OpenFont(path.c_str(), size);
    if (!f) {
      HL_LOG(Warning, "cannot open font " << path << ": " << TTF_GetError());
      return nullptr;
    }
    bySize[size] = f;
    return f;
  }
};

Fonts& TheFonts() {
  static Fonts fonts;
  return fonts;
}

// Text with its colour tags taken out: "<color=#RRGGBB>" or "<color=#RRGGBBAA>"
// up to "</color>" colours the letters between.
struct Rich {
  // Byte offsets into plain, not into the tagged source; end is one past the last coloured byte.
  struct Span {
    size_t begin, end;
    Color color;
  };
  std::string plain;
  std::vector<Span> spans;
};

// Copies everything but valid tags: "a<color=#FF0000>b</color>" gives plain "ab" and one span from
// 1 to 2. A tag whose colour does not parse, or a closing tag with none open, stays as text. An
// opening tag never closed is removed but colours nothing.
Rich ParseRich(std::string_view text) {
  Rich r;
  std::vector<Rich::Span> open;
  for (size_t i = 0; i < text.size();) {
    if (text.compare(i, 8, "<color=#") == 0) {
      const size_t close = text.find('>', i);
      // The colour text starts at i + 7, on the '#', so HexColor gets the '#' as well.
      const std::optional<Color> c =
          close == std::string_view::npos ? std::nullopt : HexColor(std::string(text.substr(i + 7, close - i - 7)));
      if (c) {
        open.push_back({r.plain.size(), 0, *c});
        i = close + 1;
        continue;
      }
    } else if (text.compare(i, 8, "</color>") == 0 && !open.empty()) {
      Rich::Span span = open.back();
      open.pop_back();
      span.end = r.plain.size();
      r.spans.push_back(span);
      i += 8;
      continue;
    }
    r.plain += text[i++];
  }
  return r;
}

}  // namespace

const std::string& Font::Path() {
  TheFonts().Get(0);
  return TheFonts().path;
}

void Font::SetPath(std::string path) {
  Fonts& f = TheFonts();
  f.Close();
  f.path = std::move(path);
  // An empty path clears the flag, so the next use searches the system again.
  f.searched = !f.path.empty();
}

TexturePtr Font::Render(std::string_view text, int pixelSize, int wrapWidth, TextAnchor align) {
  const Rich rich = ParseRich(text);
  if (rich.plain.empty()) return nullptr;
  TTF_Font* font = TheFonts().Get(pixelSize);
  if (!font) return nullptr;
  const float ax = AnchorX(align);
  // The alignment is kept in the cached font, so it is set for each text; the last one may have
  // left another.
  TTF_SetFontWrappedAlign(font, ax == 0 ? TTF_WRAPPED_ALIGN_LEFT : ax == 1 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER);
  const std::string& s = rich.plain;
  SDL_Surface* surf = TTF_RenderUTF8_Blended_Wrapped(font, s.c_str(), SDL_Color{255, 255, 255, 255},
                                                     uint32_t(wrapWidth > 0 ? wrapWidth : 0));
  if (!surf) return nullptr;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surf, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(surf);
  if (!rgba) return nullptr;
  auto tex = std::make_shared<Texture>(rgba->w, rgba->h, "text");
  // Copied row by row, because a surface's pitch may be larger than its width times four bytes.
  for (int y = 0; y < rgba->h; ++y)
    SDL_memcpy(tex->Pixels() + size_t(y) * rgba->w, static_cast<uint8_t*>(rgba->pixels) + size_t(y) * rgba->pitch,
               size_t(rgba->w) * 4);
  SDL_FreeSurface(rgba);
  // Colour tags tint their columns; on a text of several lines they are only taken out.
  const bool oneLine = s.find('\n') == std::string::npos && (wrapWidth <= 0 || Measure(s, pixelSize).x <= float(wrapWidth));
  if (oneLine)
    for (const Rich::Span& span : rich.spans) {
      // The widths of the text before the span's begin and up to its end give its columns. For
      // "ab" with b coloured they run from the width of "a" to that of "ab".
      const int x0 = int(Measure(s.substr(0, span.begin), pixelSize).x), x1 = int(Measure(s.substr(0, span.end), pixelSize).x);
      const Rgba8 c = Rgba8::From(span.color);
      for (int y = 0; y < tex->Height(); ++y)
        for (int x = std::max(x0, 0); x < std::min(x1, tex->Width()); ++x) {
          Rgba8& p = tex->Pixels()[size_t(y) * tex->Width() + x];
          // The letters are white, so multiplying gives the tag's colour, while the alpha keeps
          // the soft edges: 128 under an opaque colour stays 128.
          p = {uint8_t(p.r * c.r / 255), uint8_t(p.g * c.g / 255), uint8_t(p.b * c.b / 255), uint8_t(p.a * c.a / 255)};
        }
    }
  tex->MarkDirty();
  return tex;
}

Vec2 Font::Measure(std::string_view text, int pixelSize) {
  TTF_Font* font = TheFonts().Get(pixelSize);
  const std::string s = ParseRich(text).plain;
  if (!font || s.empty()) return {};
  int w = 0, h = 0;
  TTF_SizeUTF8(font, s.c_str(), &w, &h);
  return {float(w), float(h)};
}

}  // namespace hl
