#include "objet/surveillant/Surveillant.hpp"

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
    std::vector<engine::Point> viables;
    for (const engine::Point& position : positions_)
        if (position.x != x()) viables.push_back(position);
    if (viables.empty()) return position();
    return viables[static_cast<std::size_t>(
        GestionnaireDAleas::instance().entierAleatoire(static_cast<int>(viables.size())))];
}
