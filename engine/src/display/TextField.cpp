/*
 * Turns a text and a format into glyphs placed in a box. Setters store their value and call
 * invalidate(); layout() runs later, when a size, the bounds, the line count or a drawing is asked
 * for and dirty_ is set. It splits the decoded characters at newlines, lets layoutParagraph() fill
 * placed_ and lines_ from the top left, then shifts both to the alignment. render() draws one
 * texture for each placed glyph. The layout is rewritten from const methods, so two threads must
 * not read one field at once.
 */
#include "engine/display/TextField.hpp"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "engine/display/BitmapFont.hpp"
#include "engine/display/Fingerprint.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/Utf8.hpp"

namespace engine {

namespace {

// Spaces are where lines may break; a no-break space (U+00A0) is not one of them.
bool isSpace(char32_t c) { return c == U' ' || c == U'\t'; }

// Slack for rounding errors, so that a text exactly as wide as its box stays on one line.
constexpr double kFit = 1e-9;

// The share of the free space that goes before the text: with 40 units free, centring puts 20 to
// the left.
double factor(HAlign a) { return a == HAlign::Left ? 0.0 : a == HAlign::Center ? 0.5 : 1.0; }
double factor(VAlign a) { return a == VAlign::Top ? 0.0 : a == VAlign::Center ? 0.5 : 1.0; }

}  // namespace

TextField::TextField(double width, double height, std::string text, TextFormat format)
    : format_(std::move(format)), boxWidth_(width), boxHeight_(height) {
    // Room for a line of a label, made with the field: a score or a clock laid out again
    // allocates nothing.
    codes_.reserve(24);
    placed_.reserve(24);
    lines_.reserve(2);
    // prepareGlyphs() takes a colour other than 0xFFFFFF for a tint, so bits above the 24 of the
    // colour would make plain white, given as 0xFFFFFFFF, look tinted.
    format_.color &= 0xFFFFFF;
    setText(std::move(text));
}

TextField::~TextField() = default;

void TextField::setText(std::string_view text) {
    // An unchanged text keeps its layout, so setting the same score on every frame costs one
    // comparison.
    if (text == text_) return;
    text_.assign(text);
    decodeUtf8(text_, codes_);
    invalidate();
}

void TextField::setFormat(TextFormat format) {
    format.color &= 0xFFFFFF;
    format_ = std::move(format);
    invalidate();
}

void TextField::setFont(std::shared_ptr<const BitmapFont> font) {
    format_.font = std::move(font);
    invalidate();
}

// A size of 0 or less in the format stands for the font's own size, which layout() then draws at
// scale 1.
double TextField::fontSize() const {
    if (format_.size > 0) return format_.size;
    return format_.font ? format_.font->size() : 0;
}

void TextField::setFontSize(double size) {
    format_.size = size;
    invalidate();
}

void TextField::setHAlign(HAlign a) {
    hAlign_ = a;
    invalidate();
}

void TextField::setVAlign(VAlign a) {
    vAlign_ = a;
    invalidate();
}

void TextField::setAutoSize(AutoSize a) {
    autoSize_ = a;
    invalidate();
}

void TextField::setWordWrap(bool on) {
    wordWrap_ = on;
    invalidate();
}

void TextField::setSize(double width, double height) {
    boxWidth_ = width;
    boxHeight_ = height;
    invalidate();
}

double TextField::localWidth() const {
    ensureLaidOut();
    return laidWidth_;
}

double TextField::localHeight() const {
    ensureLaidOut();
    return laidHeight_;
}

Rect TextField::textBounds() const {
    ensureLaidOut();
    return textBounds_;
}

// Counts lines after wrapping. It is 0 without a font or text, while a text ending in a newline
// has an empty last line that counts.
std::size_t TextField::lineCount() const {
    ensureLaidOut();
    return lines_.size();
}

// Measures the laid out box, not the glyphs: an empty field with a fixed size still has its full
// bounds. The tight box around the lines is textBounds().
Rect TextField::boundsIn(const DisplayObject* targetSpace) const {
    ensureLaidOut();
    return transformationMatrixTo(targetSpace).transformRect({0, 0, laidWidth_, laidHeight_});
}

void TextField::ensureLaidOut() const {
    if (dirty_) layout();
}

// Needs a font to be set; layout() returns before reaching this without one. Null means the
// character is skipped and takes no width, so the carriage return of a Windows line end vanishes.
// A tab is drawn and measured as one space.
const Glyph* TextField::glyphFor(char32_t code) const {
    if (code < 32 && code != U'\t') return nullptr;  // control characters draw nothing
    const BitmapFont& font = *format_.font;
    if (code == U'\t') code = U' ';
    if (const Glyph* g = font.glyph(code)) return g;
    // A character the font lacks shows as '?', so that the gap is seen; skipped without one.
    return font.glyph(U'?');
}

void TextField::layout() const {
    // Every result is reset before the early return below, so a field that loses its font or text
    // keeps no glyphs or lines from its earlier layout.
    dirty_ = false;
    placed_.clear();
    lines_.clear();
    laidWidth_ = boxWidth_;
    laidHeight_ = boxHeight_;
    textBounds_ = {};
    const BitmapFont* font = format_.font.get();
    if (!font || codes_.empty() || font->size() <= 0) {
        if (autoSize_ == AutoSize::Both) laidWidth_ = 0;
        if (autoSize_ != AutoSize::None) laidHeight_ = 0;
        return;
    }
    // Font units to field units: a font made at 32 and shown at 24 gives 0.75.
    laidScale_ = fontSize() / font->size();
    // With AutoSize::Both the width follows from the text, so there is no box width to wrap at; a
    // width of 0 or less switches wrapping off as well.
    const bool wrap = wordWrap_ && autoSize_ != AutoSize::Both && boxWidth_ > 0;
    std::size_t begin = 0;
    for (;;) {
        std::size_t end = codes_.find(U'\n', begin);
        if (end == std::u32string::npos) end = codes_.size();
        layoutParagraph(begin, end, wrap, laidScale_);
        // Tested before stepping over the newline, so "a\n" runs once more with an empty range and
        // gets its second, empty line.
        if (end == codes_.size()) break;
        begin = end + 1;
    }

    const double lineHeight = font->lineHeight() * laidScale_;
    const double textHeight = static_cast<double>(lines_.size()) * lineHeight;
    double textWidth = 0;
    for (const Line& line : lines_) textWidth = std::max(textWidth, line.width);
    // The final size must be known before the lines are aligned, since the free space is measured
    // against it. Where the box takes the text's size, the longest line gets an offset of 0.
    if (autoSize_ == AutoSize::Both) laidWidth_ = textWidth;
    if (autoSize_ != AutoSize::None) laidHeight_ = textHeight;

    // Aligned lines start on whole units, so that a centred text does not straddle pixels.
    const double dy = std::round((laidHeight_ - textHeight) * factor(vAlign_));
    // Where the bounds stand when no line has any width: a point at the alignment, with zero
    // width.
    double left = laidWidth_ * factor(hAlign_);
    double right = left;
    bool anyWidth = false;
    for (const Line& line : lines_) {
        const double dx = std::round((laidWidth_ - line.width) * factor(hAlign_));
        for (std::size_t i = line.first; i < line.end; ++i) {
            placed_[i].x += dx;
            placed_[i].y += dy;
        }
        // An empty line would otherwise pull the bounds to its own aligned position, where nothing
        // is drawn.
        if (line.width <= 0) continue;
        left = anyWidth ? std::min(left, dx) : dx;
        right = anyWidth ? std::max(right, dx + line.width) : dx + line.width;
        anyWidth = true;
    }
    textBounds_ = {left, dy, right - left, textHeight};
}

// Lays out the characters from begin up to, not including, end as one or more lines, appended to
// placed_ and lines_. Positions are in field units, with x from 0 and y from the top of the first
// line of the whole text; layout() adds the alignment afterwards. Words are taken with the spaces
// before them, so that a break can drop those spaces.
void TextField::layoutParagraph(std::size_t begin, std::size_t end, bool wrap, double scale) const {
    const BitmapFont& font = *format_.font;
    const double lineHeight = font.lineHeight() * scale;
    double pen = 0;
    char32_t previous = 0;
    bool lineHasText = false;
    auto newLine = [&] {
        // A line is a half-open range of placed_ and starts empty. Forgetting the previous
        // character keeps kerning from reaching across the break.
        lines_.push_back({placed_.size(), placed_.size(), 0});
        pen = 0;
        previous = 0;
        lineHasText = false;
    };
    auto kerning = [&](const Glyph& g) { return previous ? font.kerning(previous, g.code) * scale : 0.0; };
    // Where the pen's advance ends after the characters, not counting trailing spaces.
    auto measure = [&](std::size_t from, std::size_t to) {
        // Starts from the current pen and previous character, so the result can be compared with
        // the box width directly. Nothing is placed or changed here.
        double x = pen, reach = pen;
        char32_t before = previous;
        for (std::size_t i = from; i < to; ++i) {
            const Glyph* g = glyphFor(codes_[i]);
            if (!g) continue;
            x += (before ? font.kerning(before, g->code) * scale : 0.0) + g->xAdvance * scale;
            if (!isSpace(codes_[i])) reach = x;
            before = g->code;
        }
        return reach;
    };
    auto place = [&](char32_t code) {
        const Glyph* g = glyphFor(code);
        if (!g) return;
        const bool space = isSpace(code);
        double kern = kerning(*g);
        const double advance = g->xAdvance * scale;
        // Needs text on the line already: a single character wider than the box is placed anyway,
        // or it would open one empty line after another. Spaces never cause a break and may run
        // past the edge.
        if (wrap && !space && lineHasText && pen + kern + advance > boxWidth_ + kFit) {
            newLine();  // a word longer than the line is cut here
            kern = 0;
        }
        pen += kern;
        // A glyph without a picture, such as a space, is not placed but still moves the pen.
        if (g->texture) {
            // Read after the possible newLine() above, so that a character cut off from its word
            // lands on the new line.
            const double top = static_cast<double>(lines_.size() - 1) * lineHeight;
            placed_.push_back({g, pen + g->xOffset * scale, top + g->yOffset * scale});
        }
        pen += advance;
        // The width ends at the last character that is not a space, so trailing spaces do not
        // shift centred or right aligned lines.
        if (!space) {
            lines_.back().width = pen;
            lineHasText = true;
        }
        lines_.back().end = placed_.size();
        previous = g->code;
    };

    newLine();
    std::size_t k = begin;
    while (k < end) {
        std::size_t spaces = k;
        while (k < end && isSpace(codes_[k])) ++k;
        const std::size_t word = k;
        while (k < end && !isSpace(codes_[k])) ++k;
        // In a box 100 wide with the pen at 60, a space of 10 and a word of 35 reach 105, so the
        // word moves to the next line; a word of 30 reaches 100 and stays. A word longer than a
        // whole line moves down first and is then cut by place().
        if (wrap && lineHasText && word < k && measure(spaces, k) > boxWidth_ + kFit) {
            newLine();
            spaces = word;  // the spaces where a line breaks are dropped
        }
        for (std::size_t i = spaces; i < k; ++i) place(codes_[i]);
    }
}

void TextField::render(Renderer& renderer, const Matrix& parentToWindow, double parentAlpha) const {
    if (!drawable() || !format_.font) return;
    ensureLaidOut();
    if (placed_.empty()) return;
    // The matrices apply from right to left: a glyph is scaled and moved to its place in the
    // field, then goes through the field's own matrix and its parent's.
    const Matrix toWindow = parentToWindow * transformationMatrix();
    const double alpha = parentAlpha * this->alpha();
    const double s = laidScale_;
    if (renderer.software()) prepareGlyphs(renderer, toWindow, alpha);
    for (const Placed& p : placed_)
        renderer.drawTexture(p.glyph->texture, toWindow * Matrix{s, 0, 0, s, p.x, p.y}, alpha, format_.color);
}

void TextField::prepareGlyphs(Renderer& renderer, const Matrix& toWindow, double alpha) const {
    // Glyphs at the font's size, tinted or fading: drawn from frames on the software renderer.
    const bool tinted = format_.color != 0xFFFFFF;
    // Judged at the 8 bits alpha is drawn with: 0.999 rounds to 255 and counts as solid, 0.99 to
    // 252 and counts as fading.
    const bool fading = std::lround(alpha * 255) < 255;
    if (!tinted && !fading) return;
    const double s = laidScale_;
    const Matrix m = toWindow * Matrix{s, 0, 0, s, 0, 0};
    // What the last preparation was made for. The position is left out, so a moving field does not
    // prepare again; of colour and alpha only whether there is a tint or a fade takes part, so a
    // fade in progress does not repeat the work at each step.
    const std::array<double, 7> how{m.a,
                                    m.b,
                                    m.c,
                                    m.d,
                                    (tinted ? 1.0 : 0.0) + (fading ? 2.0 : 0.0),
                                    double(reinterpret_cast<std::uintptr_t>(format_.font.get())),
                                    double(renderer.generation()) + 1};
    if (how == prepared_) return;
    prepared_ = how;
    // Every character the fonts hold, so that a digit or a letter shown later finds its frame.
    for (char32_t code = 32; code < 256; ++code) {
        // Jumps from 127 to 160, over the control characters of Latin-1.
        if (code == 127) code = 160;
        if (const Glyph* g = format_.font->glyph(code); g && g->texture)
            renderer.prepareTexture(g->texture, m, alpha, format_.color);
    }
}

// Adds what the layout is made from rather than the layout itself, so it can be called on a stale
// field without laying it out. The font counts by its address.
void TextField::fingerprint(Fingerprint& f) const {
    DisplayObject::fingerprint(f);
    f.add(std::string_view(text_));
    f.add(static_cast<const void*>(format_.font.get()));
    f.add(format_.size);
    f.add(format_.color);
    // Three enums in one number: values 1, 2 and 1 give 16 + 8 + 1 = 25. Combinations stay
    // distinct while vAlign_ and autoSize_ have values below 4.
    f.add(static_cast<int>(hAlign_) * 16 + static_cast<int>(vAlign_) * 4 + static_cast<int>(autoSize_));
    f.add(wordWrap_);
    f.add(boxWidth_);
    f.add(boxHeight_);
}

}  // namespace engine
