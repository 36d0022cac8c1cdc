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
#include "ui/NavigateButton.h"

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

// What a picture shows: its tint times the mean of its opaque pixels, with the share of the
// picture that is opaque as its alpha.
Color Shown(const engine::Sprite& s, Color c) {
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
Color Shown(const engine::ui::Image& image) {
    return Shown(image.activeSprite(), image.color);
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

// How well an icon's marks stand out from what is behind it. Along the icon's edge (its opaque
// pixels that touch a clear one), each point takes the strongest contrast against the
// background found within a few pixels of it, so that either a dark outline or the light fill
// just inside it can carry the shape; the icon scores the weakest tenth of its edge, so that
// no part of the outline fades into the button.
float IconEdgeContrast(const engine::ui::Image& icon, Color back) {
    const engine::Sprite& s = icon.activeSprite();
    const engine::PixelBuffer& p = s.texture->pixels();
    const int x0 = int(s.uv.x * p.width), x1 = int((s.uv.x + s.uv.width) * p.width);
    const int y0 = int(s.uv.y * p.height), y1 = int((s.uv.y + s.uv.height) * p.height);
    auto solid = [&](int x, int y) {
        return x >= x0 && x < x1 && y >= y0 && y < y1 && p.At(x, y)[3] >= 128;
    };
    auto contrastAt = [&](int x, int y) {
        const uint8_t* px = p.At(x, y);
        const Color c{icon.color.r * px[0] / 255.0f, icon.color.g * px[1] / 255.0f,
                      icon.color.b * px[2] / 255.0f, icon.color.a};
        return Contrast(Over(c, back), back);
    };
    // A few pixels of the picture: about a twentieth of its side.
    const int reach = std::max(2, (x1 - x0) / 20);
    std::vector<float> edge;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            if (!solid(x, y) ||
                (solid(x - 1, y) && solid(x + 1, y) && solid(x, y - 1) && solid(x, y + 1)))
                continue;
            float best = 1.0f;
            for (int dy = -reach; dy <= reach; ++dy)
                for (int dx = -reach; dx <= reach; ++dx)
                    if (solid(x + dx, y + dy)) best = std::max(best, contrastAt(x + dx, y + dy));
            edge.push_back(best);
        }
    if (edge.empty()) return 0.0f;
    std::sort(edge.begin(), edge.end());
    return edge[edge.size() / 10];
}

// The marks inside a button: every picture in it but the button's own, a plate that carries a
// label (a count badge: its label is measured against it) and the player's own picture.
bool IsIcon(const engine::ui::Image& image, const engine::ui::Button& button) {
    if (image.gameObject() == button.gameObject() || !image.activeSprite().valid()) return false;
    if (!image.GetComponentsInChildren<engine::ui::Text>(true).empty()) return false;
    return image.activeSprite().texture->name().rfind("avatar_", 0) != 0;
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

TEST_F(ButtonContrastTest, IconsOnButtonsReachFourAndAHalfToOne) {
    scene.Load(scene::BuildGameScene);
    Frames(2);
    int checked = 0;
    auto check = [&](const engine::ui::Image& icon, Color back, const std::string& path) {
        const float ratio = IconEdgeContrast(icon, back);
        ++checked;
        EXPECT_GE(ratio, 4.5f) << path << " icon " << icon.gameObject()->name() << " ("
                               << icon.activeSprite().texture->name() << "): " << ratio << ":1";
    };
    for (auto* button : scene.FindObjectsOfType<engine::ui::Button>(true)) {
        const std::string path = app::UiReport::PathOf(*button->gameObject());
        // A navigation button swaps its picture with its icons: each icon stands on its own.
        if (const auto* nav = button->GetComponent<Kavro::NavigateButton>()) {
            for (const auto& [icon, back] : {std::pair{nav->showImage, nav->onBgSprite},
                                             std::pair{nav->hideImage, nav->offBgSprite}}) {
                ASSERT_TRUE(icon) << path;
                const auto* image = icon->GetComponent<engine::ui::Image>();
                ASSERT_NE(image, nullptr) << path;
                const Color c = Shown(back, nav->bgSprite->color);
                check(*image, {c.r, c.g, c.b, 1}, path);
            }
            continue;
        }
        for (auto* image : button->GetComponentsInChildren<engine::ui::Image>(true))
            if (IsIcon(*image, *button)) check(*image, Behind(*image->gameObject()), path);
    }
    EXPECT_GT(checked, 10) << "the screens have buttons with icons";
}

}  // namespace
