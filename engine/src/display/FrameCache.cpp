/*
 * Keeps ready-drawn copies of pictures as render-target textures, looked up by source address and
 * the details of the copy. A caller tries find() first, then askedBefore(), and calls make() once
 * a copy has come round again. make() evicts old frames, draws the picture into a new texture and
 * notes both for mapAhead(), which touches them on the window with one pixel. The map, the pixel
 * total and the list of new frames must agree, so single frames leave through erase(), while
 * clear() resets them together.
 */
#include "display/FrameCache.hpp"

#include <algorithm>
#include <cmath>

#include "engine/display/Fingerprint.hpp"
#include "engine/display/Texture.hpp"

namespace engine {

namespace {

// 32 MB of frames at most, in as many as this.
constexpr long kBudgetPixels = 8L << 20;
// evictFor() brings the map below this count before make() adds a frame, so the buckets reserved
// in the constructor suffice and the map does not rehash.
constexpr std::size_t kMostFrames = 2048;
// Room around a turned frame, for SDL's rounding of where the turned picture lands.
constexpr int kMargin = 2;

// The format SDL holds a turned copy in before blending it: ARGB8888 once it had to crop, scale
// or convert the picture (an atlas region always is cropped), else the picture's own.
Uint32 turnedFormat(Uint32 format, int textureW, int textureH, const FrameCache::Copy& c) {
    const bool asIs = SDL_BITSPERPIXEL(format) == 32 && SDL_PIXELLAYOUT(format) == SDL_PACKEDLAYOUT_8888 &&
                      SDL_ISPIXELFORMAT_ALPHA(format) && c.region.x == 0 && c.region.y == 0 && c.region.w == c.width &&
                      c.region.h == c.height && c.region.w == textureW && c.region.h == textureH;
    return asIs ? format : Uint32{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

// The angle is compared exactly: 30 and 30.001 degrees are two frames. A field added to Copy that
// changes the pixels must be added here and in KeyHash.
bool FrameCache::Key::operator==(const Key& o) const {
    return source == o.source && copy.region.x == o.copy.region.x && copy.region.y == o.copy.region.y &&
           copy.region.w == o.copy.region.w && copy.region.h == o.copy.region.h && copy.width == o.copy.width &&
           copy.height == o.copy.height && copy.angle == o.copy.angle && copy.flip == o.copy.flip &&
           copy.modulation == o.copy.modulation;
}

std::size_t FrameCache::KeyHash::operator()(const Key& k) const {
    Fingerprint f;
    f.add(k.source);
    f.add(k.copy.region.x);
    f.add(k.copy.region.y);
    f.add(k.copy.region.w);
    f.add(k.copy.region.h);
    f.add(k.copy.width);
    f.add(k.copy.height);
    f.add(k.copy.angle);
    // Modulation fills the low three bits, so the flip is moved above them: a horizontal flip (1)
    // with modulation 5 gives 13, which no other pair gives.
    f.add(static_cast<int>(k.copy.flip) * 8 + k.copy.modulation);
    return static_cast<std::size_t>(f.value());
}

FrameCache::FrameCache(SDL_Renderer* renderer) : renderer_(renderer) {
    frames_.reserve(kMostFrames);
    newFrames_.reserve(64);
    drawnFrom_.reserve(16);
}

// Destroying an SDL renderer frees its textures too, so the cache has to go, or be cleared, before
// the renderer does.
FrameCache::~FrameCache() { clear(); }

// The pointer leads into the map's own node. It stays valid while other frames are added, until
// this frame is erased, which a later make() may do to gain room.
const FrameCache::Frame* FrameCache::find(const TextureSource& source, const Copy& copy) {
    if (frames_.empty()) return nullptr;
    const auto it = frames_.find(Key{&source, copy});
    if (it == frames_.end()) return nullptr;
    // Another source made where a dead one was is not the picture that was drawn.
    if (it->second.source.expired()) {
        // The key holds a bare address, which the allocator may hand out again; the expired weak
        // pointer tells the old owner from the new one.
        erase(it);
        return nullptr;
    }
    it->second.lastUse = ++clock_;
    return &it->second.frame;
}

bool FrameCache::askedBefore(const TextureSource& source, const Copy& copy) {
    // Zero marks an empty slot in recent_, so a hash of 0 is stored as 1. Two copies sharing a
    // hash merely get a frame one request early, as find() compares whole keys.
    const std::size_t h = std::max<std::size_t>(1, KeyHash{}(Key{&source, copy}));
    for (std::size_t& seen : recent_) {
        if (seen != h) continue;
        // The slot is emptied on a match: if make() then fails, the next request counts as a first
        // one again, and the one after it retries.
        seen = 0;
        return true;
    }
    // A ring of 64: the 65th hash recorded overwrites the first.
    recent_[nextRecent_] = h;
    nextRecent_ = (nextRecent_ + 1) % recent_.size();
    return false;
}

const FrameCache::Frame* FrameCache::make(const std::weak_ptr<TextureSource>& weak, const Copy& copy) {
    // Holding the shared pointer keeps the picture alive until the frame is drawn and stored.
    const std::shared_ptr<TextureSource> source = weak.lock();
    if (!source || !source->sdl() || copy.width <= 0 || copy.height <= 0) return nullptr;
    SDL_Texture* picture = source->sdl();
    Uint32 format = 0;
    int textureW = 0;
    int textureH = 0;
    if (SDL_QueryTexture(picture, &format, nullptr, &textureW, &textureH) != 0) return nullptr;

    Frame frame{nullptr, 0, 0, copy.width, copy.height};
    if (copy.turned()) {
        format = turnedFormat(format, textureW, textureH, copy);
        // The box of the rectangle turned about its corner, with a margin.
        const double r = copy.angle * 3.14159265358979323846 / 180.0;
        const double c = std::cos(r);
        const double s = std::sin(r);
        const double w = copy.width;
        const double h = copy.height;
        // The four corners (0,0), (w,0), (0,h) and (w,h) after the turn. A 40 x 20 copy at 90
        // degrees reaches from x -20 to 0 and from y 0 to 40, so its offset becomes 22, 2.
        const double xs[4] = {0, w * c, -h * s, w * c - h * s};
        const double ys[4] = {0, w * s, h * c, w * s + h * c};
        const int left = int(std::floor(*std::min_element(xs, xs + 4)));
        const int top = int(std::floor(*std::min_element(ys, ys + 4)));
        const int right = int(std::ceil(*std::max_element(xs, xs + 4)));
        const int bottom = int(std::ceil(*std::max_element(ys, ys + 4)));
        frame.offsetX = kMargin - left;
        frame.offsetY = kMargin - top;
        frame.width = right - left + 2 * kMargin;
        frame.height = bottom - top + 2 * kMargin;
    }
    // Room is made before the texture is created, so old and new are not held together beyond the
    // budget.
    evictFor(long(frame.width) * frame.height);
    frame.texture = SDL_CreateTexture(renderer_, format, SDL_TEXTUREACCESS_TARGET, frame.width, frame.height);
    if (!frame.texture) return nullptr;

    // Drawn into the frame, then back to whatever was being drawn into, as it was.
    SDL_Texture* previous = SDL_GetRenderTarget(renderer_);
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer_, &clip);
    // The texture is not in the map yet, so on failure it has to be destroyed here.
    if (SDL_SetRenderTarget(renderer_, frame.texture) != 0) {
        SDL_DestroyTexture(frame.texture);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    // Transparent black, so the margin and the corners a turned picture leaves uncovered add
    // nothing when the frame is blended.
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // The picture's pixels go in unchanged, alpha included; modulation is applied when the frame
    // itself is drawn, and would count twice if it were applied here as well.
    SDL_SetTextureBlendMode(picture, SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(picture, 255);
    SDL_SetTextureColorMod(picture, 255, 255, 255);
    const SDL_FRect to{float(frame.offsetX), float(frame.offsetY), float(copy.width), float(copy.height)};
    if (copy.turned()) {
        // Without a point SDL turns about the rectangle's centre, and the picture would miss the
        // box computed above.
        const SDL_FPoint corner{0, 0};
        SDL_RenderCopyExF(renderer_, picture, &copy.region, &to, copy.angle, &corner, copy.flip);
    } else {
        SDL_RenderCopyF(renderer_, picture, &copy.region, &to);
    }
    // The target goes back first: changing it changes the viewport and clip, so restoring those
    // earlier would be undone.
    SDL_SetRenderTarget(renderer_, previous);
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);

    const Key key{source.get(), copy};
    // emplace() leaves an existing key as it is, so the old frame has to go first or the new
    // texture would have no owner.
    if (const auto old = frames_.find(key); old != frames_.end()) erase(old);
    const auto it = frames_.emplace(key, Entry{weak, frame, ++clock_}).first;
    pixels_ += long(frame.width) * frame.height;
    if (frame.texture) newFrames_.emplace_back(frame.texture, copy.modulation);
    // Several frames may come from one picture, which needs mapping once.
    if (std::none_of(drawnFrom_.begin(), drawnFrom_.end(), [&](const auto& w) { return w.lock() == source; }))
        drawnFrom_.push_back(weak);
    return &it->second.frame;
}

// With 8,000,000 pixels held and 500,000 asked for, the sum passes 8,388,608, so the least
// recently used frames go until it fits. A frame larger than the whole budget empties the cache
// and is still made.
void FrameCache::evictFor(long pixels) {
    while (!frames_.empty() && (pixels_ + pixels > kBudgetPixels || frames_.size() >= kMostFrames)) {
        auto oldest = frames_.begin();
        for (auto it = frames_.begin(); it != frames_.end(); ++it)
            if (it->second.lastUse < oldest->second.lastUse) oldest = it;
        erase(oldest);
    }
}

void FrameCache::erase(std::unordered_map<Key, Entry, KeyHash>::iterator it) {
    pixels_ -= long(it->second.frame.width) * it->second.frame.height;
    // newFrames_ holds bare texture pointers: one left there would have mapAhead() draw a
    // destroyed texture.
    std::erase_if(newFrames_, [&](const auto& f) { return f.first == it->second.frame.texture; });
    if (it->second.frame.texture) SDL_DestroyTexture(it->second.frame.texture);
    frames_.erase(it);
}

void FrameCache::clear() {
    for (auto& [key, entry] : frames_)
        if (entry.frame.texture) SDL_DestroyTexture(entry.frame.texture);
    frames_.clear();
    pixels_ = 0;
    recent_.fill(0);
    newFrames_.clear();
    drawnFrom_.clear();
}

void FrameCache::dropEnded() {
    const std::uint64_t ended = ended_.load(std::memory_order_relaxed);
    if (ended == endedSeen_) return;
    // The value read before the scan is kept, so a picture ending during it triggers another scan
    // at the next call.
    endedSeen_ = ended;
    for (auto it = frames_.begin(); it != frames_.end();) {
        // Taken before erase(), which invalidates the iterator it is given.
        const auto next = std::next(it);
        if (it->second.source.expired()) erase(it);
        it = next;
    }
}

void FrameCache::mapAhead() {
    if (newFrames_.empty() && drawnFrom_.empty()) return;
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool clipped = SDL_RenderIsClipEnabled(renderer_) == SDL_TRUE;
    SDL_Rect clip{0, 0, 0, 0};
    SDL_RenderGetClipRect(renderer_, &clip);
    // The whole window, unclipped: otherwise the pixel could be clipped away and nothing would be
    // mapped.
    SDL_RenderSetViewport(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, nullptr);
    const SDL_Rect pixel{0, 0, 1, 1};
    // Only whether there is modulation, and which blending, make SDL map a blit again: any
    // value other than none stands for those drawn.
    for (const auto& [texture, modulation] : newFrames_) {
        // Modulation 5, translucent and blended, sets blending and alpha 128 and leaves the colour
        // at 255.
        SDL_SetTextureBlendMode(texture, (modulation & 4) != 0 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        SDL_SetTextureAlphaMod(texture, (modulation & 1) != 0 ? 128 : 255);
        SDL_SetTextureColorMod(texture, 255, 255, (modulation & 2) != 0 ? 128 : 255);
        SDL_RenderCopy(renderer_, texture, &pixel, &pixel);
    }
    // The pictures as they were left: their own blending and modulation.
    for (const auto& weak : drawnFrom_)
        if (const auto source = weak.lock(); source && source->sdl())
            SDL_RenderCopy(renderer_, source->sdl(), &pixel, &pixel);
    newFrames_.clear();
    drawnFrom_.clear();
    SDL_RenderSetViewport(renderer_, &viewport);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
}

}  // namespace engine
