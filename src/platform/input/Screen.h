// The logical screen the game sees: the 1080x1920 portrait reference, grown along one side to
// the shape of the window it shows in (headless, and while recording or replaying, it stays
// the reference). The window layer maps its pixels onto it.
#pragma once

#include <cmath>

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
    // Where the logical screen sits in an output of w x h pixels: as large as fits, centred,
    // with bars on the two other sides when the shapes differ (x, y from the output's top
    // left).
    static Rect Letterbox(float w, float h) {
        if (w <= 0 || h <= 0 || s_Width <= 0 || s_Height <= 0) return {};
        const float sx = w / float(s_Width), sy = h / float(s_Height);
        const float scale = sx < sy ? sx : sy;
        const float vw = float(s_Width) * scale, vh = float(s_Height) * scale;
        return {(w - vw) / 2.0f, (h - vh) / 2.0f, vw, vh};
    }
    // The logical size for an output of w x h pixels: the reference, made wider for a wider
    // output and taller for a taller one, so that it fills the output without bars.
    static void SizeFor(int w, int h, int& outW, int& outH) {
        outW = kReferenceWidth;
        outH = kReferenceHeight;
        if (w <= 0 || h <= 0) return;
        const double shape = double(w) / double(h);
        const double reference = double(kReferenceWidth) / double(kReferenceHeight);
        if (shape > reference)
            outW = int(std::lround(kReferenceHeight * shape));
        else
            outH = int(std::lround(kReferenceWidth / shape));
    }
    // Gives the logical screen the shape of an output; true when its size changed.
    static bool FitTo(int w, int h) {
        int lw = 0, lh = 0;
        SizeFor(w, h, lw, lh);
        if (lw == s_Width && lh == s_Height) return false;
        SetSize(lw, lh);
        return true;
    }
    static void set_dpi(float d) { s_Dpi = d; }

private:
    static inline int s_Width = kReferenceWidth;
    static inline int s_Height = kReferenceHeight;
    static inline Rect s_SafeArea{};
    static inline float s_Dpi = 440.0f;
};

}  // namespace engine
