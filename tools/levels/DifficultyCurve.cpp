// The curve as knots of the stretch levels' win share, the stretch lengths that place the rest
// levels, and the checks of a measured set against it.
#include "DifficultyCurve.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace levels {

namespace {

// Win share of a stretch's middle level, between knots by straight lines.
struct Knot {
    int level;
    double share;
};
// Levels must rise strictly: Base takes the first knot at or past the level and divides by the
// distance between neighbours.
constexpr Knot kKnots[] = {{11, 0.80},  {30, 0.56},  {60, 0.40},
                           {100, 0.29}, {150, 0.21}, {200, 0.16}};

// Stays flat outside the knots: 0.80 up to level 11, 0.16 past level 200.
double Base(int level) {
    if (level <= kKnots[0].level) return kKnots[0].share;
    for (size_t k = 1; k < std::size(kKnots); ++k)
        if (level <= kKnots[k].level) {
            const Knot a = kKnots[k - 1], b = kKnots[k];
            // The share difference is a double and is multiplied first, so nothing is lost to
            // integer division. Level 45 gives 0.56 - 0.16 * 15 / 30 = 0.48.
            return a.share + (b.share - a.share) * (level - a.level) / (b.level - a.level);
        }
    return kKnots[std::size(kKnots) - 1].share;
}

// Stretch lengths in turn; each stretch is followed by one rest level.
constexpr int kStretches[] = {5, 6, 4, 7, 5, 6, 7, 4};

// For a rest level the index stays 0 and the length is that of the stretch before it.
struct Place {
    bool rest = false;
    int index = 0;   // position in the stretch
    int length = 0;  // the stretch's length
};

// Walks the stretches from level 11 until one holds the level. Needs a level past the intro, as a
// lower one would get a negative index. The first rests are 16, 23 and 28, and the lengths repeat
// every 52 levels.
Place PlaceOf(int level) {
    Place p;
    int start = DifficultyCurve::kIntroLevels + 1;
    for (int k = 0;; ++k) {
        const int len = kStretches[k % std::size(kStretches)];
        if (level < start + len) {
            p.index = level - start;
            p.length = len;
            return p;
        }
        if (level == start + len) {
            p.rest = true;
            p.length = len;
            return p;
        }
        start += len + 1;
    }
}

}  // namespace

// The intro test comes first and keeps those levels out of PlaceOf.
bool DifficultyCurve::IsRest(int level) {
    return level > kIntroLevels && PlaceOf(level).rest;
}

double DifficultyCurve::Target(int level) {
    if (level <= kIntroLevels) return 0.95;
    const Place p = PlaceOf(level);
    const double base = Base(level);
    // The cap matters early on: level 16 has a base of about 0.74, and 0.99 is cut to 0.92.
    if (p.rest) return std::min(0.92, base + 0.25);
    // Harder towards the end of a stretch.
    const double mid = (p.length - 1) / 2.0;
    // The offsets cancel out over a stretch, so its average stays near the base. In a stretch of
    // five they run from +0.06 to -0.06.
    return std::clamp(base - 0.03 * (p.index - mid), 0.05, 0.95);
}

double DifficultyCurve::Tolerance(int) {
    return 0.10;
}

// Goes through the levels in order, gathering the measured shares of the current stretch to
// compare with the rest level that ends it.
std::vector<std::string> DifficultyCurve::Check(const std::vector<double>& shares) {
    std::vector<std::string> errors;
    char buf[256];
    auto pct = [](double s) { return static_cast<int>(std::lround(100 * s)); };
    double stretchSum = 0;
    int stretchCount = 0;
    for (size_t k = 0; k < shares.size(); ++k) {
        const int level = static_cast<int>(k) + 1;
        const double s = shares[k];
        if (s < 0) {
            std::snprintf(buf, sizeof buf, "level %d: no difficulty figures to check", level);
            errors.push_back(buf);
            continue;
        }
        const double target = Target(level), tol = Tolerance(level);
        // The tiny allowance lets a share exactly at the limit pass despite rounding in the
        // doubles.
        if (std::fabs(s - target) > tol + 1e-9) {
            std::snprintf(buf, sizeof buf,
                          "level %d: the bot wins %d%% where the curve asks %d%% (within %d)",
                          level, pct(s), pct(target), pct(tol));
            errors.push_back(buf);
        }
        // Intro levels are held to their target but stay out of the first stretch's mean.
        if (level <= kIntroLevels) continue;
        if (IsRest(level)) {
            const double mean = stretchCount ? stretchSum / stretchCount : 0;
            // Compares with the measured mean, not the curve: after a stretch averaging 0.60, a
            // rest level at 0.68 is reported even if it is within tolerance. With no measured
            // stretch there is nothing to compare.
            if (stretchCount && s < mean + kRestMargin - 1e-9) {
                std::snprintf(buf, sizeof buf,
                              "level %d: a rest level the bot wins %d%% of the time, not %d "
                              "points more than the %d%% of the stretch before it",
                              level, pct(s), pct(kRestMargin), pct(mean));
                errors.push_back(buf);
            }
            stretchSum = 0;
            stretchCount = 0;
        } else {
            stretchSum += s;
            ++stretchCount;
        }
    }
    return errors;
}

}  // namespace levels
