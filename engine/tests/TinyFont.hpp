#pragma once

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/display/BitmapFont.hpp"
#include "engine/display/Renderer.hpp"

namespace enginetest {

// A hand-made font, small enough to reckon layouts by hand: line height 10, size 10.
//   'A' red 4x6 at offset (1,2), advance 6; 'B' green 4x6 at (1,2), advance 6, kerned -1 after 'A';
//   '?' blue 3x6, advance 5; U+00E9 white 4x8 at (1,0), advance 6; 'W' white 8x6, advance 10;
//   ' ' advance 3 with no picture.
inline const std::string kTinyFontXml = R"(<?xml version="1.0"?>
<font>
  <info face="Tiny" size="10"/>
  <common lineHeight="10" base="8" scaleW="32" scaleH="8" pages="1"/>
  <pages><page id="0" file="tiny.png"/></pages>
  <chars count="6">
    <char id="65" x="0" y="0" width="4" height="6" xoffset="1" yoffset="2" xadvance="6" page="0"/>
    <char id="66" x="5" y="0" width="4" height="6" xoffset="1" yoffset="2" xadvance="6" page="0"/>
    <char id="63" x="10" y="0" width="3" height="6" xoffset="1" yoffset="2" xadvance="5" page="0"/>
    <char id="233" x="14" y="0" width="4" height="8" xoffset="1" yoffset="0" xadvance="6" page="0"/>
    <char id="87" x="19" y="0" width="8" height="6" xoffset="1" yoffset="2" xadvance="10" page="0"/>
    <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3" page="0"/>
  </chars>
  <kernings count="1"><kerning first="65" second="66" amount="-1"/></kernings>
</font>)";

// The page of the tiny font: each glyph's rectangle filled with its colour, the rest clear.
inline SDL_Surface* tinyFontPage() {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 32, 8, 32, SDL_PIXELFORMAT_RGBA8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 0, 0, 0, 0));
    auto fill = [&](int x, int y, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
        const SDL_Rect rect{x, y, w, h};
        SDL_FillRect(s, &rect, SDL_MapRGBA(s->format, r, g, b, 255));
    };
    fill(0, 0, 4, 6, 255, 0, 0);
    fill(5, 0, 4, 6, 0, 255, 0);
    fill(10, 0, 3, 6, 0, 0, 255);
    fill(14, 0, 4, 8, 255, 255, 255);
    fill(19, 0, 8, 6, 255, 255, 255);
    return s;
}

// The tiny font on its page made at the given scale (pixels per game unit).
inline engine::BitmapFont tinyFont(engine::Renderer& renderer, double scale = 1.0,
                                   const std::string& xml = kTinyFontXml) {
    engine::Texture page(engine::TextureSource::fromSurface(renderer, tinyFontPage()), scale);
    std::string error;
    auto font = engine::BitmapFont::fromXml(xml, page, &error);
    if (!font) throw std::runtime_error(error);
    return std::move(*font);
}

}  // namespace enginetest
