// Every button of every built screen and popup, shown or not: its labels reach a contrast of
// 4.5:1 against what is behind them, computed from the colours they are drawn in (a picture's
// colour is the mean of its opaque pixels, tinted; an outline counts as what the letters stand
// against).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "app/UiReport.h"
#include "platform/core/GameObject.h"
#include "platform/render/Texture2D.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "scene/GameScene.h"
#include "support/PlayLevelFixture.h"

namespace {

using engine::Color;

float Linear(float c) {
    return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
}
float Luminance(Color c) {
    return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b);
}
float Contrast(Color a, Color b) {
    const float la = Luminance(a), lb = Luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}
Color Over(Color top, Color below) {
    const float a = top.a;
    return {top.r * a + below.r * (1 - a), top.g * a + below.g * (1 - a),
            top.b * a + below.b * (1 - a), 1};
}

// What an image shows: its tint times the mean of its picture's opaque pixels, with the
// share of the picture that is opaque as its alpha.
Color Shown(const engine::ui::Image& image) {
    const engine::Sprite& s = image.activeSprite();
    Color c = image.color;
    if (!s.valid()) return c;
    const engine::PixelBuffer& p = s.texture->pixels();
    if (p.width == 0) return c;
    const int x0 = int(s.uv.x * p.width), x1 = int((s.uv.x + s.uv.width) * p.width);
    const int y0 = int(s.uv.y * p.height), y1 = int((s.uv.y + s.uv.height) * p.height);
    double r = 0, g = 0, b = 0;
    long n = 0, all = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            ++all;
            const uint8_t* px = p.At(x, y);
            if (px[3] < 128) continue;
            r += px[0], g += px[1], b += px[2], ++n;
        }
    if (n == 0) return {0, 0, 0, 0};
    return {c.r * float(r / n / 255), c.g * float(g / n / 255), c.b * float(b / n / 255),
            c.a * float(n) / float(std::max(all, 1L))};
}

engine::Rect WorldRect(const engine::GameObject& go) {
    const auto* rt = go.GetComponent<engine::ui::RectTransform>();
    if (!rt) return {};
    const auto c = rt->GetWorldCorners();
    return {c[0].x, c[0].y, c[2].x - c[0].x, c[2].y - c[0].y};
}

// The colour behind an object: the first picture above it, under its middle, that is not
// see-through (a caption hanging below its button lies on what is behind the button).
Color Behind(const engine::GameObject& go) {
    const engine::Rect own = WorldRect(go);
    const float mx = own.x + own.width / 2, my = own.y + own.height / 2;
    for (const engine::Transform* t = go.transform()->parent(); t; t = t->parent()) {
        const auto* image = t->gameObject()->GetComponent<engine::ui::Image>();
        if (!image) continue;
        const engine::Rect r = WorldRect(*t->gameObject());
        if (mx < r.x || mx > r.x + r.width || my < r.y || my > r.y + r.height) continue;
        const Color c = Shown(*image);
        if (c.a >= 0.5f) return {c.r, c.g, c.b, 1};
    }
    return Color::black();
}

class ButtonContrastTest : public testing_support::PlayLevelFixture {};

TEST_F(ButtonContrastTest, LabelsOnButtonsReachFourAndAHalfToOne) {
    scene.Load(scene::BuildGameScene);
    Frames(2);
    int checked = 0;
    for (auto* button : scene.FindObjectsOfType<engine::ui::Button>(true)) {
        const std::string path = app::UiReport::PathOf(*button->gameObject());
        for (auto* text : button->GetComponentsInChildren<engine::ui::Text>(true)) {
            const Color back = Behind(*text->gameObject());
            const Color fore = Over(text->color, back);
            float ratio = Contrast(fore, back);
            // An outline drawn around the glyphs is what the letters stand out against.
            if (text->outline)
                ratio = std::max(ratio, Contrast(fore, Over(text->outlineColor, back)));
            ++checked;
            EXPECT_GE(ratio, 4.5f) << path << " label \"" << text->text << "\": " << ratio << ":1";
        }
    }
    EXPECT_GT(checked, 10) << "the screens have buttons with labels";
}

}  // namespace
