// Rich-text colour tags, line breaking, alignment and the text runs handed to the renderer.
// Headless text measures 0.55 of its size per character and 1.2 per line: 22 and 48 at 40.
#include "platform/ui/Text.h"

#include <gtest/gtest.h>

#include "UITest.h"
#include "platform/ui/RichText.h"
#include "platform/ui/TextLayout.h"

namespace {

using engine::Color;
using engine::Vector2;
using namespace engine::ui;

// Follows rich text through three stages: tags parsed into coloured spans, spans laid out into
// lines of runs, and a text node drawn into a draw list. The layout tests mostly feed the output
// of RichText::Parse straight into TextLayout::Build, so a parsing fault can show up there as
// well. The last test goes through a canvas, where the results are pixels and no longer canvas
// units.
struct ParseCase {
    const char* text;
    std::vector<TextSpan> want;
};

TEST(RichTextTest, ColourTagsSplitTheTextAndBadTagsStayVisible) {
    const Color red = Color::FromHex(0xFF0000), green = Color::FromHex(0x00FF00),
                blue = Color::FromHex(0x0000FF);
    // Closing a tag brings back the colour around it, so in the nested case z is green again after
    // the blue y. Six or eight hex digits are accepted, with or without quotes. When an opening
    // tag is refused, its closing tag stays in the text too, and a valid pair around nothing gives
    // no span at all.
    const ParseCase cases[] = {
        {"plain", {{"plain", std::nullopt}}},
        {"a<color=#FF0000>b</color>c", {{"a", std::nullopt}, {"b", red}, {"c", std::nullopt}}},
        {"<color=#00FF00>x<color=#0000FF>y</color>z</color>",
         {{"x", green}, {"y", blue}, {"z", green}}},
        {"<color=#ff000080>h</color>", {{"h", Color::FromHex(0xFF000080, true)}}},
        {"<color=\"#0000ff\">q</color>", {{"q", blue}}},
        {"<color=#FF0000>never closed", {{"never closed", red}}},
        {"<color=#GG0000>x</color>", {{"<color=#GG0000>x</color>", std::nullopt}}},
        {"<color=#F00>short</color>", {{"<color=#F00>short</color>", std::nullopt}}},
        {"<b>bold</b> and 1 < 2", {{"<b>bold</b> and 1 < 2", std::nullopt}}},
        {"</color>stray", {{"</color>stray", std::nullopt}}},
        {"<color=#FF0000></color>", {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(RichText::Parse(c.text), c.want);
    }
}

// Joins the runs of each line, so a line split by colour compares as one string.
std::vector<std::string> Lines(const TextLayoutResult& r) {
    std::vector<std::string> out;
    for (const auto& l : r.lines) {
        std::string s;
        for (const auto& run : l.runs) s += run.text;
        out.push_back(s);
    }
    return out;
}

struct WrapCase {
    const char* text;
    float width;
    std::vector<std::string> lines;
    float widest;
};

TEST(TextLayoutTest, LinesBreakAtSpacesInsideLongWordsAndAtNewlines) {
    // Width 0 means no wrapping. "hello world" is 11 x 22 = 242 wide, so at 130 it breaks, and the
    // spaces at the break count for neither line: 5 x 22 = 110. At 100 a long word splits after
    // four letters (88), as a fifth would make 110. A line that fits exactly, such as "aa bb" in
    // 110, stays whole.
    const WrapCase cases[] = {
        {"hello world", 0, {"hello world"}, 242},
        {"hello world", 130, {"hello", "world"}, 110},
        {"hello   world", 130, {"hello", "world"}, 110},
        {"abcdefghij", 100, {"abcd", "efgh", "ij"}, 88},
        {"a\n\nb", 0, {"a", "", "b"}, 22},
        {"", 100, {""}, 0},
        {"aa <color=#FF0000>bb cc</color>", 110, {"aa bb", "cc"}, 110},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << '"' << c.text << "\" in " << c.width);
        const auto r = TextLayout::Build(RichText::Parse(c.text), {40, false}, c.width, 1,
                                         FontMetrics::Current());
        EXPECT_EQ(Lines(r), c.lines);
        EXPECT_FLOAT_EQ(r.width, c.widest);
        // Empty lines are as high as others: the text with two newlines in a row gives 3 x 48 =
        // 144.
        EXPECT_FLOAT_EQ(r.height(), 48.0f * c.lines.size());
    }
}

TEST(TextLayoutTest, RunsKeepTheirColourAndOffsetAndTheCaretFindsItsColumn) {
    const Color red = Color::FromHex(0xFF0000);
    const auto r = TextLayout::Build(RichText::Parse("aa <color=#FF0000>bb cc</color>"),
                                     {40, false}, 110, 1, FontMetrics::Current());
    ASSERT_EQ(r.lines[0].runs.size(), 2u);
    EXPECT_EQ(r.lines[0].runs[0].text, "aa ");
    EXPECT_FALSE(r.lines[0].runs[0].color);
    // The space before the tag belongs to the first run, so the second starts after three
    // characters: 3 x 22 = 66.
    EXPECT_FLOAT_EQ(r.lines[0].runs[1].x, 66);
    EXPECT_EQ(r.lines[0].runs[1].color, red);
    // The span goes on over the line break, so the second line has to repeat its colour.
    EXPECT_EQ(r.lines[1].runs[0].color, red);

    const auto plain = TextLayout::Build({{"hello world", std::nullopt}}, {40, false}, 130, 1,
                                         FontMetrics::Current());
    ASSERT_EQ(plain.lines.size(), 2u);
    // A line's begin is an offset into the whole text: five letters and the dropped space come
    // before "world". The caret at offset 8 is therefore two letters into this line, 2 x 22 = 44.
    EXPECT_EQ(plain.lines[1].begin, 6u);
    EXPECT_FLOAT_EQ(
        TextLayout::CaretX(plain, plain.lines[1], 8, {40, false}, FontMetrics::Current()), 44);
}

class TextTest : public ui_test::UITest {};

TEST_F(TextTest, RunsAreAlignedInTheBoxAndScaledWithTheCanvas) {
    engine::Screen::SetSize(540, 960);  // half size: canvas units are half a pixel
    UINode n = UIBuilder::Text(canvas, "t", "abc <color=#FF0000>de</color>", 40,
                               TextAnchor::MiddleCenter, Color::white())
                   .Anchor(AnchorPreset::BottomLeft)
                   .Size(400, 100);
    auto* text = n.Get<Text>();
    text->outline = true;
    text->outlineColor = Color::black();
    UIDrawList list;
    CanvasUpdater::BuildDrawList(list);
    // One entry for each colour run; the outline is a flag on the entry and adds none of its own.
    ASSERT_EQ(list.texts.size(), 2u);
    const DrawText& first = list.texts[0];
    EXPECT_EQ(first.text, "abc ");
    // Layout works in canvas units and the draw list in pixels, so 40 becomes 20. The origin is
    // halved too: x 268 / 2 = 134 gives 67, and the top of the line at 100 - 26 = 74 gives 37.
    EXPECT_FLOAT_EQ(first.style.size, 20);
    // 6 letters of 22 leave 268 of 400, half on each side; one 48 line leaves 26 above.
    EXPECT_EQ(first.origin, Vector2(67, 37));
    EXPECT_FLOAT_EQ(first.lineHeight, 24);
    EXPECT_TRUE(first.outline);
    EXPECT_EQ(first.outlineDistance, Vector2(1, -1));
    // Four characters come before the red run, counting the space: 4 x 22 = 88 units, or 44
    // pixels.
    EXPECT_EQ(list.texts[1].origin, Vector2(67 + 44, 37));
    EXPECT_EQ(list.texts[1].color, Color::FromHex(0xFF0000));

    // Truncated text drops the lines that leave the box; overflowing text keeps them.
    text->text = "one\ntwo\nthree";
    // Two lines take 96 of the 100 units and a third would need 144, so only the third is dropped.
    text->verticalOverflow = Text::VerticalWrapMode::Truncate;
    list.Clear();
    CanvasUpdater::BuildDrawList(list);
    EXPECT_EQ(list.texts.size(), 2u);
    text->verticalOverflow = Text::VerticalWrapMode::Overflow;
    list.Clear();
    CanvasUpdater::BuildDrawList(list);
    EXPECT_EQ(list.texts.size(), 3u);
}

}  // namespace
