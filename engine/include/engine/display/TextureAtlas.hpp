#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Geometry.hpp"
#include "engine/display/Texture.hpp"

namespace pugi {
class xml_document;
}

namespace engine {

// Named regions of one texture. The description is XML:
//
//   <TextureAtlas imagePath="menu.png">
//     <SubTexture name="bouton_0001" x="0" y="0" width="120" height="40"/>
//     <SubTexture name="etoile" x="120" y="0" width="30" height="28"
//                 frameX="-2" frameY="-3" frameWidth="34" frameHeight="34"/>
//   </TextureAtlas>
//
// - imagePath names the atlas bitmap; it is informative only (the game finds the bitmap itself).
// - x, y, width, height (required) place the region in the bitmap, in its pixels.
// - frameX, frameY, frameWidth, frameHeight (optional, in pixels) describe a trimmed region: the
//   untrimmed picture is frameWidth x frameHeight and the region sits at (-frameX, -frameY)
//   inside it, so frameX and frameY are 0 or negative. The frame counts only when frameWidth and
//   frameHeight are both above 0; frameX and frameY default to 0.
// - Numbers may have decimals. Other elements and attributes are ignored. Names are unique;
//   a repeated name replaces the earlier region, with a message.
// Sub-textures come out in game units: pixels divided by the atlas texture's scale.
class TextureAtlas {
public:
    TextureAtlas() = default;
    explicit TextureAtlas(Texture texture, std::string imagePath = {});

    // Reads a parsed description; `origin` names it in messages. A root other than
    // <TextureAtlas>, sub-textures with a missing or bad attribute and a description with no
    // regions at all are reported on the log; the faulty ones give no regions.
    static TextureAtlas fromXml(Texture texture, const pugi::xml_document& description, std::string_view origin = {});
    // The same from the text; nothing, with a message giving the error's offset, when it does
    // not parse.
    static std::optional<TextureAtlas> fromXmlText(Texture texture, std::string_view xml, std::string_view origin = {});

    const Texture& baseTexture() const { return texture_; }
    const std::string& imagePath() const { return imagePath_; }

    // Region and frame in pixels of the atlas bitmap, as in the description.
    void addRegion(const std::string& name, const Rect& pixelRegion, std::optional<Rect> pixelFrame = std::nullopt);
    bool has(std::string_view name) const { return textures_.find(name) != textures_.end(); }
    // An empty texture for a name the atlas does not hold, reported once per name on the log
    // (a name that is only probed for goes through has() instead).
    Texture texture(std::string_view name) const;
    // The sub-textures whose names start with the prefix, in the byte order of their names
    // ("run_01" before "run_02" before "run_10"): the frames of a movie clip.
    std::vector<Texture> textures(std::string_view prefix = {}) const;
    std::vector<std::string> names(std::string_view prefix = {}) const;
    std::size_t size() const { return textures_.size(); }

private:
    Texture texture_;
    std::string imagePath_;
    std::string origin_;
    std::map<std::string, Texture, std::less<>> textures_;
    // Names looked up and not found, so that each is told once and not at every frame.
    mutable std::set<std::string, std::less<>> reportedMissing_;
};

}  // namespace engine
