/*
 * Builds a font from an XML description and the textures its glyphs are cut from, then answers
 * lookups by character code. fromXml() checks the description as it reads it and gives up at the
 * first fault it refuses, so a caller gets a whole font or none. Lengths in the description are
 * divided by one scale, taken from the first page, before they are stored. decodePage() and
 * withoutOutline() work on page pictures and need no font.
 */
#include "engine/display/BitmapFont.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <cmath>
#include <pugixml.hpp>

#include "engine/display/Bitmap.hpp"

namespace engine {

namespace {

// The callers ignore the returned value and return an empty optional themselves. A null error
// pointer just means the reason is dropped.
bool fail(std::string* error, std::string reason) {
    if (error) *error = "bitmap font: " + std::move(reason);
    return false;
}

}  // namespace

// The single texture becomes page 0, so a glyph with an area that names another page makes the
// load fail.
std::optional<BitmapFont> BitmapFont::fromXml(std::string_view xml, Texture page, std::string* error) {
    std::vector<Texture> pages;
    pages.push_back(std::move(page));
    return fromXml(xml, std::move(pages), error);
}

std::optional<BitmapFont> BitmapFont::fromXml(std::string_view xml, std::vector<Texture> pages, std::string* error) {
    pugi::xml_document doc;
    const pugi::xml_parse_result parsed = doc.load_buffer(xml.data(), xml.size());
    if (!parsed) {
        fail(error, std::string("the description is not XML (") + parsed.description() + " at byte " +
                        std::to_string(parsed.offset) + ")");
        return std::nullopt;
    }
    const pugi::xml_node root = doc.child("font");
    if (!root) {
        fail(error, "the description has no <font> root");
        return std::nullopt;
    }
    const pugi::xml_node common = root.child("common");
    // pugixml gives 0 for a missing node or attribute, so an absent <common> or lineHeight fails
    // the test below. Writing it as !(lineHeight > 0) also refuses NaN. A missing base is accepted
    // and counts as 0.
    const double lineHeight = common.attribute("lineHeight").as_double();
    if (!common || !(lineHeight > 0) || !std::isfinite(lineHeight) ||
        !std::isfinite(common.attribute("base").as_double())) {
        fail(error, "the description has no positive <common lineHeight>");
        return std::nullopt;
    }

    BitmapFont font;
    font.pages_ = std::move(pages);
    // Every page of one font is made at one scale; the first page's stands for all. The
    // description counts in the pixels of the page's picture, whatever size its texture has.
    const double scale = !font.pages_.empty() && font.pages_.front() ? font.pages_.front().pictureScale() : 1.0;
    // <info> is optional: without it the face is empty and the size falls back to the line height.
    const pugi::xml_node info = root.child("info");
    font.face_ = info.attribute("face").as_string();
    font.lineHeight_ = common.attribute("lineHeight").as_double() / scale;
    font.baseline_ = common.attribute("base").as_double() / scale;
    // BMFont writes a negative size when the face was sized by its cells rather than its em.
    const double size = std::abs(info.attribute("size").as_double());
    if (!std::isfinite(size)) {
        // The parser reads "inf..." and "nan..." as numbers: "info10" is infinite.
        fail(error, "the <info size> is a number that is not finite");
        return std::nullopt;
    }
    // At scale 2 a size of -32 becomes 16. lineHeight_ has already been divided by the scale, so
    // the fallback must not be divided again.
    font.size_ = size > 0 ? size / scale : font.lineHeight_;

    for (const pugi::xml_node c : root.child("chars").children("char")) {
        if (!c.attribute("id")) {
            fail(error, "a <char> has no id");
            return std::nullopt;
        }
        Glyph g;
        g.code = static_cast<char32_t>(c.attribute("id").as_uint());
        g.xOffset = c.attribute("xoffset").as_double() / scale;
        g.yOffset = c.attribute("yoffset").as_double() / scale;
        g.xAdvance = c.attribute("xadvance").as_double() / scale;
        // Width and height stay in picture pixels, unlike the offsets above, because the page
        // check below compares them in that unit.
        const double w = c.attribute("width").as_double();
        const double h = c.attribute("height").as_double();
        // "nan" and "inf" parse as numbers, and every comparison with NaN is false: without this a
        // glyph at x="nan" would pass the inside-its-page check below.
        if (!std::isfinite(g.xOffset) || !std::isfinite(g.yOffset) || !std::isfinite(g.xAdvance) || !std::isfinite(w) ||
            !std::isfinite(h)) {
            fail(error, "char " + std::to_string(g.code) + " has a number that is not finite");
            return std::nullopt;
        }
        // A glyph without area, such as a space, keeps its advance but gets no texture, and its
        // page number is not looked at.
        if (w > 0 && h > 0) {
            const unsigned pageId = c.attribute("page").as_uint();
            if (pageId >= font.pages_.size() || !font.pages_[pageId]) {
                fail(error, "char " + std::to_string(g.code) + " is on page " + std::to_string(pageId) +
                                ", which has no texture");
                return std::nullopt;
            }
            const Texture& page = font.pages_[pageId];
            const double x = c.attribute("x").as_double();
            const double y = c.attribute("y").as_double();
            // The page's size in its picture's pixels, within the rounding of a resampled page.
            const double resampling = page.scale() / page.pictureScale();
            // With page.scale() 1 and pictureScale() 2, resampling is 0.5, so a region 255 pixels
            // wide stands for (255 + 0.5) / 0.5 = 511 picture pixels. A page that was not
            // resampled gets no half-pixel allowance.
            const double pageWidth = (page.pixelRegion().width + (resampling != 1 ? 0.5 : 0)) / resampling;
            const double pageHeight = (page.pixelRegion().height + (resampling != 1 ? 0.5 : 0)) / resampling;
            // x and y were not part of the finite check above, so they are tested here. A glyph
            // may touch the right or bottom edge exactly.
            if (!std::isfinite(x) || !std::isfinite(y) || x < 0 || y < 0 || x + w > pageWidth || y + h > pageHeight) {
                fail(error, "char " + std::to_string(g.code) + " lies outside its page");
                return std::nullopt;
            }
            // The region is handed over in scaled units: at scale 2, x = 64 becomes 32.
            g.texture = page.sub({x / scale, y / scale, w / scale, h / scale});
        }
        // When an id occurs twice, the later <char> replaces the earlier one.
        font.glyphs_.insert_or_assign(g.code, std::move(g));
    }
    for (const pugi::xml_node k : root.child("kernings").children("kerning")) {
        const auto first = static_cast<char32_t>(k.attribute("first").as_uint());
        const auto second = static_cast<char32_t>(k.attribute("second").as_uint());
        const double amount = k.attribute("amount").as_double() / scale;
        // A zero or non-finite amount is skipped instead of failing the font, since kerning()
        // already answers 0 for a pair that is not stored.
        if (amount != 0 && std::isfinite(amount)) font.kernings_[pair(first, second)] = amount;
    }
    return font;
}

std::optional<Bitmap> BitmapFont::decodePage(std::span<const unsigned char> bytes, std::string* error) {
    // The stream reads straight from the caller's memory, so bytes must stay valid until the
    // decoding below is done.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // The 1 tells SDL_image to close the stream itself, whether or not decoding succeeds, so it
    // must not be closed again here.
    SDL_Surface* surface = stream ? IMG_Load_RW(stream, 1) : nullptr;
    if (!surface) {
        fail(error,
             std::string("cannot decode a page of ") + std::to_string(bytes.size()) + " bytes: " + IMG_GetError());
        return std::nullopt;
    }
    return Bitmap(surface);
}

Bitmap BitmapFont::withoutOutline(const Bitmap& page) {
    if (!page.surface()) return {};
    // The conversion makes a new surface, so the given page keeps its pixels. RGBA32 fixes the
    // byte order as red, green, blue, alpha on either endianness, which the p[0] to p[3] indexing
    // relies on.
    SDL_Surface* fill = SDL_ConvertSurfaceFormat(page.surface(), SDL_PIXELFORMAT_RGBA32, 0);
    if (!fill) return {};
    SDL_LockSurface(fill);
    for (int y = 0; y < fill->h; ++y) {
        // Each row starts from pitch because rows may be padded beyond four bytes per pixel.
        auto* p = static_cast<unsigned char*>(fill->pixels) + static_cast<std::ptrdiff_t>(y) * fill->pitch;
        for (int x = 0; x < fill->w; ++x, p += 4) {
            // The baker writes grey = fill / alpha: the fill's own coverage is grey x alpha.
            const int coverage = (p[0] * p[3] + 127) / 255;
            // The colour becomes white and the coverage moves into alpha. Grey 128 with alpha 128
            // gives (16384 + 127) / 255 = 64; the 127 rounds to the nearest value.
            p[0] = p[1] = p[2] = 255;
            p[3] = static_cast<unsigned char>(coverage);
        }
    }
    SDL_UnlockSurface(fill);
    return Bitmap(fill);
}

// Returns null for a code the description did not list. The pointer leads into this font's own
// table, so it must not outlive the font.
const Glyph* BitmapFont::glyph(char32_t code) const {
    const auto it = glyphs_.find(code);
    return it == glyphs_.end() ? nullptr : &it->second;
}

// The order of the two codes matters: the key is built with pair(first, second), just as in
// fromXml().
double BitmapFont::kerning(char32_t first, char32_t second) const {
    if (kernings_.empty()) return 0;
    const auto it = kernings_.find(pair(first, second));
    return it == kernings_.end() ? 0 : it->second;
}

}  // namespace engine
