// Face designs stay apart for players who see colours differently: each design's silhouette,
// as it shows on the tile's ivory under simulated colour blindness, differs from every other.
#include "art/FaceArt.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace {

using Matrix = std::array<std::array<float, 3>, 3>;

struct Vision {
    const char* name;
    Matrix m;
};

// Full-severity simulations (Machado, Oliveira and Fernandes 2009) and no colour at all.
const Vision kVisions[] = {
    {"normal", {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}}},
    {"protanopia",
     {{{0.152286f, 1.052583f, -0.204868f},
       {0.114503f, 0.786281f, 0.099216f},
       {-0.003882f, -0.048116f, 1.051998f}}}},
    {"deuteranopia",
     {{{0.367322f, 0.860646f, -0.227968f},
       {0.280085f, 0.672501f, 0.047413f},
       {-0.011820f, 0.042940f, 0.968881f}}}},
    {"tritanopia",
     {{{1.255528f, -0.076749f, -0.178779f},
       {-0.078411f, 0.930809f, 0.147602f},
       {0.004733f, 0.691367f, 0.303900f}}}},
    {"achromatopsia",
     {{{0.299f, 0.587f, 0.114f}, {0.299f, 0.587f, 0.114f}, {0.299f, 0.587f, 0.114f}}}},
};
constexpr std::array<float, 3> kIvory{0.96f, 0.93f, 0.86f};

std::array<float, 3> See(const Matrix& m, std::array<float, 3> c) {
    std::array<float, 3> o{};
    for (int i = 0; i < 3; ++i)
        o[i] = std::clamp(m[i][0] * c[0] + m[i][1] * c[1] + m[i][2] * c[2], 0.0f, 1.0f);
    return o;
}

// The pixels of a design that stand out from the tile under a given vision.
std::vector<bool> Silhouette(const engine::Texture2D& t, const Matrix& m) {
    const auto bg = See(m, kIvory);
    std::vector<bool> mask(size_t(t.width()) * t.height());
    for (int y = 0; y < t.height(); ++y)
        for (int x = 0; x < t.width(); ++x) {
            const uint8_t* p = t.pixels().At(x, y);
            const float a = p[3] / 255.0f;
            std::array<float, 3> c;
            for (int i = 0; i < 3; ++i) c[i] = p[i] / 255.0f * a + kIvory[i] * (1 - a);
            const auto s = See(m, c);
            const float d =
                std::sqrt((s[0] - bg[0]) * (s[0] - bg[0]) + (s[1] - bg[1]) * (s[1] - bg[1]) +
                          (s[2] - bg[2]) * (s[2] - bg[2]));
            mask[size_t(y) * t.width() + x] = d > 0.12f;
        }
    return mask;
}

// Share of the union that only one of the two covers.
float Apart(const std::vector<bool>& a, const std::vector<bool>& b) {
    int both = 0, either = 0;
    for (size_t i = 0; i < a.size(); ++i) {
        both += a[i] && b[i];
        either += a[i] || b[i];
    }
    return either ? 1.0f - float(both) / either : 0.0f;
}

TEST(FaceArtTest, AtLeastTenDesignsWhoseShapesStayApartInEveryVision) {
    const int n = art::FaceArt::count();
    ASSERT_GE(n, 10);
    for (const Vision& v : kVisions) {
        std::vector<std::vector<bool>> masks;
        for (int i = 0; i < n; ++i) {
            const auto tex = art::FaceArt::Get(i);
            ASSERT_EQ(tex->width(), art::FaceArt::kSize);
            masks.push_back(Silhouette(*tex, v.m));
            // The design covers a fair part of its face, and none of it is lost to the vision.
            const float cover = float(std::count(masks.back().begin(), masks.back().end(), true)) /
                                masks.back().size();
            EXPECT_GT(cover, 0.18f) << art::FaceArt::Name(i) << " fades in " << v.name;
        }
        for (int i = 0; i < n; ++i)
            for (int j = i + 1; j < n; ++j)
                EXPECT_GT(Apart(masks[i], masks[j]), 0.2f)
                    << art::FaceArt::Name(i) << " vs " << art::FaceArt::Name(j) << " in " << v.name;
    }
}

TEST(FaceArtTest, DesignsAreDrawnOnceAndIndicesWrap) {
    const int n = art::FaceArt::count();
    EXPECT_EQ(art::FaceArt::Get(3).get(), art::FaceArt::Get(3 + n).get());
    EXPECT_EQ(art::FaceArt::Get(-1).get(), art::FaceArt::Get(n - 1).get());
    EXPECT_NE(art::FaceArt::Get(0).get(), art::FaceArt::Get(1).get());
    // The main colours differ pairwise, so the usual vision has colour as a second cue.
    for (int i = 0; i < n; ++i)
        for (int j = i + 1; j < n; ++j) {
            const auto a = art::FaceArt::MainColor(i), b = art::FaceArt::MainColor(j);
            EXPECT_GT(std::fabs(a.r - b.r) + std::fabs(a.g - b.g) + std::fabs(a.b - b.b), 0.15f)
                << art::FaceArt::Name(i) << " vs " << art::FaceArt::Name(j);
        }
}

}  // namespace
