#pragma once

#include "objet/Objet.hpp"
#include "objet/Touchable.hpp"

// A game object that a projectile can hit: the object's own answers serve the Touchable side;
// the kind supplies tuEsTouchee.
class ObjetTouchable : public Objet, public Touchable {
public:
    using Objet::Objet;

    const EtatDObjet& etat() const override { return Objet::etat(); }
    EtatDObjet& etat() { return Objet::etat(); }
    using Objet::definisEtat;
    void definisEtat(std::shared_ptr<EtatDObjet> etat) override { Objet::definisEtat(std::move(etat)); }
    const std::string& nom() const override { return Objet::nom(); }
    const HitBox& hitBox() const override { return Objet::hitBox(); }
    HitBox& hitBox() override { return Objet::hitBox(); }
    void intervertisToiAvec(AvecNotionDEspace& autre) override { Objet::intervertisToiAvec(autre); }
};
