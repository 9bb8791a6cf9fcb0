#pragma once

#include <functional>

#include "outils/AvecNotionDEspace.hpp"

class Direction;
class EtatAffichable;

// A turn of an appearance: the angle in radians (clockwise on screen) about a pivot. Written, the
// pivot is in game units from the box's top-left corner; read, in the appearance's own units.
struct Rotation {
    double angle = 0;
    double pivotX = 0;
    double pivotY = 0;
};

// The on-screen look of a game object or of the decor: its box in game units, its turn, its
// visibility, its facing and its opacity; it redraws itself when the object's state changes.
// Game logic knows only this interface; the back-end is installed at start-up.
class Apparence : public AvecNotionDEspace {
public:
    virtual Rotation rotation() const = 0;
    virtual void definisRotation(const Rotation& rotation) = 0;
    virtual bool visible() const = 0;
    virtual void definisVisible(bool visible) = 0;
    // Shows the picture of the state the object has just entered.
    virtual void etatModifie(const EtatAffichable& etat) = 0;
    // Opacity down to 0 over the duration, on the level clock; termine runs once at the end.
    virtual void faisEffetDisparition(double duree, std::function<void()> termine) = 0;
    // Opacity back to full at once.
    virtual void remiseAZero() = 0;
    virtual const Direction& direction() const = 0;
    // Left shows the picture mirrored within the same box.
    virtual void definisDirection(const Direction& direction) = 0;
    // Whether a touch can begin on it (only the projectile's).
    virtual void definisTouchable(bool touchable) = 0;
};
