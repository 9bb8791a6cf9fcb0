/*
 * Gives a target its two hit sounds and the common order of a judged hit: the sound first, then
 * the state that the kind supplies through its virtual methods. Sounds are looked up by name once,
 * at construction, and played through the shared mixing console.
 */
#include "objet/cible/Cible.hpp"

#include "niveau/DescriptionCible.hpp"
#include "outils/Exceptions.hpp"
#include "son/ConsoleDeMixage.hpp"
#include "son/FabriqueDeSon.hpp"

namespace {
std::shared_ptr<Son> sonNomme(const std::string& nom) {
    FabriqueDeSon* fabrique = FabriqueDeSon::instance();
    return fabrique ? fabrique->sonPour(nom) : FabriqueDeSon::aucunSon();
}
}  // namespace

Cible::Cible(const DescriptionCible& description)
    : ObjetTouchable(description),
      sonTouchee_(sonNomme(description.sonTouchee)),
      sonToucheeAlternatif_(sonNomme(description.sonToucheeAlternatif)) {
    // When the alternative name resolves to the shared "no sound" object, a malus hit sounds like
    // an ordinary one.
    if (sonToucheeAlternatif_ == FabriqueDeSon::aucunSon()) sonToucheeAlternatif_ = sonTouchee_;
}

void Cible::tuEsToucheeEnBonus() {
    joue(sonTouchee_);
    definisEtat(etatBonusTouche());
}

void Cible::tuEsToucheeEnMalus() {
    joue(sonToucheeAlternatif_);
    definisEtat(etatMalusTouche());
}

// A kind that never takes one of these states leaves its method alone; asking for that state then
// throws.
std::unique_ptr<EtatDObjet> Cible::etatBonusTouche() const { throw Exceptions::aImplementer(); }
std::unique_ptr<EtatDObjet> Cible::etatMalusTouche() const { throw Exceptions::aImplementer(); }
std::unique_ptr<EtatDObjet> Cible::etatBonus() const { throw Exceptions::aImplementer(); }
std::unique_ptr<EtatDObjet> Cible::etatMalus() const { throw Exceptions::aImplementer(); }

void Cible::joue(const std::shared_ptr<Son>& son) { ConsoleDeMixage::instance().joueBruitage(son); }
