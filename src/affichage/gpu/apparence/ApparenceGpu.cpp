/*
 * Turns the size, facing, rotation and fade of an appearance into properties of one display
 * object. The facing is not stored: it is read from the sign of scaleX, so code that writes that
 * scale has to keep or set the sign. One tween serves every fade, with the end callback held until
 * it completes.
 */
#include "affichage/gpu/apparence/ApparenceGpu.hpp"

#include <cmath>

#include "affichage/Direction.hpp"
#include "engine/Log.hpp"
#include "horloge/Jongleur.hpp"

namespace {
// The box in the display object's own space.
engine::Rect boitePropre(const engine::DisplayObject& objet) { return objet.boundsIn(&objet); }
}  // namespace

ApparenceGpu::ApparenceGpu(std::unique_ptr<engine::DisplayObject> displayObject)
    : displayObject_(std::move(displayObject)) {
    displayObject_->setTouchable(false);
    finDuFondu_ = fondu_.onComplete.connect([this] {
        // Moved out and cleared before the call, so a callback that starts another fade can store
        // its own without losing it.
        std::function<void()> termine = std::move(termineFondu_);
        termineFondu_ = nullptr;
        if (termine) termine();
    });
}

ApparenceGpu::~ApparenceGpu() = default;

double ApparenceGpu::largeur() const { return displayObject_->width(); }

double ApparenceGpu::hauteur() const { return displayObject_->height(); }

void ApparenceGpu::definisLargeur(double largeur) {
    // The sign is read first and put back on the scale setWidth leaves: if -0.5 becomes 1, the
    // result is -1.
    const double signe = displayObject_->scaleX() < 0 ? -1 : 1;
    displayObject_->setWidth(largeur);
    displayObject_->setScaleX(signe * std::abs(displayObject_->scaleX()));
}

void ApparenceGpu::definisHauteur(double hauteur) {
    const double signe = displayObject_->scaleY() < 0 ? -1 : 1;
    displayObject_->setHeight(hauteur);
    displayObject_->setScaleY(signe * std::abs(displayObject_->scaleY()));
}

Rotation ApparenceGpu::rotation() const {
    return {displayObject_->rotation(), displayObject_->pivotX(), displayObject_->pivotY()};
}

void ApparenceGpu::definisRotation(const Rotation& rotation) {
    const double echelleX = displayObject_->scaleX();
    const double echelleY = displayObject_->scaleY();
    // The pivot given is in scaled units, the display object's is not: 30 at a scale of 1.5
    // becomes 20. A scale of 0 gives 0 instead of dividing by it.
    displayObject_->setPivotX(echelleX != 0 ? rotation.pivotX / echelleX : 0);
    displayObject_->setPivotY(echelleY != 0 ? rotation.pivotY / echelleY : 0);
    displayObject_->setRotation(rotation.angle);
}

void ApparenceGpu::faisEffetDisparition(double duree, std::function<void()> termine) {
    Jongleur* jongleur = Jongleur::instance();
    if (!jongleur) {
        engine::log::error("Apparence", "aucun jongleur de niveau : la disparition n'a pas lieu");
        return;
    }
    termineFondu_ = std::move(termine);
    fondu_.reset(*displayObject_, std::isfinite(duree) && duree > 0 ? duree : 0);
    fondu_.fadeTo(0);
    jongleur->add(fondu_);
}

const Direction& ApparenceGpu::direction() const { return Direction::depuisNombre(displayObject_->scaleX()); }

void ApparenceGpu::definisDirection(const Direction& direction) {
    const double echelle = std::abs(displayObject_->scaleX());
    if (direction.sens() < 0) {
        // A negative scale mirrors about the pivot. With the pivot on the right edge, a box from 0
        // to 80 shows its 80 at x and its 0 to the right of it, so the picture still extends
        // rightwards from x.
        displayObject_->setPivotX(boitePropre(*displayObject_).right());
        displayObject_->setScaleX(-echelle);
    } else {
        displayObject_->setPivotX(0);
        displayObject_->setScaleX(echelle);
    }
}
