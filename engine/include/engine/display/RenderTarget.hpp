#pragma once

struct SDL_Texture;

namespace engine {

// A texture that the renderer draws into and keeps from one frame to the next: a still picture
// of what lies beneath a screen, a picture drawn once at the size it is shown. Made by the
// renderer (Renderer::makeTarget), which forgets it when it goes away. Its pixels do not survive
// the device losing its textures: the renderer's generation then moves on, and whoever drew it
// draws it again.
class RenderTarget {
    struct Key {};  // only the renderer makes targets

public:
    RenderTarget(Key, SDL_Texture* texture, int width, int height);
    ~RenderTarget();
    RenderTarget(const RenderTarget&) = delete;
    RenderTarget& operator=(const RenderTarget&) = delete;

    // Null once the renderer that made it went away.
    SDL_Texture* sdl() const { return texture_; }
    int width() const { return width_; }
    int height() const { return height_; }

private:
    friend class Renderer;
    // The renderer is going away and SDL frees its textures with it.
    void forget() { texture_ = nullptr; }

    SDL_Texture* texture_;
    int width_;
    int height_;
};

}  // namespace engine
