// Texture atlas descriptions (XML) as a damaged package could hold them.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzPage.hpp"
#include "FuzzQuiet.hpp"
#include "engine/display/TextureAtlas.hpp"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    enginefuzz::quiet();
    enginefuzz::page();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using enginefuzz::require;
    const std::string_view xml(reinterpret_cast<const char*>(data), size);
    const auto atlas = engine::TextureAtlas::fromXmlText(enginefuzz::page(), xml, "fuzz.xml");
    if (!atlas) return 0;
    const auto names = atlas->names();
    require(names.size() == atlas->size());
    for (const auto& name : names) {
        require(atlas->has(name));
        const engine::Texture texture = atlas->texture(name);
        require(static_cast<bool>(texture));
        require(enginefuzz::insidePage(texture.pixelRegion()));
        require(std::isfinite(texture.width()) && std::isfinite(texture.height()));
    }
    if (!names.empty()) require(!atlas->textures(names.front().substr(0, 1)).empty());
    // A name looked up twice and not found is told once, and never crashes.
    for (int i = 0; i < 2; ++i) require(static_cast<bool>(atlas->texture("rare")) == atlas->has("rare"));
    return 0;
}
