// IconOutline: a disc-shaped grow of the icon's alpha, then the icon laid over it.
#include "art/IconOutline.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace art {

engine::Color IconOutline::Ink() {
    return engine::Color::FromHex(0x140C06);
}

engine::PixelBuffer IconOutline::Around(const engine::PixelBuffer& icon, engine::Color colour,
                                        float width) {
    struct Offset {
        int dx, dy;
        float weight;  // how much of the pixel the grown edge covers
    };
    std::vector<Offset> disc;
    const int r = static_cast<int>(std::ceil(width + 0.5f));
    for (int dy = -r; dy <= r; ++dy)
        for (int dx = -r; dx <= r; ++dx) {
            const float w = std::clamp(width + 0.5f - std::hypot(float(dx), float(dy)), 0.0f, 1.0f);
            if (w > 0) disc.push_back({dx, dy, w});
        }
    // Which pixels have any of the shape within a square of the reach: only those can be
    // reached by the disc (a cheap two-pass test that skips the clear expanses).
    const int w = icon.width, h = icon.height;
    std::vector<uint8_t> rows(static_cast<size_t>(w) * h), near(static_cast<size_t>(w) * h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t any = 0;
            for (int dx = std::max(0, x - r); dx <= std::min(w - 1, x + r) && !any; ++dx)
                any = icon.At(dx, y)[3] > 0;
            rows[size_t(y) * w + x] = any;
        }
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            uint8_t any = 0;
            for (int dy = std::max(0, y - r); dy <= std::min(h - 1, y + r) && !any; ++dy)
                any = rows[size_t(dy) * w + x];
            near[size_t(y) * w + x] = any;
        }
    engine::PixelBuffer out(icon.width, icon.height);
    for (int y = 0; y < icon.height; ++y)
        for (int x = 0; x < icon.width; ++x) {
            const uint8_t* src = icon.At(x, y);
            float ring = 0;
            // Inside the shape the ring is hidden anyway.
            if (src[3] < 255 && near[size_t(y) * w + x])
                for (const Offset& o : disc) {
                    const int sx = x + o.dx, sy = y + o.dy;
                    if (sx < 0 || sy < 0 || sx >= icon.width || sy >= icon.height) continue;
                    ring = std::max(ring, icon.At(sx, sy)[3] / 255.0f * o.weight);
                    if (ring >= 1.0f) break;
                }
            const float a = src[3] / 255.0f;
            const float ringA = ring * colour.a * (1 - a);
            const float outA = a + ringA;
            uint8_t* dst = out.At(x, y);
            if (outA <= 0) continue;
            const float base[3] = {colour.r, colour.g, colour.b};
            for (int c = 0; c < 3; ++c)
                dst[c] = static_cast<uint8_t>(std::lround(
                    std::clamp((src[c] / 255.0f * a + base[c] * ringA) / outA, 0.0f, 1.0f) * 255));
            dst[3] = static_cast<uint8_t>(std::lround(outA * 255));
        }
    return out;
}

}  // namespace art
