#pragma once

#include <filesystem>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// Decoded pixels of an image file in main memory, before they go to the GPU. Its size stays
// known after its pixels are released.
class Bitmap {
public:
    Bitmap() = default;
    // Takes the surface; sourceFile is the file it was decoded from (empty when made in memory).
    explicit Bitmap(SDL_Surface* surface, std::filesystem::path sourceFile = {});
    // A picture of the file not decoded yet, to be drawn at drawnScale (see prepareForDrawing):
    // no pixels and no size until a texture is made from it, which decodes the file.
    static Bitmap notYetDecoded(std::filesystem::path file, double drawnScale = 1);
    ~Bitmap();
    Bitmap(Bitmap&& other) noexcept;
    Bitmap& operator=(Bitmap&& other) noexcept;
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    // Decodes a PNG or JPG file. Nothing when it cannot be read or decoded, is of another format
    // or too large for a texture (ImageCheck), with the reason, naming the file, in *error when
    // given. A JPEG cut short is decoded as far as it goes, and damage() says so.
    static std::optional<Bitmap> load(const std::filesystem::path& file, std::string* error = nullptr);
    // The same as a bare surface owned by the caller; only a regular file is opened. Every picture
    // file of the game is decoded here. What the decoder made up for goes to *damage when given
    // (nothing is logged: decoding may run on any thread).
    static SDL_Surface* decodeFile(const std::filesystem::path& file, std::string* error = nullptr,
                                   std::string* damage = nullptr);
    // Decodes the file and prepares its pixels for drawing at that scale (prepareForDrawing).
    // Safe on any thread.
    static std::optional<Bitmap> loadForDrawing(const std::filesystem::path& file, double drawnScale,
                                                std::string* error = nullptr);

    // Puts the pixels in the format the software renderer copies fastest and, for a scale other
    // than 1, resamples them smoothly to that many times their size: the size they are drawn at
    // on the screen in use, so that a frame copies them without stretching. False when there are
    // no pixels, or when SDL cannot make the new ones (the pixels are then gone).
    bool prepareForDrawing(double drawnScale);
    // How many of its pixels stand for one pixel of its picture: 1 unless it was resampled.
    double drawnScale() const { return drawnScale_; }
    int width() const { return width_; }
    int height() const { return height_; }
    bool hasPixels() const { return surface_ != nullptr; }
    // Null once the pixels are released.
    SDL_Surface* surface() const { return surface_; }
    const std::filesystem::path& sourceFile() const { return sourceFile_; }
    // What the decoder made up for in silence, naming the file (a JPEG cut short comes out grey
    // below the cut); empty for a whole picture.
    const std::string& damage() const { return damage_; }

    // Frees the pixels; the size is kept.
    void release();
    // Hands the pixels over to the caller, who frees them; the bitmap is left without pixels.
    SDL_Surface* takeSurface();

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double drawnScale_ = 1;
    std::filesystem::path sourceFile_;
    std::string damage_;
};

}  // namespace engine
