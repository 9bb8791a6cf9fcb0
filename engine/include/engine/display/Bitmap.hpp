#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// Decoded pixels of an image file in main memory, before they go to the GPU. Its size stays
// known after its pixels are released. While they wait for their upload they may be kept packed
// (pack): the same pixels in fewer bytes, uploaded without being unpacked whole.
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
    bool hasPixels() const { return surface_ != nullptr || isPacked(); }
    // Null once the pixels are released, and while they are packed.
    SDL_Surface* surface() const { return surface_; }

    // Keeps the pixels as runs of equal pixels and the rest as they are, and frees the surface,
    // when that takes at most three quarters of its bytes: flat pictures (atlas pages, with their
    // empty space) shrink to a third. False, the surface kept, for a picture it would not make
    // much smaller or one that is not four bytes a pixel without a colour key.
    bool pack();
    bool isPacked() const { return packedWords_ > 0; }
    // Bytes the pixels take now, packed or not; 0 without pixels.
    std::size_t pixelBytes() const;
    // The SDL pixel format and blend mode of the packed pixels, as the surface had them.
    std::uint32_t packedFormat() const { return packedFormat_; }
    int packedBlendMode() const { return packedBlendMode_; }
    // Unpacks the packed pixels band by band, top to bottom, into a buffer of its own of at most
    // `rows` rows, four bytes a pixel and width * 4 bytes a row: each band is handed to `band`
    // with its first row and its row count. The bitmap keeps its packed pixels.
    void unpackInBands(int rows, const std::function<void(int firstRow, int rowCount, const void* pixels)>& band) const;
    const std::filesystem::path& sourceFile() const { return sourceFile_; }
    // What the decoder made up for in silence, naming the file (a JPEG cut short comes out grey
    // below the cut); empty for a whole picture.
    const std::string& damage() const { return damage_; }

    // Frees the pixels; the size is kept.
    void release();
    // Hands the pixels over to the caller, who frees them, unpacked if they were packed (null when
    // SDL cannot make the surface); the bitmap is left without pixels.
    SDL_Surface* takeSurface();

private:
    SDL_Surface* surface_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double drawnScale_ = 1;
    // Held by malloc: made at its largest size and cut to what it took without a copy.
    struct FreeWords {
        void operator()(std::uint32_t* words) const;
    };
    std::unique_ptr<std::uint32_t[], FreeWords> packed_;
    std::size_t packedWords_ = 0;
    std::uint32_t packedFormat_ = 0;
    int packedBlendMode_ = 0;
    std::filesystem::path sourceFile_;
    std::string damage_;
};

}  // namespace engine
