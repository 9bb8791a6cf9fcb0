/*
 * Wraps one parsed document or bitmap in a movable holder. Each factory fills one member and
 * leaves the other two null, which is how the accessors tell the kinds apart.
 */
#include "ressource/Ressource.hpp"

#include <nlohmann/json.hpp>
#include <pugixml.hpp>

#include "engine/display/Bitmap.hpp"

Ressource::Ressource() = default;
// Defined here because destroying the unique_ptrs needs the complete document types, only
// forward-declared in the header.
Ressource::~Ressource() = default;
Ressource::Ressource(Ressource&&) noexcept = default;
Ressource& Ressource::operator=(Ressource&&) noexcept = default;

Ressource Ressource::depuisXml(std::unique_ptr<pugi::xml_document> document) {
    Ressource ressource;
    ressource.xml_ = std::move(document);
    return ressource;
}

Ressource Ressource::depuisJson(std::unique_ptr<nlohmann::json> document) {
    Ressource ressource;
    ressource.json_ = std::move(document);
    return ressource;
}

Ressource Ressource::depuisBitmap(std::shared_ptr<engine::Bitmap> bitmap) {
    Ressource ressource;
    ressource.bitmap_ = std::move(bitmap);
    return ressource;
}
