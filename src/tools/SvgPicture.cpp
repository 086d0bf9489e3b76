/*
 * Reads an SVG whose groups level-1, level-2 and so on hold the parts of a picture, and turns it
 * into textures. Load checks the structure and keeps the file's text; pixels are drawn only on
 * demand, from that text. RenderParts fills a cache of part masks and colours once, which the part
 * getters and Composite share, while the line art is drawn anew on each call with a stylesheet of
 * its own. Composite tints the masks and lays the line art on top. CropToSprite and Rasterize are
 * static and use none of this state.
 */
#include "tools/SvgPicture.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <regex>
#include <sstream>
#include <unordered_map>

#include "tools/ContentError.h"

namespace hl {
namespace {

constexpr const char* kLineColor = "#3b3049";
constexpr float kLineWidth = 5.0f;

struct Element {
  std::string id;
  int parent;  // index into the element list, -1 at the root
};

// The stack holds the indices of the elements still open, so its top is the parent of the next one
// to start.
struct Outline {
  std::vector<Element> elements;
  std::vector<int> stack;
};

// Elements without an id are recorded too, with an empty one, so that parent indices stay right
// and Load can report a part that lacks its id.
void OnStart(GMarkupParseContext*, const gchar*, const gchar** names, const gchar** values, gpointer user, GError**) {
  auto* o = static_cast<Outline*>(user);
  std::string id;
  for (int i = 0; names[i]; ++i)
    if (std::string(names[i]) == "id") id = values[i];
  o->elements.push_back({id, o->stack.empty() ? -1 : o->stack.back()});
  o->stack.push_back(int(o->elements.size() - 1));
}

void OnEnd(GMarkupParseContext*, const gchar*, gpointer user, GError**) { static_cast<Outline*>(user)->stack.pop_back(); }

// Owns one cairo surface; copying is barred because two owners would destroy it twice.
struct Surface {
  cairo_surface_t* s;
  explicit Surface(int w, int h) : s(cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)) {}
  ~Surface() { cairo_surface_destroy(s); }
  Surface(const Surface&) = delete;
  Surface& operator=(const Surface&) = delete;
};

struct Handle {
  RsvgHandle* h = nullptr;
  ~Handle() { if (h) g_object_unref(h); }
};

Handle OpenHandle(const std::string& path, const std::string& data, const std::string& css) {
  Handle handle;
  GError* error = nullptr;
  handle.h = rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(data.data()), data.size(), &error);
  if (!handle.h) {
    std::string what = error ? error->message : "not an SVG";
    if (error) g_error_free(error);
    throw ContentError(path, "", what);
  }
  // An empty stylesheet means the picture keeps its own styling. If the sheet is refused, the
  // throw unwinds handle, which drops its reference.
  if (!css.empty() &&
      !rsvg_handle_set_stylesheet(handle.h, reinterpret_cast<const guint8*>(css.data()), css.size(), &error)) {
    std::string what = error ? error->message : "stylesheet refused";
    if (error) g_error_free(error);
    throw ContentError(path, "", what);
  }
  return handle;
}

// Draws one element, with its children, over whatever the target already holds. LineArtTexture
// relies on this to stack layers on a single surface.
void RenderLayer(const std::string& path, RsvgHandle* h, cairo_surface_t* target, const std::string& id, int w, int h2) {
  cairo_t* cr = cairo_create(target);
  RsvgRectangle viewport{0, 0, double(w), double(h2)};
  GError* error = nullptr;
  const std::string ref = "#" + id;
  const bool ok = rsvg_handle_render_layer(h, cr, ref.c_str(), &viewport, &error);
  // Released before the result is checked, so the throw below leaks no context.
  cairo_destroy(cr);
  if (!ok) {
    std::string what = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    throw ContentError(path, id, what);
  }
}

// Cairo's premultiplied ARGB as straight floats.
struct Px { float r, g, b, a; };
Px Read(const unsigned char* row, int x) {
  // ARGB32 pixels are 32-bit words in the machine's byte order, so reading whole words puts alpha
  // in the top byte on every platform.
  uint32_t v;
  std::memcpy(&v, row + 4 * x, 4);
  const float a = float(v >> 24) / 255.0f;
  if (a == 0) return {0, 0, 0, 0};
  // Dividing by alpha undoes the premultiplication: red stored as 64 under alpha 128 comes back as
  // 0.5.
  return {float((v >> 16) & 255) / 255.0f / a, float((v >> 8) & 255) / 255.0f / a, float(v & 255) / 255.0f / a, a};
}

uint8_t Byte(float v) { return uint8_t(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

// All parts are cached together, because what shows of one part depends on those drawn after it.
struct SvgPicture::Rendered {
  std::unordered_map<std::string, std::shared_ptr<Texture>> parts;
  std::unordered_map<std::string, Color> colors;
};

SvgPicture::~SvgPicture() = default;
SvgPicture::SvgPicture(SvgPicture&&) noexcept = default;
SvgPicture& SvgPicture::operator=(SvgPicture&&) noexcept = default;

SvgPicture SvgPicture::Load(const std::string& path) {
  SvgPicture pic;
  pic.path_ = path;
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "", "cannot be read");
  std::stringstream buf;
  buf << in.rdbuf();
  pic.data_ = buf.str();

  // This first pass over the text collects only ids and nesting; librsvg reads the same text again
  // further down for the size.
  Outline outline;
  GMarkupParser parser{OnStart, OnEnd, nullptr, nullptr, nullptr};
  GMarkupParseContext* ctx = g_markup_parse_context_new(&parser, G_MARKUP_TREAT_CDATA_AS_TEXT, &outline, nullptr);
  GError* error = nullptr;
  // The end call also fails when the text stops with elements still open.
  const bool parsed = g_markup_parse_context_parse(ctx, pic.data_.data(), gssize(pic.data_.size()), &error) &&
                      g_markup_parse_context_end_parse(ctx, &error);
  g_markup_parse_context_free(ctx);
  if (!parsed) {
    std::string what = error ? error->message : "malformed";
    if (error) g_error_free(error);
    throw ContentError(path, "", "malformed SVG: " + what);
  }

  // The whole id must match: level-12 gives 12, while level-1b is ignored as an ordinary element.
  const std::regex levelId("level-([0-9]+)");
  // Sorted by number, so level-10 follows level-9 wherever the groups stand in the file.
  // partOrder_ is filled in file order instead.
  std::map<int, Level> levels;
  for (size_t i = 0; i < outline.elements.size(); ++i) {
    const Element& e = outline.elements[i];
    std::smatch m;
    if (e.id == "linear") pic.hasLinear_ = true;
    if (std::regex_match(e.id, m, levelId)) {
      const int n = std::stoi(m[1]);
      if (levels.count(n)) throw ContentError(path, e.id, "appears twice");
      levels[n].id = e.id;
      // A child starts after its parent, so the search begins at i + 1. Only direct children are
      // parts; a nested group counts as one part with all it holds.
      for (size_t k = i + 1; k < outline.elements.size(); ++k) {
        const Element& child = outline.elements[k];
        if (child.parent == int(i)) {
          if (child.id.empty()) throw ContentError(path, e.id, "every part needs an id");
          levels[n].parts.push_back(child.id);
          pic.partOrder_.push_back(child.id);
        }
      }
      if (levels[n].parts.empty()) throw ContentError(path, e.id, "holds no parts");
    }
  }
  int expect = 1;
  for (auto& [n, level] : levels) {
    // With level-1 and level-3 present, expect is 2 when n is 3, so the error names level-2.
    if (n != expect) throw ContentError(path, "level-" + std::to_string(expect), "missing: levels are numbered 1, 2, 3, ...");
    pic.levels_.push_back(level);
    ++expect;
  }
  if (pic.levels_.empty()) throw ContentError(path, "level-1", "missing: the parts go in groups level-1, level-2, ...");

  Handle handle = OpenHandle(path, pic.data_, "");
  gdouble w = 0, h = 0;
  // Sizes under one pixel are refused, so the rounded width and height are at least 1.
  if (!rsvg_handle_get_intrinsic_size_in_pixels(handle.h, &w, &h) || w < 1 || h < 1)
    throw ContentError(path, "width/height", "the picture needs a size in pixels");
  pic.width_ = int(std::lround(w));
  pic.height_ = int(std::lround(h));
  return pic;
}

bool SvgPicture::HasPart(const std::string& id) const {
  return std::find(partOrder_.begin(), partOrder_.end(), id) != partOrder_.end();
}

void SvgPicture::RenderParts() const {
  if (rendered_) return;
  auto out = std::make_unique<Rendered>();
  Handle handle = OpenHandle(path_, data_, "");
  const size_t pixels = size_t(width_) * height_;
  // For each pixel, the share already taken by the parts above, from 0 to 1.
  std::vector<float> cover(pixels, 0.0f);
  // From the top down: what later parts cover is no longer this part's.
  for (auto it = partOrder_.rbegin(); it != partOrder_.rend(); ++it) {
    Surface surf(width_, height_);
    RenderLayer(path_, handle.h, surf.s, *it, width_, height_);
    // Cairo may hold back drawing, so it must be flushed before the pixels are read directly.
    cairo_surface_flush(surf.s);
    const unsigned char* data = cairo_image_surface_get_data(surf.s);
    const int stride = cairo_image_surface_get_stride(surf.s);
    auto tex = std::make_shared<Texture>(width_, height_, *it);
    std::map<uint32_t, int> histogram;
    for (int y = 0; y < height_; ++y) {
      const unsigned char* row = data + size_t(y) * stride;
      for (int x = 0; x < width_; ++x) {
        const Px p = Read(row, x);
        // Only fully opaque pixels vote for the part's colour, which keeps blended edges out. They
        // vote even where a higher part hides them, since the cover is not yet applied.
        if (p.a >= 1.0f) histogram[(uint32_t(Byte(p.r)) << 16) | (uint32_t(Byte(p.g)) << 8) | Byte(p.b)]++;
        float& c = cover[size_t(y) * width_ + x];
        // If a part above has alpha 0.6 here, an opaque part below keeps 0.4 and the cover reaches
        // 1, leaving nothing for parts further down.
        const float visible = p.a * (1 - c);
        c += visible;
        // White with the visible share as alpha, so that any tint can be applied later.
        tex->SetPixel(x, y, {255, 255, 255, Byte(visible)});
      }
    }
    if (histogram.empty()) throw ContentError(path_, *it, "draws nothing opaque");
    // On a tie the first entry wins, which in this sorted map is the smallest packed RGB value.
    const auto top = std::max_element(histogram.begin(), histogram.end(),
                                      [](auto& a, auto& b) { return a.second < b.second; });
    out->colors[*it] = {float(top->first >> 16) / 255.0f, float((top->first >> 8) & 255) / 255.0f,
                        float(top->first & 255) / 255.0f, 1};
    out->parts[*it] = std::move(tex);
  }
  // Stored only once every part has succeeded; after a throw the cache stays empty and the next
  // call starts over.
  rendered_ = std::move(out);
}

std::shared_ptr<Texture> SvgPicture::PartTexture(const std::string& id) const {
  RenderParts();
  auto it = rendered_->parts.find(id);
  if (it == rendered_->parts.end()) throw ContentError(path_, id, "no such part");
  // This is the cached texture itself, not a copy, so writing to it would also change what
  // Composite draws.
  return it->second;
}

Color SvgPicture::PartColor(const std::string& id) const {
  RenderParts();
  auto it = rendered_->colors.find(id);
  if (it == rendered_->colors.end()) throw ContentError(path_, id, "no such part");
  return it->second;
}

std::shared_ptr<Texture> SvgPicture::LineArtTexture() const {
  // Parts drawn white with a black outline: later parts hide earlier outlines,
  // and what stays dark is the line art.
  std::ostringstream css;
  // The second selector reaches everything nested in a part, and !important overrides styling set
  // on the shapes themselves.
  for (const std::string& id : partOrder_)
    css << "#" << id << ", #" << id << " * { fill: #ffffff !important; fill-opacity: 1 !important; "
        << "stroke: #000000 !important; stroke-opacity: 1 !important; stroke-width: " << kLineWidth
        << "px !important; stroke-linejoin: round !important; stroke-linecap: round !important; }\n";
  Handle handle = OpenHandle(path_, data_, css.str());
  Surface surf(width_, height_);
  for (const Level& level : levels_) RenderLayer(path_, handle.h, surf.s, level.id, width_, height_);
  // This layer comes last and gets no rule of its own from the stylesheet, so it lies over the
  // parts' outlines.
  if (hasLinear_) RenderLayer(path_, handle.h, surf.s, "linear", width_, height_);
  cairo_surface_flush(surf.s);
  const unsigned char* data = cairo_image_surface_get_data(surf.s);
  const int stride = cairo_image_surface_get_stride(surf.s);
  Color line{};
  {
    // The + 1 skips the # so that the rest parses as hexadecimal.
    const unsigned v = unsigned(std::stoul(std::string(kLineColor + 1), nullptr, 16));
    line = {float(v >> 16) / 255.0f, float((v >> 8) & 255) / 255.0f, float(v & 255) / 255.0f, 1};
  }
  auto tex = std::make_shared<Texture>(width_, height_, "Linear");
  for (int y = 0; y < height_; ++y) {
    const unsigned char* row = data + size_t(y) * stride;
    for (int x = 0; x < width_; ++x) {
      const Px p = Read(row, x);
      // White fill gives 0 and black outline 1, so a half-blended grey edge gets about half alpha.
      // Empty pixels read as black, and the factor p.a below is what keeps them clear.
      const float darkness = 1 - (0.299f * p.r + 0.587f * p.g + 0.114f * p.b);
      tex->SetPixel(x, y, {Byte(line.r), Byte(line.g), Byte(line.b), Byte(p.a * darkness)});
    }
  }
  return tex;
}

std::shared_ptr<Texture> SvgPicture::Composite(const std::map<std::string, Color>& colors) const {
  RenderParts();
  std::vector<float> r(size_t(width_) * height_, 0), g(r), b(r), a(r);
  auto over = [&](size_t i, Color c, float alpha) {
    r[i] = c.r * alpha + r[i] * (1 - alpha);
    g[i] = c.g * alpha + g[i] * (1 - alpha);
    b[i] = c.b * alpha + b[i] * (1 - alpha);
    a[i] = alpha + a[i] * (1 - alpha);
  };
  for (const std::string& id : partOrder_) {
    auto it = colors.find(id);
    // A part with no entry in the map shows white, as if not yet coloured.
    const Color c = it == colors.end() ? Color::White() : it->second;
    const Texture& part = *rendered_->parts.at(id);
    for (int y = 0; y < height_; ++y)
      for (int x = 0; x < width_; ++x) {
        const size_t i = size_t(y) * width_ + x;
        // Colours are summed weighted by alpha: red at 0.6 and blue at 0.4 give r 0.6, b 0.4 and a
        // 1.
        a[i] += part.GetPixel(x, y).a / 255.0f;  // parts do not overlap: plain sums
        r[i] += c.r * part.GetPixel(x, y).a / 255.0f;
        g[i] += c.g * part.GetPixel(x, y).a / 255.0f;
        b[i] += c.b * part.GetPixel(x, y).a / 255.0f;
      }
  }
  for (size_t i = 0; i < r.size(); ++i)
    if (a[i] > 0) { r[i] /= a[i]; g[i] /= a[i]; b[i] /= a[i]; a[i] = std::min(a[i], 1.0f); }
  auto lines = LineArtTexture();
  auto tex = std::make_shared<Texture>(width_, height_);
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) {
      const size_t i = size_t(y) * width_ + x;
      const Rgba8 l = lines->GetPixel(x, y);
      over(i, {l.r / 255.0f, l.g / 255.0f, l.b / 255.0f, 1}, l.a / 255.0f);
      tex->SetPixel(x, y, {Byte(r[i]), Byte(g[i]), Byte(b[i]), Byte(a[i])});
    }
  return tex;
}

SpritePtr SvgPicture::CropToSprite(const Texture& canvas, const std::string& name) {
  // The box starts inside out, so the first visible pixel sets all four sides, and x1 stays -1 if
  // there is none.
  int x0 = canvas.Width(), y0 = canvas.Height(), x1 = -1, y1 = -1;
  for (int y = 0; y < canvas.Height(); ++y)
    for (int x = 0; x < canvas.Width(); ++x)
      if (canvas.GetPixel(x, y).a) {
        x0 = std::min(x0, x); x1 = std::max(x1, x);
        y0 = std::min(y0, y); y1 = std::max(y1, y);
      }
  // An empty canvas yields a single clear pixel, since a texture of no size would make the pivot
  // divide by zero.
  if (x1 < 0) { x0 = y0 = 0; x1 = y1 = 0; }
  const int w = x1 - x0 + 1, h = y1 - y0 + 1;
  auto tex = std::make_shared<Texture>(w, h, name);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) tex->SetPixel(x, y, canvas.GetPixel(x0 + x, y0 + y));
  auto sprite = std::make_shared<Sprite>();
  sprite->name = name;
  sprite->texture = tex;
  sprite->rect = {0, 0, float(w), float(h)};
  // The pivot is the canvas centre in fractions of the crop, with y counted from the bottom, so
  // crops of one canvas line up when placed at the same spot. It may fall outside 0 to 1: on a
  // canvas 100 wide, a crop from x 60 that is 20 wide gets (50 - 60) / 20 = -0.5.
  sprite->pivot = {(canvas.Width() / 2.0f - float(x0)) / float(w), (float(y0 + h) - canvas.Height() / 2.0f) / float(h)};
  return sprite;
}

std::shared_ptr<Texture> SvgPicture::Rasterize(const std::string& path, int size) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw ContentError(path, "", "cannot be read");
  std::stringstream buf;
  buf << in.rdbuf();
  Handle handle = OpenHandle(path, buf.str(), "");
  Surface surf(size, size);
  cairo_t* cr = cairo_create(surf.s);
  // The viewport is a square of the requested size, so the file's own pixel size does not set the
  // texture's size.
  RsvgRectangle viewport{0, 0, double(size), double(size)};
  GError* error = nullptr;
  const bool ok = rsvg_handle_render_document(handle.h, cr, &viewport, &error);
  cairo_destroy(cr);
  if (!ok) {
    std::string what = error ? error->message : "cannot be drawn";
    if (error) g_error_free(error);
    throw ContentError(path, "", what);
  }
  cairo_surface_flush(surf.s);
  const unsigned char* data = cairo_image_surface_get_data(surf.s);
  const int stride = cairo_image_surface_get_stride(surf.s);
  auto tex = std::make_shared<Texture>(size, size, "icon");
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      const Px p = Read(data + size_t(y) * stride, x);
      // Unlike the part masks, this keeps the drawn colours, with premultiplication already undone
      // by Read.
      tex->SetPixel(x, y, {Byte(p.r), Byte(p.g), Byte(p.b), Byte(p.a)});
    }
  return tex;
}

}  // namespace hl
