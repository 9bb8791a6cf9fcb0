// Build-time tool: bakes one size of a font face into a bitmap font.
//
//   fontbaker --font <face.ttf|.otf> --size <pixels> --xml <out.xml> --png <out.png>
//             [--outline <pixels>] [--outline-alpha <0..1>]
//
// The page holds white glyphs with antialiased alpha, so that text can be tinted; the optional
// outline is dark, so it stays dark under any tint. The description is a BMFont XML file.
// Any failure prints one line on stderr and exits with 1; bad usage exits with 2.

#define SDL_MAIN_HANDLED  // a plain command-line tool: SDL does not take over main
#include <SDL.h>
#include <SDL_image.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "ShelfPacker.hpp"
#include "common/CommandLine.hpp"

namespace {

// Thrown for whatever goes wrong once the options are accepted; main catches it as a
// std::exception and prints its text as it stands.
struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
// The characters every text of the game may use: printable ASCII, Latin-1, the French letters
// beyond it (œ, Œ, Ÿ), and the typographic punctuation that translations like (dashes, curly
// quotes, ellipsis) plus the euro sign.
std::vector<char32_t> charactersToBake() {
    // Gives 95 + 96 + 11 = 202 codes when all ranges are walked. The gap from 127 to 159 holds
    // only control characters, which have no picture. The codes are distinct, so the XML gets one
    // char entry for each at most.
    std::vector<char32_t> codes;
    for (char32_t c = 32; c <= 126; ++c) codes.push_back(c);
    for (char32_t c = 160; c <= 255; ++c) codes.push_back(c);
    for (char32_t c : {0x152, 0x153, 0x178, 0x2013, 0x2014, 0x2018, 0x2019, 0x201C, 0x201D, 0x2026, 0x20AC})
        codes.push_back(c);
    return codes;
}

// Greyscale coverage with its placement relative to the pen on the baseline (y up, FreeType's way).
struct Coverage {
    // left and top may be negative or lie far from 0; the first row of alpha is the highest one,
    // and row r sits at height top - r. A default Coverage is an empty box.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<unsigned char> alpha;

    // Anything outside the box reads as 0, so bake can sample the fill and the stroke over the
    // same larger area without checking which of them reaches a given pixel. With top = 12, y = 12
    // reads row 0 and y = 13 reads 0.
    unsigned char at(int x, int y) const {  // in the glyph's own box, y down from its top
        const int cx = x - left;
        const int cy = top - y;
        if (cx < 0 || cy < 0 || cx >= width || cy >= height) return 0;
        return alpha[static_cast<std::size_t>(cy) * width + cx];
    }
};

// FreeType glyphs are freed with FT_Done_Glyph, not delete; GlyphPtr ties that to scope so that
// the throws in bake leak nothing.
struct GlyphDeleter {
    void operator()(FT_Glyph g) const { FT_Done_Glyph(g); }
};
using GlyphPtr = std::unique_ptr<std::remove_pointer_t<FT_Glyph>, GlyphDeleter>;

// Takes the glyph over, since turning an outline into a bitmap replaces the object. The caller's
// pointer is empty afterwards, so anything else needed from the outline has to be copied first.
Coverage rasterize(GlyphPtr glyph) {
    // Released first because FT_Glyph_To_Bitmap writes the new pointer into g and, through its
    // last argument, destroys the old glyph itself. A GlyphPtr still holding the old one would
    // free it a second time.
    FT_Glyph g = glyph.release();
    // On failure the old glyph is still alive and nobody owns it, hence the explicit FT_Done_Glyph
    // before the throw.
    if (FT_Glyph_To_Bitmap(&g, FT_RENDER_MODE_NORMAL, nullptr, 1) != 0) {
        FT_Done_Glyph(g);
        throw Failure("cannot rasterize a glyph");
    }
    GlyphPtr owned(g);
    // Valid because the conversion succeeded: a bitmap glyph begins with the general glyph record,
    // so the same address can be read as FT_BitmapGlyph.
    auto* bitmapGlyph = reinterpret_cast<FT_BitmapGlyph>(g);
    const FT_Bitmap& b = bitmapGlyph->bitmap;
    Coverage c;
    c.left = bitmapGlyph->left;
    c.top = bitmapGlyph->top;
    c.width = static_cast<int>(b.width);
    c.height = static_cast<int>(b.rows);
    c.alpha.resize(static_cast<std::size_t>(c.width) * c.height);
    // Rows are copied one by one because FreeType's pitch, the distance in bytes between rows, can
    // be larger than the width. The copy drops that padding, which is why at() can index with
    // width alone.
    for (int y = 0; y < c.height; ++y)
        for (int x = 0; x < c.width; ++x)
            c.alpha[static_cast<std::size_t>(y) * c.width + x] = b.buffer[y * b.pitch + x];
    return c;
}

// One character ready for the page. The sizes and offsets already include the margin and the
// outline. A blank character keeps width and height 0 with an empty rgba, and still has an
// advance.
struct BakedGlyph {
    char32_t code = 0;
    int left = 0;  // from the pen to the picture's left edge
    int top = 0;   // from the baseline up to the picture's top edge
    int width = 0;
    int height = 0;
    int advance = 0;
    // Rows from the top down, four bytes a pixel without padding: width * height * 4 bytes.
    std::vector<unsigned char> rgba;  // straight alpha
    // Meaningless until pack has filled it.
    fontbaker::Placement place;
};

struct Options {
    std::string font, xml, png;
    int size = 0;
    int outline = 0;
    double outlineAlpha = 0.6;
};

// A transparent pixel around each picture in its rectangle, so that filtering at its edges never
// reads a neighbour; the packer keeps the rectangles apart by one more.
constexpr int kMargin = 1;
constexpr int kSpacing = 1;

// Owns the FreeType objects and takes the characters through bake, pack, writePng and writeXml.
// The face stays set to one size and one optional stroker for its whole life, so every glyph and
// metric is measured alike.
class Baker {
public:
    explicit Baker(const Options& o) : options_(o) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) throw Failure("cannot start FreeType");
        // Each handle goes into its member as soon as it exists. If a later step of the
        // constructor throws, ~Baker does not run, but the members already built are still
        // destroyed.
        library_.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Face(library_.get(), o.font.c_str(), 0, &face) != 0)
            throw Failure("cannot read the font face " + o.font);
        face_.reset(face);
        // A width of 0 means the same as the height, so the face is not stretched.
        if (FT_Set_Pixel_Sizes(face_.get(), 0, static_cast<FT_UInt>(o.size)) != 0)
            throw Failure("the face " + o.font + " cannot be set to " + std::to_string(o.size) + " pixels");
        if (o.outline > 0) {
            FT_Stroker stroker = nullptr;
            if (FT_Stroker_New(library_.get(), &stroker) != 0) throw Failure("cannot make the outline stroker");
            stroker_.reset(stroker);
            // The radius is in 1/64 pixel: an outline of 2 pixels is passed as 128. It is how far
            // the border moves outwards from the shape, not the full thickness of a pen stroke.
            FT_Stroker_Set(stroker, o.outline * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        }
    }

    void run() {
        std::vector<BakedGlyph> glyphs;
        for (char32_t code : charactersToBake()) {
            const FT_UInt index = FT_Get_Char_Index(face_.get(), code);
            // Index 0 is the face's missing-glyph box. Baking it would put the same box on the
            // page for each absent character, so the character is reported and skipped, and the
            // tool goes on.
            if (index == 0) {
                std::cerr << "fontbaker: " << options_.font << " has no glyph for U+" << std::hex
                          << static_cast<unsigned>(code) << std::dec << ", left out\n";
                continue;
            }
            glyphs.push_back(bake(code, index));
        }
        // The order matters: pack writes each glyph's place, which both writers read. If the XML
        // cannot be written, the PNG is already on disk.
        const auto [pageW, pageH] = pack(glyphs);
        writePng(glyphs, pageW, pageH);
        writeXml(glyphs, pageW, pageH);
    }

private:
    BakedGlyph bake(char32_t code, FT_UInt index) {
        // Light hinting keeps the face's shapes and spacing while snapping heights to pixels.
        if (FT_Load_Glyph(face_.get(), index, FT_LOAD_TARGET_LIGHT) != 0)
            throw Failure("cannot load the glyph of U+" + std::to_string(static_cast<unsigned>(code)));
        BakedGlyph baked;
        baked.code = code;
        // The advance comes in 1/64 pixel; adding 32 before the shift rounds to the nearest pixel.
        // 600 gives 632 >> 6 = 9, and 608 (9.5 pixels) gives 10.
        baked.advance = static_cast<int>((face_->glyph->advance.x + 32) >> 6) + options_.outline;
        // The face has a single glyph slot that the next FT_Load_Glyph overwrites, so the glyph is
        // copied out of it.
        FT_Glyph raw = nullptr;
        if (FT_Get_Glyph(face_->glyph, &raw) != 0) throw Failure("cannot copy a glyph");
        GlyphPtr fillGlyph(raw);
        GlyphPtr strokeGlyph;
        // The stroker works on an outline, so the copy must be made before rasterize turns the
        // fill into a bitmap.
        if (stroker_) {
            FT_Glyph copy = nullptr;
            if (FT_Glyph_Copy(fillGlyph.get(), &copy) != 0) throw Failure("cannot copy a glyph");
            // The 0 asks for the outer border and the 1 lets the call replace the copy. The result
            // is the whole grown shape, not a ring: it also lies under the fill, so no gap shows
            // between the two at antialiased edges.
            if (FT_Glyph_StrokeBorder(&copy, stroker_.get(), 0, 1) != 0) {
                FT_Done_Glyph(copy);
                throw Failure("cannot outline a glyph");
            }
            strokeGlyph.reset(copy);
        }
        const Coverage fill = rasterize(std::move(fillGlyph));
        Coverage stroke;
        if (strokeGlyph) stroke = rasterize(std::move(strokeGlyph));
        if (fill.width == 0 && stroke.width == 0) return baked;  // a space

        // The union of both boxes in glyph coordinates, y up. right and bottom are exclusive: a
        // fill with left 1 and width 8 has its last column at 8 and right = 9.
        int left = fill.left, top = fill.top, right = fill.left + fill.width, bottom = fill.top - fill.height;
        if (stroke.width > 0) {
            left = std::min(left, stroke.left);
            top = std::max(top, stroke.top);
            right = std::max(right, stroke.left + stroke.width);
            bottom = std::min(bottom, stroke.top - stroke.height);
        }
        // The outline reaches one stroke left of the glyph: shift the picture right by it (the
        // advance grew by as much above), so outlines keep the face's own spacing.
        baked.left = left - kMargin + options_.outline;
        // y grows upwards here, so the margin is added to the top while it is subtracted from the
        // left.
        baked.top = top + kMargin;
        baked.width = right - left + 2 * kMargin;
        baked.height = top - bottom + 2 * kMargin;
        // Starts fully transparent; the loop below skips pixels that neither shape covers, so the
        // margin keeps these zeros.
        baked.rgba.assign(static_cast<std::size_t>(baked.width) * baked.height * 4, 0);
        for (int py = 0; py < baked.height; ++py)
            for (int px = 0; px < baked.width; ++px) {
                // Turns a picture pixel into glyph coordinates. Row 0 maps to top + 1, just above
                // both shapes, which makes it the transparent margin; row 1 maps to top.
                const int gx = left - kMargin + px;
                const int gy = top + kMargin - py;
                const double f = fill.at(gx, gy) / 255.0;
                const double s = stroke.width > 0 ? stroke.at(gx, gy) / 255.0 * options_.outlineAlpha : 0.0;
                // White fill over the dark outline, kept as straight alpha.
                const double a = f + s * (1 - f);
                // Also keeps a out of the division below when it is 0.
                if (a <= 0) continue;
                // The outline is black, so the colour is only the fill's share of the total alpha.
                // With f = 0.5 and s = 0.6, a = 0.5 + 0.6 * 0.5 = 0.8, grey = 159 and the stored
                // alpha is 204. Without an outline a equals f and the grey is 255 throughout.
                const auto grey = static_cast<unsigned char>(std::lround(255.0 * f / a));
                unsigned char* p = &baked.rgba[(static_cast<std::size_t>(py) * baked.width + px) * 4];
                p[0] = p[1] = p[2] = grey;
                p[3] = static_cast<unsigned char>(std::lround(255.0 * a));
            }
        return baked;
    }

    // Tries page widths 64, 128 and so on up to 4096 and keeps the first whose packing is no
    // taller than it is wide. Only the width is a power of two; the height is what the shelves
    // need.
    std::pair<int, int> pack(std::vector<BakedGlyph>& glyphs) {
        std::vector<fontbaker::Size> sizes;
        for (const auto& g : glyphs) sizes.push_back({g.width, g.height});
        for (int width = 64; width <= 4096; width *= 2) {
            const auto result = fontbaker::packShelves(sizes, width, kSpacing);
            if (result.fits && result.height <= width) {
                // places follows the order of sizes, which follows glyphs, so the index links
                // them.
                for (std::size_t i = 0; i < glyphs.size(); ++i) glyphs[i].place = result.places[i];
                // With nothing but blank glyphs the height is 0; one row keeps the image from
                // being empty.
                return {width, std::max(1, result.height)};
            }
        }
        throw Failure("the glyphs of " + std::to_string(options_.size) + " pixels do not fit a 4096 page");
    }

    void writePng(const std::vector<BakedGlyph>& glyphs, int w, int h) const {
        // RGBA32 means the bytes lie in memory as R, G, B, A on any machine, the layout bake
        // writes, so rows can be copied without conversion.
        SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!page) throw Failure(std::string("cannot make the page: ") + SDL_GetError());
        std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> owned(page, &SDL_FreeSurface);
        SDL_FillRect(page, nullptr, 0);
        auto* pixels = static_cast<unsigned char*>(page->pixels);
        // Blank glyphs have height 0, so their empty rgba is never indexed. The target row uses
        // the surface's pitch, which may exceed w * 4.
        for (const auto& g : glyphs)
            for (int y = 0; y < g.height; ++y)
                std::copy_n(&g.rgba[static_cast<std::size_t>(y) * g.width * 4], g.width * 4,
                            pixels + static_cast<std::ptrdiff_t>(g.place.y + y) * page->pitch + g.place.x * 4);
        if (IMG_SavePNG(page, options_.png.c_str()) != 0)
            throw Failure("cannot write " + options_.png + ": " + IMG_GetError());
    }

    // Works character by character, so an ampersand it has just written is not escaped again. The
    // apostrophe can stay because writeXml puts its attributes in double quotes.
    static std::string xmlEscaped(const std::string& text) {
        std::string out;
        for (char c : text) {
            switch (c) {
                case '&': out += "&amp;"; break;
                case '<': out += "&lt;"; break;
                case '>': out += "&gt;"; break;
                case '"': out += "&quot;"; break;
                default: out += c;
            }
        }
        return out;
    }

    void writeXml(const std::vector<BakedGlyph>& glyphs, int w, int h) const {
        const FT_Size_Metrics& m = face_->size->metrics;
        // The distance from the top of a line to the baseline, rounded up so that the ascender is
        // not cut: 1300 (20.3 pixels) gives 1363 >> 6 = 21. The outline is added because it rises
        // above the glyphs by that much.
        const int base = static_cast<int>((m.ascender + 63) >> 6) + options_.outline;
        // Rounded to the nearest pixel, unlike base: 1540 gives 1572 >> 6 = 24.
        const int lineHeight = static_cast<int>((m.height + 32) >> 6) + options_.outline;
        std::string face = face_->family_name ? face_->family_name : "font";
        if (face_->style_name) face += std::string(" ") + face_->style_name;

        std::ofstream out(options_.xml, std::ios::binary);
        if (!out) throw Failure("cannot write " + options_.xml);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<font>\n";
        out << "  <info face=\"" << xmlEscaped(face) << "\" size=\"" << options_.size
            << "\" bold=\"0\" italic=\"0\" unicode=\"1\" padding=\"" << kMargin << ',' << kMargin << ',' << kMargin
            << ',' << kMargin << "\" spacing=\"" << kSpacing << ',' << kSpacing << "\" outline=\"" << options_.outline
            << "\"/>\n";
        out << "  <common lineHeight=\"" << lineHeight << "\" base=\"" << base << "\" scaleW=\"" << w << "\" scaleH=\""
            << h << "\" pages=\"1\" packed=\"0\"/>\n";
        out << "  <pages>\n    <page id=\"0\" file=\""
            << xmlEscaped(std::filesystem::path(options_.png).filename().string()) << "\"/>\n  </pages>\n";
        out << "  <chars count=\"" << glyphs.size() << "\">\n";
        for (const auto& g : glyphs) {
            // yoffset goes down from the top of the line to the picture: with base 23 and top 18
            // it is 5. It turns negative when a picture rises above base. Blank glyphs get 0, as
            // their top was never set.
            out << "    <char id=\"" << static_cast<unsigned>(g.code) << "\" x=\"" << g.place.x << "\" y=\""
                << g.place.y << "\" width=\"" << g.width << "\" height=\"" << g.height << "\" xoffset=\"" << g.left
                << "\" yoffset=\"" << (g.width > 0 ? base - g.top : 0) << "\" xadvance=\"" << g.advance
                << "\" page=\"0\" chnl=\"15\"/>\n";
        }
        out << "  </chars>\n";
        writeKernings(out, glyphs);
        out << "</font>\n";
        if (!out) throw Failure("cannot write " + options_.xml);
    }

    // Only the face's classic kerning table is read; faces that keep their kerning elsewhere
    // simply get none.
    void writeKernings(std::ofstream& out, const std::vector<BakedGlyph>& glyphs) const {
        // Collected before anything is written because the count attribute comes ahead of the
        // entries.
        std::vector<std::string> lines;
        if (FT_HAS_KERNING(face_.get())) {
            // Every ordered pair is asked for, a glyph with itself included, since the kerning of
            // "AV" and "VA" can differ. That is up to 202 * 202 = 40804 lookups.
            for (const auto& a : glyphs)
                for (const auto& b : glyphs) {
                    FT_Vector delta{0, 0};
                    const FT_UInt ia = FT_Get_Char_Index(face_.get(), a.code);
                    const FT_UInt ib = FT_Get_Char_Index(face_.get(), b.code);
                    if (FT_Get_Kerning(face_.get(), ia, ib, FT_KERNING_DEFAULT, &delta) != 0) continue;
                    // The kerning is in 1/64 pixel as well: -128 becomes -2. Pairs that round to 0
                    // are left out of the file.
                    const int amount = static_cast<int>(std::lround(delta.x / 64.0));
                    if (amount == 0) continue;
                    lines.push_back("    <kerning first=\"" + std::to_string(static_cast<unsigned>(a.code)) +
                                    "\" second=\"" + std::to_string(static_cast<unsigned>(b.code)) + "\" amount=\"" +
                                    std::to_string(amount) + "\"/>\n");
                }
        }
        out << "  <kernings count=\"" << lines.size() << "\">\n";
        for (const auto& l : lines) out << l;
        out << "  </kernings>\n";
    }

    struct LibraryDone {
        void operator()(FT_Library l) const { FT_Done_FreeType(l); }
    };
    struct FaceDone {
        void operator()(FT_Face f) const { FT_Done_Face(f); }
    };
    struct StrokerDone {
        void operator()(FT_Stroker s) const { FT_Stroker_Done(s); }
    };

    Options options_;
    // Declared in the order they are made, so they go in the reverse one.
    std::unique_ptr<std::remove_pointer_t<FT_Library>, LibraryDone> library_;
    // Must go before library_: FT_Done_FreeType also destroys the faces still open on the library,
    // and freeing one after that would be a second free.
    std::unique_ptr<std::remove_pointer_t<FT_Face>, FaceDone> face_;
    std::unique_ptr<std::remove_pointer_t<FT_Stroker>, StrokerDone> stroker_;
};

// Reads the arguments as pairs of flag and value; a repeated flag keeps its last value. The ranges
// are checked after the loop, because the outline's limit depends on the size and the flags may
// come in any order.
Options parse(int argc, char** argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        const std::string flag = argv[i];
        // Checked before the flag is recognised, so a last argument standing alone gets this
        // message whatever it is.
        if (i + 1 >= argc) throw Usage(flag + " needs a value");
        const std::string value = argv[++i];
        if (flag == "--font")
            o.font = value;
        else if (flag == "--xml")
            o.xml = value;
        else if (flag == "--png")
            o.png = value;
        else if (flag == "--size")
            o.size = parseInt(value, "--size");
        else if (flag == "--outline")
            o.outline = parseInt(value, "--outline");
        else if (flag == "--outline-alpha") {
            try {
                o.outlineAlpha = std::stod(value);
            } catch (const std::exception&) {
                throw Usage("--outline-alpha is not a number: \"" + value + "\"");
            }
        } else
            throw Usage("unknown option " + flag);
    }
    if (o.font.empty() || o.xml.empty() || o.png.empty()) throw Usage("--font, --xml and --png are required");
    // An omitted --size leaves 0 and is refused here, so the size is required too.
    if (o.size < 4 || o.size > 512) throw Usage("--size must lie between 4 and 512 pixels");
    // Integer division: a size of 10 allows an outline of 2 at most.
    if (o.outline < 0 || o.outline > o.size / 4) throw Usage("--outline must lie between 0 and a quarter of the size");
    // Written as a negated range so that NaN, which std::stod accepts, is refused: every
    // comparison with it is false.
    if (!(o.outlineAlpha >= 0 && o.outlineAlpha <= 1)) throw Usage("--outline-alpha must lie between 0 and 1");
    return o;
}

}  // namespace

// A Usage problem has its own handler ahead of the general one, which is what gives it exit code 2
// and the usage text.
int main(int argc, char** argv) {
    try {
        const Options options = parse(argc, argv);
        Baker(options).run();
        return 0;
    } catch (const Usage& u) {
        std::cerr << "fontbaker: " << u.what() << "\nusage: fontbaker --font <face> --size <pixels> --xml <out.xml>"
                  << " --png <out.png> [--outline <pixels>] [--outline-alpha <0..1>]\n";
        return 2;
    } catch (const std::exception& e) {
        std::cerr << "fontbaker: " << e.what() << '\n';
        return 1;
    }
}
