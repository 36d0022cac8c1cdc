// The layouts the shipped levels are built from: every one, at the sizes the planner asks for,
// lies in the frame with upper tiles resting on the layer below and no tile out of reach; the
// planner never puts one layout twice running; and the contact sheet draws what a level holds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "levels/Checker.h"
#include "levels/ContactSheet.h"
#include "levels/LevelPlanner.h"
#include "levels/Outlines.h"
#include "platform/render/PngFile.h"
#include "support/TempFolder.h"

namespace {

using levels::LayoutSpec;
using levels::LevelPlanner;

// Layout faults only: faces are not given yet, so their lints do not apply.
std::vector<std::string> LayoutErrors(const std::vector<Kavro::LevelTileData>& tiles) {
    Kavro::LevelData data;
    data.tiles = tiles;
    std::vector<std::string> out;
    for (const auto& e : levels::Checker::Lint(levels::SimLevel::Make(data, {})))
        if (e.find("inside each other") != std::string::npos ||
            e.find("never be free") != std::string::npos || e.find("frame") != std::string::npos)
            out.push_back(e);
    return out;
}

TEST(LevelLayoutsTest, EveryPlannedLevelsLayoutIsSoundAndStacked) {
    // The planned sizes from the small early boards to the full late ones.
    for (int level : {3, 11, 25, 60, 120, 199, 200}) {
        const levels::LevelPlan plan = LevelPlanner::PlanFor(level);
        SCOPED_TRACE(level);
        const auto tiles = levels::MakeLayout(plan.layout);
        ASSERT_FALSE(tiles.empty());
        EXPECT_EQ(LayoutErrors(tiles), std::vector<std::string>{});
    }
    for (const std::string& name : levels::Outlines::Names()) {
        for (float scale : {0.4f, 0.7f, 0.9f}) {
            SCOPED_TRACE(name + " at " + std::to_string(scale));
            LayoutSpec plan;
            plan.shape = levels::Shape::Outline;
            plan.outline = name;
            plan.scale = scale;
            plan.layers = 4;
            const auto tiles = levels::MakeLayout(plan);
            ASSERT_GE(tiles.size(), 4u);
            EXPECT_EQ(LayoutErrors(tiles), std::vector<std::string>{});
            // An upper tile rests on tiles of the layer right below it.
            Kavro::LevelData data;
            data.tiles = tiles;
            const levels::SimLevel sim = levels::SimLevel::Make(data, {});
            std::vector<bool> rests(tiles.size(), false);
            for (size_t i = 0; i < tiles.size(); ++i)
                for (int above : sim.coveredBy[i])
                    if (tiles[above].layer == tiles[i].layer + 1) rests[above] = true;
            for (size_t i = 0; i < tiles.size(); ++i) {
                if (tiles[i].layer > 0) {
                    EXPECT_TRUE(rests[i]) << "tile " << i << " floats";
                }
            }
        }
    }
}

TEST(LevelLayoutsTest, PlannerRotatesEveryLayoutWithoutRepeats) {
    std::map<std::string, int> uses;
    for (int level = 11; level <= 200; ++level) {
        const std::string name = LevelPlanner::LayoutFor(level);
        ++uses[name];
        if (level > 11) {
            EXPECT_NE(name, LevelPlanner::LayoutFor(level - 1)) << "level " << level;
        }
    }
    EXPECT_EQ(uses.size(), LevelPlanner::LayoutNames().size());
    for (const auto& [name, n] : uses) EXPECT_GE(n, 3) << name << " in too few sizes";
}

TEST(LevelLayoutsTest, ContactSheetDrawsTilesLayersAndLabels) {
    testing_support::TempFolder dir("sheet");
    levels::SheetEntry flat, empty;
    flat.level = 1;
    flat.data.shape = "block";
    flat.data.tiles.resize(2);
    flat.data.tiles[1].layer = 3;  // high on a deep board
    flat.data.tiles[1].x = 8;
    empty.level = 2;
    const std::string path = dir / "sheet.png";
    ASSERT_TRUE(levels::ContactSheet::Render({flat, empty}, "Levels 1 to 2", path));
    engine::PixelBuffer png;
    ASSERT_TRUE(engine::PngFile::Read(path, png));
    using Sheet = levels::ContactSheet;
    EXPECT_EQ(png.width, Sheet::kColumns * Sheet::kCellWidth);
    EXPECT_EQ(png.height, Sheet::kHeader + Sheet::kCellHeight);
    auto brightness = [&](int x, int y) {
        const uint8_t* p = png.At(x, y);
        return p[0] + p[1] + p[2];
    };
    // Where the thumbnails' centres lie: a dark bottom tile in the first, bare card in the
    // second, and a light top tile beside the dark one.
    const int cy = Sheet::kHeader + 40 + (Sheet::kCellHeight - 90) / 2;
    const int w = Sheet::kCellWidth;
    EXPECT_LT(brightness(w / 2, cy), 260);
    EXPECT_GT(brightness(w + w / 2, cy), 600);
    EXPECT_GT(brightness(w / 2 + 50, cy), brightness(w / 2, cy) + 300);
}

}  // namespace
