#pragma once

#include <memory>

#include "engine/display/Container.hpp"

namespace engine {
class SlicedImage;
class TextureAtlas;
namespace ui {
class Label;
}
}  // namespace engine

// A label of the in-level display on a soft plate of the level art, so that it reads over any
// picture: light text on the dark plate, dark text on the light one, by the relative luminance
// of the text colour. The plate follows the label's size with a padding around it. When the atlas
// lacks the plate's picture (the atlas reports the missing name), the label stands alone.
class PlaqueDeLibelle : public engine::Container {
public:
    // Between the label and the plate's edges.
    static constexpr double RETRAIT_X = 14;
    static constexpr double RETRAIT_Y = 4;

    // The atlas may be null: no plate then.
    PlaqueDeLibelle(std::unique_ptr<engine::ui::Label> libelle, const engine::TextureAtlas* atlas);

    engine::ui::Label& libelle() const { return *libelle_; }
    // Measures the label, after a change of its text, and fits the plate around it.
    void ajuste();
    double largeur() const { return largeur_; }
    double hauteur() const { return hauteur_; }

    // The plate's picture under text of that colour (0xRRGGBB).
    static const char* plaquePour(unsigned couleur);

private:
    engine::ui::Label* libelle_;
    engine::SlicedImage* plaque_ = nullptr;
    double largeur_ = 0;
    double hauteur_ = 0;
};
