// Builds screens in code: each call makes one ready-to-use UI object (with its children, for
// the compound widgets) under a parent and returns its node for chaining. Run it inside the
// scene's builder or a Template, so components wake once their fields are set. The whole UI
// toolkit lives in namespace engine::ui.
//
//   UINode canvas = UIBuilder::Canvas("Canvas");
//   UINode home = UIBuilder::Panel(canvas, "ScreenHome");
//   Button* play = UIBuilder::Button(home, "playBtn", "Play")
//                      .Anchor(AnchorPreset::Bottom).Pos(0, 300).Size(600, 180).Get<Button>();
//   UINode list = UIBuilder::ScrollView(home, "List").Stretch(40, 400, 40, 300);
//   UIBuilder::Content(list).With<VerticalLayoutGroup>([](auto& g) { g.spacing = 20; });
#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/UINode.h"

namespace engine::ui {

class UIBuilder {
public:
    // A screen-space canvas scaled from the 1080x1920 reference (0 matches the width, 1 the
    // height), with a scaler; a root unless a parent is given.
    static UINode Canvas(const std::string& name, int sortingOrder = 0,
                         float matchWidthOrHeight = 0, Transform* parent = nullptr);
    // The object that routes pointer and keys to every canvas (one per scene).
    static GameObject* EventSystem(Transform* parent = nullptr);
    // An empty rectangle spanning its parent.
    static UINode Panel(Transform* parent, const std::string& name);
    static UINode Image(Transform* parent, const std::string& name, Color color = Color::white(),
                        Sprite sprite = {});
    static UINode Text(Transform* parent, const std::string& name, const std::string& text,
                       float fontSize = 40, TextAnchor alignment = TextAnchor::MiddleCenter,
                       Color color = kTextColor);
    // An image that is the button's target graphic, and a label child "Text" (empty label: none).
    static UINode Button(Transform* parent, const std::string& name, const std::string& label = "",
                         Color color = Color::white(), Sprite sprite = {});
    // A switch: "Background" image, its "Checkmark" image shown while on, and a "Label" text.
    static UINode Toggle(Transform* parent, const std::string& name, const std::string& label = "",
                         bool isOn = true);
    // A one-line field: a background image, "Text" for the entry and "Placeholder".
    static UINode InputField(Transform* parent, const std::string& name,
                             const std::string& placeholder = "");
    // A scroll view: a background image with the ScrollRect, a clipping "Viewport" and its
    // "Content", which grows with what is put in it (add a layout group to the content).
    static UINode ScrollView(Transform* parent, const std::string& name, bool vertical = true,
                             bool horizontal = false);
    static UINode Content(const UINode& scrollView) { return scrollView.Child("Viewport/Content"); }

    static constexpr Color kTextColor{0.196f, 0.196f, 0.196f, 1.0f};

private:
    static UINode Make(Transform* parent, const std::string& name);
};

}  // namespace engine::ui
