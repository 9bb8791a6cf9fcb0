#pragma once

#include <memory>

#include <nlohmann/json_fwd.hpp>

namespace engine {
class Bitmap;
}
namespace pugi {
class xml_document;
}

// One loaded file of the package, as the file cache keeps it: a parsed XML document, a parsed
// JSON document or a decoded bitmap. Exactly one of the three is set.
class Ressource {
public:
    static Ressource depuisXml(std::unique_ptr<pugi::xml_document> document);
    static Ressource depuisJson(std::unique_ptr<nlohmann::json> document);
    static Ressource depuisBitmap(std::shared_ptr<engine::Bitmap> bitmap);

    ~Ressource();
    Ressource(Ressource&&) noexcept;
    Ressource& operator=(Ressource&&) noexcept;

    // Null when the resource is of another kind.
    const pugi::xml_document* xml() const { return xml_.get(); }
    const nlohmann::json* json() const { return json_.get(); }
    // Shared: whoever takes it holds the very bitmap of the cache, not a copy.
    const std::shared_ptr<engine::Bitmap>& bitmap() const { return bitmap_; }

private:
    Ressource();

    std::unique_ptr<pugi::xml_document> xml_;
    std::unique_ptr<nlohmann::json> json_;
    std::shared_ptr<engine::Bitmap> bitmap_;
};
