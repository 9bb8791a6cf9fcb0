/*
 * Makes a standard target's sound and hit box follow its state. definisEtat watches for the bonus
 * state as it is set, while hitBox looks at the current state's name at each call. A hit only
 * posts an event and changes no state here; the states for the verdict come from the shared
 * registry.
 */
#include "objet/cible/CibleStandard.hpp"

#include "evenement/BusDEvenement.hpp"
#include "niveau/DescriptionCible.hpp"
#include "objet/HitBox.hpp"
#include "objet/etat/Etats.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

CibleStandard::CibleStandard(const DescriptionCible& description)
    : Cible(description),
      aucuneTransitionToucheeVersDefaut_(description.aucuneTransitionToucheeVersDefaut),
      peutSurveillerSiTouchee_(description.peutSurveillerSiTouchee) {
    // Stays null when the description has no usable alternative box; enMalus is then false, so
    // hitBox never dereferences the null pointer.
    if (!HitBox::videOuNulle(&description.hitBoxAlternative))
        hitBoxMalus_ = std::make_unique<HitBox>(*this, &description.hitBoxAlternative);
    FabriqueDeSon* fabrique = FabriqueDeSon::instance();
    sonBonus_ = fabrique ? fabrique->sonPour(description.sonBonus) : FabriqueDeSon::aucunSon();
}

CibleStandard::~CibleStandard() = default;

void CibleStandard::activeToi() {
    Cible::activeToi();
    definisEtat(Etats::cibleStandard.defaut());
}

void CibleStandard::definisEtat(std::shared_ptr<EtatDObjet> etat) {
    // The label of the bonus state, asked once: not a new state at every change.
    static const std::string libelleBonus = Etats::cibleStandard.bonus()->nom();
    // Must be read before the move below, which leaves etat empty. A null state counts as not
    // bonus.
    const bool bonus = etat && etat->nom() == libelleBonus;
    Cible::definisEtat(std::move(etat));
    // Played after the base has taken the state, so the sound never precedes the change.
    if (bonus) ConsoleDeMixage::instance().joueBruitage(sonBonus_);
}

void CibleStandard::tuEsTouchee() {
    if (BusDEvenement* bus = BusDEvenement::instance())
        bus->evenementSurvenu(Evenement::CIBLE_TOUCHEE, Charge::objet<Cible>(*this));
}

std::unique_ptr<EtatDObjet> CibleStandard::etatBonusTouche() const { return Etats::cibleStandard.bonusTouche(); }
std::unique_ptr<EtatDObjet> CibleStandard::etatMalusTouche() const { return Etats::cibleStandard.malusTouche(); }
std::unique_ptr<EtatDObjet> CibleStandard::etatBonus() const { return Etats::cibleStandard.bonus(); }
std::unique_ptr<EtatDObjet> CibleStandard::etatMalus() const { return Etats::cibleStandard.malus(); }

// Only the exact name "malus" counts: during the transitions into and out of it the ordinary box
// is used. Renaming that state would silently disable the malus box.
bool CibleStandard::enMalus() const { return hitBoxMalus_ && etat().nom() == "malus"; }

const HitBox& CibleStandard::hitBox() const { return enMalus() ? *hitBoxMalus_ : Cible::hitBox(); }
HitBox& CibleStandard::hitBox() { return enMalus() ? *hitBoxMalus_ : Cible::hitBox(); }
