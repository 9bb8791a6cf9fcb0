/*
 * Starts the watcher with its back turned and picks the places it jumps to.
 */
#include "objet/surveillant/Surveillant.hpp"

#include <algorithm>

#include "niveau/DescriptionSurveillant.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/GestionnaireDAleas.hpp"

Surveillant::Surveillant(const DescriptionSurveillant& description)
    : Objet(description), positions_(description.positions) {}

void Surveillant::activeToi() {
    Objet::activeToi();
    definisEtat(Etats::surveillant.deDos());
}

engine::Point Surveillant::nouvellePosition() const {
    // One of the places off its own column, drawn among them in their order.
    const auto viable = [this](const engine::Point& position) { return position.x != x(); };
    const auto viables = std::count_if(positions_.begin(), positions_.end(), viable);
    // With no place in another column, including an empty list, the watcher stays put.
    if (viables == 0) return position();
    // rang counts down over the viable places only: with two of them and rang 1, the first lowers
    // it to 0 and the second is returned.
    auto rang = GestionnaireDAleas::instance().entierAleatoire(static_cast<int>(viables));
    for (const engine::Point& position : positions_)
        if (viable(position) && rang-- == 0) return position;
    return position();
}
