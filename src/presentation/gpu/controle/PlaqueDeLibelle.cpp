#include "presentation/gpu/controle/PlaqueDeLibelle.hpp"

#include <cmath>

#include "engine/display/SlicedImage.hpp"
#include "engine/display/TextureAtlas.hpp"
#include "engine/ui/Label.hpp"

namespace {
// The corners of the plate's picture, kept round at any size.
constexpr double COIN = 24;
// Text lighter than this (a mid grey) contrasts more with a dark ground than with a light one.
constexpr double LUMINANCE_MOYENNE = 0.18;

double lineaire(unsigned canal) {
    const double c = canal / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}
}  // namespace

const char* PlaqueDeLibelle::plaquePour(unsigned couleur) {
    const double luminance = 0.2126 * lineaire((couleur >> 16) & 0xFF) + 0.7152 * lineaire((couleur >> 8) & 0xFF) +
                             0.0722 * lineaire(couleur & 0xFF);
    return luminance > LUMINANCE_MOYENNE ? "plaqueSombre" : "plaqueClaire";
}

PlaqueDeLibelle::PlaqueDeLibelle(std::unique_ptr<engine::ui::Label> libelle, const engine::TextureAtlas* atlas) {
    setTouchable(false);
    const unsigned couleur = libelle->textFormat() ? libelle->textFormat()->color : 0xFFFFFF;
    if (atlas) {
        engine::Texture texture = atlas->texture(plaquePour(couleur));
        if (texture) {
            plaque_ = &emplaceChild<engine::SlicedImage>(std::move(texture),
                                                         engine::SlicedImage::Margins{COIN, COIN, COIN, COIN});
            // Its middle is one flat colour: repeated, it needs no new stretched copy when the text
            // changes its width.
            plaque_->setRepeatsMiddle(true);
        }
    }
    libelle_ = &adoptChild(std::move(libelle));
    libelle_->setPosition(RETRAIT_X, RETRAIT_Y);
    ajuste();
}

void PlaqueDeLibelle::ajuste() {
    libelle_->validate();
    largeur_ = libelle_->actualWidth() + 2 * RETRAIT_X;
    hauteur_ = libelle_->actualHeight() + 2 * RETRAIT_Y;
    if (!plaque_) return;
    // A whole number of middle cells across, the text centred: the cells repeat uncut, and a new
    // text width asks for no new piece of the picture.
    const double cellule = plaque_->middleWidth();
    if (cellule > 0 && largeur_ > 2 * COIN) largeur_ = 2 * COIN + std::ceil((largeur_ - 2 * COIN) / cellule) * cellule;
    libelle_->setX((largeur_ - libelle_->actualWidth()) / 2);
    plaque_->setSize(largeur_, hauteur_);
}
