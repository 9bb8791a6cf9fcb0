/*
 * Picks where a moving target starts and where it goes next, from the positions in its
 * description. The target's states call prochainePosition both to learn whether anything lies
 * ahead and to get the destination.
 */
#include "objet/cible/CibleMouvante.hpp"

#include <cmath>

#include "affichage/Direction.hpp"
#include "evenement/BusDEvenement.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/etat/Etats.hpp"
#include "outils/GestionnaireDAleas.hpp"

CibleMouvante::CibleMouvante(const DescriptionCible& description)
    : Cible(description), positions_(description.positions) {}

void CibleMouvante::activeToi() {
    Cible::activeToi();
    GestionnaireDAleas& aleas = GestionnaireDAleas::instance();
    if (!positions_.empty()) definisPosition(positions_[aleas.entierAleatoire(static_cast<int>(positions_.size()))]);
    definisDirection(aleas.entierAleatoire(2) == 0 ? Direction::droite() : Direction::gauche());
    // Comes last because the waiting state, once activated, searches ahead from the position and
    // direction set above.
    definisEtat(Etats::cibleMouvante.surPlace());
}

engine::Point CibleMouvante::prochainePosition() const {
    const engine::Point ici = position();
    const bool versLaDroite = direction().egalA(Direction::droite());
    const engine::Point* meilleure = nullptr;
    double meilleureDistance = 0;
    for (const engine::Point& p : positions_) {
        // Without this, a target facing left would choose its own position, at distance 0, and
        // never leave it.
        if (p.x == ici.x && p.y == ici.y) continue;
        const double dx = p.x - ici.x;
        // From x = 100, a position at x = 100 gives dx = 0: skipped facing right, kept facing
        // left. The negated tests also drop a dx that is not a number.
        if (versLaDroite ? !(dx > 0) : !(dx <= 0)) continue;
        const double distance = std::hypot(dx, p.y - ici.y);
        if (!meilleure || distance < meilleureDistance) {
            meilleure = &p;
            meilleureDistance = distance;
        }
    }
    return meilleure ? *meilleure : ici;
}

void CibleMouvante::tuEsTouchee() {
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::CIBLE_TOUCHEE, Charge::objet<Cible>(*this));
}

std::unique_ptr<EtatDObjet> CibleMouvante::etatBonusTouche() const { return Etats::cibleMouvante.bonusTouche(); }
std::unique_ptr<EtatDObjet> CibleMouvante::etatMalusTouche() const { return Etats::cibleMouvante.malusTouche(); }
