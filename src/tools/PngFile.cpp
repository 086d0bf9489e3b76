/*
 * The texture is copied into a cairo surface, whose format wants premultiplied colours in 32-bit
 * words with alpha on top, and saved as PNG.
 */
#include "tools/PngFile.h"

#include <cairo.h>

#include <cstring>
#include <stdexcept>

namespace hl {

void WritePng(const Texture& texture, const std::string& path) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, texture.Width(), texture.Height());
  unsigned char* data = cairo_image_surface_get_data(s);
  const int stride = cairo_image_surface_get_stride(s);
  for (int y = 0; y < texture.Height(); ++y)
    for (int x = 0; x < texture.Width(); ++x) {
      const Rgba8 p = texture.GetPixel(x, y);
      // Adding 127 rounds to nearest: 200 at alpha 128 gives 25727 / 255 = 100.
      auto pre = [&](uint8_t c) { return uint32_t((c * p.a + 127) / 255); };
      const uint32_t v = (uint32_t(p.a) << 24) | (pre(p.r) << 16) | (pre(p.g) << 8) | pre(p.b);
      std::memcpy(data + size_t(y) * stride + 4 * x, &v, 4);
    }
  cairo_surface_mark_dirty(s);
  const cairo_status_t status = cairo_surface_write_to_png(s, path.c_str());
  // The surface is released before the throw, so failure does not leak it.
  cairo_surface_destroy(s);
  if (status != CAIRO_STATUS_SUCCESS) throw std::runtime_error(path + ": cannot be written");
}

}  // namespace hl
