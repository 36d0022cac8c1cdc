// Taps reach the topmost target under the pointer: overlapping and disabled buttons, labels,
// canvas groups, masks, canvas sorting, the input switch, Esc and Enter, toggles.
#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/Button.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Mask.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/Toggle.h"

namespace {

using engine::Vector2;
using namespace engine::ui;

class EventRoutingTest : public ui_test::UITest {
protected:
    // A button at a screen rectangle (the canvas is the screen at this size), counting clicks.
    UINode MakeButton(engine::Transform* parent, const char* name, engine::Rect r, int& clicks) {
        UINode b = UIBuilder::Button(parent, name, "label")
                       .Anchor(AnchorPreset::BottomLeft)
                       .Pos(r.x, r.y)
                       .Size(r.width, r.height);
        b.Get<Button>()->onClick.AddListener([&clicks] { ++clicks; });
        return b;
    }
    int a = 0, b = 0;
};

TEST_F(EventRoutingTest, TheTopmostButtonTakesTheTapAndLabelsLetItThrough) {
    MakeButton(canvas, "A", {100, 100, 600, 600}, a);
    MakeButton(canvas, "B", {300, 300, 200, 200}, b);  // drawn later: on top
    Tap({400, 400});                                   // on B and on its label
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 0);
    Tap({150, 150});
    EXPECT_EQ(a, 1);
    Tap({900, 900});  // nothing there
    EXPECT_EQ(a + b, 2);

    // A press that ends elsewhere is no click, nor is a release that began elsewhere.
    Down({400, 400});
    Up({150, 150});
    Down({900, 900});
    Up({400, 400});
    EXPECT_EQ(a + b, 2);

    // A finger works like the mouse.
    engine::Input::FeedTouch(3, engine::TouchPhase::Began, {400, 400});
    Frames(1);
    engine::Input::FeedTouch(3, engine::TouchPhase::Ended, {410, 395});
    Frames(1);
    EXPECT_EQ(b, 2);

    // Sibling order is draw order: moved first, B is drawn under A and A takes the tap.
    canvas.Child("B").transform()->SetAsFirstSibling();
    Tap({400, 400});
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 2);
}

TEST_F(EventRoutingTest, ADisabledButtonBlocksWhatIsBelowAndLooksDisabled) {
    MakeButton(canvas, "A", {100, 100, 600, 600}, a);
    UINode top = MakeButton(canvas, "B", {300, 300, 200, 200}, b);
    auto* button = top.Get<Button>();
    button->interactable = false;
    Tap({400, 400});
    EXPECT_EQ(a + b, 0);
    EXPECT_EQ(top.Get<Image>()->stateTint, button->colors.disabledColor);
    button->Press();  // pressing it in code does nothing either
    EXPECT_EQ(b, 0);
    button->interactable = true;
    Down({400, 400});
    EXPECT_EQ(top.Get<Image>()->stateTint, button->colors.pressedColor);
    Up({400, 400});
    EXPECT_EQ(b, 1);
    EXPECT_EQ(top.Get<Image>()->stateTint, button->colors.normalColor);
}

TEST_F(EventRoutingTest, CanvasGroupsLockFadeAndLetTapsThrough) {
    MakeButton(canvas, "A", {100, 100, 600, 600}, a);
    UINode panel = UIBuilder::Panel(canvas, "panel");
    auto* group = panel.Add<CanvasGroup>();
    UINode inner = UIBuilder::Panel(panel, "inner");
    auto* innerGroup = inner.Add<CanvasGroup>();
    MakeButton(inner, "B", {300, 300, 200, 200}, b);

    group->interactable = false;
    Tap({400, 400});
    EXPECT_EQ(a + b, 0);  // B is locked, and still covers A
    innerGroup->ignoreParentGroups = true;
    Tap({400, 400});
    EXPECT_EQ(b, 1);
    innerGroup->ignoreParentGroups = false;

    group->interactable = true;
    group->blocksRaycasts = false;
    Tap({400, 400});
    EXPECT_EQ(a, 1);  // through B to A

    group->alpha = 0.5f;
    innerGroup->alpha = 0.5f;
    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    ASSERT_EQ(list.quads.size(), 2u);
    EXPECT_FLOAT_EQ(list.quads[1].color.a, 0.25f);
}

TEST_F(EventRoutingTest, AMaskHidesAndUntargetsWhatLiesOutsideIt) {
    MakeButton(canvas, "A", {0, 0, 1080, 1920}, a);
    UINode view = UIBuilder::Panel(canvas, "view")
                      .Anchor(AnchorPreset::BottomLeft)
                      .Size(400, 400)
                      .Pos(100, 100);
    view.Add<RectMask2D>();
    UINode inside = MakeButton(view, "B", {0, 0, 0, 0}, b);
    inside.Anchor(AnchorPreset::BottomLeft)
        .Pos(200, 200)
        .Size(400, 100);  // sticks out on the right

    Tap({450, 350});  // the visible half
    EXPECT_EQ(b, 1);
    Tap({650, 350});  // the clipped half: A gets it
    EXPECT_EQ(b, 1);
    EXPECT_EQ(a, 1);

    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    ASSERT_EQ(list.clips.size(), 1u);
    EXPECT_EQ(list.clips[0], (engine::Rect{100, 100, 400, 400}));
    ASSERT_EQ(list.commands.size(), 4u);  // A and its label, B and its label
    EXPECT_EQ(list.commands[1].clip, -1);
    EXPECT_EQ(list.commands[2].clip, 0);
    EXPECT_EQ(list.commands[3].clip, 0);

    // A Mask clips the same way; with its graphic hidden it still takes the taps on it.
    engine::DestroyImmediate(view.Get<RectMask2D>());
    UIBuilder::Image(view, "maskFace");  // covers the view, above B
    view.Add<Image>();
    view.Add<Mask>()->showMaskGraphic = false;
    list.Clear();
    CanvasUpdater::BuildDrawList(list);
    EXPECT_EQ(list.quads.size(), 3u);  // A, B and the face, not the mask's own image
    ASSERT_EQ(list.clips.size(), 1u);
    Tap({650, 350});
    EXPECT_EQ(a, 2);
    engine::DestroyImmediate(canvas.Child("view/maskFace").gameObject());
    Tap({150, 150});  // inside the view, outside B: the mask's hidden image takes it
    EXPECT_EQ(a, 2);
}

TEST_F(EventRoutingTest, HigherSortingCanvasesAndOverridingNestedCanvasesDrawAndTapOnTop) {
    UINode upper = UIBuilder::Canvas("Upper", 5);  // created after, sorted above
    MakeButton(upper, "B", {300, 300, 200, 200}, b);
    MakeButton(canvas, "A", {100, 100, 600, 600}, a);
    canvas.Get<Canvas>()->sortingOrder = 10;
    Tap({400, 400});
    EXPECT_EQ(a, 1);
    canvas.Get<Canvas>()->sortingOrder = 0;
    Tap({400, 400});
    EXPECT_EQ(b, 1);

    // A nested canvas that overrides sorting jumps out of its parent's order.
    int c = 0;
    UINode nested = UIBuilder::Panel(canvas, "nested");
    auto* nc = nested.Add<Canvas>();
    nc->overrideSorting = true;
    nc->sortingOrder = 20;
    MakeButton(nested, "C", {350, 350, 50, 50}, c);
    Tap({370, 370});
    EXPECT_EQ(c, 1);
    EXPECT_EQ(b, 1);
}

TEST_F(EventRoutingTest, TheInputSwitchDropsTapsAndAPressInProgress) {
    MakeButton(canvas, "A", {100, 100, 600, 600}, a);
    auto* es = EventSystem::current();
    es->set_inputEnabled(false);
    Tap({400, 400});
    EXPECT_EQ(a, 0);
    es->set_inputEnabled(true);
    Down({400, 400});
    es->set_inputEnabled(false);
    es->set_inputEnabled(true);
    Up({400, 400});
    EXPECT_EQ(a, 0);
    Tap({400, 400});
    EXPECT_EQ(a, 1);

    engine::Input::FeedPointerMove({400, 400});
    EXPECT_TRUE(es->IsPointerOverGameObject());
    engine::Input::FeedPointerMove({900, 1500});
    EXPECT_FALSE(es->IsPointerOverGameObject());
}

TEST_F(EventRoutingTest, EscAndEnterPressTheTopmostReachableShortcut) {
    int screenClose = 0, popupClose = 0, confirm = 0, fallback = 0;
    MakeButton(canvas, "screenClose", {900, 1700, 100, 100}, screenClose).Get<Button>()->shortcut =
        Button::Shortcut::Cancel;
    UINode popup = UIBuilder::Image(canvas, "popup", engine::Color(0, 0, 0, 0.6f))
                       .Stretch();  // the dimming backdrop
    MakeButton(popup, "close", {800, 1200, 100, 100}, popupClose).Get<Button>()->shortcut =
        Button::Shortcut::Cancel;
    MakeButton(popup, "ok", {400, 600, 300, 120}, confirm).Get<Button>()->shortcut =
        Button::Shortcut::Submit;
    EventSystem::current()->onCancel.AddListener([&] { ++fallback; });

    Key(engine::KeyCode::Escape);
    EXPECT_EQ(popupClose, 1);
    EXPECT_EQ(screenClose, 0);  // covered by the backdrop
    Key(engine::KeyCode::Return);
    EXPECT_EQ(confirm, 1);

    popup.Active(false);
    Key(engine::KeyCode::Escape);
    EXPECT_EQ(screenClose, 1);
    canvas.Child("screenClose").Get<Button>()->interactable = false;
    Key(engine::KeyCode::Escape);
    EXPECT_EQ(screenClose, 1);
    EXPECT_EQ(fallback, 1);
}

TEST_F(EventRoutingTest, RotatedButtonsAreHitWhereTheyAreDrawn) {
    UINode bar = MakeButton(canvas, "bar", {0, 0, 0, 0}, a)
                     .Anchor(AnchorPreset::Center)
                     .Size(400, 60)
                     .Rotate(90);
    (void)bar;
    Tap({540, 1140});  // above the centre: inside only once turned upright
    EXPECT_EQ(a, 1);
    Tap({720, 960});
    EXPECT_EQ(a, 1);
}

TEST_F(EventRoutingTest, ATogglesFlipsAndReportsOnlyWhenUsable) {
    UINode t = UIBuilder::Toggle(canvas, "sound", "Sound", true).Anchor(AnchorPreset::Center);
    auto* toggle = t.Get<Toggle>();
    std::vector<bool> seen;
    toggle->onValueChanged.AddListener([&](bool on) { seen.push_back(on); });
    const Vector2 p = Centre(t);
    Tap(p);
    Tap(p);
    EXPECT_EQ(seen, (std::vector<bool>{false, true}));
    EXPECT_TRUE(t.Child("Background/Checkmark").Get<Image>()->enabled());
    toggle->interactable = false;
    Tap(p);
    EXPECT_TRUE(toggle->isOn());
    toggle->SetIsOnWithoutNotify(false);
    EXPECT_EQ(seen.size(), 2u);
    EXPECT_FALSE(t.Child("Background/Checkmark").Get<Image>()->enabled());
}

}  // namespace
