// A screen built with the UI builder for tests: a safe-area frame with a top bar (title and a
// settings button), a name field, a scrolling grid of 30 numbered cells and a bottom bar of
// three buttons. It counts what was pressed.
#pragma once

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/HorizontalLayoutGroup.h"
#include "platform/ui/InputField.h"
#include "platform/ui/SafeArea.h"
#include "platform/ui/UIBuilder.h"

namespace testing_support {

// Builds a whole screen in its constructor and keeps the nodes, so that a test can press a button
// or edit the name and then read what was recorded. The listeners capture this and write into the
// fields, so the object has to stay at one address for as long as its widgets can fire. cells and
// cellClicks share an index, as do tabs and tabClicks.
struct UITestScreen {
    engine::ui::UINode canvas, safe, topBar, settings, name, list, bottomBar;
    std::vector<engine::ui::UINode> cells, tabs;
    // One counter for each cell built below, because the listeners index without a bounds check.
    // The round brackets matter: {30, 0} would be a vector of two numbers.
    std::vector<int> cellClicks = std::vector<int>(30, 0);
    std::vector<int> tabClicks = std::vector<int>(3, 0);
    int settingsClicks = 0;
    std::vector<std::string> names;

    explicit UITestScreen(float match = 0) {
        using namespace engine::ui;
        using engine::Color;
        canvas = UIBuilder::Canvas("Canvas", 0, match);
        // Hangs on the canvas and not on safe, so the safe-area frame does not confine it.
        UIBuilder::Image(canvas, "Background", Color::FromHex(0x1B4332)).Stretch();
        safe = UIBuilder::Panel(canvas, "Safe");
        safe.Add<SafeArea>();
        topBar = UIBuilder::Image(safe, "TopBar", Color::FromHex(0x081C15))
                     .Anchor(AnchorPreset::TopStretch)
                     .Size(0, 160);
        // The 200 kept free on the right clears the settings button, which takes 120 plus a margin
        // of 20.
        UIBuilder::Text(topBar, "Title", "<color=#FFD166>Domino</color> Puzzle", 64,
                        TextAnchor::MiddleLeft, Color::white())
            .Stretch(40, 0, 200, 0);
        settings = UIBuilder::Button(topBar, "Settings", "", Color::FromHex(0xF4A261))
                       .Anchor(AnchorPreset::TopRight)
                       .Pos(-20, -20)
                       .Size(120, 120);
        settings.Get<Button>()->onClick.AddListener([this] { ++settingsClicks; });
        name = UIBuilder::InputField(safe, "Name", "Your name")
                   .Anchor(AnchorPreset::Top)
                   .Pos(0, -200)
                   .Size(800, 110);
        name.Get<InputField>()->onEndEdit.AddListener(
            [this](const std::string& s) { names.push_back(s); });
        // 240 at the bottom clears the bar of 200, and 340 at the top clears the name field, which
        // ends at 200 + 110 = 310.
        list = UIBuilder::ScrollView(safe, "List").Stretch(40, 240, 40, 340);
        UIBuilder::Content(list).With<GridLayoutGroup>([](GridLayoutGroup& g) {
            g.cellSize = {300, 200};
            g.spacing = {20, 20};
            g.constraint = GridLayoutGroup::Constraint::FixedColumnCount;
            // Three columns are 3 * 300 + 2 * 20 = 940 across; 30 cells fill ten rows, 10 * 200 +
            // 9 * 20 = 2180 high.
            g.constraintCount = 3;
            g.childAlignment = TextAnchor::UpperCenter;
        });
        for (int i = 0; i < 30; ++i) {
            UINode cell = UIBuilder::Button(UIBuilder::Content(list), "Cell" + std::to_string(i),
                                            std::to_string(i + 1), Color::FromHex(0xF4EEDC));
            // i is captured by value, as the loop variable is gone when a click comes. It is one
            // less than the label: Cell0 shows 1.
            cell.Get<Button>()->onClick.AddListener(
                [this, i] { ++cellClicks[static_cast<size_t>(i)]; });
            cells.push_back(cell);
        }
        bottomBar = UIBuilder::Image(safe, "BottomBar", Color::FromHex(0x081C15))
                        .Anchor(AnchorPreset::BottomStretch)
                        .Size(0, 200);
        bottomBar.With<HorizontalLayoutGroup>([](HorizontalLayoutGroup& g) {
            g.padding = {20, 20, 20, 20};
            g.spacing = 20;
        });
        const char* labels[] = {"Theme", "Home", "Shop"};
        const Color colours[] = {Color::FromHex(0xE76F51), Color::FromHex(0x2A9D8F),
                                 Color::FromHex(0xE9C46A)};
        for (int i = 0; i < 3; ++i) {
            UINode tab = UIBuilder::Button(bottomBar, labels[i], labels[i], colours[i]);
            tab.Get<Button>()->onClick.AddListener(
                [this, i] { ++tabClicks[static_cast<size_t>(i)]; });
            tabs.push_back(tab);
        }
    }
};

}  // namespace testing_support
