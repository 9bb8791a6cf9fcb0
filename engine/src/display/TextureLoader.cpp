/*
 * Turns bitmaps and image files into texture sources. Packed pixels go straight to
 * TextureSource::fromPacked(); when that gives nothing, an SDL surface goes to fromSurface().
 * Where the bitmap knows its file, the source also gets a function that reads it again, for a
 * later rebuild. fromBitmap() uses up the bitmap's pixels, while copyOf() leaves them in place.
 */
#include "engine/display/TextureLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/Log.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

// The returned function holds its own copy of the path and scale, so it outlives the bitmap it was
// made for. Each call reads the file anew and gives the caller a surface to own, or null after
// logging the error.
TextureSource::SurfaceMaker TextureLoader::fileMaker(std::filesystem::path file, double drawnScale) {
    return [file = std::move(file), drawnScale]() -> SDL_Surface* {
        std::string error;
        auto bitmap = Bitmap::loadForDrawing(file, drawnScale, &error);
        if (!bitmap) log::errorLine("TextureLoader") << error << " (again)";
        return bitmap ? bitmap->takeSurface() : nullptr;
    };
}

std::shared_ptr<TextureSource> TextureLoader::fromFile(Renderer& renderer, const std::filesystem::path& file) {
    std::string error;
    auto bitmap = Bitmap::load(file, &error);
    if (!bitmap) {
        engine::log::warningLine("TextureLoader") << error;
        return nullptr;
    }
    return fromBitmap(renderer, *bitmap);
}

std::shared_ptr<TextureSource> TextureLoader::fromBitmap(Renderer& renderer, Bitmap& bitmap,
                                                         TextureSource::SurfaceMaker remake) {
    // A remake given by the caller wins over the file. With neither, the source has no way to
    // rebuild its pixels.
    if (!remake && !bitmap.sourceFile().empty()) remake = fileMaker(bitmap.sourceFile(), bitmap.drawnScale());
    if (bitmap.isPacked())
        if (auto source = TextureSource::fromPacked(renderer, bitmap, remake, bitmap.drawnScale())) {
            bitmap.release();
            return source;
        }
    // Unpacked here when the renderer takes the packed pixels' format only through a conversion.
    SDL_Surface* surface = bitmap.takeSurface();
    // A bitmap whose pixels are already gone can still become a texture through its remake
    // function.
    if (!surface && remake) surface = remake();
    if (!surface) {
        engine::log::warningLine("TextureLoader")
            << "the bitmap"
            << (bitmap.sourceFile().empty() ? std::string() : " of \"" + bitmap.sourceFile().string() + "\"")
            << " has no pixels left to upload";
        return nullptr;
    }
    return TextureSource::fromSurface(renderer, surface, std::move(remake), bitmap.drawnScale());
}

// The bitmap is const and stays usable. Three ways are tried in turn: the packed pixels, the file
// when there is no surface, and a duplicate of the surface.
std::shared_ptr<TextureSource> TextureLoader::copyOf(Renderer& renderer, const Bitmap& bitmap) {
    if (bitmap.isPacked()) {
        TextureSource::SurfaceMaker remake;
        if (!bitmap.sourceFile().empty()) remake = fileMaker(bitmap.sourceFile(), bitmap.drawnScale());
        if (auto source = TextureSource::fromPacked(renderer, bitmap, std::move(remake), bitmap.drawnScale()))
            return source;
    }
    if (!bitmap.surface()) {
        // Its pixels were released, or are packed in a format the renderer takes only through a
        // conversion: the file is the only other copy.
        Bitmap again;
        // Read at the same drawn scale, so the copy has the size the bitmap was prepared at.
        if (!bitmap.sourceFile().empty()) {
            std::string error;
            if (auto loaded = Bitmap::loadForDrawing(bitmap.sourceFile(), bitmap.drawnScale(), &error))
                again = std::move(*loaded);
            else
                engine::log::warningLine("TextureLoader") << error;
        }
        if (!again.hasPixels()) {
            engine::log::warning("TextureLoader", "the bitmap has no pixels to copy");
            return nullptr;
        }
        // This freshly loaded bitmap is local, so fromBitmap() may use up its pixels instead of
        // duplicating them.
        return fromBitmap(renderer, again);
    }
    // fromSurface() frees what it is given, so it must get a duplicate and not the bitmap's own
    // surface.
    SDL_Surface* copy = SDL_DuplicateSurface(bitmap.surface());
    if (!copy) {
        engine::log::warningLine("TextureLoader")
            << "cannot copy a " << bitmap.width() << "x" << bitmap.height() << " bitmap: " << SDL_GetError();
        return nullptr;
    }
    TextureSource::SurfaceMaker remake;
    if (!bitmap.sourceFile().empty()) remake = fileMaker(bitmap.sourceFile(), bitmap.drawnScale());
    return TextureSource::fromSurface(renderer, copy, std::move(remake), bitmap.drawnScale());
}

}  // namespace engine
