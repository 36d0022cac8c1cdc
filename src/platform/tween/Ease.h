// The ease curves of the tweening library: Penner's equations by name, plus flash curves that
// blink a value back and forth a number of times.
#pragma once

#include <cstdint>
#include <limits>
#include <optional>
#include <string_view>

namespace engine {

enum class Ease : uint8_t {
    Unset,  // the library's default ease (Tweens::defaultEase)
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};

class Easing {
public:
    // "Use the curve's own default" for the shape parameter.
    static constexpr float DEFAULT = std::numeric_limits<float>::quiet_NaN();
    static constexpr float BACK_OVERSHOOT = 1.70158f;
    static constexpr int FLASH_COUNT = 3;

    // Eased progress for a linear progress `t` in [0, 1]. `shape` is the Back overshoot
    // (default 1.70158), the Elastic amplitude (default 1; below 1 counts as 1) or the number
    // of flashes (default 3); `period` is the Elastic period (0: 0.3, or 0.45 for InOutElastic).
    // The ends are exact: 0 at t = 0 and 1 at t = 1, except that a flash curve with an even
    // number of flashes ends back at 0.
    static float Evaluate(Ease ease, float t, float shape = DEFAULT, float period = 0.0f);

    static std::string_view Name(Ease ease);
    static std::optional<Ease> FromName(std::string_view name);
    static bool IsFlash(Ease e) { return e >= Ease::Flash; }
};

}  // namespace engine
