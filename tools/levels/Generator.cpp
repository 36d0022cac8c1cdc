// Face assignment along a planned line: each tile gets its faces at the moment the line takes
// it, so that the face it is taken by is an open face of the hand then.
#include "Generator.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "Solver.h"
#include "generation/DeckDraw.h"

namespace levels {

using Kavro::DominoType;
using Kavro::LevelTileData;

namespace {

void AssignTypes(std::vector<LevelTileData>& tiles, const LevelPlan& plan, std::mt19937& rng) {
    std::vector<int> order(tiles.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = static_cast<int>(i);
    std::shuffle(order.begin(), order.end(), rng);
    // Bread: two flat tiles of one layer lying end to end.
    int pairs = 0;
    for (int i : order) {
        if (pairs >= plan.breadPairs) break;
        if (tiles[i].type != DominoType::Normal || tiles[i].rotation != 0) continue;
        for (size_t j = 0; j < tiles.size(); ++j) {
            const LevelTileData& o = tiles[j];
            if (static_cast<int>(j) == i || o.type != DominoType::Normal || o.rotation != 0)
                continue;
            if (o.layer == tiles[i].layer && o.z == tiles[i].z &&
                std::fabs(o.x - tiles[i].x) == 4) {
                tiles[i].type = tiles[j].type = DominoType::Bread;
                tiles[i].bread = static_cast<int>(j);
                tiles[j].bread = i;
                ++pairs;
                break;
            }
        }
    }
    const int doors = static_cast<int>(tiles.size()) * plan.doorShare / 100;
    int made = 0;
    for (int i : order) {
        if (made >= doors) break;
        if (tiles[i].type != DominoType::Normal) continue;
        tiles[i].type = DominoType::DoorFlip;
        tiles[i].door = true;
        ++made;
    }
}

// Gives a tile faces so that `face` is one it exposes now.
void AssignFaces(LevelTileData& tile, Kavro::DominoDoorFace door, int face, int other,
                 bool faceOnA) {
    switch (tile.type) {
        case DominoType::DoorFlip:
            faceOnA = door == Kavro::DominoDoorFace::TypeB;  // the leaf leaves one half bare
            break;
        case DominoType::Bread:
            other = face;  // a loaf shows one face
            break;
        default:
            break;
    }
    tile.faceA = faceOnA ? face : other;
    tile.faceB = faceOnA ? other : face;
}

}  // namespace

std::optional<Generated> Generator::Make(const LevelPlan& plan, const SimRules& rules,
                                         int attempts) {
    for (int attempt = 0; attempt < attempts; ++attempt) {
        std::mt19937 rng(plan.layout.seed * 7919u + static_cast<unsigned>(attempt));
        auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
        auto chance = [&](float p) { return std::uniform_real_distribution<float>(0, 1)(rng) < p; };

        LevelData data;
        data.name = "Level " + std::to_string(plan.level);
        data.shape = LayoutName(plan.layout);
        data.tiles = MakeLayout(plan.layout);
        if (data.tiles.empty()) return std::nullopt;
        AssignTypes(data.tiles, plan, rng);
        data.numerStartHandDominos = 100000;  // unbounded while planning

        SimLevel sim = SimLevel::Make(data, rules);
        BoardSim board(sim);
        auto& seq = sim.data.levelHandDataDominos;
        auto& tiles = sim.data.tiles;

        // The first hand: two different designs.
        const int a0 = pick(plan.designs);
        int b0 = pick(plan.designs - 1);
        if (b0 >= a0) ++b0;
        seq.emplace_back(a0, b0);
        board.Start();
        // When the first move must be a draw, the tiles free at the start carry none of the
        // first hand's designs.
        std::set<int> avoid;
        std::vector<uint8_t> freeAtStart(tiles.size(), 0);
        if (plan.firstMoveDraws) {
            avoid = {a0, b0};
            for (int i = 0; i < sim.size(); ++i) freeAtStart[i] = board.IsFree(i);
        }
        auto design = [&](int i) {
            for (int tries = 0; tries < 50; ++tries) {
                const int d = pick(plan.designs);
                if (!freeAtStart[i] || !avoid.count(d)) return d;
            }
            return pick(plan.designs);
        };

        WinningLine line;
        bool ok = true;
        // A planned draw: pick the free tile the drawn tile will take next and give both the
        // shared face now, so that the miss counter sees the play the draw opens.
        int nextTake = -1;
        auto drawFor = [&](bool first) {
            std::vector<int> candidates;
            for (int i = 0; i < sim.size(); ++i)
                if (!board.IsTaken(i) && board.IsFree(i)) candidates.push_back(i);
            std::shuffle(candidates.begin(), candidates.end(), rng);
            for (int c : candidates) {
                if (first && plan.firstMoveDraws && !freeAtStart[c]) continue;
                if (tiles[c].faceA >= 0) continue;  // already promised to an earlier draw
                int f = design(c);
                if (first && plan.firstMoveDraws) {
                    std::vector<int> allowed;
                    for (int d = 0; d < plan.designs; ++d)
                        if (!avoid.count(d)) allowed.push_back(d);
                    f = allowed[pick(static_cast<int>(allowed.size()))];
                }
                AssignFaces(tiles[c], board.DoorFaceNow(c), f, design(c), chance(0.5f));
                seq.emplace_back(f, pick(plan.designs));
                board.Draw();
                line.steps.push_back({LineStep::kDraw});
                nextTake = c;
                return true;
            }
            return false;
        };
        while (!board.Won() && ok) {
            const bool first = line.steps.empty();
            const bool wantDraw =
                (first && plan.firstMoveDraws) || (!first && chance(plan.drawShare));
            if (wantDraw && board.misses() < rules.maxMisses && drawFor(first)) continue;
            const std::vector<int> open = board.OpenFaces();
            std::vector<int> candidates;
            for (int i = 0; i < sim.size(); ++i)
                if (!board.IsTaken(i) && board.IsFree(i)) candidates.push_back(i);
            if (candidates.empty() || open.empty()) {
                ok = false;
                break;
            }
            // Prefer a tile whose matching face is allowed.
            std::shuffle(candidates.begin(), candidates.end(), rng);
            int t = -1, face = -1;
            if (nextTake >= 0) {
                t = nextTake;
                nextTake = -1;
                board.Take(t);
                line.steps.push_back({t});
                continue;
            }
            for (int c : candidates) {
                if (tiles[c].faceA >= 0) continue;
                std::vector<int> usable;
                for (int f : open)
                    if (!freeAtStart[c] || !avoid.count(f)) usable.push_back(f);
                if (!usable.empty()) {
                    t = c;
                    face = usable[pick(static_cast<int>(usable.size()))];
                    break;
                }
            }
            if (t < 0) {
                // Nothing can be taken by these faces: draw a tile that can, if allowed.
                if (board.misses() >= rules.maxMisses || !drawFor(first)) ok = false;
                continue;
            }
            AssignFaces(tiles[t], board.DoorFaceNow(t), face, design(t), chance(0.5f));
            board.Take(t);
            line.steps.push_back({t});
        }
        if (!ok) continue;

        LevelData out = sim.data;
        const int draws = static_cast<int>(seq.size());
        out.numerStartHandDominos = draws + plan.spareDeck;
        for (int k = 0; k < plan.spareDeck; ++k)
            out.levelHandDataDominos.emplace_back(pick(plan.designs), pick(plan.designs));
        const SimLevel check = SimLevel::Make(out, rules);
        if (!ReplayLine(check, line).empty()) continue;
        if (plan.firstMoveDraws) {
            BoardSim start(check);
            start.Start();
            if (start.AnyTake()) continue;
        } else if (plan.level <= 2) {
            // The first hand offers a take, so the first hint can point at a free tile.
            BoardSim start(check);
            start.Start();
            if (!start.AnyTake()) continue;
        }
        return Generated{out, line};
    }
    return std::nullopt;
}

LevelPlan Generator::PlanFor(int level) {
    LevelPlan p;
    p.level = level;
    p.layout.seed = 1000u + static_cast<unsigned>(level);
    if (level == 1) {
        p.layout = {Shape::Pyramid, 3, 2, 1, p.layout.seed, "", 1};
        p.designs = 3;
        p.drawShare = 0;
        p.spareDeck = 5;
        return p;
    }
    if (level == 2) {
        p.layout = {Shape::Pyramid, 3, 2, 2, p.layout.seed, "", 1};
        p.designs = 4;
        p.drawShare = 0.05f;
        p.spareDeck = 5;
        p.firstMoveDraws = true;
        return p;
    }
    static const Shape cycle[] = {Shape::Pyramid, Shape::FreeForm, Shape::InvertedPyramid,
                                  Shape::Ring, Shape::Fan};
    p.layout.shape = cycle[(level - 3) % 5];
    const float t = std::min(1.0f, (level - 3) / 57.0f);  // 0 at level 3, 1 at level 60
    p.layout.layers = level < 10 ? 2 : level < 20 ? 3 : level < 35 ? 4 : 5;
    // The size of the board grows with the level towards a hundred and twenty tiles; the
    // grid that comes closest for the shape is chosen.
    const int target = std::min(120, 8 + (level - 3) * 2);
    int best = 1 << 30;
    for (int cols = 3; cols <= 7; ++cols)
        for (int rows = 2; rows <= 8; ++rows) {
            LayoutSpec layout = p.layout;
            layout.cols = cols;
            layout.rows = rows;
            const int n = static_cast<int>(MakeLayout(layout).size());
            const int cost = std::abs(n - target) * 4 + std::abs(cols * 2 - rows * 3);
            if (n > 0 && cost < best) {
                best = cost;
                p.layout.cols = cols;
                p.layout.rows = rows;
            }
        }
    p.designs = std::min(Kavro::DeckDraw::RandomFaceCount(level), 4 + level / 10);
    p.drawShare = 0.04f + 0.10f * t;
    p.spareDeck = std::max(2, 7 - level / 10);
    p.doorShare = level >= 10 ? std::min(25, 8 + (level - 10)) : 0;
    p.breadPairs = level >= 18 ? std::min(6, 1 + (level - 18) / 6) : 0;
    return p;
}

}  // namespace levels
