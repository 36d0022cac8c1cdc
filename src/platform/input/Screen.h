// The logical screen the game sees: always the 1080x1920 portrait reference, whatever the
// window; the window layer letterboxes and maps its pixels onto it.
#pragma once

#include "platform/math/Rect.h"

namespace engine {

class Screen {
public:
    static constexpr int kReferenceWidth = 1080;
    static constexpr int kReferenceHeight = 1920;
    static int width() { return s_Width; }
    static int height() { return s_Height; }
    static void SetSize(int w, int h) {
        s_Width = w;
        s_Height = h;
    }
    // The part of the screen not covered by notches and rounded corners.
    static Rect safeArea() {
        return s_SafeArea.width > 0 ? s_SafeArea : Rect{0, 0, float(s_Width), float(s_Height)};
    }
    static void SetSafeArea(Rect r) { s_SafeArea = r; }
    static float dpi() { return s_Dpi; }
    // Where the reference screen sits in an output of w x h pixels: as large as fits,
    // centred, with bars on the two other sides (x, y from the output's top left).
    static Rect Letterbox(float w, float h) {
        if (w <= 0 || h <= 0) return {};
        const float sx = w / kReferenceWidth, sy = h / kReferenceHeight;
        const float scale = sx < sy ? sx : sy;
        const float vw = kReferenceWidth * scale, vh = kReferenceHeight * scale;
        return {(w - vw) / 2.0f, (h - vh) / 2.0f, vw, vh};
    }
    static void set_dpi(float d) { s_Dpi = d; }

private:
    static inline int s_Width = kReferenceWidth;
    static inline int s_Height = kReferenceHeight;
    static inline Rect s_SafeArea{};
    static inline float s_Dpi = 440.0f;
};

}  // namespace engine
