/*
 * Makes the displayed object for one state from an atlas and keeps it until replaced. The creation
 * step is virtual, so initialiseToi also serves the animated variant, which hands back a clip
 * instead of a still image.
 */
#include "affichage/gpu/graphisme/GraphismeAtlas.hpp"

#include "engine/Log.hpp"
#include "engine/display/TextureAtlas.hpp"

void GraphismeAtlas::initialiseToi(const engine::TextureAtlas& atlas) { affiche_ = creeObjetAffiche(atlas); }

std::unique_ptr<engine::Image> GraphismeAtlas::creeObjetAffiche(const engine::TextureAtlas& atlas) {
    if (!atlas.has(image_)) {
        // Made at every entry of its state: told once.
        if (engine::log::firstReport(atlas.imagePath() + ":" + image_))
            engine::log::warningLine("Graphisme") << "aucune texture « " << image_ << " » dans l'atlas « "
                                                  << atlas.imagePath() << " » ; rien n'est montré";
        return nullptr;
    }
    return std::make_unique<engine::Image>(atlas.texture(image_));
}
