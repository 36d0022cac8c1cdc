// The widgets the builder makes, and how their parts are wired.
#include "platform/ui/UIBuilder.h"

#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"

namespace engine::ui {

UINode UIBuilder::Make(Transform* parent, const std::string& name) {
    GameObject* go = GameObject::Create(name, parent);
    // Added before the UINode is made: the node looks its RectTransform up once, in its
    // constructor, and the setters then use that pointer without checking it.
    go->AddComponent<RectTransform>();
    return UINode(go);
}

UINode UIBuilder::Canvas(const std::string& name, int sortingOrder, float match,
                         Transform* parent) {
    UINode n = Make(parent, name);
    // The `ui::` is needed because inside UIBuilder the plain name Canvas means the builder
    // method; the same holds for the other widgets here.
    n.Add<ui::Canvas>()->sortingOrder = sortingOrder;
    auto* scaler = n.Add<CanvasScaler>();
    scaler->matchWidthOrHeight = match;
    // Comes last, when the sorting order and the scaler's match value are already in place.
    n.Get<ui::Canvas>()->FitToScreen();
    return n;
}

GameObject* UIBuilder::EventSystem(Transform* parent) {
    GameObject* go = GameObject::Create("EventSystem", parent);
    go->AddComponent<ui::EventSystem>();
    return go;
}

UINode UIBuilder::Panel(Transform* parent, const std::string& name) {
    UINode n = Make(parent, name);
    n.Stretch();
    return n;
}

UINode UIBuilder::Image(Transform* parent, const std::string& name, Color color, Sprite sprite) {
    UINode n = Make(parent, name);
    auto* img = n.Add<ui::Image>();
    img->color = color;
    img->sprite = std::move(sprite);
    return n;
}

UINode UIBuilder::Text(Transform* parent, const std::string& name, const std::string& text,
                       float fontSize, TextAnchor alignment, Color color) {
    UINode n = Make(parent, name);
    auto* t = n.Add<ui::Text>();
    t->text = text;
    t->fontSize = fontSize;
    t->alignment = alignment;
    t->color = color;
    t->raycastTarget = false;  // labels let taps through to what they label
    // A starting box only: the default size of 40 gives 400 by 60. A later Stretch() replaces it.
    n.Size(400, fontSize * 1.5f);
    return n;
}

UINode UIBuilder::Button(Transform* parent, const std::string& name, const std::string& label,
                         Color color, Sprite sprite) {
    UINode n = Image(parent, name, color, std::move(sprite));
    n.Size(400, 140);
    auto* b = n.Add<ui::Button>();
    b->targetGraphic = n.Get<ui::Image>();
    // The label first gets a 400 by 72 box (48 * 1.5), then Stretch() makes it cover the whole
    // button. With an empty label there is no child, so Child("Text") gives an empty node.
    if (!label.empty()) Text(n, "Text", label, 48).Stretch();
    return n;
}

UINode UIBuilder::Toggle(Transform* parent, const std::string& name, const std::string& label,
                         bool isOn) {
    UINode n = Make(parent, name);
    n.Size(400, 100);
    // The left preset puts the pivot on the left edge, so the box covers x 10 to 90. The label's
    // left margin of 110 then leaves a gap of 20.
    UINode bg = Image(n, "Background").Anchor(AnchorPreset::Left).Size(80, 80).Pos(10, 0);
    // A margin of 12 on each side leaves a 56 by 56 mark in the 80 by 80 box.
    UINode check = Image(bg, "Checkmark", Color::FromHex(0x2E7D32)).Stretch(12, 12, 12, 12);
    check.Get<ui::Image>()->raycastTarget = false;
    // Tapping the label flips the switch too.
    Text(n, "Label", label, 40, TextAnchor::MiddleLeft)
        .Stretch(110, 0, 0, 0)
        .Get<ui::Text>()
        ->raycastTarget = true;
    auto* t = n.Add<ui::Toggle>();
    t->targetGraphic = bg.Get<ui::Image>();
    t->graphic = check.Get<ui::Image>();
    // Must follow the `graphic` assignment: the setter shows or hides the checkmark through it,
    // and would find nothing to switch before. Setting the initial state raises no event.
    t->SetIsOnWithoutNotify(isOn);
    return n;
}

UINode UIBuilder::InputField(Transform* parent, const std::string& name,
                             const std::string& placeholder) {
    UINode n = Image(parent, name);
    n.Size(700, 120);
    UINode text = Text(n, "Text", "", 44, TextAnchor::MiddleLeft).Stretch(20, 10, 20, 10);
    text.Get<ui::Text>()->horizontalOverflow = ui::Text::HorizontalWrapMode::Overflow;
    // The same size, alignment and margins as the entry text, so the hint sits exactly where
    // typing will appear: 660 by 100 in the 700 by 120 field.
    UINode ph = Text(n, "Placeholder", placeholder, 44, TextAnchor::MiddleLeft,
                     Color(0.5f, 0.5f, 0.5f, 0.75f))
                    .Stretch(20, 10, 20, 10);
    auto* f = n.Add<ui::InputField>();
    f->targetGraphic = n.Get<ui::Image>();
    f->textComponent = text.Get<ui::Text>();
    f->placeholder = ph.Get<ui::Text>();
    f->SetTextWithoutNotify("");
    return n;
}

UINode UIBuilder::ScrollView(Transform* parent, const std::string& name, bool vertical,
                             bool horizontal) {
    UINode n = Image(parent, name, Color(1, 1, 1, 0.1f));
    n.Size(800, 1000);
    UINode viewport = Make(n, "Viewport").Stretch();
    viewport.Add<RectMask2D>();
    UINode content = Make(viewport, "Content");
    // The content hangs from the edge where reading starts: the top, the left, or the top left
    // corner when both axes or neither scroll. On a stretched axis a size of 0 means as long as
    // the viewport.
    if (vertical && !horizontal)
        content.Anchor(AnchorPreset::TopStretch).Size(0, 0);
    else if (horizontal && !vertical)
        content.Anchor(AnchorPreset::LeftStretch).Size(0, 0);
    else
        content.Anchor(AnchorPreset::TopLeft).Size(0, 0);
    // Only a scrolling axis follows the preferred size. A vertical list therefore keeps the
    // viewport's width from its anchors while its height comes from the fitter.
    content.With<ContentSizeFitter>([&](ContentSizeFitter& f) {
        if (vertical) f.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
        if (horizontal) f.horizontalFit = ContentSizeFitter::FitMode::PreferredSize;
    });
    auto* sr = n.Add<ScrollRect>();
    sr->content = content.rect();
    sr->viewport = viewport.rect();
    sr->vertical = vertical;
    sr->horizontal = horizontal;
    return n;
}

}  // namespace engine::ui
