// Checks shipped levels: lints the layout and the data, replays the stored winning line (or
// finds one), and measures difficulty with a simple bot.
#pragma once

#include <string>
#include <vector>

#include "BoardSim.h"

namespace levels {

struct LevelReport {
    std::string path;
    int level = 0;
    std::string shape;
    int tiles = 0;
    int layers = 0;
    std::vector<std::string> errors;
    std::vector<std::string> warnings;
    int lineLength = -1;  // moves of the winning line (takes and player draws)
    int lineDraws = 0;
    int forcedDraws = 0;  // draws made when no board tile could be taken
    int botWins = 0;
    int botPlays = 0;
    double botShare() const { return botPlays ? double(botWins) / botPlays : 0.0; }
};

struct CheckOptions {
    bool writeLines = false;    // store a found line when the stored one is missing or stale
    bool writeFigures = false;  // store the measured difficulty figures when they differ
    int botPlays = 100;         // plays for figures the level does not carry yet
};

class Checker {
public:
    static LevelReport Check(const std::string& path, const SimRules& rules,
                             const CheckOptions& options);
    // The layout and data problems of a level, as errors.
    static std::vector<std::string> Lint(const SimLevel& level);
    // Plays with a bot that takes a random matching free tile, else draws; no helpers.
    static bool BotPlay(const SimLevel& level, unsigned seed);
    // The bot's seeded plays of the level.
    static Kavro::LevelDifficulty Measure(const SimLevel& level, int plays);
    // What a whole level set must keep beyond each level: no layout twice running, at least
    // `minLayouts` layouts, and the difficulty curve.
    static std::vector<std::string> CheckSet(const std::vector<LevelReport>& reports,
                                             int minLayouts);
    // Draws in the line made when the hand could take no board tile.
    static int ForcedDraws(const SimLevel& level, const WinningLine& line);
};

}  // namespace levels
