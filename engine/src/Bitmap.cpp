#include "engine/Bitmap.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <utility>

namespace engine {

Bitmap::Bitmap(SDL_Surface* surface, std::filesystem::path sourceFile)
    : surface_(surface), sourceFile_(std::move(sourceFile)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

Bitmap::~Bitmap() { release(); }

Bitmap::Bitmap(Bitmap&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      sourceFile_(std::move(other.sourceFile_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        sourceFile_ = std::move(other.sourceFile_);
    }
    return *this;
}

std::optional<Bitmap> Bitmap::load(const std::filesystem::path& file, std::string* error) {
    SDL_Surface* surface = IMG_Load(file.string().c_str());
    if (!surface) {
        if (error) *error = "cannot decode \"" + file.string() + "\": " + IMG_GetError();
        return std::nullopt;
    }
    return Bitmap(surface, file);
}

void Bitmap::release() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
}

SDL_Surface* Bitmap::takeSurface() { return std::exchange(surface_, nullptr); }

}  // namespace engine
