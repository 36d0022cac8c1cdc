// The driver's UI commands on a small screen: reading objects by path, the whole tree, and
// presses that refuse hidden, covered and locked buttons.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "app/Driver.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/UIBuilder.h"
#include "platform/ui/UINode.h"
#include "platform/ui/UITest.h"

namespace {

using engine::ui::AnchorPreset;
using engine::ui::UIBuilder;
using engine::ui::UINode;
using nlohmann::json;

// Builds a canvas with one button that can be pressed and several that cannot, then reads and
// presses them through the driver by their path. Each button notes its name when clicked, so a
// test can tell a press that reached the game from one that was merely answered. The refused
// buttons differ in their reason: inactive, faded out, locked or covered. An object outside the
// canvas stands for things that are not UI.
class DriverUiTest : public ui_test::UITest {
protected:
    DriverUiTest() {
        engine::Scene::ConstructionScope build(scene);
        UINode screen = UIBuilder::Panel(canvas, "ScreenInGame");
        // 400x140 at the bottom-left corner, 100 in and 200 up: top-left y = 1920 - 340.
        undo = Button(screen, "undoHelper", "Undo")
                   .Anchor(AnchorPreset::BottomLeft)
                   .Pivot({0, 0})
                   .Pos(100, 200);
        Button(screen, "hidden", "H").Pos(0, 600).Active(false);
        Button(screen, "locked", "L").Pos(0, 300).Get<engine::ui::Button>()->interactable = false;
        Button(screen, "covered", "C").Pos(0, -300);
        // Same centre as the covered button but 600x300 in size and created after it, so it lies
        // on top and a tap there would reach the image instead.
        UIBuilder::Image(screen, "Blocker").Pos(0, -300).Size(600, 300);
        UINode faded = UIBuilder::Panel(canvas, "Faded");
        // The ghost button itself stays active; it counts as hidden because its parent group is
        // fully transparent.
        faded.Add<engine::ui::CanvasGroup>()->alpha = 0;
        Button(faded, "ghost", "G").Pos(0, 900);
        // Has no rectangle, so it can be found by path but is neither pressed nor listed in the
        // tree.
        scene.CreateGameObject("Board");
    }

    // The listener keeps the name pointer rather than a copy, so names must outlive the button, as
    // the string literals used here do.
    UINode Button(engine::Transform* parent, const char* name, const char* label) {
        UINode b = UIBuilder::Button(parent, name, label);
        b.Get<engine::ui::Button>()->onClick.AddListener([this, name] { clicks.push_back(name); });
        return b;
    }

    json Send(const std::string& line) { return json::parse(driver.Handle(line)); }

    UINode undo;
    std::vector<std::string> clicks;
    app::Driver driver{scene};
};

TEST_F(DriverUiTest, PressTapsTheCentreOfAButtonThatTheGameThenSeesClicked) {
    Frames(1);
    // The rectangle is measured from the top left: the bottom edge is 200 up and the button 140
    // high, so y is 1920 - 200 - 140 = 1580.
    const json ui = Send(R"({"cmd":"ui","path":"Canvas/ScreenInGame/undoHelper"})");
    EXPECT_EQ(ui, json::parse(R"({"ok":true,"path":"Canvas/ScreenInGame/undoHelper","type":"Button",
        "active":true,"visible":true,"interactable":true,"text":"Undo",
        "rect":{"x":100.0,"y":1580.0,"width":400.0,"height":140.0},"frame":1})"));

    const json press = Send(R"({"cmd":"press","path":"Canvas/ScreenInGame/undoHelper"})");
    // The tap lands at the centre, 100 + 400 / 2 = 300 and 1580 + 140 / 2 = 1650, and takes two
    // frames, from 1 to 3.
    EXPECT_EQ(press, json::parse(R"({"ok":true,"x":300.0,"y":1650.0,"frame":3})"));
    EXPECT_EQ(clicks, std::vector<std::string>{"undoHelper"});
}

TEST_F(DriverUiTest, PressRefusesWhatAPlayerCouldNotTap) {
    Frames(1);
    const std::pair<const char*, const char*> cases[] = {
        {"Canvas/ScreenInGame/hidden", "Canvas/ScreenInGame/hidden is hidden"},
        {"Canvas/Faded/ghost", "Canvas/Faded/ghost is hidden"},
        {"Canvas/ScreenInGame/locked", "Canvas/ScreenInGame/locked is not interactable"},
        {"Canvas/ScreenInGame/covered",
         "Canvas/ScreenInGame/covered is covered by Canvas/ScreenInGame/Blocker"},
        {"Canvas/ScreenInGame/nothing", "no object at \"Canvas/ScreenInGame/nothing\""},
        {"Board", "Board is not a UI object"},
    };
    for (const auto& [path, error] : cases) {
        // The command is built as JSON rather than pasted together, so the path is quoted and
        // escaped properly.
        const json answer = Send(json{{"cmd", "press"}, {"path", path}}.dump());
        EXPECT_EQ(answer["ok"], false) << path;
        EXPECT_EQ(answer["error"], error);
    }
    EXPECT_EQ(engine::Time::frameCount(), 1) << "a refused press taps nothing";
    EXPECT_TRUE(clicks.empty());
    EXPECT_EQ(Send(R"({"cmd":"ui","path":"Canvas/ScreenInGame/hidden"})")["active"], false)
        << "hidden objects can still be read";
}

TEST_F(DriverUiTest, TheTreeListsEveryUiObjectWithItsPathAndType) {
    Frames(1);
    const json tree = Send(R"({"cmd":"ui_tree"})");
    std::map<std::string, std::string> types;
    // Keyed by path; a path missing from the tree reads as an empty type below and fails its
    // comparison.
    for (const auto& o : tree["objects"]) types[o["path"]] = o["type"];
    EXPECT_EQ(types["Canvas"], "Canvas");
    EXPECT_EQ(types["Canvas/ScreenInGame/undoHelper"], "Button");
    EXPECT_EQ(types["Canvas/ScreenInGame/undoHelper/Text"], "Text");
    EXPECT_EQ(types["Canvas/ScreenInGame/Blocker"], "Image");
    EXPECT_EQ(types["Canvas/ScreenInGame/hidden"], "Button") << "inactive objects are listed";
    // Uses count because indexing the map would add the very entry whose absence is checked.
    EXPECT_EQ(types.count("Board"), 0u) << "objects without a rectangle are not UI";
}

}  // namespace
