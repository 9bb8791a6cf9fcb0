#pragma once

#include <memory>
#include <vector>

#include "engine/Geometry.hpp"

struct SDL_Renderer;

namespace engine {

class Texture;
class TextureSource;

// Draws textured and plain rectangles through SDL_Renderer, and keeps the list of live textures
// so that they can be made again when the device loses them. Does not own the SDL renderer.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* renderer) : renderer_(renderer) {}
    // Destroy it before its SDL renderer: live textures then let go of their SDL textures,
    // which SDL frees along with the renderer.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }

    // Draws the texture's frame rectangle (0,0,width,height in the texture's units) through
    // the matrix, which maps those units to window pixels. Nothing is drawn when the result
    // lies wholly outside the viewport and clip rectangle.
    void drawTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb = 0xFFFFFF);
    // Draws a plain rectangle given in local units, turned and skewed as the matrix says. It is
    // a texture of its colour, copied: on SDL's software renderer a fill, or a colour-modulated
    // white texture, costs several times more than a plain copy.
    void fillRect(const Rect& local, const Matrix& toWindow, unsigned rgb, double alpha);
    // Restricts drawing to a window rectangle (replacing any earlier one); null lifts it.
    void setClip(const Rect* windowRect);
    // The window rectangle drawing can reach: the viewport, cut by the clip rectangle.
    Rect drawableArea() const;

    // The longest side a texture may have on this renderer; 0 when it sets no limit.
    int maxTextureSide() const;

    void track(const std::shared_ptr<TextureSource>& source);
    // Remakes every live texture (after SDL_RENDER_DEVICE_RESET or SDL_RENDER_TARGETS_RESET).
    // Returns how many were rebuilt.
    [[nodiscard]] int rebuildTextures();
    std::size_t liveTextureCount() const;

private:
    // The pixel region of the source, standing for the local rectangle, through the matrix.
    void drawRegion(const TextureSource& source, const Rect& region, const Rect& local, const Matrix& toWindow,
                    double alpha, unsigned tintRgb);
    // Sets the SDL texture's modulation and blending, touching only what changed.
    static void modulate(const TextureSource& source, unsigned char alpha, unsigned tintRgb, bool translucent);
    void prune();

    SDL_Renderer* renderer_;
    std::vector<std::weak_ptr<TextureSource>> sources_;
    // The texture of one colour, 64 x 64 opaque pixels, made at the colour's first quad.
    const TextureSource* colourTexture(unsigned rgb);
    struct ColourTexture {
        unsigned rgb;
        std::shared_ptr<TextureSource> source;
    };
    // The most recent colour last; a few dozen at most.
    std::vector<ColourTexture> colours_;
};

}  // namespace engine
