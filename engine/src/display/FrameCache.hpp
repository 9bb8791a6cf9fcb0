#pragma once

#include <SDL.h>

#include <array>
#include <atomic>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

namespace engine {

class TextureSource;

// Pictures drawn once at the size and facing they are shown at, for the software renderer: there
// a stretched, mirrored or half-turned copy resamples its picture, and makes temporary surfaces,
// at every draw, where a plain copy does neither. A frame is SDL's own copy of the picture drawn
// unblended into a texture of its own, so that drawing the frame with the copy's blending and
// modulation gives the very pixels of the direct copy.
//
// The kind of modulation (translucent, tinted, blended) is part of what a frame is kept for: a
// texture whose kind changes from one copy to the next makes SDL map its blits again, which
// allocates. So a picture drawn translucent or tinted is drawn from a frame too, and its texture
// keeps one kind for good.
//
// SDL maps a texture's blits to one destination at a time, and mapping it allocates: a frame made
// for later (prepared) would allocate when first drawn, and the picture it was drawn from when
// next drawn on the window. So both are mapped to the window ahead, by a copy of one pixel at
// the start of the next frame, before the clear wipes it (mapAhead).
//
// A copy gets its frame the second time it is asked for: a size that keeps changing (a picture
// being scaled by a tween) never fills the cache. The least recently used frames go once the
// cache holds more than its budget of pixels. The frames of a picture that is gone go at the start
// of the next frame (dropEnded): a screen left behind keeps none. Lost with the device's textures:
// clear() then.
class FrameCache {
public:
    // One copy as SDL is asked for it: a region of the texture to a rectangle of whole pixels,
    // turned by the angle (degrees, clockwise) about the rectangle's top-left corner, then flipped.
    struct Copy {
        SDL_Rect region;
        int width;
        int height;
        double angle;
        SDL_RendererFlip flip;
        // Bits: translucent 1, tinted 2, blended 4.
        unsigned char modulation;
        bool turned() const { return angle != 0 || flip != SDL_FLIP_NONE; }
    };
    // Where a frame stands: drawn at the copy's corner minus the offset, at its own size.
    struct Frame {
        SDL_Texture* texture = nullptr;
        int offsetX = 0;
        int offsetY = 0;
        int width = 0;
        int height = 0;
    };

    explicit FrameCache(SDL_Renderer* renderer);
    ~FrameCache();
    FrameCache(const FrameCache&) = delete;
    FrameCache& operator=(const FrameCache&) = delete;

    // The frame made for this copy of the source, or null.
    const Frame* find(const TextureSource& source, const Copy& copy);
    // For a copy without a frame: true when it was asked for not long ago, and is worth making.
    bool askedBefore(const TextureSource& source, const Copy& copy);
    // Draws the copy into a new frame, leaving the source's blending and modulation at none;
    // null, the copy to be drawn directly, when SDL cannot make the texture.
    const Frame* make(const std::weak_ptr<TextureSource>& source, const Copy& copy);
    void clear();
    // Frees the frames whose picture is gone, once a picture went since the last call.
    void dropEnded();
    // Every TextureSource calls it as it goes.
    static void sourceEnded() { ended_.fetch_add(1, std::memory_order_relaxed); }
    // On the window, before the frame's clear: maps to it the frames made since the last call,
    // and the pictures drawn into them, with the blending and modulation they are drawn with.
    void mapAhead();

    std::size_t size() const { return frames_.size(); }
    // Pixels held by the frames.
    long pixels() const { return pixels_; }

private:
    struct Key {
        const TextureSource* source;
        Copy copy;
        bool operator==(const Key& o) const;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const;
    };
    struct Entry {
        std::weak_ptr<TextureSource> source;
        Frame frame;
        std::uint64_t lastUse = 0;
    };

    void evictFor(long pixels);
    void erase(std::unordered_map<Key, Entry, KeyHash>::iterator it);

    static inline std::atomic<std::uint64_t> ended_{0};

    SDL_Renderer* renderer_;
    std::uint64_t endedSeen_ = 0;
    std::unordered_map<Key, Entry, KeyHash> frames_;
    long pixels_ = 0;
    std::uint64_t clock_ = 0;
    // Copies asked for once, by hash, the oldest overwritten.
    std::array<std::size_t, 64> recent_{};
    std::size_t nextRecent_ = 0;
    // Made since the last mapAhead: frames with their modulation, and the pictures drawn.
    std::vector<std::pair<SDL_Texture*, unsigned char>> newFrames_;
    std::vector<std::weak_ptr<TextureSource>> drawnFrom_;
};

}  // namespace engine
