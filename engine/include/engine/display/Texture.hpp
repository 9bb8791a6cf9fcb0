#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/display/Geometry.hpp"

struct SDL_Texture;
struct SDL_Surface;
struct SDL_Renderer;

namespace engine {

class Bitmap;
class Renderer;

// One GPU texture and the way to make it again after the renderer lost its textures.
class TextureSource {
public:
    // Makes the surface again on demand; the pixels are not kept between rebuilds.
    using SurfaceMaker = std::function<SDL_Surface*()>;

    ~TextureSource();
    TextureSource(const TextureSource&) = delete;
    TextureSource& operator=(const TextureSource&) = delete;

    // Uploads the surface (which it frees), in a format the software renderer blends fast
    // (ARGB8888, ABGR8888, or RGB888 for a surface without transparency; any other is
    // converted); registers the source for rebuilds with the renderer. resampling is how many of
    // the surface's pixels stand for one pixel of the picture it was made from (1 unless it was
    // resampled to the size it is drawn at); remade surfaces must be of the same size.
    // Returns null, with a message on the log, if the upload fails.
    [[nodiscard]] static std::shared_ptr<TextureSource> fromSurface(Renderer& renderer, SDL_Surface* surface,
                                                                    SurfaceMaker remake = {}, double resampling = 1);
    // Uploads a bitmap's packed pixels (Bitmap::pack) band by band, so that they never stand
    // unpacked in main memory beside the texture; the bitmap keeps them. The texture is the one
    // fromSurface would make of their surface. Null, without a word, when the renderer takes no
    // texture of their format as it is (the caller then uploads them as a surface), and with a
    // message on the log when the upload fails.
    [[nodiscard]] static std::shared_ptr<TextureSource> fromPacked(Renderer& renderer, const Bitmap& bitmap,
                                                                   SurfaceMaker remake = {}, double resampling = 1);
    // A texture of one colour (0xRRGGBBAA, white by default), handy for quads and tests; its
    // maker paints it again after a device reset. Opaque (no alpha channel) when AA is FF.
    [[nodiscard]] static std::shared_ptr<TextureSource> solid(Renderer& renderer, int width, int height,
                                                              unsigned rgba = 0xFFFFFFFFu);

    SDL_Texture* sdl() const { return texture_; }
    // False once the renderer that held it went away (a runtime ended): it draws nothing and its
    // users make a new one.
    bool isLive() const { return texture_ != nullptr; }
    // Without an alpha channel: every pixel it draws hides what lies beneath.
    bool opaque() const { return opaque_; }
    int pixelWidth() const { return width_; }
    int pixelHeight() const { return height_; }
    double resampling() const { return resampling_; }
    // Called by the renderer after a device reset. False, with a message on the log, when the
    // source has no way to make its surface again or the upload fails.
    [[nodiscard]] bool rebuild(SDL_Renderer* renderer);

private:
    struct Key {};  // only the factories above make sources

public:
    TextureSource(Key, SDL_Texture* t, int w, int h, SurfaceMaker remake);

private:
    friend class Renderer;
    void adopt(SDL_Texture* t);
    // The renderer is going away and SDL frees its textures with it.
    void forget() { texture_ = nullptr; }

    SDL_Texture* texture_ = nullptr;
    int width_ = 0;
    int height_ = 0;
    double resampling_ = 1;
    SurfaceMaker remake_;
    // What the SDL texture is set to, so that the renderer changes it only when needed.
    mutable unsigned char alphaMod_ = 255;
    mutable unsigned tintMod_ = 0xFFFFFF;
    mutable bool blended_ = true;
    bool opaque_ = false;  // no alpha channel: blending is needed only for a partial alpha
};

// A cheap value: a region of a texture source, measured in game units (pixels / scale).
class Texture {
public:
    Texture() = default;
    Texture(std::shared_ptr<TextureSource> source, double scale = 1.0);

    // A region of this texture, in this texture's units, measured from the corner of this
    // texture's own region (its frame, if trimmed, is not part of the measure). The optional frame
    // places a trimmed region inside its untrimmed size: frame.x and frame.y are usually 0 or
    // negative, as in texture atlas files. A region reaching outside is cut to fit. On a
    // resampled source the region is cut on whole pixels, so that it is copied without
    // stretching, and keeps its exact size as its frame.
    Texture sub(const Rect& region, std::optional<Rect> frame = std::nullopt) const;

    explicit operator bool() const { return static_cast<bool>(source_); }
    // A source whose GPU texture still exists.
    bool isLive() const { return source_ && source_->isLive(); }
    const TextureSource* source() const { return source_.get(); }
    const std::shared_ptr<TextureSource>& sharedSource() const { return source_; }
    // Pixels of the source per game unit.
    double scale() const { return scale_; }
    // Pixels of the picture the source was made from per game unit: the unit of the regions
    // that atlas and font descriptions give.
    double pictureScale() const { return source_ ? scale_ / source_->resampling() : scale_; }
    // Size the texture stands for (the frame's size when trimmed), in game units.
    double width() const;
    double height() const;
    // The region in source pixels.
    const Rect& pixelRegion() const { return region_; }
    // Where the region is drawn inside the frame, in game units (0,0 when untrimmed).
    Point regionOffset() const;
    const std::optional<Rect>& frame() const { return frame_; }

private:
    std::shared_ptr<TextureSource> source_;
    double scale_ = 1.0;
    Rect region_;                // source pixels
    std::optional<Rect> frame_;  // game units
};

}  // namespace engine
