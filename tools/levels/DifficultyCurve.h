// The difficulty the shipped levels should follow, as the bot's win share: the first levels
// are nearly always won, then the share falls level by level in stretches of four to seven,
// each followed by a rest level that is clearly easier than the stretch before it.
#pragma once

#include <string>
#include <vector>

namespace levels {

class DifficultyCurve {
public:
    static constexpr int kIntroLevels = 10;
    // A rest level is the easier one after a stretch; the intro levels are no rests.
    static bool IsRest(int level);
    // The bot's win share (0 to 1) the level should land on, and how far it may stray.
    static double Target(int level);
    static double Tolerance(int level);
    // How much more often the bot must win a rest level than the stretch before it, on average.
    static constexpr double kRestMargin = 0.10;

    // The ways a level set's measured win shares (index 0 is level 1; negative = unmeasured)
    // leave the curve, one message per level.
    static std::vector<std::string> Check(const std::vector<double>& shares);
};

}  // namespace levels
