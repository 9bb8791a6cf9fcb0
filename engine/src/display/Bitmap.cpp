/*
 * Holds decoded pixels in one of two forms: an SDL surface, or rows packed by run length to save
 * memory. Files are read and checked before decoding, and can be converted and scaled for drawing.
 * Taking the surface or releasing it leaves a bitmap without pixels that still knows its size,
 * scale and file, so that it can be loaded again.
 */
#include "engine/display/Bitmap.hpp"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <utility>
#include <vector>

#include "display/SurfacePreparation.hpp"
#include "engine/display/ImageCheck.hpp"
#include "engine/storage/FileSystem.hpp"

namespace engine {

namespace {

// A packed row is a series of pieces, each a word of its own and its pixels: a run (the top bit
// set) gives its length and one pixel; anything else gives its count and as many pixels.
constexpr std::uint32_t kRun = 0x80000000u;
// Two equal pixels take as many words in a run as among the others.
constexpr int kShortestRun = 3;

// Returns the start of the next row. Packed rows differ in length and have no index, so they must
// be unpacked in order from the top.
const std::uint32_t* unpackRow(const std::uint32_t* in, std::uint32_t* out, int width) {
    for (int x = 0; x < width;) {
        const std::uint32_t head = *in++;
        const int count = static_cast<int>(head & ~kRun);
        if (head & kRun) {
            std::fill_n(out + x, count, *in++);
        } else {
            std::memcpy(out + x, in, static_cast<std::size_t>(count) * sizeof *in);
            in += count;
        }
        x += count;
    }
    return in;
}

// The end of the run of pixels equal to row[x].
int runEnd(const std::uint32_t* row, int x, int width) {
    const std::uint32_t v = row[x];
    int end = x + 1;
    while (end < width && row[end] == v) ++end;
    return end;
}

// Appends the row's pieces at out[size]; false once they would pass the limit.
bool packRow(const std::uint32_t* row, int width, std::uint32_t* out, std::size_t& size, std::size_t limit) {
    // The row A A A A B C becomes a run of 4 with A, then a count of 2 with B and C: five words
    // for six pixels.
    int x = 0;
    int end = width > 0 ? runEnd(row, 0, width) : 0;
    while (x < width) {
        if (end - x >= kShortestRun) {
            if (size + 2 > limit) return false;
            out[size++] = kRun | static_cast<std::uint32_t>(end - x);
            out[size++] = row[x];
            x = end;
            if (x < width) end = runEnd(row, x, width);
            continue;
        }
        // Short runs join the pixels as they are, up to the next long one (whose end is then known).
        const int first = x;
        x = end;
        while (x < width && (end = runEnd(row, x, width)) - x < kShortestRun) x = end;
        const auto count = static_cast<std::size_t>(x - first);
        if (size + 1 + count > limit) return false;
        out[size++] = static_cast<std::uint32_t>(count);
        std::memcpy(out + size, row + first, count * sizeof *out);
        size += count;
    }
    return true;
}

}  // namespace

Bitmap::Bitmap(SDL_Surface* surface, std::filesystem::path sourceFile)
    : surface_(surface), sourceFile_(std::move(sourceFile)) {
    if (surface_) {
        width_ = surface_->w;
        height_ = surface_->h;
    }
}

// Carries just the path and scale; the size stays unset and no file is opened.
Bitmap Bitmap::notYetDecoded(std::filesystem::path file, double drawnScale) {
    Bitmap bitmap(nullptr, std::move(file));
    bitmap.drawnScale_ = drawnScale;
    return bitmap;
}

Bitmap::~Bitmap() { release(); }

Bitmap::Bitmap(Bitmap&& other) noexcept
    : surface_(std::exchange(other.surface_, nullptr)),
      width_(other.width_),
      height_(other.height_),
      drawnScale_(other.drawnScale_),
      packed_(std::move(other.packed_)),
      packedWords_(std::exchange(other.packedWords_, 0)),
      packedFormat_(other.packedFormat_),
      packedBlendMode_(other.packedBlendMode_),
      sourceFile_(std::move(other.sourceFile_)),
      damage_(std::move(other.damage_)) {}

Bitmap& Bitmap::operator=(Bitmap&& other) noexcept {
    if (this != &other) {
        release();
        surface_ = std::exchange(other.surface_, nullptr);
        width_ = other.width_;
        height_ = other.height_;
        drawnScale_ = other.drawnScale_;
        packed_ = std::move(other.packed_);
        packedWords_ = std::exchange(other.packedWords_, 0);
        packedFormat_ = other.packedFormat_;
        packedBlendMode_ = other.packedBlendMode_;
        sourceFile_ = std::move(other.sourceFile_);
        damage_ = std::move(other.damage_);
    }
    return *this;
}

// The caller owns the surface. Null means failure, with the reason in error; damage is filled for
// a file that can still be decoded but has a defect.
SDL_Surface* Bitmap::decodeFile(const std::filesystem::path& file, std::string* error, std::string* damage) {
    // Read through FileSystem so that only a regular file is opened: SDL_image would wait on a
    // FIFO for ever.
    const auto bytes = FileSystem::readText(file, error);
    if (!bytes) return nullptr;
    if (const auto problem = ImageCheck::problem(*bytes)) {
        if (error) *error = "\"" + file.string() + "\" " + *problem;
        return nullptr;
    }
    if (damage)
        if (const auto made = ImageCheck::damage(*bytes)) *damage = "\"" + file.string() + "\" " + *made;
    // The stream reads from bytes without copying, so bytes has to live until the stream is
    // closed.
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

// Replaces the surface with a converted and scaled one and takes over its size. Packed or released
// bitmaps are refused, as there is no surface to work on.
bool Bitmap::prepareForDrawing(double drawnScale) {
    if (!surface_ || !(drawnScale > 0)) return false;
    // Relative to what it holds now: a bitmap prepared twice is not stretched twice.
    const double factor = drawnScale / drawnScale_;
    surface_ = resampled(inFastFormat(surface_), factor);
    drawnScale_ = drawnScale;
    if (!surface_) return false;
    width_ = surface_->w;
    height_ = surface_->h;
    return true;
}

// Swaps the surface for packed rows, or returns false and leaves the surface as it is. Pixels must
// be whole words readable without a lock, and a colour key rules packing out because only the
// format and blend mode are kept beside the words.
bool Bitmap::pack() {
    if (isPacked()) return true;
    SDL_Surface* surface = surface_;
    if (!surface || surface->w <= 0 || surface->h <= 0 || surface->format->BytesPerPixel != 4 ||
        SDL_HasColorKey(surface) || SDL_MUSTLOCK(surface))
        return false;
    // Packing has to save about a quarter to be worth it: 1000 pixels may take 750 words at most,
    // otherwise packRow gives up.
    const std::size_t limit = static_cast<std::size_t>(surface->w) * static_cast<std::size_t>(surface->h) / 4 * 3;
    // Only the words written take memory: the rest of the block is never touched.
    std::unique_ptr<std::uint32_t[], FreeWords> packed(static_cast<std::uint32_t*>(std::malloc(limit * 4)));
    if (!packed) return false;
    std::size_t size = 0;
    for (int y = 0; y < surface->h; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        if (!packRow(row, surface->w, packed.get(), size, limit)) return false;
    }
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetSurfaceBlendMode(surface, &mode);
    packedFormat_ = surface->format->format;
    packedBlendMode_ = static_cast<int>(mode);
    // The format and blend mode were read above because this frees the surface. It also clears the
    // packed members, so they are set after it.
    release();
    // Cut in place to what it took.
    if (auto* cut = static_cast<std::uint32_t*>(std::realloc(packed.get(), size * 4))) {
        // realloc has already freed or reused the old block, so the pointer is let go without
        // freeing. Had realloc failed, the old block would still be valid and be kept.
        static_cast<void>(packed.release());
        packed.reset(cut);
    }
    packed_ = std::move(packed);
    packedWords_ = size;
    return true;
}

// Counts row padding for a surface, the words in use for packed pixels, and 0 once the pixels are
// gone.
std::size_t Bitmap::pixelBytes() const {
    if (surface_) return static_cast<std::size_t>(surface_->pitch) * static_cast<std::size_t>(surface_->h);
    return packedWords_ * sizeof(std::uint32_t);
}

// Lets a caller upload a packed bitmap without holding it whole: a height of 10 in bands of 4
// gives 4, 4 and 2 rows. Without packed pixels the callback is not called.
void Bitmap::unpackInBands(int rows,
                           const std::function<void(int firstRow, int rowCount, const void* pixels)>& band) const {
    if (!isPacked()) return;
    rows = std::clamp(rows, 1, height_);
    // One buffer serves all bands, so the pointer passed to the callback is good only during that
    // call. Its rows follow each other without padding.
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width_) * static_cast<std::size_t>(rows));
    const std::uint32_t* in = packed_.get();
    for (int y = 0; y < height_; y += rows) {
        const int count = std::min(rows, height_ - y);
        for (int r = 0; r < count; ++r)
            in = unpackRow(in, pixels.data() + static_cast<std::size_t>(r) * width_, width_);
        band(y, count, pixels.data());
    }
}

// Size, scale and path are kept on purpose: they are what a reload needs.
void Bitmap::release() {
    if (surface_) SDL_FreeSurface(surface_);
    surface_ = nullptr;
    packed_.reset();
    packedWords_ = 0;
}

// The words come from malloc and realloc, so delete[] would be wrong for them.
void Bitmap::FreeWords::operator()(std::uint32_t* words) const { std::free(words); }

// The caller owns the result and the bitmap is left without pixels. Packed rows are first unpacked
// into a new surface, stepping by its pitch since its rows may be padded.
SDL_Surface* Bitmap::takeSurface() {
    if (!isPacked()) return std::exchange(surface_, nullptr);
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, packedFormat_);
    if (surface) {
        SDL_SetSurfaceBlendMode(surface, static_cast<SDL_BlendMode>(packedBlendMode_));
        const std::uint32_t* in = packed_.get();
        for (int y = 0; y < height_; ++y)
            in = unpackRow(in,
                           reinterpret_cast<std::uint32_t*>(static_cast<Uint8*>(surface->pixels) + y * surface->pitch),
                           width_);
    }
    // Also reached when the surface could not be created: the packed words go and null is
    // returned, so the pixels must then come from the file.
    release();
    return surface;
}

}  // namespace engine
