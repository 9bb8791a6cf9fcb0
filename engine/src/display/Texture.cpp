/*
 * Uploads pixels to SDL textures and cuts views out of them. A TextureSource owns one SDL texture
 * together with a function that can make its pixels again; a Texture is a light view, a region and
 * a scale on a shared source. The factories fromSurface() and fromPacked() end the same way,
 * handing the new source to the renderer's track(). rebuild() swaps the SDL texture inside the
 * source, so views that share it need no change.
 */
#include "engine/display/Texture.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "display/FrameCache.hpp"
#include "display/SurfacePreparation.hpp"
#include "engine/Log.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/Renderer.hpp"

namespace engine {

TextureSource::TextureSource(Key, SDL_Texture* t, int w, int h, SurfaceMaker remake)
    : width_(w), height_(h), remake_(std::move(remake)) {
    adopt(t);
}

TextureSource::~TextureSource() {
    if (texture_) SDL_DestroyTexture(texture_);
    FrameCache::sourceEnded();
}

// Takes over the texture and brings the remembered state in line with it: the alpha and colour
// factors are set on the texture and in the members together, so the two agree from the start. Any
// blend mode other than NONE counts as not opaque. The earlier texture is not destroyed here;
// rebuild() does that first.
void TextureSource::adopt(SDL_Texture* t) {
    texture_ = t;
    SDL_BlendMode mode = SDL_BLENDMODE_NONE;
    SDL_GetTextureBlendMode(t, &mode);
    opaque_ = mode == SDL_BLENDMODE_NONE;
    blended_ = !opaque_;
    alphaMod_ = 255;
    tintMod_ = 0xFFFFFF;
    SDL_SetTextureAlphaMod(t, 255);
    SDL_SetTextureColorMod(t, 255, 255, 255);
}

// Owns the surface from the call on: it is freed on failure too, so the caller must not touch it
// again. A resampling of 0 or less leaves the source's own default.
std::shared_ptr<TextureSource> TextureSource::fromSurface(Renderer& renderer, SDL_Surface* surface, SurfaceMaker remake,
                                                          double resampling) {
    if (!surface) {
        engine::log::warning("TextureSource", "fromSurface: no surface given");
        return nullptr;
    }
    if (!renderer.sdl()) {
        engine::log::warning("TextureSource", "fromSurface: the renderer has no SDL renderer");
        SDL_FreeSurface(surface);
        return nullptr;
    }
    surface = inFastFormat(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer.sdl(), surface);
    // Read before the surface is freed; both the source and the error message need them.
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);  // the pixels now live in the texture only
    if (!texture) {
        engine::log::errorLine("TextureSource")
            << "fromSurface: upload of a " << w << "x" << h << " surface failed: " << SDL_GetError();
        return nullptr;
    }
    auto source = std::make_shared<TextureSource>(Key{}, texture, w, h, std::move(remake));
    if (resampling > 0) source->resampling_ = resampling;
    renderer.track(source);
    return source;
}

// Uploads without building a whole unpacked surface in between. Null without a log line means that
// this way is not open, as when the renderer does not list the packed format; TextureLoader then
// goes through a surface. The bitmap keeps its pixels, and the caller decides whether to release
// them.
std::shared_ptr<TextureSource> TextureSource::fromPacked(Renderer& renderer, const Bitmap& bitmap, SurfaceMaker remake,
                                                         double resampling) {
    SDL_Renderer* sdl = renderer.sdl();
    if (!sdl || !bitmap.isPacked()) return nullptr;
    // What SDL_CreateTextureFromSurface makes of a surface without a colour key: a texture of the
    // surface's own format, where the renderer takes it, blended as the surface was.
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(sdl, &info) != 0) return nullptr;
    const Uint32 format = bitmap.packedFormat();
    const Uint32* formats = info.texture_formats;
    if (std::find(formats, formats + info.num_texture_formats, format) == formats + info.num_texture_formats)
        return nullptr;
    const int w = bitmap.width();
    const int h = bitmap.height();
    SDL_Texture* texture = SDL_CreateTexture(sdl, format, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!texture) {
        engine::log::errorLine("TextureSource")
            << "fromPacked: a " << w << "x" << h << " texture could not be made: " << SDL_GetError();
        return nullptr;
    }
    // A texture made by SDL_CreateTexture() does not blend until told to, and adopt() reads this
    // mode to decide whether the source is opaque, so it must be set before the source is made.
    SDL_SetTextureBlendMode(texture, static_cast<SDL_BlendMode>(bitmap.packedBlendMode()));
    // Bands of some 128 KB: the unpacked rows stay in the cache on their way to the texture.
    const int rows = std::max(1, (128 * 1024) / (4 * w));
    bool uploaded = true;
    bitmap.unpackInBands(rows, [&](int firstRow, int rowCount, const void* pixels) {
        const SDL_Rect band{0, firstRow, w, rowCount};
        // The callback has no way to stop the unpacking, so after a failed band the later ones are
        // passed over.
        if (uploaded && SDL_UpdateTexture(texture, &band, pixels, 4 * w) != 0) uploaded = false;
    });
    if (!uploaded) {
        engine::log::errorLine("TextureSource")
            << "fromPacked: upload of a " << w << "x" << h << " bitmap failed: " << SDL_GetError();
        SDL_DestroyTexture(texture);
        return nullptr;
    }
    auto source = std::make_shared<TextureSource>(Key{}, texture, w, h, std::move(remake));
    if (resampling > 0) source->resampling_ = resampling;
    renderer.track(source);
    return source;
}

// The colour is read as 0xRRGGBBAA: 0xFF000080 is half transparent red and 0xFF0000FF solid red.
// The maker holds copies of its three values, so it can run again for rebuild() long after this
// call.
std::shared_ptr<TextureSource> TextureSource::solid(Renderer& renderer, int width, int height, unsigned rgba) {
    if (width <= 0 || height <= 0) {
        engine::log::warningLine("TextureSource")
            << "solid: size " << width << "x" << height << " is not a texture size";
        return nullptr;
    }
    SurfaceMaker maker = [width, height, rgba]() -> SDL_Surface* {
        // Without transparency the texture is opaque, and copied without blending.
        const bool opaque = (rgba & 0xFF) == 0xFF;
        // Both formats are ones inFastFormat() returns unchanged, so the upload converts nothing.
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32,
                                                        opaque ? SDL_PIXELFORMAT_RGB888 : SDL_PIXELFORMAT_ARGB8888);
        if (!s) return nullptr;
        SDL_FillRect(s, nullptr,
                     SDL_MapRGBA(s->format, (rgba >> 24) & 0xFF, (rgba >> 16) & 0xFF, (rgba >> 8) & 0xFF, rgba & 0xFF));
        return s;
    };
    SDL_Surface* first = maker();
    if (!first) {
        engine::log::warningLine("TextureSource") << "solid: no surface: " << SDL_GetError();
        return nullptr;
    }
    return fromSurface(renderer, first, std::move(maker));
}

// Makes the pixels again through remake_ and puts them in a new texture on the given renderer.
// False leaves the source as it was, with its old texture, size and state.
bool TextureSource::rebuild(SDL_Renderer* renderer) {
    if (!remake_) {
        engine::log::warning("TextureSource", "rebuild: this texture has no way to make its pixels again");
        return false;
    }
    SDL_Surface* surface = remake_();
    if (!surface) {
        engine::log::warning("TextureSource", "rebuild: the surface could not be made again");
        return false;
    }
    surface = inFastFormat(surface);
    SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
    const int w = surface->w;
    const int h = surface->h;
    SDL_FreeSurface(surface);
    if (!texture) {
        engine::log::errorLine("TextureSource") << "rebuild: upload failed: " << SDL_GetError();
        return false;
    }
    // Destroyed only now that its replacement exists. The size is taken anew, since the remade
    // surface need not have the old one.
    if (texture_) SDL_DestroyTexture(texture_);
    width_ = w;
    height_ = h;
    adopt(texture);
    return true;
}

Texture::Texture(std::shared_ptr<TextureSource> source, double scale) : source_(std::move(source)) {
    // Written as a negation so that NaN is caught as well; width() and sub() divide by the scale.
    if (!(scale > 0)) {
        engine::log::warningLine("Texture") << "scale " << scale << " is not positive; 1 is used";
        scale = 1;
    }
    scale_ = scale;
    if (source_) region_ = {0, 0, double(source_->pixelWidth()), double(source_->pixelHeight())};
}

// The region is in this texture's units, relative to its own corner, so views can be cut from
// views. At scale 2, x 10 and width 20 in a region starting at pixel 100 give pixels 120 to 160.
// The frame is stored as given, in units, and is not cut.
Texture Texture::sub(const Rect& region, std::optional<Rect> frame) const {
    if (!source_) {
        engine::log::warning("Texture", "sub: the texture is empty");
        return {};
    }
    Rect px{region_.x + region.x * scale_, region_.y + region.y * scale_, region.width * scale_,
            region.height * scale_};
    const double l = std::clamp(px.x, region_.x, region_.right());
    const double t = std::clamp(px.y, region_.y, region_.bottom());
    // The far edges are held between the near ones and the parent's, so the size cannot go
    // negative: pixels 50 to 80 of a 64 pixel parent become 50 to 64, and a region wholly outside
    // becomes empty.
    const double r = std::clamp(px.right(), l, region_.right());
    const double b = std::clamp(px.bottom(), t, region_.bottom());
    const Rect fitted{l, t, r - l, b - t};
    // Within a millionth of a pixel: regions of a resampled texture come out of products of
    // scales that are a hair off their sum.
    const auto near = [](double u, double v) { return std::abs(u - v) < 1e-6; };
    if (!near(fitted.x, px.x) || !near(fitted.y, px.y) || !near(fitted.right(), px.right()) ||
        !near(fitted.bottom(), px.bottom()))
        engine::log::warningLine("Texture") << "sub: region " << region.x << "," << region.y << " " << region.width
                                            << "x" << region.height << " reaches outside its texture; it is cut to fit";
    Texture result;
    result.source_ = source_;
    result.scale_ = scale_;
    result.region_ = fitted;
    result.frame_ = frame;
    if (source_->resampling() != 1) {
        // Drawn pixel for pixel: a fraction of a pixel would make every copy a stretch.
        if (!frame) result.frame_ = Rect{0, 0, fitted.width / scale_, fitted.height / scale_};
        // Edges are rounded, not sizes: 10.4 to 15.7 becomes 10 to 16, and a neighbour starting at
        // 15.7 starts at 16 too, with no gap or overlap.
        const double left = std::round(fitted.x);
        const double top = std::round(fitted.y);
        result.region_ = {left, top, std::round(fitted.right()) - left, std::round(fitted.bottom()) - top};
    }
    return result;
}

double Texture::width() const { return frame_ ? frame_->width : region_.width / scale_; }

double Texture::height() const { return frame_ ? frame_->height : region_.height / scale_; }

// Where the region's corner lies inside the frame: a frame x of -3 puts the picture 3 units in
// from the left.
Point Texture::regionOffset() const { return frame_ ? Point{-frame_->x, -frame_->y} : Point{}; }

}  // namespace engine
