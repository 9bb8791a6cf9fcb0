#pragma once

#include <filesystem>
#include <memory>

#include "engine/display/Texture.hpp"

namespace engine {

class Bitmap;
class Renderer;

// Makes GPU textures from image files and decoded bitmaps. Textures made from a file are read
// from that file again when the renderer loses its textures, since their pixels are not kept.
// Each returns null, with a message on the log, when nothing could be uploaded.
class TextureLoader {
public:
    // Decodes the file (PNG or JPG) and uploads it.
    static std::shared_ptr<TextureSource> fromFile(Renderer& renderer, const std::filesystem::path& file);
    // Uploads the bitmap's pixels, packed or not, and releases them from the bitmap; the texture
    // is drawn at the bitmap's drawn scale. A bitmap whose pixels are already gone (or were never decoded) is
    // decoded again from its file. Without a remake, a rebuild reads the bitmap's file again,
    // prepared for drawing at that same scale.
    static std::shared_ptr<TextureSource> fromBitmap(Renderer& renderer, Bitmap& bitmap,
                                                     TextureSource::SurfaceMaker remake = {});
    // Uploads a copy of the bitmap's pixels; the bitmap keeps its own.
    static std::shared_ptr<TextureSource> copyOf(Renderer& renderer, const Bitmap& bitmap);
    // A maker that decodes the file on each call, prepared for drawing at that scale, for rebuilds.
    static TextureSource::SurfaceMaker fileMaker(std::filesystem::path file, double drawnScale = 1);
};

}  // namespace engine
