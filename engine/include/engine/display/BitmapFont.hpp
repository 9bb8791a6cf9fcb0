#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/Texture.hpp"

namespace engine {

class Bitmap;

// One character of a bitmap font. Measures are in the font's units: its page's pixels divided
// by the page texture's scale, so that a font baked for a scaled asset set fills game units.
struct Glyph {
    char32_t code = 0;
    Texture texture;      // empty for a character that draws nothing, such as a space
    double xOffset = 0;   // from the pen to the picture's left edge
    double yOffset = 0;   // from the line's top to the picture's top edge
    double xAdvance = 0;  // how far the pen moves after it
};

// A font of pictures of characters on one or more page textures, described by an AngelCode
// BMFont XML document:
//   <font><info face size/><common lineHeight base scaleW scaleH pages/>
//     <pages><page id file/>...</pages>
//     <chars><char id x y width height xoffset yoffset xadvance page/>...</chars>
//     <kernings><kerning first second amount/>...</kernings></font>
// Page files are not read: the caller gives the page textures, by page id.
class BitmapFont {
public:
    // Nothing when the document cannot be read or does not match its pages, with the reason in
    // *error when given: not XML, no <font> root, no positive lineHeight, a size or a char's
    // number that is not finite, a char without an id, a char on a page without a texture or
    // lying outside its page.
    static std::optional<BitmapFont> fromXml(std::string_view xml, std::vector<Texture> pages,
                                             std::string* error = nullptr);
    static std::optional<BitmapFont> fromXml(std::string_view xml, Texture page, std::string* error = nullptr);

    // Decodes a page picture (PNG or JPG) held in memory, such as one compiled into the program.
    // Nothing, with the reason in *error, when it cannot be decoded.
    static std::optional<Bitmap> decodePage(std::span<const unsigned char> bytes, std::string* error = nullptr);
    // A page as our font baker makes it, a white fill over a dark outline in straight alpha, with
    // the outline taken out: dark text on a light ground then reads without a halo. Nothing
    // without pixels.
    static Bitmap withoutOutline(const Bitmap& page);

    const std::string& face() const { return face_; }
    // The size the font was made for, in font units.
    double size() const { return size_; }
    // From one line's top to the next.
    double lineHeight() const { return lineHeight_; }
    // From the line's top to the baseline.
    double baseline() const { return baseline_; }
    const std::vector<Texture>& pages() const { return pages_; }
    std::size_t glyphCount() const { return glyphs_.size(); }

    // Null when the font has no picture for the code point.
    const Glyph* glyph(char32_t code) const;
    // Added to the advance of the first character when the second follows it; 0 for most pairs.
    double kerning(char32_t first, char32_t second) const;

private:
    BitmapFont() = default;
    static std::uint64_t pair(char32_t first, char32_t second) {
        return (static_cast<std::uint64_t>(first) << 32) | second;
    }

    std::string face_;
    double size_ = 0;
    double lineHeight_ = 0;
    double baseline_ = 0;
    std::vector<Texture> pages_;
    std::unordered_map<char32_t, Glyph> glyphs_;
    std::unordered_map<std::uint64_t, double> kernings_;
};

}  // namespace engine
