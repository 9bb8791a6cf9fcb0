#pragma once

#include <memory>
#include <string>

#include "objet/etat/EtatDObjet.hpp"
#include "outils/AvecNotionDEspace.hpp"

class HitBox;

// What a projectile can hit: every target, and nothing else. The shot-impact listener and the
// level types reach the targets through it. ObjetTouchable gives the object's side of it.
class Touchable : public virtual AvecNotionDEspace {
public:
    virtual const EtatDObjet& etat() const = 0;
    virtual void definisEtat(std::shared_ptr<EtatDObjet> etat) = 0;
    // A state new from a registry.
    template <class E>
    void definisEtat(std::unique_ptr<E> etat) {
        definisEtat(EtatDObjet::partage(std::move(etat)));
    }
    virtual const std::string& nom() const = 0;
    // The hit box of this moment (a target may switch to another one in some states).
    virtual const HitBox& hitBox() const = 0;
    // The object was hit; each kind decides what follows.
    virtual void tuEsTouchee() = 0;
    virtual void intervertisToiAvec(AvecNotionDEspace& autre) = 0;
};
