// Layout order, sizes and tile kinds by level, and the deck tuning against the curve.
#include "LevelPlanner.h"

#include <algorithm>
#include <cmath>
#include <random>

#include "Checker.h"
#include "DifficultyCurve.h"
#include "Outlines.h"
#include "board/LevelFile.h"
#include "generation/DeckDraw.h"

namespace levels {

namespace {

constexpr int kFirstPlanned = DifficultyCurve::kIntroLevels + 1;
// Level 3 shared its layout with level 2; it opens the named layouts instead.
constexpr int kThirdLevel = 3;
constexpr int kFirstBreadLevel = 18;

// A number from 0 to 1 that is the same for a level every time.
double LevelHash(int level, unsigned salt) {
    std::mt19937 rng(static_cast<unsigned>(level) * 2654435761u + salt);
    return std::uniform_real_distribution<double>(0, 1)(rng);
}

// Tiles a level holds: a small board at level 11 up to a full one at the end; rests are smaller.
int TargetTiles(int level) {
    struct Knot {
        int level, tiles;
    };
    static constexpr Knot knots[] = {{11, 30},  {30, 54},   {60, 78},
                                     {100, 98}, {150, 116}, {200, 132}};
    double n = knots[std::size(knots) - 1].tiles;
    for (size_t k = 1; k < std::size(knots); ++k)
        if (level <= knots[k].level) {
            const Knot a = knots[k - 1], b = knots[k];
            n = a.tiles + double(b.tiles - a.tiles) * (std::max(level, a.level) - a.level) /
                              (b.level - a.level);
            break;
        }
    if (DifficultyCurve::IsRest(level)) n *= 0.75;
    return static_cast<int>(std::lround(n));
}

void LayersFor(int level, int& lo, int& hi) {
    lo = level < 30 ? 2 : level < 60 ? 3 : level < 120 ? 3 : 4;
    hi = level < 30 ? 3 : level < 60 ? 4 : level < 120 ? 5 : 6;
}

bool FitsFrame(const std::vector<Kavro::LevelTileData>& tiles) {
    return !tiles.empty() && std::all_of(tiles.begin(), tiles.end(), InFrame);
}

// The layout of the shape closest to `target` tiles that fits the frame.
LayoutSpec SizeLayout(const std::string& name, int target, int minLayers, int maxLayers,
                      unsigned seed) {
    LayoutSpec best;
    int bestCost = 1 << 30;
    auto consider = [&](const LayoutSpec& plan, int extra) {
        const auto tiles = MakeLayout(plan);
        if (!FitsFrame(tiles)) return;
        const int cost = std::abs(static_cast<int>(tiles.size()) - target) * 4 + extra;
        if (cost < bestCost) {
            bestCost = cost;
            best = plan;
        }
    };
    const int midLayers = (minLayers + maxLayers + 1) / 2;
    for (int layers = minLayers; layers <= maxLayers; ++layers) {
        const int layerCost = std::abs(layers - midLayers) * 3;
        if (Outlines::Has(name)) {
            for (int k = 0; k <= 40; ++k) {
                LayoutSpec s;
                s.shape = Shape::Outline;
                s.outline = name;
                s.scale = 0.25f + 0.02f * k;
                s.layers = layers;
                s.seed = seed;
                consider(s, layerCost);
            }
            continue;
        }
        const Shape shape = name == "ring"  ? Shape::Ring
                            : name == "fan" ? Shape::Fan
                                            : Shape::Pyramid;
        for (int cols = 3; cols <= 8; ++cols)
            for (int rows = 2; rows <= 8; ++rows)
                consider({shape, cols, rows, layers, seed, "", 1},
                         layerCost + std::abs(cols * 2 - rows * 3));
    }
    return best;
}

}  // namespace

bool LevelPlanner::KeepsFirstPlan(int level) {
    return level < kFirstPlanned && level != kThirdLevel;
}

std::vector<std::string> LevelPlanner::LayoutNames() {
    std::vector<std::string> names = Outlines::Names();
    for (const char* classic : {"pyramid", "ring", "fan"}) names.push_back(classic);
    return names;
}

std::string LevelPlanner::LayoutFor(int level) {
    if (level == kThirdLevel) return "heart";
    const std::vector<std::string> names = LayoutNames();
    const int n = static_cast<int>(names.size());
    // Every layout once per round, in an order of its own each round; a round never opens
    // with the layout the last one closed with.
    auto round = [&](int k) {
        std::vector<std::string> order = names;
        std::shuffle(order.begin(), order.end(), std::mt19937(4242u + static_cast<unsigned>(k)));
        return order;
    };
    const int index = std::max(0, level - kFirstPlanned);
    const int k = index / n;
    std::vector<std::string> order = round(k);
    for (int j = 1; j <= k; ++j) {
        std::vector<std::string> next = round(j);
        if (next.front() == order.back()) std::swap(next[0], next[1]);
        order = std::move(next);
    }
    return order[index % n];
}

LevelPlan LevelPlanner::PlanFor(int level) {
    if (KeepsFirstPlan(level)) return Generator::PlanFor(level);
    LevelPlan p;
    p.level = level;
    const std::string name = LayoutFor(level);
    int lo = 2, hi = 2;
    if (level > kThirdLevel) LayersFor(level, lo, hi);
    const int target = level == kThirdLevel ? 9 : TargetTiles(level);
    p.layout = SizeLayout(name, target, lo, hi, 1000u + static_cast<unsigned>(level));
    if (level == kThirdLevel) {
        p.designs = 4;
        p.drawShare = 0.04f;
        p.spareDeck = 6;
        return p;
    }
    const float t = std::min(1.0f, (level - kFirstPlanned) / 110.0f);
    p.designs = std::min(Kavro::DeckDraw::RandomFaceCount(level), 4 + level / 12);
    p.drawShare = 0.04f + 0.10f * t;
    p.spareDeck = std::max(2, 7 - level / 12);
    // Doors came in at level 10 and bread at 18; past them they turn up in more and more
    // levels, and more of them in each.
    const bool doors = LevelHash(level, 1) < std::min(0.95, 0.5 + level / 300.0);
    p.doorShare = doors ? std::min(28, 8 + level / 9) : 0;
    const bool bread =
        level == kFirstBreadLevel ||
        (level > kFirstBreadLevel && LevelHash(level, 2) < std::min(0.9, 0.35 + level / 300.0));
    p.breadPairs = bread ? std::min(6, 1 + (level - kFirstBreadLevel) / 35) : 0;
    return p;
}

std::optional<TunedLevel> LevelPlanner::Tune(const LevelPlan& plan, const SimRules& rules,
                                             int botPlays, double minShare) {
    const double target = DifficultyCurve::Target(plan.level);
    const double tol = DifficultyCurve::Tolerance(plan.level);
    std::optional<TunedLevel> best;
    double bestCost = 1e9;
    for (int seedTry = 0; seedTry < 4; ++seedTry)
        for (int dd : {0, 1, -1, 2, -2, -3}) {
            for (int spare = 0; spare <= 20; ++spare) {
                LevelPlan p = plan;
                p.layout.seed = plan.layout.seed + 7919u * static_cast<unsigned>(seedTry);
                p.designs = std::clamp(plan.designs + dd, 3, rules.themeCount);
                p.spareDeck = spare;
                auto made = Generator::Make(p, rules);
                if (!made) continue;
                // The level that brings in bread must have a loaf: the tutorial shows it there.
                if (p.level == kFirstBreadLevel &&
                    std::none_of(made->data.tiles.begin(), made->data.tiles.end(),
                                 [](const auto& t) { return t.type == Kavro::DominoType::Bread; }))
                    break;
                // Measured on the data as it will be read back, so that the check agrees.
                Kavro::LevelFile::Problems ignored;
                const auto back = Kavro::LevelFile::ParseLevel(
                    Kavro::LevelFile::WriteLevel(made->data), "", ignored);
                if (!back) continue;
                made->data = *back;
                made->data.difficulty = Checker::Measure(SimLevel::Make(*back, rules), botPlays);
                const double share =
                    double(made->data.difficulty.botWins) / made->data.difficulty.botPlays;
                const double cost =
                    std::fabs(share - target) + (share < minShare ? 1 + minShare - share : 0);
                if (cost < bestCost) {
                    bestCost = cost;
                    best = TunedLevel{p, *made};
                }
                if (cost <= tol * 0.5) return best;
            }
        }
    return best;
}

}  // namespace levels
