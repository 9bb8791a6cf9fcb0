#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Geometry.hpp"

struct SDL_Renderer;

namespace engine {

class DisplayObject;
class FrameCache;
class RenderTarget;
class Texture;
class TextureSource;

// Draws textured and plain rectangles through SDL_Renderer, and keeps the list of live textures
// so that they can be made again when the device loses them. Does not own the SDL renderer.
//
// Turned pictures are drawn as two textured triangles. On SDL's software renderer, where a
// stretched, mirrored or half-turned copy resamples its picture and makes temporary surfaces at
// every draw, such a copy is drawn from a frame made once at the size and facing it is shown at
// (a FrameCache), with the same pixels.
class Renderer {
public:
    // The pixel format of pictures of what it draws (the window's, for a still backdrop's picture
    // to copy back as it was drawn): 0 finds it, the window surface's for a software renderer
    // on a window, else ARGB8888.
    explicit Renderer(SDL_Renderer* renderer, std::uint32_t pictureFormat = 0);
    // Destroy it before its SDL renderer: live textures then let go of their SDL textures,
    // which SDL frees along with the renderer.
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    SDL_Renderer* sdl() const { return renderer_; }
    bool software() const { return software_; }

    // At the start of a frame on the window, before its clear (which wipes what this draws); the
    // frames of pictures gone since the last one are freed.
    void beginFrame();
    // Draws the texture's frame rectangle (0,0,width,height in the texture's units) through
    // the matrix, which maps those units to window pixels. Nothing is drawn when the result
    // lies wholly outside the viewport and clip rectangle.
    void drawTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb = 0xFFFFFF);
    // Makes, without drawing it, the frame the software renderer would draw the texture from
    // there (mirrored, half-turned or modulated, not stretched: a stretched copy's size depends on
    // where it stands): for the pictures of a clip, ready before they are shown.
    void prepareTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb = 0xFFFFFF);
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
    // Returns how many were rebuilt. Frames and pictures drawn before are lost with them.
    [[nodiscard]] int rebuildTextures();
    std::size_t liveTextureCount() const;
    // Moves on each time the device lost its textures: a picture drawn before is gone.
    unsigned generation() const { return generation_; }

    // A texture to draw pictures into, in the picture format; null when SDL cannot make one.
    [[nodiscard]] std::shared_ptr<RenderTarget> makeTarget(int width, int height);

    // The two passes of a still backdrop (Backdrop), around a drawing of a display tree. A
    // marker object, when the drawing comes to it, calls markerReached.
    //
    // Into a picture: from beginPicture to endPicture everything is drawn into the target, first
    // cleared to the colour, and nothing more once the marker is reached. False (nothing changed)
    // when SDL cannot draw into it.
    bool beginPicture(RenderTarget& target, unsigned rgb, const DisplayObject& marker);
    void endPicture();
    // From a picture: until the marker is reached, containers leave out every object drawn
    // before it; at the marker the picture is copied, unblended, with its corner at x, y.
    void replaceUntil(const DisplayObject& marker, const RenderTarget& picture, int x, int y);
    void endReplacing();
    // For containers, at each child: during either pass, whether to leave it out or to stop.
    bool inPass() const { return pass_ != Pass::None; }
    bool leavesOut(const DisplayObject& child) const;
    bool stopped() const { return stopped_; }
    void markerReached(const DisplayObject& marker);

    // Frames kept for the software renderer's stretched and mirrored copies (for tests).
    std::size_t cachedFrameCount() const;
    // The pixels they hold, four bytes each (for benchmarks).
    long cachedFramePixels() const;

private:
    enum class Pass { None, Picture, Replace };
    struct FrameCopy;  // a copy as the frame cache knows it

    // The pixel region of the source, standing for the local rectangle, through the matrix.
    void drawRegion(const TextureSource& source, const Rect& region, const Rect& local, const Matrix& toWindow,
                    double alpha, unsigned tintRgb);
    // Two textured triangles: for a turned or skewed picture.
    void drawTriangles(const TextureSource& source, const Rect& region, const Rect& local, const Matrix& m,
                       unsigned char alpha, unsigned tintRgb);
    // The copy drawn from its frame at the corner SDL would give it (x, y); false when it is to
    // be drawn directly.
    bool drawFromFrame(const TextureSource& source, const FrameCopy& copy, int x, int y, unsigned char alpha,
                       unsigned tintRgb);
    // Sets the SDL texture's modulation and blending, touching only what changed.
    static void modulate(const TextureSource& source, unsigned char alpha, unsigned tintRgb, bool translucent);
    // Puts the SDL texture back to the modulation noted for it.
    static void restoreModulation(const TextureSource& source);
    std::weak_ptr<TextureSource> weakOf(const TextureSource& source) const;
    void prune();

    SDL_Renderer* renderer_;
    bool software_ = false;
    std::uint32_t pictureFormat_ = 0;
    unsigned generation_ = 0;
    std::vector<std::weak_ptr<TextureSource>> sources_;
    std::vector<std::weak_ptr<RenderTarget>> targets_;
    std::unique_ptr<FrameCache> frames_;

    Pass pass_ = Pass::None;
    const DisplayObject* marker_ = nullptr;
    const RenderTarget* picture_ = nullptr;
    int pictureX_ = 0;
    int pictureY_ = 0;
    bool stopped_ = false;
    bool preparing_ = false;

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
