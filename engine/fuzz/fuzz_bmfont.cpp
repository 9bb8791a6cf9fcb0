// Bitmap font descriptions (BMFont XML).
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzPage.hpp"
#include "FuzzQuiet.hpp"
#include "engine/display/BitmapFont.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enginefuzz::quiet();
    // Builds the shared page before the first input, so no input pays for making it and every font
    // is read against the same texture.
    enginefuzz::page();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enginefuzz::require;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto font = engine::BitmapFont::fromXml(xml, enginefuzz::page());
    if (!font) return 0;
    require(std::isfinite(font->lineHeight()) && font->lineHeight() > 0);
    require(std::isfinite(font->baseline()) && std::isfinite(font->size()));
    std::size_t found = 0;
    // Stops after code 0x17F, so the walk takes 384 lookups however large the codes an input
    // declares.
    for (char32_t code = 0; code < 0x180; ++code) {
        const engine::Glyph* glyph = font->glyph(code);
        if (!glyph) continue;
        ++found;
        require(glyph->code == code);
        require(std::isfinite(glyph->xOffset) && std::isfinite(glyph->yOffset) && std::isfinite(glyph->xAdvance));
        if (glyph->texture) require(enginefuzz::insidePage(glyph->texture.pixelRegion()));
        require(std::isfinite(font->kerning(code, 'A')));
    }
    // An upper bound rather than an equality: a font may also hold glyphs at 0x180 and above,
    // which the loop does not visit.
    require(found <= font->glyphCount());
    return 0;
}
