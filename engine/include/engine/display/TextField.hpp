#pragma once

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/DisplayObject.hpp"

namespace engine {

class BitmapFont;
struct Glyph;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

// How the box follows the text: None keeps the box given; Vertical keeps its width, wraps the
// lines at it and takes the text's height; Both takes the text's size, breaking lines only at
// line feeds.
enum class AutoSize { None, Vertical, Both };

// What a text is drawn with. A size of 0 draws the font at its own size.
struct TextFormat {
    std::shared_ptr<const BitmapFont> font;
    double size = 0;
    unsigned color = 0xFFFFFF;
};

// A text in a bitmap font, laid out in a box (width x height, in local units): lines break at
// line feeds and, with word wrap, between words at the box's width (a word longer than the
// width is cut between characters). Lines are aligned in the box horizontally and the block of
// lines vertically. The layout is made again only after a change, never per frame. Text that
// overflows the box is drawn all the same.
class TextField : public DisplayObject {
public:
    TextField(double width = 0, double height = 0, std::string text = {}, TextFormat format = {});
    ~TextField() override;

    const std::string& text() const { return text_; }
    // UTF-8; bytes that are not UTF-8 show as U+FFFD. Copied into the field's own text, whose
    // room is kept.
    void setText(std::string_view text);

    const TextFormat& format() const { return format_; }
    void setFormat(TextFormat format);
    const BitmapFont* font() const { return format_.font.get(); }
    void setFont(std::shared_ptr<const BitmapFont> font);
    // The size the text is drawn at (the font's own when the format's is 0).
    double fontSize() const;
    void setFontSize(double size);
    // Tint multiplied into the glyphs (0xRRGGBB); white glyphs take it as it is.
    unsigned color() const { return format_.color; }
    void setColor(unsigned rgb) { format_.color = rgb & 0xFFFFFF; }

    HAlign hAlign() const { return hAlign_; }
    void setHAlign(HAlign a);
    VAlign vAlign() const { return vAlign_; }
    void setVAlign(VAlign a);
    AutoSize autoSize() const { return autoSize_; }
    void setAutoSize(AutoSize a);
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on);

    // The box, in the field's own units before scaling (width()/setWidth work through the scale).
    double localWidth() const;
    double localHeight() const;
    void setSize(double width, double height);

    // Where the laid-out lines lie in the field's own units: the lines' advances across, their
    // line heights down. Empty (0 x 0) for an empty text or without a font.
    Rect textBounds() const;
    std::size_t lineCount() const;

    Rect boundsIn(const DisplayObject* targetSpace) const override;
    void render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const override;
    void fingerprint(Fingerprint& f) const override;

private:
    struct Placed {
        const Glyph* glyph;
        double x;
        double y;
    };
    struct Line {
        std::size_t first;  // into placed_
        std::size_t end;
        double width;
    };

    void invalidate() { dirty_ = true; }
    void ensureLaidOut() const;
    void layout() const;
    void layoutParagraph(std::size_t begin, std::size_t end, bool wrap, double scale) const;
    // The glyph drawn for a code point: '?' stands for one the font lacks; null when it has
    // neither.
    const Glyph* glyphFor(char32_t code) const;
    // On SDL's software renderer a tinted or fading glyph is drawn from a frame: those of every
    // glyph of the font are made the first time the field is drawn so (and again when that
    // changes), rather than each as it first comes in a text.
    void prepareGlyphs(Renderer& renderer, const Matrix& toWindow, double alpha) const;

    std::string text_;
    std::u32string codes_;
    TextFormat format_;
    HAlign hAlign_ = HAlign::Left;
    VAlign vAlign_ = VAlign::Top;
    AutoSize autoSize_ = AutoSize::None;
    bool wordWrap_ = true;
    double boxWidth_ = 0;
    double boxHeight_ = 0;

    // Layout, made on demand after a change; vectors keep their room between layouts.
    mutable bool dirty_ = true;
    mutable std::vector<Placed> placed_;
    mutable std::vector<Line> lines_;
    mutable double laidWidth_ = 0;  // the box after auto-size
    mutable double laidHeight_ = 0;
    mutable double laidScale_ = 1;  // drawn size over the font's own
    mutable Rect textBounds_;
    mutable std::array<double, 7> prepared_{};
};

}  // namespace engine
