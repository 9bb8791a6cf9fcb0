/*
 * Turns image files and bitmaps into texture sources, together with a function that can make the
 * surface again from the file. Loading a file and uploading a bitmap both end in fromBitmap, which
 * takes the pixels out of the bitmap it is given; copyOf leaves its bitmap as it was. A failure is
 * logged and gives a null pointer.
 */
#include "engine/TextureLoader.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <string>

#include "engine/Bitmap.hpp"
#include "engine/Log.hpp"
#include "engine/Renderer.hpp"

namespace engine {

// The path and scale are captured by value, so the function can outlive the bitmap they came from.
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
    // A maker passed by the caller wins; otherwise one is built when the bitmap knows its file.
    // Without either, an empty bitmap cannot be uploaded.
    if (!remake && !bitmap.sourceFile().empty()) remake = fileMaker(bitmap.sourceFile(), bitmap.drawnScale());
    // From here the bitmap holds no pixels, but its size, scale and path stay readable for the
    // lines below.
    SDL_Surface* surface = bitmap.takeSurface();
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

std::shared_ptr<TextureSource> TextureLoader::copyOf(Renderer& renderer, const Bitmap& bitmap) {
    if (!bitmap.surface()) {
        Bitmap again;  // its pixels were released: the file is the only copy left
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
        // The reloaded bitmap is a temporary, so fromBitmap may empty it, and it builds the maker
        // from the same path.
        return fromBitmap(renderer, again);
    }
    // Duplicated because fromSurface gets a surface of its own, while the caller's bitmap keeps
    // its pixels.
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
