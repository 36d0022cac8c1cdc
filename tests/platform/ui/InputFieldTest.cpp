// Typing into a field: focus by tap or by code, typed text, editing keys, limits, control
// characters and UTF-8, Enter, Esc, a tap elsewhere, the placeholder and the caret.
#include "platform/ui/InputField.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/Button.h"

namespace {

using engine::KeyCode;
using namespace engine::ui;

class InputFieldTest : public ui_test::UITest {
protected:
    InputFieldTest() {
        node = UIBuilder::InputField(canvas, "name", "Your name").Anchor(AnchorPreset::Center);
        field = node.Get<InputField>();
        field->onValueChanged.AddListener([this](const std::string& s) { changes.push_back(s); });
        field->onEndEdit.AddListener([this](const std::string& s) { ended.push_back(s); });
        Frames(1);
    }
    // A field still editing ends its edit when it goes: while the lists below are alive.
    ~InputFieldTest() override { engine::DestroyImmediate(node.gameObject()); }
    UINode node;
    InputField* field = nullptr;
    std::vector<std::string> changes, ended;
};

TEST_F(InputFieldTest, TypingAndEditingKeysChangeTheTextAtTheCaret) {
    Tap(Centre(node));
    ASSERT_TRUE(field->isFocused());
    Type("Bob");
    EXPECT_EQ(field->text(), "Bob");
    Key(KeyCode::Backspace);
    Key(KeyCode::LeftArrow);
    Type("x");
    EXPECT_EQ(field->text(), "Bxo");
    Key(KeyCode::Home);
    Key(KeyCode::Delete);
    Key(KeyCode::End);
    Type("!");
    EXPECT_EQ(field->text(), "xo!");
    // One change per frame: the three letters typed in one frame arrive together.
    EXPECT_EQ(changes, (std::vector<std::string>{"Bob", "Bo", "Bxo", "xo", "xo!"}));
    EXPECT_TRUE(ended.empty());
    Key(KeyCode::Return);
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended, (std::vector<std::string>{"xo!"}));
    Type("ignored");
    EXPECT_EQ(field->text(), "xo!");
}

TEST_F(InputFieldTest, ATapPutsTheCaretBetweenTheNearestLetters) {
    field->set_text("hello");
    Layout();
    // The entry starts 20 in from the field's left edge; letters are 24.2 wide at size 44.
    const auto corners = node.rect()->GetWorldCorners();
    const float left = corners[0].x + 20, y = (corners[0].y + corners[2].y) / 2;
    Tap({left + 2.4f * 24.2f, y});
    Type("X");
    EXPECT_EQ(field->text(), "heXllo");
    Tap({left + 3.6f * 24.2f, y});  // nearer the boundary after "heXl"
    Type("Y");
    EXPECT_EQ(field->text(), "heXlYlo");
    Tap({left + 500, y});  // past the end
    Type("!");
    EXPECT_EQ(field->text(), "heXlYlo!");
}

TEST_F(InputFieldTest, EscRestoresTheTextAndATapElsewhereEndsTheEdit) {
    field->set_text("Ann");
    Tap(Centre(node));
    Type("ette");
    Key(KeyCode::Escape);
    EXPECT_EQ(field->text(), "Ann");
    EXPECT_EQ(ended, (std::vector<std::string>{"Ann"}));

    Tap(Centre(node));
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Key(KeyCode::Backspace);
    Tap({50, 50});  // nothing there
    EXPECT_FALSE(field->isFocused());
    EXPECT_EQ(ended.back(), "");
}

TEST_F(InputFieldTest, LimitsControlCharactersAndMultiByteLetters) {
    field->characterLimit = 5;
    field->ActivateInputField();  // as an edit button does
    ASSERT_TRUE(field->isFocused());
    Type("a\tb\n\x7f");
    EXPECT_EQ(field->text(), "ab");
    Type("\xC3\xA9");  // é
    Key(KeyCode::LeftArrow);
    Type("\xE2\x82\xAC");  // € before it
    EXPECT_EQ(field->text(), "ab\xE2\x82\xAC\xC3\xA9");
    Type("cdef");
    EXPECT_EQ(field->text(),
              "ab\xE2\x82\xAC"
              "c\xC3\xA9");  // five letters, the rest dropped
    Key(KeyCode::End);
    Key(KeyCode::Backspace);
    EXPECT_EQ(field->text(),
              "ab\xE2\x82\xAC"
              "c");
    field->set_text("far too long");
    EXPECT_EQ(field->text(), "far t");
}

TEST_F(InputFieldTest, PlaceholderCaretAndShortcutsWhileEditing) {
    auto* placeholder = node.Child("Placeholder").Get<Text>();
    EXPECT_TRUE(placeholder->enabled());
    int submitted = 0;
    UINode ok = UIBuilder::Button(canvas, "ok", "OK").Anchor(AnchorPreset::Bottom).Pos(0, 100);
    ok.Get<Button>()->shortcut = Button::Shortcut::Submit;
    ok.Get<Button>()->onClick.AddListener([&] { ++submitted; });

    Tap(Centre(node));
    Type("Zed");
    EXPECT_FALSE(placeholder->enabled());
    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    // Background, caret; the entry text; the caret sits after the three letters.
    ASSERT_EQ(list.texts.size(), 2u);  // the entry and the button's label
    EXPECT_EQ(list.texts[0].text, "Zed");
    const DrawQuad& caret = list.quads[1];
    EXPECT_NEAR(caret.pos[0].x, list.texts[0].origin.x + list.texts[0].width, 0.01f);

    Key(KeyCode::Return);  // ends the edit; the OK button waits for the next Enter
    EXPECT_EQ(submitted, 0);
    Key(KeyCode::Return);
    EXPECT_EQ(submitted, 1);
    list.Clear();
    CanvasUpdater::BuildDrawList(list);
    EXPECT_EQ(list.quads.size(), 2u);  // the field and the button: no caret
}

}  // namespace
