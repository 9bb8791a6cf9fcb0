/*
 * Runs a move as a tween from 0 to 1 that the level's Jongleur advances: faisLeDeplacement arms
 * it, avance turns each progression into a position, and completion calls the callback. stoppe
 * takes the tween off its juggler without calling back.
 */
#include "deplacement/gpu/DeplacementGpu.hpp"

#include <cmath>

#include "engine/Log.hpp"
#include "horloge/Jongleur.hpp"

DeplacementGpu::DeplacementGpu(Deplacable& objet, std::function<void()> deplacementTermine)
    : Deplacement(objet, std::move(deplacementTermine)) {
    fin_ = tween_.onComplete.connect([this] {
        // Moved out first: the callback may end the state that owns this move, and this move with it.
        std::function<void()> termine = std::move(termine_);
        termine_ = nullptr;
        if (termine) termine();
    });
}

DeplacementGpu::~DeplacementGpu() = default;

void DeplacementGpu::faisLeDeplacement() {
    Jongleur* jongleur = Jongleur::instance();
    // Without a juggler the move is not started, and its callback does not run.
    if (!jongleur) {
        engine::log::error("Deplacement", "aucun jongleur de niveau : « " + objet().nom() + " » ne se déplace pas");
        return;
    }
    double secondes = duree();
    // The finite test also catches NaN, which a plain comparison with 0 would let through.
    if (!std::isfinite(secondes) || secondes < 0) {
        engine::log::warningLine("Deplacement") << "durée invalide (" << secondes << " s) pour « " << objet().nom()
                                                << " » : il arrive à la prochaine image";
        secondes = 0;
    }
    termine_ = deplacementTermine();
    // Forgotten here so that a second start does not leave from the first one's origin.
    depart_.reset();
    tween_.reset([this](double progression) { avance(progression); }, 0, 1, secondes);
    jongleur->add(tween_);
}

void DeplacementGpu::avance(double progression) {
    const std::optional<engine::Point>& cible = positionAAtteindre();
    if (!cible) return;
    if (!depart_) depart_ = engine::Point{objet().x(), objet().y()};
    // The end writes the target itself, free of interpolation rounding.
    if (progression >= 1) {
        objet().definisX(cible->x);
        objet().definisY(cible->y);
        return;
    }
    // From 10 to 30 at progression 0.25, x becomes 15.
    objet().definisX(depart_->x + (cible->x - depart_->x) * progression);
    objet().definisY(depart_->y + (cible->y - depart_->y) * progression);
}

void DeplacementGpu::stoppe() {
    termine_ = nullptr;
    if (engine::Juggler* jongleur = tween_.juggler()) jongleur->remove(tween_);
}
