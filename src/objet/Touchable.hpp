#pragma once

#include <memory>
#include <string>

#include "outils/AvecNotionDEspace.hpp"

class EtatDObjet;
class HitBox;

// What a projectile can hit: every target, and nothing else. The shot-impact listener and the
// level types reach the targets through it. ObjetTouchable gives the object's side of it.
class Touchable : public virtual AvecNotionDEspace {
public:
    virtual const EtatDObjet& etat() const = 0;
    virtual void definisEtat(std::shared_ptr<EtatDObjet> etat) = 0;
    virtual const std::string& nom() const = 0;
    // The hit box of this moment (a target may switch to another one in some states).
    virtual const HitBox& hitBox() const = 0;
    // The object was hit; each kind decides what follows.
    virtual void tuEsTouchee() = 0;
    virtual void intervertisToiAvec(AvecNotionDEspace& autre) = 0;
};
