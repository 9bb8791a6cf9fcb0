#include "engine/display/TextField.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "SoftwareCanvas.hpp"
#include "TinyFont.hpp"
#include "engine/display/Stage.hpp"
#include "engine/ui/Label.hpp"

namespace {

using engine::AutoSize;
using engine::BitmapFont;
using engine::HAlign;
using engine::Matrix;
using engine::Rect;
using engine::TextField;
using engine::TextFormat;
using engine::VAlign;
using enginetest::SoftwareCanvas;

// Widths with the tiny font: "A" 6, "AA" 12, "AB" 11 (kerned), " " 3, "W" 10.
class TextFieldTest : public testing::Test {
protected:
    TextFormat format(double size = 0, unsigned color = 0xFFFFFF) { return {font, size, color}; }
    SoftwareCanvas canvas{100, 100};
    std::shared_ptr<const BitmapFont> font =
        std::make_shared<const BitmapFont>(enginetest::tinyFont(canvas.renderer()));
};

TEST_F(TextFieldTest, OneLineMeasuresItsAdvancesWithKerning) {
    TextField field(100, 40, "AB", format());
    EXPECT_EQ(field.lineCount(), 1u);
    EXPECT_EQ(field.textBounds(), (Rect{0, 0, 11, 10}));
    field.setText("AB  ");
    EXPECT_EQ(field.textBounds().width, 11) << "trailing spaces take no width";
    field.setText("  AB");
    EXPECT_EQ(field.textBounds().width, 17) << "leading spaces do";
    field.setText("");
    EXPECT_EQ(field.lineCount(), 0u);
    EXPECT_EQ(field.textBounds(), (Rect{}));
    EXPECT_EQ(field.boundsIn(nullptr), (Rect{0, 0, 100, 40})) << "the box stays";
}

TEST_F(TextFieldTest, WrapsBetweenWordsAtTheBoxWidth) {
    const struct {
        const char* text;
        double width;
        std::size_t lines;
        double widest;
    } cases[] = {
        {"AA AA AA", 27, 2, 27},                          // "AA AA" fits exactly
        {"AA AA AA", 26.9, 3, 12},                        // one word a line
        {"AA AA AA", 100, 1, 42},  {"AAAAA", 20, 2, 18},  // a word longer than the line is cut: "AAA" + "AA"
        {"A\n\nA", 100, 3, 6},                            // line feeds always break, an empty line keeps its height
        {"AA   AA", 20, 2, 12},                           // the spaces at the break are dropped
        {"AA AA", 0, 1, 27},                              // no box width: no wrapping
    };
    for (const auto& c : cases) {
        TextField field(c.width, 100, c.text, format());
        EXPECT_EQ(field.lineCount(), c.lines) << c.text << " in " << c.width;
        EXPECT_EQ(field.textBounds().width, c.widest) << c.text << " in " << c.width;
        EXPECT_EQ(field.textBounds().height, 10.0 * c.lines) << c.text << " in " << c.width;
    }
    TextField unwrapped(20, 100, "AA AA AA", format());
    unwrapped.setWordWrap(false);
    EXPECT_EQ(unwrapped.lineCount(), 1u);
}

TEST_F(TextFieldTest, AlignsLinesAndTheBlockInTheBox) {
    // "AA AA W" in 30 wide: lines "AA AA" (27) and "W" (10), 20 high in a box 30 x 50.
    const struct {
        HAlign h;
        VAlign v;
        Rect bounds;
    } cases[] = {
        {HAlign::Left, VAlign::Top, {0, 0, 27, 20}},
        {HAlign::Center, VAlign::Center, {2, 15, 27, 20}},  // lines at 2 (1.5 rounded) and 10
        {HAlign::Right, VAlign::Bottom, {3, 30, 27, 20}},   // lines at 3 and 20
    };
    for (const auto& c : cases) {
        TextField field(30, 50, "AA AA W", format());
        field.setHAlign(c.h);
        field.setVAlign(c.v);
        EXPECT_EQ(field.textBounds(), c.bounds) << int(c.h) << ", " << int(c.v);
    }
}

TEST_F(TextFieldTest, AutoSizeTakesTheTextsSize) {
    TextField both(5, 5, "AB\nA A A", format());
    both.setAutoSize(AutoSize::Both);
    EXPECT_EQ(both.localWidth(), 24) << "no wrapping: the widest line";
    EXPECT_EQ(both.localHeight(), 20);
    EXPECT_EQ(both.boundsIn(nullptr), (Rect{0, 0, 24, 20}));
    both.setText("");
    EXPECT_EQ(both.localWidth(), 0);

    TextField vertical(15, 5, "AA AA AA", format());
    vertical.setAutoSize(AutoSize::Vertical);
    vertical.setVAlign(VAlign::Bottom);
    EXPECT_EQ(vertical.localWidth(), 15);
    EXPECT_EQ(vertical.localHeight(), 30) << "wrapped at the width, as tall as its lines";
    EXPECT_EQ(vertical.textBounds().y, 0) << "nothing left to align in";
}

TEST_F(TextFieldTest, SizeScalesTheFontAndMissingCharactersShowAsAQuestionMark) {
    TextField field(100, 100, "AB", format(20));
    EXPECT_EQ(field.fontSize(), 20);
    EXPECT_EQ(field.textBounds(), (Rect{0, 0, 22, 20}));
    field.setFontSize(0);
    EXPECT_EQ(field.fontSize(), 10) << "0 is the font's own size";

    field.setText("A\xD0\x96");  // a Cyrillic letter the font lacks
    EXPECT_EQ(field.textBounds().width, 11) << "'?' stands in for it";
    field.setText(
        "A\x01"
        "A");
    EXPECT_EQ(field.textBounds().width, 12) << "control characters draw nothing";

    std::string xml = enginetest::kTinyFontXml;
    xml.replace(xml.find(R"(id="63")"), 7, R"(id="64")");  // the '?' becomes '@'
    auto noQuestionMark = std::make_shared<const BitmapFont>(enginetest::tinyFont(canvas.renderer(), 1, xml));
    field.setFont(noQuestionMark);
    field.setText(
        "A\xD0\x96"
        "A");
    EXPECT_EQ(field.textBounds().width, 12) << "without '?' the character is skipped";

    TextField none(50, 50, "AB");
    EXPECT_EQ(none.textBounds(), (Rect{})) << "no font, nothing laid out";
}

TEST_F(TextFieldTest, DrawsEachGlyphFromItsRegionOfThePageWhereTheLayoutPutsIt) {
    engine::Stage stage(100, 100);
    TextField field(100, 100, "AB?", format());
    stage.addChild(field);
    field.setPosition(10, 20);
    stage.render(canvas.renderer(), Matrix{}, 1);
    // Pens at 0, 5 (kerned) and 11; each glyph 1 right and 2 down of its pen.
    EXPECT_EQ(canvas.extent(0xFF0000), (Rect{11, 22, 4, 6}));
    EXPECT_EQ(canvas.extent(0x00FF00), (Rect{16, 22, 4, 6}));
    EXPECT_EQ(canvas.extent(0x0000FF), (Rect{22, 22, 3, 6}));

    // Wrapped, centred, at twice the size: "é" alone on the second line of 20.
    canvas.clear(0);
    field.setText("AB é");
    field.setSize(30, 100);
    field.setFontSize(20);
    field.setHAlign(HAlign::Center);
    field.setColor(0xFFFF00);
    stage.render(canvas.renderer(), Matrix{}, 1);
    EXPECT_EQ(canvas.extent(0xFF0000), (Rect{10 + 4 + 2, 20 + 4, 8, 12})) << "line 1 (22 wide) starts at 4";
    EXPECT_EQ(canvas.extent(0xFFFF00), (Rect{10 + 9 + 2, 20 + 20, 8, 16})) << "white tinted yellow, line 2 at 9";
}

TEST_F(TextFieldTest, PagesOfAScaledAssetSetDrawAtTheirGameSize) {
    // The same page made for an asset set twice the game's size: a font of size 5.
    auto half = std::make_shared<const BitmapFont>(enginetest::tinyFont(canvas.renderer(), 2.0));
    engine::Stage stage(100, 100);
    TextField field(100, 100, "W", {half, 10, 0xFFFFFF});
    stage.addChild(field);
    stage.render(canvas.renderer(), Matrix{}, 1);
    EXPECT_EQ(canvas.extent(0xFFFFFF), (Rect{1, 2, 8, 6})) << "size 10 of a size-5 font: the page's own pixels";
    EXPECT_EQ(field.textBounds().width, 10);
}

}  // namespace

// A label with a widest size keeps its size while its text fits, and shrinks it to fit otherwise.
TEST_F(TextFieldTest, ALabelWiderThanItsLimitDrawsItsTextSmallerToFit) {
    struct Cas {
        const char* texte;
        double limite;
        double largeur, hauteur;
    };
    for (const Cas& c :
         {Cas{"AAAA", 0, 24, 10}, Cas{"AAAA", 30, 24, 10}, Cas{"AAAA", 12, 12, 5}, Cas{"AA\nAAAA", 12, 12, 10}}) {
        engine::ui::Label label(c.texte);
        label.setTextFormat(format(10));
        label.setMaxWidth(c.limite);
        label.validate();
        EXPECT_DOUBLE_EQ(label.width(), c.largeur) << c.texte << " within " << c.limite;
        EXPECT_DOUBLE_EQ(label.height(), c.hauteur) << c.texte << " within " << c.limite;
    }
}
