// PNG through cairo's image surfaces (premultiplied native-endian ARGB) and our straight RGBA.
#include "platform/render/PngFile.h"

#include <cairo.h>

#include <algorithm>

#include "platform/app/Log.h"

namespace engine {

// Converts between straight RGBA bytes and the premultiplied 32-bit pixels of a cairo image
// surface, and leaves the PNG coding to cairo. Write fills a surface and saves it; Read loads one
// and divides the alpha back out. Once a surface is created, both methods destroy it on success
// and on failure alike.
bool PngFile::Write(const PixelBuffer& pixels, const std::string& path) {
    if (pixels.empty()) {
        Log::Error("png: nothing to write to " + path);
        return false;
    }
    cairo_surface_t* s =
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixels.width, pixels.height);
    // Cairo wants a flush before its pixels are touched directly and a mark_dirty afterwards.
    cairo_surface_flush(s);
    unsigned char* data = cairo_image_surface_get_data(s);
    const int stride = cairo_image_surface_get_stride(s);
    for (int y = 0; y < pixels.height; ++y) {
        // The stride counts bytes, so it is applied before the cast to 32-bit pixels.
        auto* row = reinterpret_cast<uint32_t*>(data + y * stride);
        for (int x = 0; x < pixels.width; ++x) {
            const uint8_t* p = pixels.At(x, y);
            const uint32_t a = p[3];
            // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
            const uint32_t r = (p[0] * a + 127) / 255, g = (p[1] * a + 127) / 255,
                           b = (p[2] * a + 127) / 255;
            row[x] = (a << 24) | (r << 16) | (g << 8) | b;
        }
    }
    cairo_surface_mark_dirty(s);
    const cairo_status_t st = cairo_surface_write_to_png(s, path.c_str());
    cairo_surface_destroy(s);
    if (st != CAIRO_STATUS_SUCCESS) {
        Log::Error("png: cannot write " + path + ": " + cairo_status_to_string(st));
        return false;
    }
    return true;
}

bool PngFile::Read(const std::string& path, PixelBuffer& out) {
    // Emptied first, so that a failed read does not leave an older picture in the buffer.
    out = PixelBuffer();
    cairo_surface_t* s = cairo_image_surface_create_from_png(path.c_str());
    // On failure cairo returns a surface in an error state, not null, so it can be asked for its
    // status and destroyed as usual.
    if (cairo_surface_status(s) != CAIRO_STATUS_SUCCESS) {
        Log::Error("png: cannot read " + path + ": " +
                   cairo_status_to_string(cairo_surface_status(s)));
        cairo_surface_destroy(s);
        return false;
    }
    const cairo_format_t format = cairo_image_surface_get_format(s);
    const int w = cairo_image_surface_get_width(s), h = cairo_image_surface_get_height(s);
    const int stride = cairo_image_surface_get_stride(s);
    const unsigned char* data = cairo_image_surface_get_data(s);
    out = PixelBuffer(w, h);
    for (int y = 0; y < h; ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(data + y * stride);
        for (int x = 0; x < w; ++x) {
            const uint32_t v = row[x];
            // RGB24 leaves the top byte undefined, so such pixels are taken as opaque.
            const uint32_t a = format == CAIRO_FORMAT_RGB24 ? 255 : v >> 24;
            uint8_t* p = out.At(x, y);
            auto unpremultiply = [a](uint32_t c) {
                // Rounds to nearest, and alpha 0 gives 0 instead of a division by zero.
                // Premultiplying loses precision: the 100 stored for 200 at alpha 128 comes back
                // as 25564 / 128 = 199.
                return uint8_t(a ? std::min<uint32_t>(255, (c * 255 + a / 2) / a) : 0);
            };
            p[0] = unpremultiply((v >> 16) & 0xFF);
            p[1] = unpremultiply((v >> 8) & 0xFF);
            p[2] = unpremultiply(v & 0xFF);
            p[3] = uint8_t(a);
        }
    }
    cairo_surface_destroy(s);
    return true;
}

}  // namespace engine
