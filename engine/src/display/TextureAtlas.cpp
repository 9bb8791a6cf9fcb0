/*
 * Reads a TextureAtlas description in XML and keeps a named Texture for each of its regions, all
 * views on one source. fromXmlText() parses and passes on to fromXml(), which checks each entry
 * and hands it to addRegion(), where pixels become texture units. Bad entries are logged and
 * skipped, so one mistake does not cost the whole atlas. Lookups go by exact name or by prefix.
 */
#include "engine/display/TextureAtlas.hpp"

#include <pugixml.hpp>

#include <charconv>
#include <cmath>

#include "engine/Log.hpp"

namespace engine {

namespace {

std::string where(std::string_view origin) {
    return origin.empty() ? std::string("texture atlas") : "texture atlas \"" + std::string(origin) + "\"";
}

// The attribute as a finite number; nothing when absent or not wholly a number.
std::optional<double> number(const pugi::xml_node& node, const char* name) {
    const pugi::xml_attribute attribute = node.attribute(name);
    if (!attribute) return std::nullopt;
    const std::string_view text = attribute.value();
    double value = 0;
    // The whole text must be used up: "12px" gives nothing, and neither do an empty value, a
    // leading space or a plus sign. The decimal sign is a point whatever the locale.
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

}  // namespace

TextureAtlas::TextureAtlas(Texture texture, std::string imagePath)
    : texture_(std::move(texture)), imagePath_(std::move(imagePath)) {}

// A wrong root element still gives an atlas, one without regions, so callers need no separate
// failure path. Names and paths are copied into strings, so the document may be destroyed
// afterwards.
TextureAtlas TextureAtlas::fromXml(Texture texture, const pugi::xml_document& description, std::string_view origin) {
    const pugi::xml_node root = description.document_element();
    if (std::string_view(root.name()) != "TextureAtlas") {
        engine::log::warningLine("TextureAtlas")
            << where(origin) << ": the root element is <" << root.name() << ">, not <TextureAtlas>; no regions";
        TextureAtlas empty(std::move(texture));
        empty.origin_ = std::string(origin);
        return empty;
    }
    TextureAtlas atlas(std::move(texture), root.attribute("imagePath").value());
    atlas.origin_ = std::string(origin);
    int index = 0;
    for (const pugi::xml_node sub : root.children("SubTexture")) {
        // Counted before any check, so the number in the warning is the entry's place in the file,
        // from 1.
        ++index;
        const std::string name = sub.attribute("name").value();
        if (name.empty()) {
            engine::log::warningLine("TextureAtlas")
                << where(origin) << ": SubTexture " << index << " has no name; skipped";
            continue;
        }
        const auto x = number(sub, "x");
        const auto y = number(sub, "y");
        const auto w = number(sub, "width");
        const auto h = number(sub, "height");
        if (!x || !y || !w || !h || *w < 0 || *h < 0) {
            engine::log::warningLine("TextureAtlas") << where(origin) << ": SubTexture \"" << name
                                                     << "\" needs numbers x, y and width, height of 0 or more; skipped";
            continue;
        }
        // A frame needs both a width and a height above 0; otherwise the entry is used unframed. A
        // missing frameX or frameY counts as 0.
        std::optional<Rect> frame;
        const auto fw = number(sub, "frameWidth");
        const auto fh = number(sub, "frameHeight");
        if (fw && fh && *fw > 0 && *fh > 0)
            frame = Rect{number(sub, "frameX").value_or(0), number(sub, "frameY").value_or(0), *fw, *fh};
        // Asked before addRegion(), which replaces an entry of the same name without a word.
        if (atlas.has(name))
            engine::log::warningLine("TextureAtlas")
                << where(origin) << ": SubTexture \"" << name << "\" appears twice; the last one counts";
        atlas.addRegion(name, Rect{*x, *y, *w, *h}, frame);
    }
    // Every picture taken from it would be missing, each in silence: say it once here.
    if (atlas.size() == 0) log::warningLine("TextureAtlas") << where(origin) << ": no regions";
    return atlas;
}

// Nothing comes back only when the XML cannot be parsed; XML that parses but describes something
// else gives an atlas without regions.
std::optional<TextureAtlas> TextureAtlas::fromXmlText(Texture texture, std::string_view xml, std::string_view origin) {
    pugi::xml_document document;
    const pugi::xml_parse_result result = document.load_buffer(xml.data(), xml.size());
    if (!result) {
        engine::log::warningLine("TextureAtlas")
            << where(origin) << ": not valid XML at offset " << result.offset << ": " << result.description();
        return std::nullopt;
    }
    return fromXml(std::move(texture), document, origin);
}

// Also replaces a region that already has this name; copies of the old Texture handed out before
// stay as they were.
void TextureAtlas::addRegion(const std::string& name, const Rect& pixelRegion, std::optional<Rect> pixelFrame) {
    // In the pixels of the atlas's picture, whatever size its texture was made at.
    const double s = texture_.pictureScale();
    // Texture::sub() takes units and multiplies by the texture's own scale. With a picture scale
    // of 2, pixel 100 is unit 50, and the frame must be divided alike to stay in step with its
    // region.
    const Rect region{pixelRegion.x / s, pixelRegion.y / s, pixelRegion.width / s, pixelRegion.height / s};
    std::optional<Rect> frame;
    if (pixelFrame) frame = Rect{pixelFrame->x / s, pixelFrame->y / s, pixelFrame->width / s, pixelFrame->height / s};
    textures_.insert_or_assign(name, texture_.sub(region, frame));
}

Texture TextureAtlas::texture(std::string_view name) const {
    const auto it = textures_.find(name);
    if (it != textures_.end()) return it->second;
    // insert() tells whether the name is new to the set, so a name asked for on every frame is
    // logged once.
    if (reportedMissing_.insert(std::string(name)).second)
        log::warningLine("TextureAtlas") << where(origin_) << ": no region \"" << name << "\"";
    return Texture{};
}

// Names with a common prefix lie side by side in the sorted map, so the walk starts at the first
// and stops at the first that differs. The order is by character, not by number: "walk10" comes
// before "walk2", so frames of an animation need padded numbers such as "walk02". names() walks
// the same way, so the two lists match entry by entry.
std::vector<Texture> TextureAtlas::textures(std::string_view prefix) const {
    std::vector<Texture> found;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->second);
    return found;
}

std::vector<std::string> TextureAtlas::names(std::string_view prefix) const {
    std::vector<std::string> found;
    for (auto it = textures_.lower_bound(prefix); it != textures_.end() && it->first.starts_with(prefix); ++it)
        found.push_back(it->first);
    return found;
}

}  // namespace engine
