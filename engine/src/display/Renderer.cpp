#include "engine/display/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "display/FrameCache.hpp"
#include "engine/display/DisplayObject.hpp"
#include "engine/display/RenderTarget.hpp"
#include "engine/display/Texture.hpp"

namespace engine {

namespace {

constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979323846;

Uint8 toByte(double unit) { return static_cast<Uint8>(std::clamp(std::lround(unit * 255.0), 0L, 255L)); }

Rect intersection(const Rect& r, const Rect& o) {
    const double l = std::max(r.x, o.x);
    const double t = std::max(r.y, o.y);
    const double rr = std::min(r.right(), o.right());
    const double b = std::min(r.bottom(), o.bottom());
    return {l, t, std::max(0.0, rr - l), std::max(0.0, b - t)};
}

// Whole-pixel edges, so that neighbouring pictures meet without gaps or overlaps.
SDL_FRect snapped(const Rect& r) {
    const float l = std::round(static_cast<float>(r.x));
    const float t = std::round(static_cast<float>(r.y));
    const float rr = std::round(static_cast<float>(r.right()));
    const float b = std::round(static_cast<float>(r.bottom()));
    return {l, t, rr - l, b - t};
}

// SDL queues a frame's draw calls and keeps their commands, and the room for their vertices, for
// the frames after; both grow to the busiest frame so far, allocating as they grow. Grown once
// here past any frame of the game, a frame busier than the ones before allocates nothing.
void growDrawQueue(SDL_Renderer* renderer) {
    constexpr int kCommands = 4096;
    constexpr int kPoints = 32768;
    for (int i = 0; i < kCommands; ++i) SDL_RenderDrawPointF(renderer, -1, -1);
    const std::vector<SDL_FPoint> points(kPoints, SDL_FPoint{-1, -1});
    SDL_RenderDrawPointsF(renderer, points.data(), kPoints);
    SDL_RenderFlush(renderer);
}

// A turned picture of scale 1 comes out of cos and sin a hair off its size (31.999999 pixels),
// and the software renderer would then stretch it before turning it: its size is kept whole.
double wholeIfNearly(double pixels) {
    const double whole = std::round(pixels);
    return std::abs(pixels - whole) < 1e-6 ? whole : pixels;
}

bool isAxisAligned(const Matrix& m) { return m.b == 0 && m.c == 0; }

// Rotation and per-axis scale only: the two axes stay perpendicular.
bool hasNoSkew(const Matrix& m) {
    const double dot = m.a * m.c + m.b * m.d;
    return std::abs(dot) <= 1e-9 * (std::abs(m.a) + std::abs(m.b)) * (std::abs(m.c) + std::abs(m.d));
}

SDL_Vertex vertex(const Matrix& m, double x, double y, SDL_Color color, float u, float v) {
    const Point p = m.apply({x, y});
    return {{static_cast<float>(p.x), static_cast<float>(p.y)}, color, {u, v}};
}

constexpr int kQuadIndices[6] = {0, 1, 2, 0, 2, 3};

// The side of the texture of each quad colour, in pixels.
constexpr int kColourTextureSize = 64;

bool isSoftware(SDL_Renderer* renderer) {
    SDL_RendererInfo info;
    return renderer && SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// The format the software renderer draws the window in is its window surface's.
std::uint32_t windowFormat(SDL_Renderer* renderer, bool software) {
    SDL_Window* window = software ? SDL_RenderGetWindow(renderer) : nullptr;
    SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : nullptr;
    return surface ? surface->format->format : std::uint32_t{SDL_PIXELFORMAT_ARGB8888};
}

}  // namespace

struct Renderer::FrameCopy : FrameCache::Copy {};

Renderer::Renderer(SDL_Renderer* renderer, std::uint32_t pictureFormat)
    : renderer_(renderer), software_(isSoftware(renderer)) {
    pictureFormat_ = pictureFormat ? pictureFormat : windowFormat(renderer, software_);
    if (software_) frames_ = std::make_unique<FrameCache>(renderer);
    if (renderer) growDrawQueue(renderer);
}

Renderer::~Renderer() {
    frames_.reset();
    for (auto& weak : sources_)
        if (auto source = weak.lock()) source->forget();
    for (auto& weak : targets_)
        if (auto target = weak.lock()) target->forget();
}

Rect Renderer::drawableArea() const {
    SDL_Rect viewport{0, 0, 0, 0};
    SDL_RenderGetViewport(renderer_, &viewport);
    Rect area{0, 0, double(viewport.w), double(viewport.h)};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_Rect clip{0, 0, 0, 0};
        SDL_RenderGetClipRect(renderer_, &clip);
        area = intersection(area, {double(clip.x), double(clip.y), double(clip.w), double(clip.h)});
    }
    return area;
}

void Renderer::modulate(const TextureSource& source, unsigned char alpha, unsigned tintRgb, bool translucent) {
    SDL_Texture* t = source.texture_;
    if (source.alphaMod_ != alpha) {
        SDL_SetTextureAlphaMod(t, alpha);
        source.alphaMod_ = alpha;
    }
    tintRgb &= 0xFFFFFF;
    if (source.tintMod_ != tintRgb) {
        SDL_SetTextureColorMod(t, (tintRgb >> 16) & 0xFF, (tintRgb >> 8) & 0xFF, tintRgb & 0xFF);
        source.tintMod_ = tintRgb;
    }
    // An opaque picture is copied without blending unless it is drawn partly transparent.
    const bool blend = !source.opaque_ || translucent;
    if (source.blended_ != blend) {
        SDL_SetTextureBlendMode(t, blend ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
        source.blended_ = blend;
    }
}

void Renderer::restoreModulation(const TextureSource& source) {
    SDL_Texture* t = source.texture_;
    SDL_SetTextureAlphaMod(t, source.alphaMod_);
    SDL_SetTextureColorMod(t, (source.tintMod_ >> 16) & 0xFF, (source.tintMod_ >> 8) & 0xFF, source.tintMod_ & 0xFF);
    SDL_SetTextureBlendMode(t, source.blended_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
}

void Renderer::drawTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb) {
    const TextureSource* source = texture.source();
    if (!source || !source->sdl() || !(alpha > 0)) return;
    const Rect& region = texture.pixelRegion();
    if (region.width <= 0 || region.height <= 0) return;
    const Point offset = texture.regionOffset();
    const Rect local{offset.x, offset.y, region.width / texture.scale(), region.height / texture.scale()};
    drawRegion(*source, region, local, toWindow, alpha, tintRgb);
}

void Renderer::beginFrame() {
    if (!frames_) return;
    frames_->dropEnded();
    if (pass_ == Pass::None && SDL_GetRenderTarget(renderer_) == nullptr) frames_->mapAhead();
}

void Renderer::prepareTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb) {
    if (!frames_) return;
    preparing_ = true;
    drawTexture(texture, toWindow, alpha, tintRgb);
    preparing_ = false;
}

void Renderer::drawRegion(const TextureSource& source, const Rect& region, const Rect& local, const Matrix& m,
                          double alpha, unsigned tintRgb) {
    const Rect onWindow = m.transformRect(local);
    // Prepared wherever it stands now: it may be drawn at another place.
    if (!preparing_ && !onWindow.intersects(drawableArea())) return;

    const Uint8 a = toByte(alpha);
    const bool mirrored = m.determinant() < 0;
    // Skewed, or turned: two triangles, where SDL's software renderer would turn a copy through
    // temporary surfaces. (Its triangles of a mirrored quarter turn come out flipped the wrong
    // way: a mirrored picture stays a copy.)
    if (!hasNoSkew(m) || (!isAxisAligned(m) && !mirrored)) {
        if (!preparing_) drawTriangles(source, region, local, m, a, tintRgb);
        return;
    }
    FrameCopy copy;
    copy.modulation = 0;
    copy.region = {int(std::lround(region.x)), int(std::lround(region.y)), int(std::lround(region.width)),
                   int(std::lround(region.height))};
    if (m.a > 0 && m.d > 0) {
        const SDL_FRect dst = snapped(onWindow);
        copy.width = int(dst.w);
        copy.height = int(dst.h);
        copy.angle = 0;
        copy.flip = SDL_FLIP_NONE;
        const bool stretched = copy.width != copy.region.w || copy.height != copy.region.h;
        const bool modulated = a < 255 || (tintRgb & 0xFFFFFF) != 0xFFFFFF;
        // A stretched copy's whole-pixel size depends on where it stands: not prepared.
        if (preparing_) {
            if (!stretched && modulated) drawFromFrame(source, copy, int(dst.x), int(dst.y), a, tintRgb);
            return;
        }
        if ((stretched || modulated) && frames_ && drawFromFrame(source, copy, int(dst.x), int(dst.y), a, tintRgb))
            return;
        modulate(source, a, tintRgb, a < 255);
        SDL_RenderCopyF(renderer_, source.sdl(), &copy.region, &dst);
        return;
    }
    // Mirrored, or half a turn: the rectangle turns about its corner that the matrix keeps first:
    // the top-left one, or the bottom-left one when the matrix mirrors (then drawn flipped
    // vertically).
    const Point corner = m.apply({local.x, mirrored ? local.bottom() : local.y});
    const SDL_FRect dst{static_cast<float>(corner.x), static_cast<float>(corner.y),
                        static_cast<float>(wholeIfNearly(std::hypot(m.a, m.b) * local.width)),
                        static_cast<float>(wholeIfNearly(std::hypot(m.c, m.d) * local.height))};
    copy.width = int(dst.w);
    copy.height = int(dst.h);
    copy.angle = std::atan2(m.b, m.a) * kRadiansToDegrees;
    copy.flip = mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE;
    // SDL's software renderer places the copy at the whole pixel its corner falls in.
    if (frames_ && (drawFromFrame(source, copy, int(dst.x), int(dst.y), a, tintRgb) || preparing_)) return;
    modulate(source, a, tintRgb, a < 255);
    const SDL_FPoint pivot{0, 0};
    SDL_RenderCopyExF(renderer_, source.sdl(), &copy.region, &dst, copy.angle, &pivot, copy.flip);
}

bool Renderer::drawFromFrame(const TextureSource& source, const FrameCopy& copy, int x, int y, unsigned char alpha,
                             unsigned tintRgb) {
    if (copy.width <= 0 || copy.height <= 0) return false;
    tintRgb &= 0xFFFFFF;
    const bool blended = !source.opaque_ || alpha < 255;
    // SDL tints an unblended picture before it turns it, not after: such a copy stays direct.
    if (!blended && tintRgb != 0xFFFFFF && copy.turned()) return false;
    // Stretching a picture of the nearest pixels, SDL blends as it goes, in one pass that a frame
    // would not give back exactly; a linear stretch it makes apart first, as the frame does.
    const bool stretched = copy.width != copy.region.w || copy.height != copy.region.h;
    SDL_ScaleMode scaling = SDL_ScaleModeNearest;
    if (stretched && !copy.turned() &&
        (SDL_GetTextureScaleMode(source.sdl(), &scaling) != 0 || scaling == SDL_ScaleModeNearest))
        return false;
    // A turned frame holds transparent corners around the picture.
    const bool blendsFrame = blended || copy.turned();
    FrameCache::Copy kept = copy;
    kept.modulation =
        static_cast<unsigned char>((alpha < 255 ? 1 : 0) | (tintRgb != 0xFFFFFF ? 2 : 0) | (blendsFrame ? 4 : 0));
    const FrameCache::Frame* frame = frames_->find(source, kept);
    if (!frame) {
        // Only a stretched copy may keep changing size (a picture being scaled by a tween): it
        // gets a frame the second time it is asked for, any other the first.
        if (!preparing_ && stretched && !frames_->askedBefore(source, kept)) return false;
        frame = frames_->make(weakOf(source), kept);
        restoreModulation(source);
        if (!frame) return false;
    }
    if (preparing_) return true;
    SDL_Texture* t = frame->texture;
    SDL_SetTextureBlendMode(t, blendsFrame ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
    SDL_SetTextureAlphaMod(t, alpha);
    SDL_SetTextureColorMod(t, (tintRgb >> 16) & 0xFF, (tintRgb >> 8) & 0xFF, tintRgb & 0xFF);
    const SDL_Rect to{x - frame->offsetX, y - frame->offsetY, frame->width, frame->height};
    SDL_RenderCopy(renderer_, t, nullptr, &to);
    return true;
}

void Renderer::drawTriangles(const TextureSource& source, const Rect& region, const Rect& local, const Matrix& m,
                             unsigned char a, unsigned tintRgb) {
    // The vertex colour carries tint and alpha (SDL leaves the texture's own modulation out of
    // geometry, so it is kept neutral to be sure).
    modulate(source, 255, 0xFFFFFF, a < 255);
    const float pw = static_cast<float>(source.pixelWidth());
    const float ph = static_cast<float>(source.pixelHeight());
    const float u0 = static_cast<float>(region.x) / pw;
    const float v0 = static_cast<float>(region.y) / ph;
    const float u1 = static_cast<float>(region.right()) / pw;
    const float v1 = static_cast<float>(region.bottom()) / ph;
    const SDL_Color color{Uint8((tintRgb >> 16) & 0xFF), Uint8((tintRgb >> 8) & 0xFF), Uint8(tintRgb & 0xFF), a};
    const SDL_Vertex vertices[4] = {
        vertex(m, local.x, local.y, color, u0, v0),
        vertex(m, local.right(), local.y, color, u1, v0),
        vertex(m, local.right(), local.bottom(), color, u1, v1),
        vertex(m, local.x, local.bottom(), color, u0, v1),
    };
    SDL_RenderGeometry(renderer_, source.sdl(), vertices, 4, kQuadIndices, 6);
}

const TextureSource* Renderer::colourTexture(unsigned rgb) {
    // Quads come in a handful of colours; past this many, the least recently drawn one goes.
    constexpr std::size_t kMostColours = 32;
    rgb &= 0xFFFFFF;
    for (std::size_t i = colours_.size(); i-- > 0;) {
        if (colours_[i].rgb != rgb) continue;
        if (!colours_[i].source->sdl()) break;  // lost with the device and not remade: make it again
        if (i + 1 != colours_.size())
            std::rotate(colours_.begin() + long(i), colours_.begin() + long(i) + 1, colours_.end());
        return colours_.back().source.get();
    }
    std::erase_if(colours_, [rgb](const ColourTexture& c) { return c.rgb == rgb; });
    // In the game's software window, a blended copy leaves out the pixels that are exactly zero,
    // so a translucent black veil would not show at all: black is painted one step of blue above
    // it, which no eye tells apart.
    const unsigned painted = rgb == 0 ? 0x000001 : rgb;
    auto source = TextureSource::solid(*this, kColourTextureSize, kColourTextureSize, (painted << 8) | 0xFF);
    if (!source || !source->sdl()) return nullptr;
    if (colours_.size() >= kMostColours) colours_.erase(colours_.begin());
    colours_.push_back({rgb, std::move(source)});
    return colours_.back().source.get();
}

void Renderer::fillRect(const Rect& local, const Matrix& toWindow, unsigned rgb, double alpha) {
    if (!(alpha > 0) || local.width <= 0 || local.height <= 0) return;
    const Rect onWindow = toWindow.transformRect(local);
    if (!onWindow.intersects(drawableArea())) return;
    const TextureSource* colour = colourTexture(rgb);
    if (!colour) return;
    // As many texture pixels as the rectangle covers on the window, up to the texture's size:
    // a quad that small is a plain copy, a larger one a stretched copy.
    const auto side = [](double pixels) { return std::clamp(std::round(pixels), 1.0, double(kColourTextureSize)); };
    drawRegion(*colour, Rect{0, 0, side(onWindow.width), side(onWindow.height)}, local, toWindow, alpha, 0xFFFFFF);
}

void Renderer::setClip(const Rect* windowRect) {
    if (!windowRect) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const SDL_FRect r = snapped(*windowRect);
    const SDL_Rect clip{int(r.x), int(r.y), std::max(0, int(r.w)), std::max(0, int(r.h))};
    SDL_RenderSetClipRect(renderer_, &clip);
}

int Renderer::maxTextureSide() const {
    SDL_RendererInfo info;
    if (!renderer_ || SDL_GetRendererInfo(renderer_, &info) != 0) return 0;
    return std::min(info.max_texture_width, info.max_texture_height);
}

void Renderer::track(const std::shared_ptr<TextureSource>& source) {
    if (!source) return;
    prune();
    sources_.push_back(source);
}

int Renderer::rebuildTextures() {
    prune();
    ++generation_;
    if (frames_) frames_->clear();
    int rebuilt = 0;
    for (auto& weak : sources_)
        if (auto source = weak.lock())
            if (source->rebuild(renderer_)) ++rebuilt;
    return rebuilt;
}

std::size_t Renderer::liveTextureCount() const {
    return static_cast<std::size_t>(
        std::count_if(sources_.begin(), sources_.end(), [](const auto& w) { return !w.expired(); }));
}

void Renderer::prune() {
    std::erase_if(sources_, [](const auto& w) { return w.expired(); });
    std::erase_if(targets_, [](const auto& w) { return w.expired(); });
}

std::weak_ptr<TextureSource> Renderer::weakOf(const TextureSource& source) const {
    for (const auto& weak : sources_)
        if (const auto live = weak.lock(); live.get() == &source) return weak;
    return {};
}

std::size_t Renderer::cachedFrameCount() const { return frames_ ? frames_->size() : 0; }

long Renderer::cachedFramePixels() const { return frames_ ? frames_->pixels() : 0; }

std::shared_ptr<RenderTarget> Renderer::makeTarget(int width, int height) {
    if (width <= 0 || height <= 0) return nullptr;
    SDL_Texture* t = SDL_CreateTexture(renderer_, pictureFormat_, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!t) return nullptr;
    auto target = std::make_shared<RenderTarget>(RenderTarget::Key{}, t, width, height);
    prune();
    targets_.push_back(target);
    return target;
}

bool Renderer::beginPicture(RenderTarget& target, unsigned rgb, const DisplayObject& marker) {
    if (pass_ != Pass::None || !target.sdl() || SDL_SetRenderTarget(renderer_, target.sdl()) != 0) return false;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, (rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF, 0xFF);
    SDL_RenderClear(renderer_);
    pass_ = Pass::Picture;
    marker_ = &marker;
    stopped_ = false;
    return true;
}

void Renderer::endPicture() {
    if (pass_ != Pass::Picture) return;
    SDL_SetRenderTarget(renderer_, nullptr);
    pass_ = Pass::None;
    marker_ = nullptr;
    stopped_ = false;
}

void Renderer::replaceUntil(const DisplayObject& marker, const RenderTarget& picture, int x, int y) {
    if (pass_ != Pass::None) return;
    pass_ = Pass::Replace;
    marker_ = &marker;
    picture_ = &picture;
    pictureX_ = x;
    pictureY_ = y;
}

void Renderer::endReplacing() {
    if (pass_ != Pass::Replace) return;
    pass_ = Pass::None;
    marker_ = nullptr;
    picture_ = nullptr;
}

bool Renderer::leavesOut(const DisplayObject& child) const {
    return pass_ == Pass::Replace && marker_ && !child.isAncestorOf(*marker_);
}

void Renderer::markerReached(const DisplayObject& marker) {
    if (&marker != marker_) return;
    if (pass_ == Pass::Picture) {
        stopped_ = true;
        return;
    }
    if (pass_ != Pass::Replace) return;
    if (picture_ && picture_->sdl()) {
        SDL_SetTextureBlendMode(picture_->sdl(), SDL_BLENDMODE_NONE);
        const SDL_Rect to{pictureX_, pictureY_, picture_->width(), picture_->height()};
        SDL_RenderCopy(renderer_, picture_->sdl(), nullptr, &to);
    }
    endReplacing();
}

}  // namespace engine
