// Pictures as a damaged package could hold them (PNG, JPEG), through the engine's loader as the
// game loads a file, under the size limit of a small renderer, then onto a texture.
#include <SDL.h>
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <system_error>

#include "FuzzQuiet.hpp"
#include "engine/display/Bitmap.hpp"
#include "engine/display/ImageCheck.hpp"
#include "engine/display/Renderer.hpp"
#include "engine/display/TextureLoader.hpp"

namespace {

// Small enough that a picture at the limit decodes quickly.
constexpr int kLargest = 1024;

engine::Renderer& renderer() {
    static SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_ARGB8888);
    static engine::Renderer renderer(SDL_CreateSoftwareRenderer(surface));
    return renderer;
}

// The file each input is written to, named as the package names its pictures.
std::filesystem::path file(bool jpeg) {
    static const std::filesystem::path folder = [] {
        const std::filesystem::path shm = "/dev/shm";
        return std::filesystem::is_directory(shm) ? shm : std::filesystem::temp_directory_path();
    }();
    return folder / ("moonpebble-fuzz-image-" + std::to_string(::getpid()) + (jpeg ? ".jpg" : ".png"));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enginefuzz::quiet();
    renderer();
    // SDL makes its per-thread error buffer at the first error and keeps it: made here, the
    // first picture that does not decode is not taken for a leak.
    SDL_SetError("%s", "");
    engine::ImageCheck::setLargestSize(kLargest, kLargest);
    // Its folder is made before the handler is registered, so it outlives the handler.
    file(false);
    std::atexit([] {
        std::error_code error;
        for (bool jpeg : {false, true}) std::filesystem::remove(file(jpeg), error);
    });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enginefuzz::require;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const bool jpeg = size >= 2 && data[0] == 0xFF && data[1] == 0xD8;
    const std::filesystem::path path = file(jpeg);
    std::ofstream(path, std::ios::binary | std::ios::trunc).write(bytes.data(), static_cast<std::streamsize>(size));

    std::string error;
    auto bitmap = engine::Bitmap::load(path, &error);
    if (!bitmap) {
        // Refused or undecodable: told, naming the file.
        require(error.find(path.string()) != std::string::npos);
        return 0;
    }
    // Nothing past the limit is ever decoded, and the size the check read is the decoder's.
    require(bitmap->hasPixels() && bitmap->width() > 0 && bitmap->height() > 0);
    require(bitmap->width() <= kLargest && bitmap->height() <= kLargest);
    const auto declared = engine::ImageCheck::declaredSize(bytes);
    require(declared && declared->width == bitmap->width() && declared->height == bitmap->height());

    const auto texture = engine::TextureLoader::fromBitmap(renderer(), *bitmap);
    if (texture) require(texture->pixelWidth() == bitmap->width() && texture->pixelHeight() == bitmap->height());
    return 0;
}
