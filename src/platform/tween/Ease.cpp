// Penner's easing equations on a normalised time, and the flash curves.
#include "platform/tween/Ease.h"

#include <array>
#include <cmath>

namespace engine {

namespace {

// Turns linear progress into eased progress. Evaluate settles the two ends first, fills in
// defaults for shape and period, then works out one formula in double and narrows the result to
// float. Bounce, elastic and flash curves go through the helpers below; FlashCurve calls Evaluate
// again with a plain ease for one stroke, so the nesting stops there. Nothing is kept between
// calls. The name table ties enum values to text in both directions.
constexpr double kPi = 3.14159265358979323846;

// Indexed by the numeric value of Ease, so the order here must be the order of the enum: a name
// out of place would mislabel a curve in both Name and FromName.
constexpr std::array<std::string_view, 36> kNames = {
    "Unset",      "Linear",       "InSine",  "OutSine",  "InOutSine",  "InQuad",
    "OutQuad",    "InOutQuad",    "InCubic", "OutCubic", "InOutCubic", "InQuart",
    "OutQuart",   "InOutQuart",   "InQuint", "OutQuint", "InOutQuint", "InExpo",
    "OutExpo",    "InOutExpo",    "InCirc",  "OutCirc",  "InOutCirc",  "InElastic",
    "OutElastic", "InOutElastic", "InBack",  "OutBack",  "InOutBack",  "InBounce",
    "OutBounce",  "InOutBounce",  "Flash",   "InFlash",  "OutFlash",   "InOutFlash",
};

// Four parabolas of equal steepness. Since 7.5625 is 2.75 squared, the first reaches 1 at t =
// 1/2.75; the others bottom out at 0.75, 0.9375 and 0.984375. At t = 0.5 the second applies:
// 7.5625 * 0.04545^2 + 0.75 is about 0.7656.
double OutBounce(double t) {
    constexpr double n = 7.5625, d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) {
        t -= 1.5 / d;
        return n * t * t + 0.75;
    }
    if (t < 2.5 / d) {
        t -= 2.25 / d;
        return n * t * t + 0.9375;
    }
    t -= 2.625 / d;
    return n * t * t + 0.984375;
}

// Penner's elastic with amplitude a and period p on a unit change.
double ElasticPhase(double a, double p) {
    // Picks the shift s for which a * sin(2 pi s / p) is 1, so the wave meets the end value. For a
    // = 2, asin(0.5) gives p / 12. Below 1 the asin would be NaN, hence the quarter period there.
    return a <= 1.0 ? p / 4.0 : p / (2.0 * kPi) * std::asin(1.0 / a);
}

double InElastic(double t, double a, double p) {
    const double s = ElasticPhase(a, p);
    a = std::max(a, 1.0);
    // Time now runs from -1 to 0 while the envelope grows from 1/1024 to 1.
    t -= 1.0;
    return -(a * std::pow(2.0, 10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p));
}

double OutElastic(double t, double a, double p) {
    const double s = ElasticPhase(a, p);
    a = std::max(a, 1.0);
    return a * std::pow(2.0, -10.0 * t) * std::sin((t - s) * (2.0 * kPi) / p) + 1.0;
}

double InOutElastic(double t, double a, double p) {
    const double s = ElasticPhase(a, p);
    a = std::max(a, 1.0);
    // The halves join at 0.5: t is 0 in the middle, where the wave equals -1/a.
    t = t * 2.0 - 1.0;
    const double wave = std::sin((t - s) * (2.0 * kPi) / p);
    if (t < 0.0) return -0.5 * a * std::pow(2.0, 10.0 * t) * wave;
    return 0.5 * a * std::pow(2.0, -10.0 * t) * wave + 1.0;
}

// A flash: the value runs from start to end and back `count` times in equal strokes; odd
// strokes go forward, even ones back. The stroke itself follows `shape`.
double FlashCurve(double t, int count, Ease shape) {
    // With count 3 and t = 0.4, scaled is 1.2: the second stroke, 0.2 of the way in, so a linear
    // shape gives 1 - 0.2 = 0.8. The ceil keeps a whole number in the stroke it ends, where u is
    // 1.
    const double scaled = t * count;
    int stroke = static_cast<int>(std::ceil(scaled));
    if (stroke < 1) stroke = 1;
    const double u = scaled - (stroke - 1);
    const double v = Easing::Evaluate(shape, static_cast<float>(u));
    return stroke % 2 == 1 ? v : 1.0 - v;
}

}  // namespace

float Easing::Evaluate(Ease ease, float tf, float shape, float period) {
    const bool flash = IsFlash(ease);
    int flashes = FLASH_COUNT;
    // Worked out before the end checks because the value at t = 1 depends on whether the count is
    // even. A shape of 2.4 gives 2 flashes, 0 gives 1.
    if (flash && !std::isnan(shape)) flashes = std::max(1, static_cast<int>(std::lround(shape)));
    // The formulas for InExpo and the elastic curves do not land exactly on both ends, so the ends
    // are answered here; this also clamps progress outside the range.
    if (tf <= 0.0f) return 0.0f;
    if (tf >= 1.0f) return flash && flashes % 2 == 0 ? 0.0f : 1.0f;
    const double t = tf;
    // Only NaN means default, so a shape of 0 is a real value: it turns InBack into a plain cubic.
    const double back = std::isnan(shape) ? BACK_OVERSHOOT : shape;
    const double amp = std::isnan(shape) ? 1.0 : shape;
    double r = t;
    switch (ease) {
        // Unset runs as Linear; the library's default ease is not looked up here.
        case Ease::Unset:
        case Ease::Linear:
            r = t;
            break;
        case Ease::InSine:
            r = 1.0 - std::cos(t * kPi / 2.0);
            break;
        case Ease::OutSine:
            r = std::sin(t * kPi / 2.0);
            break;
        case Ease::InOutSine:
            r = -(std::cos(kPi * t) - 1.0) / 2.0;
            break;
        case Ease::InQuad:
            r = t * t;
            break;
        case Ease::OutQuad:
            r = 1.0 - (1.0 - t) * (1.0 - t);
            break;
        case Ease::InOutQuad:
            // The second half mirrors the first: 0.25 gives 0.125 and 0.75 gives 0.875. The higher
            // powers below follow the same pattern.
            r = t < 0.5 ? 2.0 * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 2) / 2.0;
            break;
        case Ease::InCubic:
            r = t * t * t;
            break;
        case Ease::OutCubic:
            r = 1.0 - std::pow(1.0 - t, 3);
            break;
        case Ease::InOutCubic:
            r = t < 0.5 ? 4.0 * t * t * t : 1.0 - std::pow(-2.0 * t + 2.0, 3) / 2.0;
            break;
        case Ease::InQuart:
            r = std::pow(t, 4);
            break;
        case Ease::OutQuart:
            r = 1.0 - std::pow(1.0 - t, 4);
            break;
        case Ease::InOutQuart:
            r = t < 0.5 ? 8.0 * std::pow(t, 4) : 1.0 - std::pow(-2.0 * t + 2.0, 4) / 2.0;
            break;
        case Ease::InQuint:
            r = std::pow(t, 5);
            break;
        case Ease::OutQuint:
            r = 1.0 - std::pow(1.0 - t, 5);
            break;
        case Ease::InOutQuint:
            r = t < 0.5 ? 16.0 * std::pow(t, 5) : 1.0 - std::pow(-2.0 * t + 2.0, 5) / 2.0;
            break;
        case Ease::InExpo:
            r = std::pow(2.0, 10.0 * t - 10.0);
            break;
        case Ease::OutExpo:
            r = 1.0 - std::pow(2.0, -10.0 * t);
            break;
        case Ease::InOutExpo:
            r = t < 0.5 ? std::pow(2.0, 20.0 * t - 10.0) / 2.0
                        : (2.0 - std::pow(2.0, -20.0 * t + 10.0)) / 2.0;
            break;
        case Ease::InCirc:
            r = 1.0 - std::sqrt(1.0 - t * t);
            break;
        case Ease::OutCirc:
            r = std::sqrt(1.0 - (t - 1.0) * (t - 1.0));
            break;
        case Ease::InOutCirc:
            r = t < 0.5 ? (1.0 - std::sqrt(1.0 - 4.0 * t * t)) / 2.0
                        : (std::sqrt(1.0 - std::pow(-2.0 * t + 2.0, 2)) + 1.0) / 2.0;
            break;
        case Ease::InElastic:
            r = InElastic(t, amp, period > 0.0f ? period : 0.3);
            break;
        case Ease::OutElastic:
            r = OutElastic(t, amp, period > 0.0f ? period : 0.3);
            break;
        case Ease::InOutElastic:
            r = InOutElastic(t, amp, period > 0.0f ? period : 0.45);
            break;
        case Ease::InBack:
            r = t * t * ((back + 1.0) * t - back);
            break;
        case Ease::OutBack: {
            const double u = t - 1.0;
            r = u * u * ((back + 1.0) * u + back) + 1.0;
            break;
        }
        case Ease::InOutBack: {
            // Each half is drawn at half height, so the overshoot is enlarged to keep its visible
            // depth: by default both InBack and this curve dip to about -0.1.
            const double s = back * 1.525;
            if (t < 0.5) {
                const double u = 2.0 * t;
                r = u * u * ((s + 1.0) * u - s) / 2.0;
            } else {
                const double u = 2.0 * t - 2.0;
                r = (u * u * ((s + 1.0) * u + s) + 2.0) / 2.0;
            }
            break;
        }
        case Ease::InBounce:
            r = 1.0 - OutBounce(1.0 - t);
            break;
        case Ease::OutBounce:
            r = OutBounce(t);
            break;
        case Ease::InOutBounce:
            r = t < 0.5 ? (1.0 - OutBounce(1.0 - 2.0 * t)) / 2.0
                        : (1.0 + OutBounce(2.0 * t - 1.0)) / 2.0;
            break;
        case Ease::Flash:
            r = FlashCurve(t, flashes, Ease::Linear);
            break;
        case Ease::InFlash:
            r = FlashCurve(t, flashes, Ease::InQuad);
            break;
        case Ease::OutFlash:
            r = FlashCurve(t, flashes, Ease::OutQuad);
            break;
        case Ease::InOutFlash:
            r = FlashCurve(t, flashes, Ease::InOutQuad);
            break;
    }
    return static_cast<float>(r);
}

std::string_view Easing::Name(Ease ease) {
    const auto i = static_cast<size_t>(ease);
    return i < kNames.size() ? kNames[i] : std::string_view("Unset");
}

std::optional<Ease> Easing::FromName(std::string_view name) {
    for (size_t i = 0; i < kNames.size(); ++i)
        if (kNames[i] == name) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
