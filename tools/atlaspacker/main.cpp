// Build-time tool of the picture pipeline.
//
//   atlaspacker atlas [--padding N] [--max-side N] [--max-pages N] <out.xml> <out.png> <sprite.png>...
//       trims and packs the sprites into an atlas bitmap and writes its description; each sprite
//       is named after its file name without the extension. A page stays within max-side (2048 by
//       default, a size every device takes); what does not fit goes on the pages <name>2, then
//       <name>3 (max-pages, 3 by default, is as many as the game loads), next to the first.
//   atlaspacker jpg [--size WxH] [--quality Q] [--overlay <png> <x|centre> <y>]... <in.png> <out.jpg>
//       flattens a rendered picture (and the overlays drawn over it, in order) into a JPG.
//
// Any failure prints one line on stderr and exits with 1; bad usage exits with 2.

#define SDL_MAIN_HANDLED  // a plain command-line tool: SDL does not take over main
#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <pugixml.hpp>
#include <stdexcept>
#include <string>
#include <vector>

#include "Packer.hpp"
#include "common/CommandLine.hpp"

namespace {

namespace fs = std::filesystem;

struct Failure : std::runtime_error {
    using std::runtime_error::runtime_error;
};
struct SurfaceDeleter {
    void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Every picture is worked on as 8-bit RGBA, bytes in that order.
Surface loadRgba(const std::string& path) {
    Surface loaded(IMG_Load(path.c_str()));
    if (!loaded) throw Failure("cannot read " + path + ": " + IMG_GetError());
    Surface rgba(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!rgba) throw Failure("cannot convert " + path + ": " + SDL_GetError());
    return rgba;
}

Surface newRgba(int width, int height) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32));
    if (!s) throw Failure(std::string("cannot make a picture: ") + SDL_GetError());
    SDL_FillRect(s.get(), nullptr, 0);  // fully transparent
    return s;
}

Uint8 alphaAt(const SDL_Surface& s, int x, int y) {
    const auto* row = static_cast<const Uint8*>(s.pixels) + static_cast<std::ptrdiff_t>(y) * s.pitch;
    return row[x * 4 + 3];
}

struct Sprite {
    std::string name;
    Surface pixels;
    atlaspacker::Box trim;
};

void writePage(const atlaspacker::Page& page, const std::vector<Sprite>& sprites, const fs::path& xmlPath,
               const fs::path& pngPath) {
    Surface atlas = newRgba(page.width, page.height);
    pugi::xml_document doc;
    pugi::xml_node root = doc.append_child("TextureAtlas");
    root.append_attribute("imagePath") = pngPath.filename().string().c_str();
    for (const atlaspacker::Placement& p : page.placements) {
        const auto sprite =
            std::find_if(sprites.begin(), sprites.end(), [&](const Sprite& s) { return s.name == p.name; });
        const atlaspacker::Box& t = sprite->trim;
        SDL_Rect from{t.x, t.y, t.width, t.height};
        SDL_Rect to{p.x, p.y, p.width, p.height};
        // Copies the pixels as they are, alpha included.
        SDL_SetSurfaceBlendMode(sprite->pixels.get(), SDL_BLENDMODE_NONE);
        if (SDL_BlitSurface(sprite->pixels.get(), &from, atlas.get(), &to) != 0)
            throw Failure("cannot place " + p.name + ": " + SDL_GetError());

        pugi::xml_node sub = root.append_child("SubTexture");
        sub.append_attribute("name") = p.name.c_str();
        sub.append_attribute("x") = p.x;
        sub.append_attribute("y") = p.y;
        sub.append_attribute("width") = p.width;
        sub.append_attribute("height") = p.height;
        const bool trimmed = t.width != sprite->pixels->w || t.height != sprite->pixels->h;
        if (trimmed) {
            sub.append_attribute("frameX") = -t.x;
            sub.append_attribute("frameY") = -t.y;
            sub.append_attribute("frameWidth") = sprite->pixels->w;
            sub.append_attribute("frameHeight") = sprite->pixels->h;
        }
    }

    fs::create_directories(fs::absolute(pngPath).parent_path());
    fs::create_directories(fs::absolute(xmlPath).parent_path());
    if (IMG_SavePNG(atlas.get(), pngPath.string().c_str()) != 0)
        throw Failure("cannot write " + pngPath.string() + ": " + IMG_GetError());
    if (!doc.save_file(xmlPath.string().c_str(), "  ", pugi::format_default, pugi::encoding_utf8))
        throw Failure("cannot write " + xmlPath.string());
}

int runAtlas(std::vector<std::string> args) {
    int padding = 2;
    int maxSide = 2048;
    int maxPages = 3;
    while (args.size() >= 2 && (args[0] == "--padding" || args[0] == "--max-side" || args[0] == "--max-pages")) {
        const int value = parseInt(args[1], args[0]);
        if (args[0] == "--padding") {
            if (value < 0) throw Usage("--padding must not be negative");
            padding = value;
        } else if (args[0] == "--max-side") {
            if (value < 1) throw Usage("--max-side must be positive");
            maxSide = value;
        } else {
            if (value < 1) throw Usage("--max-pages must be positive");
            maxPages = value;
        }
        args.erase(args.begin(), args.begin() + 2);
    }
    if (args.size() < 3) throw Usage("atlas needs <out.xml> <out.png> and at least one sprite");
    const fs::path xmlPath = args[0];
    const fs::path pngPath = args[1];

    std::vector<Sprite> sprites;
    std::vector<atlaspacker::Item> items;
    for (std::size_t i = 2; i < args.size(); ++i) {
        Sprite sprite;
        sprite.name = fs::path(args[i]).stem().string();
        sprite.pixels = loadRgba(args[i]);
        const SDL_Surface& s = *sprite.pixels;
        sprite.trim = atlaspacker::opaqueBounds(s.w, s.h, [&](int x, int y) { return alphaAt(s, x, y); });
        items.push_back({sprite.name, sprite.trim.width, sprite.trim.height});
        sprites.push_back(std::move(sprite));
    }

    std::vector<atlaspacker::Page> pages;
    try {
        pages = atlaspacker::packOnPages(items, padding, maxSide, maxPages);
    } catch (const std::invalid_argument& e) {
        throw Failure(xmlPath.stem().string() + ": " + e.what());
    }

    // Pages after the first are the atlas's name followed by 2, then 3: the names the game loads.
    const auto pagePath = [](const fs::path& first, std::size_t index) {
        if (index == 0) return first;
        fs::path p = first;
        p.replace_filename(first.stem().string() + std::to_string(index + 1) + first.extension().string());
        return p;
    };
    for (std::size_t i = 0; i < pages.size(); ++i)
        writePage(pages[i], sprites, pagePath(xmlPath, i), pagePath(pngPath, i));
    // A page left from an earlier, bigger build would be loaded with the new ones.
    for (std::size_t i = pages.size(); i < static_cast<std::size_t>(std::max(maxPages, 3)); ++i) {
        std::error_code ignored;
        fs::remove(pagePath(xmlPath, i), ignored);
        fs::remove(pagePath(pngPath, i), ignored);
    }
    return 0;
}

struct Overlay {
    std::string path;
    std::optional<int> x;  // none: centred across
    int y = 0;
};

int runJpg(std::vector<std::string> args) {
    std::optional<std::pair<int, int>> size;
    int quality = 90;
    std::vector<Overlay> overlays;
    std::vector<std::string> positional;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        const auto need = [&](std::size_t n) {
            if (i + n >= args.size()) throw Usage(a + " needs " + std::to_string(n) + " value(s)");
        };
        if (a == "--size") {
            need(1);
            const std::string v = args[++i];
            const auto cross = v.find('x');
            if (cross == std::string::npos) throw Usage("--size takes WxH, not \"" + v + "\"");
            size = {parseInt(v.substr(0, cross), "--size width"), parseInt(v.substr(cross + 1), "--size height")};
        } else if (a == "--quality") {
            need(1);
            quality = parseInt(args[++i], "--quality");
            if (quality < 1 || quality > 100) throw Usage("--quality goes from 1 to 100");
        } else if (a == "--overlay") {
            need(3);
            Overlay o;
            o.path = args[i + 1];
            if (args[i + 2] != "centre") o.x = parseInt(args[i + 2], "--overlay x");
            o.y = parseInt(args[i + 3], "--overlay y");
            overlays.push_back(o);
            i += 3;
        } else {
            positional.push_back(a);
        }
    }
    if (positional.size() != 2) throw Usage("jpg needs <in.png> <out.jpg>");
    const std::string& in = positional[0];
    const fs::path out = positional[1];

    Surface picture = loadRgba(in);
    if (size && (picture->w != size->first || picture->h != size->second))
        throw Failure(in + " is " + std::to_string(picture->w) + "x" + std::to_string(picture->h) + ", expected " +
                      std::to_string(size->first) + "x" + std::to_string(size->second));
    for (const Overlay& o : overlays) {
        Surface layer = loadRgba(o.path);
        SDL_SetSurfaceBlendMode(layer.get(), SDL_BLENDMODE_BLEND);
        SDL_Rect to{o.x.value_or((picture->w - layer->w) / 2), o.y, layer->w, layer->h};
        if (SDL_BlitSurface(layer.get(), nullptr, picture.get(), &to) != 0)
            throw Failure("cannot draw " + o.path + ": " + SDL_GetError());
    }
    // A JPG has no alpha: what is transparent comes out black, as the screen behind it would be.
    Surface flat = newRgba(picture->w, picture->h);
    SDL_FillRect(flat.get(), nullptr, SDL_MapRGBA(flat->format, 0, 0, 0, 255));
    SDL_SetSurfaceBlendMode(picture.get(), SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(picture.get(), nullptr, flat.get(), nullptr);

    fs::create_directories(fs::absolute(out).parent_path());
    if (IMG_SaveJPG(flat.get(), out.string().c_str(), quality) != 0)
        throw Failure("cannot write " + out.string() + ": " + IMG_GetError());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    const char* usage =
        "usage: atlaspacker atlas [--padding N] [--max-side N] [--max-pages N] <out.xml> <out.png> "
        "<sprite.png>...\n"
        "       atlaspacker jpg [--size WxH] [--quality Q] [--overlay <png> <x|centre> <y>]... "
        "<in.png> <out.jpg>\n";
    if (args.empty()) {
        std::fputs(usage, stderr);
        return 2;
    }
    const std::string command = args.front();
    args.erase(args.begin());
    try {
        if (command == "atlas") return runAtlas(args);
        if (command == "jpg") return runJpg(args);
        throw Usage("unknown command \"" + command + "\"");
    } catch (const Usage& e) {
        std::fprintf(stderr, "atlaspacker: %s\n%s", e.what(), usage);
        return 2;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "atlaspacker: %s\n", e.what());
        return 1;
    }
}
