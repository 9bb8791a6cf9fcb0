/*
 * Owns one SDL surface together with its size, drawn scale, source file and any damage note.
 * Loading reads the bytes, checks them, decodes them by their content and, in loadForDrawing,
 * converts and resamples the result. Failures come back as null, false or an empty optional, with
 * the reason in the error string when the caller passed one. The surface is freed here unless
 * takeSurface() has handed it over.
 */
#include "engine/Bitmap.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

#include "SurfacePreparation.hpp"
#include "engine/FileSystem.hpp"
#include "engine/ImageCheck.hpp"

namespace engine {

Bitmap::Bitmap(SDL_Surface* surface, std::filesystem::path sourceFile)
    : surface_(surface), sourceFile_(std::move(sourceFile)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

// Holds no surface, so prepareForDrawing() refuses it; only the file and scale are recorded.
Bitmap Bitmap::notYetDecoded(std::filesystem::path file, double drawnScale) {
    Bitmap bitmap(nullptr, std::move(file));
    bitmap.drawnScale_ = drawnScale;
    return bitmap;
}

Bitmap::~Bitmap() { release(); }

// The source keeps its size but loses its surface, so only one of the two frees it.
Bitmap::Bitmap(Bitmap&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      drawnScale_(other.drawnScale_),
      sourceFile_(std::move(other.sourceFile_)),
      damage_(std::move(other.damage_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    // Without this test a self-move would free the surface it is about to keep.
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        drawnScale_ = other.drawnScale_;
        sourceFile_ = std::move(other.sourceFile_);
        damage_ = std::move(other.damage_);
    }
    return *this;
}

SDL_Surface* Bitmap::decodeFile(const std::filesystem::path& file, std::string* error, std::string* damage) {
    // Read through FileSystem so that only a regular file is opened: SDL_image would wait on a
    // FIFO for ever.
    const auto bytes = FileSystem::readText(file, error);
    if (!bytes) return nullptr;
    // A problem stops the load, while damage below is only noted and decoding goes on.
    if (const auto problem = ImageCheck::problem(*bytes)) {
        if (error) *error = "\"" + file.string() + "\" " + *problem;
        return nullptr;
    }
    if (damage)
        if (const auto made = ImageCheck::damage(*bytes)) *damage = "\"" + file.string() + "\" " + *made;
    // The stream reads the bytes in place without copying, so they must outlive the decoding.
    SDL_RWops* stream = SDL_RWFromConstMem(bytes->data(), static_cast<int>(bytes->size()));
    // The decoder of the format the bytes say, whatever the file's name.
    const bool jpeg = ImageCheck::formatOf(*bytes) == ImageCheck::Format::jpeg;
    SDL_Surface* surface = stream ? (jpeg ? IMG_LoadJPG_RW(stream) : IMG_LoadPNG_RW(stream)) : nullptr;
    if (stream) SDL_RWclose(stream);
    if (!surface && error) *error = "cannot decode \"" + file.string() + "\": " + IMG_GetError();
    return surface;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, std::string* error) {
    std::string damage;
    SDL_Surface* surface = decodeFile(file, error, &damage);
    if (!surface) return std::nullopt;
    Bitmap bitmap(surface, file);
    bitmap.damage_ = std::move(damage);
    return bitmap;
}

std::optional<Bitmap> Bitmap::loadForDrawing(const std::filesystem::path& file, double drawnScale, std::string* error) {
    auto bitmap = load(file, error);
    if (bitmap && !bitmap->prepareForDrawing(drawnScale)) {
        if (error) *error = "cannot prepare \"" + file.string() + "\" for drawing: " + SDL_GetError();
        return std::nullopt;
    }
    return bitmap;
}

bool Bitmap::prepareForDrawing(double drawnScale) {
    // Written as a negation so that NaN is refused along with zero and negative scales.
    if (!surface_ || !(drawnScale > 0)) return false;
    // Relative to what it holds now: a bitmap prepared twice is not stretched twice.
    const double factor = drawnScale / drawnScale_;
    // Held at scale 2 and asked for 3, the surface is resampled by 1.5; asked for 3 again, by 1.
    surface_ = resampled(inFastFormat(surface_), factor);
    drawnScale_ = drawnScale;
    if (!surface_) return false;
    width_ = surface_->w;
    height_ = surface_->h;
    return true;
}

void Bitmap::release() {
    if (surface_) SDL_FreeSurface(surface_);
    // Cleared so that a second release() does nothing.
    surface_ = nullptr;
}

// The caller must free the surface; the size stays readable here.
SDL_Surface* Bitmap::takeSurface() { return std::exchange(surface_, nullptr); }

}  // namespace engine
