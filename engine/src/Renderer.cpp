#include "engine/Renderer.hpp"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/Texture.hpp"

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

}  // namespace

Renderer::~Renderer() {
    for (auto& weak : sources_)
        if (auto source = weak.lock()) source->forget();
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

void Renderer::drawTexture(const Texture& texture, const Matrix& toWindow, double alpha, unsigned tintRgb) {
    const TextureSource* source = texture.source();
    if (!source || !source->sdl() || !(alpha > 0)) return;
    const Rect& region = texture.pixelRegion();
    if (region.width <= 0 || region.height <= 0) return;
    const Point offset = texture.regionOffset();
    const Rect local{offset.x, offset.y, region.width / texture.scale(), region.height / texture.scale()};
    drawRegion(*source, region, local, toWindow, alpha, tintRgb);
}

void Renderer::drawRegion(const TextureSource& texture, const Rect& region, const Rect& local, const Matrix& toWindow,
                          double alpha, unsigned tintRgb) {
    const TextureSource* source = &texture;
    const Rect onWindow = toWindow.transformRect(local);
    if (!onWindow.intersects(drawableArea())) return;

    const Uint8 a = toByte(alpha);
    const Matrix& m = toWindow;
    if (hasNoSkew(m)) {
        modulate(*source, a, tintRgb, a < 255);
        const SDL_Rect src{int(std::lround(region.x)), int(std::lround(region.y)), int(std::lround(region.width)),
                           int(std::lround(region.height))};
        if (isAxisAligned(m) && m.a > 0 && m.d > 0) {
            const SDL_FRect dst = snapped(onWindow);
            SDL_RenderCopyF(renderer_, source->sdl(), &src, &dst);
            return;
        }
        // The rectangle turns about its corner that the matrix keeps first: the top-left one,
        // or the bottom-left one when the matrix mirrors (then drawn flipped vertically).
        const bool mirrored = m.determinant() < 0;
        const Point corner = m.apply({local.x, mirrored ? local.bottom() : local.y});
        const SDL_FRect dst{static_cast<float>(corner.x), static_cast<float>(corner.y),
                            static_cast<float>(wholeIfNearly(std::hypot(m.a, m.b) * local.width)),
                            static_cast<float>(wholeIfNearly(std::hypot(m.c, m.d) * local.height))};
        const SDL_FPoint pivot{0, 0};
        SDL_RenderCopyExF(renderer_, source->sdl(), &src, &dst, std::atan2(m.b, m.a) * kRadiansToDegrees, &pivot,
                          mirrored ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
        return;
    }

    // Skewed: two textured triangles. The vertex colour carries tint and alpha (SDL leaves the
    // texture's own modulation out of geometry, so it is kept neutral to be sure).
    modulate(*source, 255, 0xFFFFFF, a < 255);
    const float pw = static_cast<float>(source->pixelWidth());
    const float ph = static_cast<float>(source->pixelHeight());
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
    SDL_RenderGeometry(renderer_, source->sdl(), vertices, 4, kQuadIndices, 6);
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
}

}  // namespace engine
